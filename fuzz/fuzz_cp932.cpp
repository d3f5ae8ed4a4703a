// Decoding any bytes never crashes; text that came from CP932 encodes back
// to bytes that decode to the same text.
#include "platform/Cp932.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)Cp932::Decode(bytes);
    const QString text = Cp932::DecodeCp932(bytes);
    const Cp932::Encoded enc = Cp932::Encode(text);
    if (enc.ok && Cp932::DecodeCp932(enc.bytes) != text)
        std::abort();
    return 0;
}
