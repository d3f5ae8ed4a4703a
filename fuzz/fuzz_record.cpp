// The reader of a roster's record of seatings on any file contents: never a
// crash, and a record that reads and is written again reads back the same.
#include "platform/Cp932.h"
#include "record/RecordFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = Cp932::Decode(bytes);
    const Record::RecordRead read = Record::ParseRecordText(text);
    if (!read.ok())
        return 0;
    const std::optional<QByteArray> again = Record::RecordFileBytes(read.seatings);
    if (!again)
        return 0; // a name code page 932 cannot hold, with a message to the user
    // Bytes that also read as plausible Japanese UTF-8 are taken for UTF-8 by
    // the reader's detection; only those are exempt from reading back unchanged.
    if (Cp932::Decode(*again) != Cp932::DecodeCp932(*again))
        return 0;
    const Record::RecordRead back = Record::ParseRecordText(Cp932::Decode(*again));
    if (!back.ok() || back.seatings.size() != read.seatings.size())
        std::abort();
    for (qsizetype i = 0; i < read.seatings.size(); ++i) {
        const Record::Seating &was = read.seatings[i];
        const Record::Seating &now = back.seatings[i];
        if (now.when != was.when || now.origin != was.origin || now.file != Cp932::MapLookAlikes(was.file))
            std::abort();
        for (int k = 0; k < 56; ++k)
            if (now.seats[k].name != Cp932::MapLookAlikes(was.seats[k].name) || now.seats[k].flag != was.seats[k].flag)
                std::abort();
    }
    return 0;
}
