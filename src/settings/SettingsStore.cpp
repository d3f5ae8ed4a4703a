#include "settings/SettingsStore.h"

#include "settings/KeyTable.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

QString SettingsStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/POTORAN/POTORAN.ini");
}

SettingsStore::SettingsStore() : SettingsStore(DefaultPath()) {}

SettingsStore::SettingsStore(const QString &iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::ReadSetting(const QString &section, const QString &key) const
{
    // No status check here: after a write that could not be saved (a read-only
    // file) the keys that were read from the file are still good.
    const QVariant v = settings_->value(section + QLatin1Char('/') + key);
    if (!v.isValid())
        return QString();
    // A hand-edited value with an unquoted comma comes back as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

void SettingsStore::WriteSetting(const QString &section, const QString &key, const QString &value)
{
    const QString path = section + QLatin1Char('/') + key;
    // Rewriting the file for a value it already holds changes nothing; the
    // settings dialog writes every key of a tab on OK, most of them unchanged.
    const QVariant old = settings_->value(path);
    if (old.isValid() && old.typeId() == QMetaType::QString && old.toString() == value)
        return;
    settings_->setValue(path, value);
    settings_->sync();
}

QString SettingsStore::ReadSetting(const QString &key) const { return ReadSetting(SectionOfKey(key), key); }

void SettingsStore::WriteSetting(const QString &key, const QString &value)
{
    const QString section = SectionOfKey(key);
    Q_ASSERT_X(!section.isEmpty(), "WriteSetting", qPrintable(key));
    if (!section.isEmpty())
        WriteSetting(section, key, value);
}

QString SettingsStore::fileName() const { return settings_->fileName(); }
