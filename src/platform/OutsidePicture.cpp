/*
 * Decodes a picture only from bytes that were read whole; an empty file skips the decoder.
 */
#include "platform/OutsidePicture.h"

#include "platform/OutsideFile.h"

QImage ReadOutsidePicture(const QString &path)
{
    const OutsideRead read = ReadOutsideFile(path, OutsideLimit::Picture);
    QImage image;
    if (read.ok() && !read.bytes.isEmpty())
        image.loadFromData(read.bytes);
    return image;
}
