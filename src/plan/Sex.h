#pragma once
// The sex codes: the one encoding of a member's sex, as the roster file, the
// result file and every sex array of the state (MemberSex, CondSex, SeatSex)
// hold it. A roster file may carry any other number; it names no sex.
//
// A tick box (M/F, the result window's flag, InitSeatFlag) shows a code as a
// female flag: ticked female, unticked male or nobody. The two meet only
// through FlagOf and OfFlag.

#include <QtGlobal>

namespace Sex {

constexpr qint16 None = 0; // a vacant seat, or a member without a sex
constexpr qint16 Male = 1;
constexpr qint16 Female = 2;

constexpr bool IsKnown(qint16 code) { return code == Male || code == Female; }

// The other sex: Male for Female and the reverse.
constexpr qint16 Other(qint16 code) { return code == Female ? Male : Female; }

// The female flag a code shows: code - 1 for a member, 0 for nobody (so an
// unknown code other than None shows as it always has, code - 1).
constexpr qint16 FlagOf(qint16 code) { return code != None ? qint16(code - Male) : qint16(0); }

// The code of a member shown with a flag: Female when ticked, Male when not.
constexpr qint16 OfFlag(int flag) { return flag != 0 ? Female : Male; }

} // namespace Sex
