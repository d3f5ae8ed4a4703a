/*
 * Turns a roster size into a scroll range, and a scroll value into the member numbers of its page.
 */
#include "seating/RegistrantPages.h"

namespace RegistrantPages {

int ScrollMax(int memberCount)
{
    if (memberCount >= 1 && memberCount <= 50)
        return (memberCount - 1) / CellCount;
    return 5;
}

int PageFirst(int v) { return (v >= 0 && v <= 4) ? v * CellCount + 1 : 51; }

int PageLast(int v, int memberCount) { return (v >= 0 && v <= 4) ? v * CellCount + CellCount : memberCount; }

} // namespace RegistrantPages
