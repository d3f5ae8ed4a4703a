#include "settings/SettingsStore.h"

#include "settings/KeyTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// "section/key", built in one piece: start-up asks for some hundred and fifty keys.
QString KeyPath(const QString &section, const QString &key)
{
    QString path;
    path.reserve(section.size() + 1 + key.size());
    path += section;
    path += QLatin1Char('/');
    path += key;
    return path;
}
} // namespace

QString SettingsStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/POTORAN/POTORAN.ini");
}

SettingsStore::SettingsStore() : SettingsStore(DefaultPath()) {}

SettingsStore::KeepProblem SettingsStore::checkPath(const QString &iniPath)
{
    const QFileInfo fi(iniPath);
    const QByteArray file = QFile::encodeName(fi.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(fi.absolutePath());
    struct stat st {};
    // A pipe would hold start-up in the open, a device feed it without end.
    const bool exists = ::stat(file.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return KeepProblem::NotPlainFile;
    if (!exists && (!QDir().mkpath(fi.absolutePath()) || !QFileInfo(fi.absolutePath()).isDir()))
        return KeepProblem::CannotKeep;
    // The file is replaced whole, so its folder must take a new file.
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return KeepProblem::CannotKeep;
    if (exists && ::access(file.constData(), W_OK) != 0)
        return KeepProblem::CannotKeep;
    return KeepProblem::None;
}

QString SettingsStore::folder() const { return folder_; }

QString SettingsStore::CannotKeepMessage(const QString &folder)
{
    return QStringLiteral("設定のフォルダ「%1」に設定を保存できません。　"
                          "今回は保存されている設定か標準の設定で動作し、変更した設定は次回に残りません。　")
        .arg(QDir::toNativeSeparators(folder));
}

SettingsStore::SettingsStore(const QString &iniPath)
    : problem_(checkPath(iniPath)), folder_(QFileInfo(iniPath).absolutePath())
{
    if (problem_ == KeepProblem::NotPlainFile) {
        // Never opened: a store without a file, in memory only.
        settings_ = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
        return;
    }
    // Stamped before the read: a file replaced in between then counts as
    // changed, never the other way round.
    const FileStamp before = stampOf(QFileInfo(iniPath).absoluteFilePath());
    settings_ = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    // QSettings parses an INI file's sections only as keys are asked for,
    // and looks for a key only in the section sorted just before it: a
    // section such as [Config/Old] standing above [Config] would hide every key
    // of [Config] until the file is next written. Parsing every section now
    // gives each key its value from the start; asking for the groups parses
    // them all as asking for every key does, without a list of every key.
    (void)settings_->childGroups();
    if (settings_->status() == QSettings::NoError)
        known_ = before;
}

SettingsStore::FileStamp SettingsStore::stampOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    const auto ns = [](const timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {true, quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::ReadSetting(const QString &section, const QString &key) const
{
    // No status check here: after a write that could not be saved (a read-only
    // file) the keys that were read from the file are still good.
    const QVariant v = settings_->value(KeyPath(section, key));
    if (!v.isValid())
        return QString();
    // A hand-edited value with an unquoted comma comes back as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

void SettingsStore::WriteSetting(const QString &section, const QString &key, const QString &value)
{
    WriteSettings({{section, key, value}});
}

void SettingsStore::WriteSettings(const QList<SettingWrite> &writes)
{
    // Rewriting the file for a value it already holds changes nothing; the
    // settings dialog writes every key of a tab on OK, most of them unchanged.
    // What QSettings holds is the file only while nobody has replaced the
    // file since this store last read or wrote it: a second copy of the
    // program may have stored another value meanwhile, and skipping the write
    // then would leave that value standing, so every value is written.
    const bool current = known_ && *known_ == stampOf(settings_->fileName());
    bool pending = false;
    for (const SettingWrite &w : writes) {
        const QString path = KeyPath(w.section, w.key);
        if (current) {
            const QVariant old = settings_->value(path);
            if (old.isValid() && old.typeId() == QMetaType::QString && old.toString() == w.value)
                continue;
        }
        settings_->setValue(path, w.value);
        pending = true;
    }
    if (!pending)
        return;
    // QSettings reads the file again before it writes when it sees it changed,
    // so the other copy's other keys are kept.
    settings_->sync();
    if (settings_->status() == QSettings::NoError)
        known_ = stampOf(settings_->fileName());
    else
        known_.reset();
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
