// The roster reader on any file contents: never a crash, never more than 56
// members, and a roster that reads and is written again reads back the same.
#include "platform/Cp932.h"
#include "roster/RosterFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const RosterReadResult read = ParseRosterText(Cp932::Decode(bytes));
    if (read.count < 0 || read.count > MaxMembers)
        std::abort();
    if (!read.ok())
        return 0;
    const std::optional<QByteArray> again = RosterFileBytes(read.names, read.sexes, read.count);
    if (!again)
        return 0; // a name the writer refuses, with a message to the user
    // Bytes that also read as plausible Japanese UTF-8 are taken for UTF-8 by
    // the reader's detection: the price of opening rosters typed in a Linux
    // text editor. Only those are exempt from reading back unchanged.
    if (Cp932::Decode(*again) != Cp932::DecodeCp932(*again))
        return 0;
    const RosterReadResult back = ParseRosterText(Cp932::Decode(*again));
    if (!back.ok() || back.count != read.count)
        std::abort();
    for (int i = 1; i <= read.count; ++i)
        if (back.names[i] != Cp932::MapLookAlikes(read.names[i]))
            std::abort();
    return 0;
}
