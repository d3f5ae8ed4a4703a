#include "platform/SafeWrite.h"

#include <QSaveFile>

bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error, QFileDevice::FileError *code)
{
    QSaveFile file(path);
    auto fail = [&] {
        if (error)
            *error = file.errorString();
        if (code)
            *code = file.error();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail();
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        if (code)
            *code = file.error();
        return false;
    }
    return true;
}
