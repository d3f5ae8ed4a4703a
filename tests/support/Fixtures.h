#pragma once
// Small starting states that several tests share.

#include "results/ResultFile.h"
#include "settings/KeyTable.h"
#include "state/AppState.h"

#include <QPair>
#include <QStringList>

// The options start-up would have loaded, as far as the result window and the
// presentation view read them: the standard size and layout, the teacher's
// desk shown, the first two seats swappable, the four sex colours.
inline void SetResultWindowOptions(AppState &s)
{
    const QList<QPair<SettingKey, QString>> options = {
        {Key::OptRsize, "1"},
        {Key::OptView, "0"},
        {Key::OptLay, "0"},
        {Key::OptKeta, "0"},
        {Key::OptKyo, "1"},
        {Key::OptKyo2, "1"},
        {Key::KyoPosX, "5377.5"},
        {Key::OptCenter(3), "0"},
        {Key::OptDEnd(3), "0"},
        {Key::R_Left, "1500"},
        {Key::R_Top, "900"},
        {Key::OptSwap(0), "1"},
        {Key::OptSwap(1), "2"},
        {Key::OptHCol(0), "&H00000080&"},
        {Key::OptHCol(1), "&H00FFFFC0&"},
        {Key::OptHCol(2), "&H00800000&"},
        {Key::OptHCol(3), "&H0080C0FF&"},
        {Key::OptLATab, "1"},
    };
    for (const auto &[k, v] : options)
        s.options.setText(k, v);
}

// A roster of A, B, C, D (B and D female).
inline void FourMemberRoster(AppState &st)
{
    st.MemberCount = 4;
    const QStringList names{"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        st.MemberName[i + 1] = names[i];
        st.MemberSex[i + 1] = qint16(i % 2 ? 2 : 1);
    }
}

// A seating from "seat:name/sex" entries ("3:佐藤/2"); every other seat empty.
inline ResultSeats SeatsFrom(const QStringList &entries)
{
    ResultSeats seats;
    for (const QString &e : entries) {
        const int s = e.section(QLatin1Char(':'), 0, 0).toInt();
        const QString who = e.section(QLatin1Char(':'), 1);
        seats[s - 1] = {who.section(QLatin1Char('/'), 0, 0), qint16(who.section(QLatin1Char('/'), 1, 1) == "2")};
    }
    return seats;
}
