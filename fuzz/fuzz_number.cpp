// The number reading of a setting text: any text, never a crash, and the
// twips text it gives reads back as the same number.
#include "settings/NumberReading.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const double v = ReadNumber(text);
    if (!std::isfinite(v))
        std::abort();
    (void)ReadInt(text);
    const double whole = std::trunc(v);
    if (std::fabs(whole) < 1e9 && ReadNumber(TwipsText(whole)) != whole)
        std::abort();
    return 0;
}
