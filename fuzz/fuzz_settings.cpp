// Start-up on any settings file: the INI text is loaded as a start of the
// program loads it, and every stored value is read as a number. Never a
// crash; every key with a stored default ends up with a value, in memory and
// in the file alike; a second start on the file it left changes nothing.
#include "platform/Clock.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "settings/SettingsStore.h"
#include "shell/StartupLoad.h"
#include "state/AppState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void CheckNumber(const QString &text)
{
    if (!std::isfinite(ReadNumber(text)))
        std::abort();
    (void)ReadInt(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // In memory where there is such a folder: every start writes the file.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/potoran-fuzz-XXXXXX")
                                                                       : QString());
    static const QString path = dir.filePath(QStringLiteral("POTORAN.ini"));
    static const QByteArray native = QFile::encodeName(path);
    {
        // Straight into the file, the cheapest way there: QSettings reads
        // only files, so this is the one round trip an input needs.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return 0;
        const bool whole = ::write(fd, data, size) == ssize_t(size);
        // QSettings keeps the files it has read and takes one for unchanged
        // when its size and time are: each run's file gets a time of its own.
        static qint64 run = 0;
        const timespec stamp{1000000000 + ++run, 0};
        const timespec times[2] = {stamp, stamp};
        const bool stamped = ::futimens(fd, times) == 0;
        ::close(fd);
        if (!whole || !stamped)
            return 0;
    }
    const FixedClock clock(QDateTime(QDate(2007, 1, 5), QTime(9, 5)));
    const QSizeF screen(1280 * 15, 1024 * 15);
    AppState first;
    {
        SettingsStore store(path);
        RunStartupSteps(first, store, dir.path(), screen, clock, {});
        for (const KeySpec &entry : SettingKeys()) {
            const QString stored = store.ReadSetting(entry.section, entry.key);
            const QString v = first.options.text(SettingKey(entry.key));
            CheckNumber(stored);
            if (v != stored)
                CheckNumber(v);
            if (entry.rule == StartRule::StoredDefault
                && (v.isEmpty() || (!entry.replaceFrom.isEmpty() && v == entry.replaceFrom) || stored != v))
                std::abort();
        }
    }
    {
        // Read afresh, as the next start of the program reads it.
        SettingsStore store(path);
        AppState second;
        RunStartupSteps(second, store, dir.path(), screen, clock, {});
        if (second.options != first.options)
            std::abort();
    }
    return 0;
}
