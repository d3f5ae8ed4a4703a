#pragma once
// The registrant list shows the roster ten names at a time; the scroll bar
// value picks the page.

namespace RegistrantPages {

constexpr int CellCount = 10;

// Scroll bar maximum for a roster size: 0 for 1..10 members, 1 for 11..20, ...,
// 4 for 41..50, and 5 for more than 50 or none.
int ScrollMax(int memberCount);

// First and last member shown for scroll value v: 1-10, 11-20, 21-30, 31-40,
// 41-50 for v = 0..4, and 51 up to the member count for any other value.
int PageFirst(int v);
int PageLast(int v, int memberCount);

} // namespace RegistrantPages
