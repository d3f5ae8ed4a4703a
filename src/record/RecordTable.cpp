/*
 * Turns the figures of a roster into text cells and puts those cells out in two forms, as CSV
 * bytes and as a painted page. Both forms take their rows from TableRows and their captions from
 * ColumnCaptions, so they agree cell for cell. Captions, cells, weights and alignment are tied
 * together by the column order of the enum alone, so a new column has to be entered in each of
 * them.
 */
#include "record/RecordTable.h"

#include "platform/Fonts.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

namespace Record {

namespace {

// The share of the page's width each column takes.
constexpr double ColumnWeights[ColumnCount] = {3.2, 1, 1, 1, 1, 1, 1.1, 3.2, 1.1};

QString CsvField(const QString &text)
{
    // front() and back() need a character to look at, so the empty text is ruled out first; it
    // goes out as an empty field without quotes.
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
                       || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
                       || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quote)
        return text;
    QString out = text;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too: 3"A becomes "3""A".
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace

QStringList ColumnCaptions()
{
    return {QStringLiteral("氏名"),     QStringLiteral("回数"),       QStringLiteral("前の席"),
            QStringLiteral("後ろの席"), QStringLiteral("窓側"),       QStringLiteral("廊下側"),
            QStringLiteral("隣の人数"), QStringLiteral("最も多い隣"), QStringLiteral("その回数")};
}

QString RowsNote()
{
    return QStringLiteral("前の席：%1・%2 列目　後ろの席：%3・%4 列目")
        .arg(1)
        .arg(FrontRowsUpTo)
        .arg(BackRowsFrom)
        .arg(SeatPlan::RowCount);
}

bool NumericColumn(int column) { return column != Name && column != MostPartner; }

QList<QStringList> TableRows(const Figures &figures)
{
    QList<QStringList> rows;
    for (qsizetype i = 0; i < figures.members.size(); ++i) {
        const MemberFigures &m = figures.members[i];
        const QString most = m.most.member >= 0 ? Rules::MemberLabel(figures.roster[m.most.member], figures.roster)
                                                : QString();
        // Index i serves both lists, so members and roster must run in parallel. The window turns
        // the numeric cells back with toInt, which needs plain digits.
        rows << QStringList{Rules::MemberLabel(figures.roster[i], figures.roster),
                            QString::number(m.seatings),
                            QString::number(m.front),
                            QString::number(m.back),
                            QString::number(m.window),
                            QString::number(m.corridor),
                            QString::number(m.partners),
                            most,
                            QString::number(m.most.count)};
    }
    return rows;
}

QByteArray CsvBytes(const Figures &figures)
{
    QByteArray out("\xEF\xBB\xBF");
    QList<QStringList> lines{ColumnCaptions()};
    lines << TableRows(figures);
    for (const QStringList &line : lines) {
        QStringList fields;
        for (const QString &f : line)
            fields << CsvField(f);
        out += fields.join(QLatin1Char(',')).toUtf8();
        out += "\r\n";
    }
    return out;
}

QString PageHeading(const QString &rosterName, const Figures &figures)
{
    QString text = QStringLiteral("席替えの記録　%1　%2 回").arg(rosterName).arg(figures.seatings);
    if (figures.seatings > 0)
        text += QStringLiteral("（%1 ～ %2）").arg(figures.first, figures.last);
    return text;
}

double DrawTablePage(QPainter &painter, const QRectF &area, const QString &heading, const Figures &figures)
{
    // Heading 1, note 1.5, captions 1 and n members use n + 3.5 rows of the n + 4 reckoned. With
    // 40 members on an area 600 wide and 880 high, the height offers 880 / 44 = 20 and the width
    // 600 / 40 = 15, so 15 is taken.
    const QList<QStringList> rows = TableRows(figures);
    // The heading and the note take two rows' room, the captions one.
    const double rowHeight = std::min(area.height() / double(rows.size() + 4), area.width() / 40.0);
    QFont font = WindowsFont(QStringLiteral("ＭＳ ゴシック"));
    font.setPixelSize(std::max(1, int(rowHeight * 0.62)));
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    double total = 0;
    for (double w : ColumnWeights)
        total += w;
    // Ten edges for nine columns, since drawRow reads lefts[c + 1]. The weights add up to 13.6, so
    // a width of 1360 gives the name 320 and the count 100.
    QList<double> lefts{area.left()};
    for (double w : ColumnWeights)
        lefts << lefts.last() + area.width() * w / total;

    double y = area.top();
    painter.drawText(QRectF(area.left(), y, area.width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter, heading);
    y += rowHeight;
    painter.drawText(QRectF(area.left(), y, area.width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter, RowsNote());
    y += rowHeight * 1.5;
    const double tableTop = y;
    const double pad = rowHeight * 0.15;
    // y is captured by reference: each call moves it down one row and rules the line below.
    auto drawRow = [&](const QStringList &cells) {
        for (int c = 0; c < ColumnCount; ++c) {
            const QRectF cell(lefts[c] + pad, y, lefts[c + 1] - lefts[c] - 2 * pad, rowHeight);
            painter.drawText(cell, (NumericColumn(c) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                             cells.value(c));
        }
        y += rowHeight;
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    };
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    drawRow(ColumnCaptions());
    for (const QStringList &row : rows)
        drawRow(row);
    // The upright lines come last because only now is y the bottom of the table.
    for (double x : lefts)
        painter.drawLine(QPointF(x, tableTop), QPointF(x, y));
    painter.restore();
    return y;
}

} // namespace Record
