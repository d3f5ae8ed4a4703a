#pragma once
// The recent-roster list Rireki(0..4): up to five paths, most recently
// opened first, "" for empty places, without gaps.
//
// Paths are kept in their own case and compared exactly: on Linux two paths
// that differ in case name two files, and an upper-cased path would name
// none.

#include <QString>
#include <array>

using RecentList = std::array<QString, 5>;

// The list after opening `path` through the file chooser, given the list as
// stored: a path already in the list moves to the front, any other one goes
// in front and the oldest entry falls off.
RecentList RecentAfterOpen(const RecentList &stored, const QString &path);

// The list after reopening item k (1..5), entry k - 1, which moves to the front.
RecentList RecentAfterReopen(const RecentList &list, int k);
