// The result reader on any file contents: never a crash, never more than 56
// seats, and a result that reads and is written again reads back the same.
#include "platform/Cp932.h"
#include "results/ResultFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ResultFile::Read read = ResultFile::Parse(bytes);
    if (read.records.size() > ResultFile::SeatCount)
        std::abort();
    if (!read.ok)
        return 0;
    const ResultSeats seats = ResultFile::SeatsOf(read.records);
    const ResultFile::Encoded again = ResultFile::Encode(seats);
    if (!again.ok)
        return 0; // a name the writer refuses, with a message to the user
    // Bytes that also read as plausible Japanese UTF-8 are taken for UTF-8 by
    // the reader's detection; only those are exempt from reading back unchanged.
    if (Cp932::Decode(again.bytes) != Cp932::DecodeCp932(again.bytes))
        return 0;
    const ResultFile::Read back = ResultFile::Parse(again.bytes);
    if (!back.ok || back.records.size() != ResultFile::SeatCount)
        std::abort();
    for (int k = 0; k < ResultFile::SeatCount; ++k) {
        const ResultSeat &was = seats[k];
        const ResultSeat &now = back.records[k];
        // The writer puts the look-alikes Linux input methods type (¢ for ￠,
        // 〜 for ～, ...) as their CP932 twins on purpose; they read back as those.
        if (now.name != Cp932::MapLookAlikes(was.name))
            std::abort();
        // An empty seat has no sex: a female flag read with no name is not kept.
        if (!was.name.isEmpty() && now.flag != was.flag)
            std::abort();
    }
    return 0;
}
