#pragma once
// The per-user settings store: application → section → key → text.
// Backed by one INI file; a failure to read gives "", a failure to write is
// dropped, and no caller ever sees an error.

#include <QString>
#include <memory>

class QSettings;

class SettingsStore {
public:
    // The default file: $XDG_CONFIG_HOME/POTORAN/POTORAN.ini.
    SettingsStore();
    // A store in the given INI file (tests).
    explicit SettingsStore(const QString &iniPath);
    ~SettingsStore();

    QString ReadSetting(const QString &section, const QString &key) const;
    void WriteSetting(const QString &section, const QString &key, const QString &value);
    // The same for a key of the key table, in the section the table gives it.
    QString ReadSetting(const QString &key) const;
    void WriteSetting(const QString &key, const QString &value);

    QString fileName() const;
    static QString DefaultPath();

private:
    std::unique_ptr<QSettings> settings_;
};
