#include "settings/SettingsStore.h"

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
    if (settings_->status() == QSettings::AccessError)
        return QString();
    const QVariant v = settings_->value(section + QLatin1Char('/') + key);
    if (!v.isValid())
        return QString();
    return v.toString();
}

void SettingsStore::WriteSetting(const QString &section, const QString &key, const QString &value)
{
    settings_->setValue(section + QLatin1Char('/') + key, value);
    settings_->sync();
}

QString SettingsStore::fileName() const { return settings_->fileName(); }
