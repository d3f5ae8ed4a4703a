/*
 * Holds the settings dialog's logic apart from its widgets: how values are shown, how the previews
 * are laid out and drawn, and which keys each tab saves. The save functions hand each text to an
 * OptionWriter, and ContextWriter makes one that passes it on to the AppContext. SaveDisplayTab
 * also acts on the main window and the in-memory options, and it is the one save that can stop
 * partway.
 */
#include "settingsdialog/SettingsDialogModel.h"

#include "platform/DiskNames.h"
#include "platform/Fonts.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "state/AppContext.h"
#include "state/AppState.h"
#include "state/Appearance.h"
#include "state/MainOps.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <algorithm>

namespace SettingsModel {

namespace {
// The lowest byte is red: 0x0080C0FF gives red 255, green 192, blue 128. The top byte is ignored.
QColor Rgb(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }
} // namespace

// The writer holds a reference to ctx, so it must not be used after ctx is gone.
OptionWriter ContextWriter(AppContext &ctx)
{
    return [&ctx](const SettingKey &key, const QString &value) { ctx.writeOption(key, value); };
}

QString TickText(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }

// 3 gives "+3", 0 gives "+0" and -2 gives "-2".
QString MarginText(int millimetres)
{
    return millimetres >= 0 ? QLatin1Char('+') + QString::number(millimetres) : QString::number(millimetres);
}

// Zero counts with the positive margins, matching the plus sign of MarginText.
quint32 MarginColour(int millimetres) { return millimetres >= 0 ? 0x00FFFF80u : 0x0080C0FFu; }

// Flipping the lowest bit pairs 0 with 1 and 2 with 3; applying it twice returns the first index.
int PairPartner(int colourIndex) { return colourIndex ^ 1; }

// Compared as numbers, so the notation does not matter: "&HFF" and "255" are the same colour. An
// empty stored text counts as 0.
bool SameColour(quint32 chosen, const QString &otherStored) { return chosen == quint32(ReadInt(otherStored)); }

// Any text other than exactly "1" is shown as "0", the empty text included.
QString ClmShown(const QString &stored)
{
    return stored == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
}

// The result depends only on the seat clicked, not on the value before: seat 3 gives "0", seat 4
// gives "1".
QString ClmAfterClick(int seat) { return seat % 2 == 1 ? QStringLiteral("0") : QStringLiteral("1"); }

PreviewGeometry PreviewGeometryFor(const QString &optView)
{
    PreviewGeometry g{};
    // Seen from the teacher's desk (OptView "0") seat 1 stands at the right
    // with the desk below; seen from the seats it is the picture turned round.
    if (optView == QLatin1String("0")) {
        g.deskTop = 1230;
        g.dotsTop = 180;
        g.secondRowTop = 420;
        g.firstRowTop = 810;
        for (int k = 0; k < 4; ++k) {
            // Pairs of seats stand 810 apart, with 360 between the two of a pair: 3030, 2670,
            // 2220, 1860 and so on down to 240. The other branch mirrors this, so a seat's two
            // positions add up to 3270; a change to one branch needs the matching change in the
            // other.
            g.seatLeft[2 * k] = 3030 - 810 * k;
            g.seatLeft[2 * k + 1] = 2670 - 810 * k;
        }
    } else {
        g.deskTop = 290;
        g.dotsTop = 1400;
        g.firstRowTop = 650;
        g.secondRowTop = 1040;
        for (int k = 0; k < 4; ++k) {
            g.seatLeft[2 * k] = 240 + 810 * k;
            g.seatLeft[2 * k + 1] = 600 + 810 * k;
        }
    }
    return g;
}

QImage SchemeThumbnail(int scheme, QSize size)
{
    // The scheme is applied to a local AppState, so a thumbnail can be drawn for a scheme that is
    // not the one in use.
    AppState look;
    ApplyColourScheme(look, QString::number(scheme));
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    const int h = size.height();
    const int red = std::min<int>(look.GradRed, 255);
    const int green = std::min<int>(look.GradGreen, 255);
    // The same bands as the main window's background, from the scheme's blue
    // at the top down to none at the bottom.
    for (int y = 0; y < h; ++y) {
        // With GradBlue 200 and a height of 100, row 0 gets 200, row 50 gets 100 and row 99 gets
        // 2. Values above 255 are cut to what QColor accepts.
        const int blue = std::min(look.GradBlue - (look.GradBlue * y) / std::max(h, 1), 255);
        p.fillRect(0, y, size.width(), 1, QColor(red, green, std::max(blue, 0)));
    }
    QFont f = WindowsFont(QStringLiteral("ＭＳ Ｐ明朝"));
    // Qt needs a pixel size above zero, so very small thumbnails keep 6.
    f.setPixelSize(std::max(size.height() / 4, 6));
    f.setBold(true);
    p.setFont(f);
    const QRect text(0, 0, size.width(), size.height() * 2 / 3);
    // The shade goes first, one pixel right and down, so that the title drawn next covers all but
    // its edge.
    p.setPen(Rgb(look.TitleShadeColor));
    p.drawText(text.translated(1, 1), Qt::AlignCenter, QStringLiteral("ぽとらん君"));
    p.setPen(Rgb(look.TitleForeColor));
    p.drawText(text, Qt::AlignCenter, QStringLiteral("ぽとらん君"));
    return img;
}

// The positions in ticks are fixed: 0 to 4 are single options, 5 to 9 go to OptDEnd and 10 to 14
// to OptCenter.
void SaveGeneralTab(const GeneralTabValues &v, int currentTab, const OptionWriter &write)
{
    write(Key::OptLogo, TickText(v.ticks[0]));
    write(Key::OptLAct, TickText(v.ticks[1]));
    // Without this tick the stored tab number is left as it was.
    if (v.ticks[1])
        write(Key::OptLATab, QString::number(currentTab));
    write(Key::OptView, TickText(v.ticks[2]));
    // This tick is stored as a number, 1 when clear and 2 when set.
    write(Key::OptRsize, QString::number(int(v.ticks[3]) + 1));
    write(Key::OptLay, TickText(v.ticks[4]));
    for (int n = 0; n < 5; ++n) {
        write(Key::OptDEnd(n), TickText(v.ticks[n + 5]));
        write(Key::OptCenter(n), TickText(v.ticks[n + 10]));
    }
}

// Returns false when the editor path is empty. By then the scheme and OptKeta have been written,
// while the keys from OptEdit onwards have not.
bool SaveDisplayTab(AppContext &ctx, const DisplayTabValues &v, QWidget *parent, const OptionWriter &write)
{
    // Hidden whatever the scheme, so a picture from before does not stay behind a plain one; only
    // scheme "4" shows it again.
    if (ctx.main)
        ctx.main->hideBackgroundPicture();
    if (v.scheme == QLatin1String("4")) {
        const QString picture = ctx.state.options.text(Key::Maing);
        if (ctx.main && DiskFileExists(picture))
            ctx.main->showBackgroundPicture(picture);
        // The name is written even when the file is not there to be shown.
        write(Key::Maing, picture);
    } else if (v.scheme.size() == 1 && v.scheme >= QLatin1String("0") && v.scheme <= QLatin1String("3")) {
        // The length test is needed because the comparison is textual: "25" also sorts between "0"
        // and "3".
        ApplyColourScheme(ctx.state, v.scheme);
        if (ctx.main)
            ctx.main->applyAppearance();
    }
    write(Key::OptMColor, v.scheme);
    write(Key::OptKeta, QString::number(v.keta));

    ctx.state.options.set(Key::OptEdit, v.editChoice);
    ctx.state.options.setText(Key::OptEdit2, v.editPath);
    if (v.editPath.isEmpty()) {
        ctx.dialogs.message(parent, QStringLiteral("起動する編集ソフトは設定されていません。"),
                            QStringLiteral("終了確認"), MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    write(Key::OptEdit, QString::number(v.editChoice));
    write(Key::OptEdit2, v.editPath);
    write(Key::OptWait, TickText(v.wait));
    // Passed on as given; the key's range is applied only when the value is read through
    // Settings::inRange.
    write(Key::WaitTime, v.waitTimeText);
    write(Key::OptWsize, QString::number(v.wsize));
    for (int n = 0; n < 10; ++n)
        write(Key::Koma(n), v.koma[n]);
    return true;
}

void SaveSeatingTab(const SeatingTabValues &v, const OptionWriter &write)
{
    for (int n = 0; n < 4; ++n)
        write(Key::OptHCol(n), v.hcol[n]);
    write(Key::OptClm1, TickText(v.clm1));
    // clm2, clm22 and the colours already are setting texts and go out unchanged, unlike the ticks
    // and numbers around them.
    write(Key::OptClm2, v.clm2);
    write(Key::OptClm22, v.clm22);
    write(Key::OptArr, TickText(v.arr));
    write(Key::OptArr2, QString::number(v.arr2));
    write(Key::OptKyo, TickText(v.kyo));
    write(Key::OptKyo2, QString::number(v.kyo2));
}

void SavePrintTab(const PrintTabValues &v, const OptionWriter &write)
{
    for (int n = 0; n < 9; ++n)
        write(Key::OptNewPrn(n), TickText(v.newPrn[n]));
    // The margins are stored as plain numbers, "3" rather than the "+3" that MarginText shows.
    write(Key::OptNewPrn(9), QString::number(v.topMargin));
    write(Key::OptNewPrn(10), QString::number(v.leftMargin));
    // In these loops k is both the array position and the key's index, so reordering an array
    // would move its values to other keys.
    for (int k = 0; k < 7; ++k)
        write(Key::NoLine(k), TickText(v.noLine[k]));
    for (int k = 0; k < 8; ++k)
        write(Key::NoRow(k), TickText(v.noRow[k]));
    for (int k = 0; k < 12; ++k)
        write(Key::NoZaseki(k), QString::number(v.noZaseki[k]));
}

} // namespace SettingsModel
