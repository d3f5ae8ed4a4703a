#pragma once
// The per-user settings store: application → section → key → text.
// Backed by one INI file; a failure to read gives "", a failure to write is
// dropped, and no caller ever sees an error.

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QSettings;

// One value to store: section, key, text.
struct SettingWrite {
    QString section;
    QString key;
    QString value;
};

class SettingsStore {
public:
    // The default file: $XDG_CONFIG_HOME/POTORAN/POTORAN.ini.
    SettingsStore();
    // A store in the given INI file (tests).
    explicit SettingsStore(const QString &iniPath);
    ~SettingsStore();

    QString ReadSetting(const QString &section, const QString &key) const;
    // Stores the value; the file is rewritten unless it holds that value
    // already (as last read or written here, and nobody has replaced the file
    // since: another copy of the program may have).
    void WriteSetting(const QString &section, const QString &key, const QString &value);
    // Stores several values with one rewrite of the file.
    void WriteSettings(const QList<SettingWrite> &writes);
    // The same for a key of the key table, in the section the table gives it.
    QString ReadSetting(const QString &key) const;
    void WriteSetting(const QString &key, const QString &value);

    QString fileName() const;
    static QString DefaultPath();

    // Why the settings cannot be kept, checked before the file is opened: ""
    // when they can. A folder that cannot be made or written, or a file that
    // cannot be written, is still read; a settings path that is no plain file
    // (a pipe, a device, a folder) is never opened, and the store then keeps
    // what is written in memory only.
    enum class KeepProblem { None, CannotKeep, NotPlainFile };
    KeepProblem keepProblem() const { return problem_; }
    // The folder of the settings file, for the message.
    QString folder() const;
    // What start-up tells once when the settings cannot be kept.
    static QString CannotKeepMessage(const QString &folder);

private:
    // Which file stands at the settings path, and as it was when looked at:
    // a file written by anyone (QSettings replaces it whole) has another
    // inode, or at least another change time.
    struct FileStamp {
        bool exists = false;
        quint64 device = 0, inode = 0;
        qint64 size = 0, modified = 0, changed = 0; // times in nanoseconds
        bool operator==(const FileStamp &) const = default;
    };
    static FileStamp stampOf(const QString &path);
    static KeepProblem checkPath(const QString &iniPath);

    KeepProblem problem_ = KeepProblem::None;
    QString folder_;

    std::unique_ptr<QSettings> settings_;
    // The file as it was when this store last read or wrote it, while what
    // QSettings holds is known to be that file; none after a failure.
    std::optional<FileStamp> known_;
};
