/*
 * Moves a path to the front of the five-entry recent list by shifting the entries before it down
 * one place; both functions work on a copy.
 */
#include "shell/RecentList.h"

#include "state/AppState.h"

RecentList RecentAfterOpen(const RecentList &stored, const QString &path)
{
    RecentList list = stored;
    int found = -1;
    for (int i = 0; i < 5; ++i) {
        if (list[i] == path)
            found = i; // a later copy wins, so every copy before it moves down over it
    }
    // An unknown path counts as found in place 4, whose entry is overwritten.
    const int from = found >= 0 ? found : 4;
    for (int i = from - 1; i >= 0; --i)
        list[i + 1] = list[i];
    list[0] = path;
    return list;
}

RecentList RecentAfterReopen(const RecentList &list, int k)
{
    RecentList out = list;
    if (k < 1 || k > 5)
        return out;
    const QString path = list[k - 1];
    for (int i = k - 2; i >= 0; --i)
        out[i + 1] = out[i];
    out[0] = path;
    return out;
}
