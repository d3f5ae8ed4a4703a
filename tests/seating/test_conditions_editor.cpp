/*
 * Drives the conditions editor and its floating registrant list as live Qt widgets and checks what
 * reaches the seat conditions, the settings store and the dialogs. Each test builds its own Editor
 * fixture, adjusts the application state, opens the window, then acts through mouse and key
 * events, menu actions or direct calls. Dialog replies are lined up before the call that asks,
 * because the question is put and answered inside that call. Seat and member arrays in the state
 * count from 1 while the editor's methods count from 0, so seat 9 is index 8. A method ending in
 * _data supplies the rows for the test of the same name.
 */
#include "HostileFiles.h"
#include "TestContext.h"
#include "platform/Colours.h"
#include "platform/DataFolder.h"
#include "platform/Twips.h"
#include "seating/ui/ConditionsCommands.h"
#include "seating/ui/ConditionsEditor.h"
#include "seating/ui/RegistrantList.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using SeatPlan::SexColours;

namespace {

// Each pair is text colour, then background. Background bytes run blue, green, red from the high
// end: 0x0080C0FF is QColor(0xFF, 0xC0, 0x80), the colour that the list test expects on a ticked
// member's cell.
const SexColours Grey{0x00000000u, 0x00C0C0C0u};
const SexColours Male{0x80000012u, 0x00FFFFC0u};
const SexColours Female{0x80000012u, 0x0080C0FFu};

// A context with a roster and the editor placed to the right of the list.
struct Editor {
    // Only the state is filled here; no window exists until open(). Tests use the gap between the
    // two to set options, conditions or member data that the editor should find when it opens.
    explicit Editor(int members = 5)
    {
        AppState &s = t.state;
        const QStringList names{QStringLiteral("山田太郎"), QStringLiteral("鈴木花子"), QStringLiteral("佐藤次郎"),
                                QStringLiteral("高橋和子"), QStringLiteral("伊藤三郎")};
        s.MemberCount = qint16(members);
        // Member numbers start at 1, and even numbers get sex code 2, odd ones 1. The first five
        // names are fixed and later ones are numbered, so member 6 is 生徒6 with code 2. The test on
        // i keeps the index inside the five-entry list.
        for (int i = 1; i <= members; ++i) {
            s.MemberName[i] = i <= 5 ? names[i - 1] : QStringLiteral("生徒%1").arg(i);
            s.MemberSex[i] = qint16(i % 2 == 0 ? 2 : 1);
        }
        s.setOpt(QStringLiteral("OptView"), QStringLiteral("0"));
        s.setOpt(QStringLiteral("OptKeta"), QStringLiteral("0"));
        // The C_ pair is the editor's position and the I_ pair the list's, both in twips. The two
        // Left values differ (4500 and 600), so a mix-up between the windows shows. At 96 dpi a
        // pixel is 15 twips, and the window positions used in these tests are multiples of 15.
        s.setOpt(QStringLiteral("C_Left"), QStringLiteral("4500"));
        s.setOpt(QStringLiteral("C_Top"), QStringLiteral("300"));
        s.setOpt(QStringLiteral("I_Left"), QStringLiteral("600"));
        s.setOpt(QStringLiteral("I_Top"), QStringLiteral("300"));
        s.StatusDate = QStringLiteral("2007/01/05");
        s.StatusTime = QStringLiteral("午前 09:05");
    }
    // A closed editor deletes itself, which turns the QPointer null, so only a surviving editor is
    // deleted here. This body runs before the members are destroyed, so the context that the
    // editor was built with still exists while the editor goes.
    ~Editor()
    {
        if (ed)
            delete ed.data();
    }
    // The list belongs to the editor and is fetched from it after the window has been exposed.
    // Tests that call this must have their starting options in the state already; whatever they
    // change afterwards acts on an open editor.
    void open()
    {
        ed = new ConditionsEditor(t.ctx);
        ed->open();
        QVERIFY(QTest::qWaitForWindowExposed(ed));
        list = ed->registrantList();
    }
    // These helpers take the seat number as printed in the room, 1 to 56, and subtract 1 for the
    // editor: box(12) is nameBox(11). Direct calls such as dropMember(8, ...) skip the conversion
    // and mean seat 9.
    QPlainTextEdit *box(int seat) const { return ed->nameBox(seat - 1); }
    QCheckBox *mf(int seat) const { return ed->sexTick(seat - 1); }
    QCheckBox *empty(int seat) const { return ed->emptyTick(seat - 1); }
    QAction *action(const QString &name) const { return ed->findChild<QAction *>(name); }

    // An in-program drag from list cell j onto the name box of a seat.
    void drag(int j, QWidget *target)
    {
        // j is the cell's place on the page now shown, from 0. The press goes to the cell, but the
        // move and the release are sent straight to the target widget. For a name box that target
        // is the viewport, since a QPlainTextEdit receives its mouse events there.
        QLabel *cell = list->cell(j);
        QTest::mousePress(cell, Qt::LeftButton, {}, cell->rect().center());
        QTest::mouseMove(target, target->rect().center());
        QTest::mouseRelease(target, Qt::LeftButton, {}, target->rect().center());
    }

    // The context is declared first so that it is destroyed last.
    TestContext t;
    // Guarded pointers, because closing the editor destroys both windows while the fixture lives
    // on. Several tests wait for them to become null as proof that the windows are gone.
    QPointer<ConditionsEditor> ed;
    QPointer<RegistrantList> list;
};

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace above.
Q_DECLARE_METATYPE(SexColours)

class TestConditionsEditor : public QObject {
    Q_OBJECT
private slots:
    void openingTellsTheMainWindow()
    {
        Editor e;
        // Run is taken out of the enabled set first; otherwise the check after opening could pass
        // without the editor having done anything.
        e.t.main.enabled.remove(MainCommand::Run);
        e.open();
        QVERIFY(e.t.main.commandEnabled(MainCommand::Run));
        QVERIFY(e.t.main.commandEnabled(MainCommand::Conditions));
        QCOMPARE(e.t.main.status, QStringLiteral("ﾌｧｲﾙ(F) から「ぽとらん 実行(G)」を選択して下さい"));
        QCOMPARE(e.ed->objectName(), QStringLiteral("COND"));
        QCOMPARE(e.ed->windowTitle(), QStringLiteral("ぽとらん条件"));
        QCOMPARE(e.list->objectName(), QStringLiteral("ICHIRAN"));
        QCOMPARE(e.list->windowTitle(), QStringLiteral("    登録者一覧"));
        QVERIFY(e.list->isVisible());
        // The list floats above the other windows and offers no close button, as it is meant to
        // live and die with the editor.
        QVERIFY(e.list->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(e.list->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(e.ed->pos(), Twips::Point(4500, 300));
        QCOMPARE(e.list->pos(), Twips::Point(600, 300));
        QCOMPARE(e.ed->panel(4)->text(), QStringLiteral("2007/01/05"));
        QCOMPARE(e.ed->panel(5)->text(), QStringLiteral("午前 09:05"));
        QCOMPARE(e.ed->findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("教   卓"));
        // The label index counts from 0 and the printed number from 1, so index 11 reads 12. The
        // accessible names below use the printed number as well.
        QCOMPARE(e.ed->numberLabel(11)->text(), QStringLiteral("12"));
        QCOMPARE(e.box(12)->accessibleName(), QStringLiteral("座席 12"));
        QCOMPARE(e.empty(12)->accessibleName(), QStringLiteral("座席 12 空き"));
        QCOMPARE(e.mf(12)->accessibleName(), QStringLiteral("座席 12 女"));
    }

    // Seats run in rows of eight, and the view option mirrors the room in both directions. With
    // "0" seat 1 is at the right beside a desk at the bottom; with "1" it is at the left beside a
    // desk at the top. Rows are 990 twips apart, so seat 56, six rows from seat 1, has its top at
    // 6660 - 6 * 990 = 720 or at 1220 + 6 * 990 = 7160.
    void layout_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("deskTop");
        QTest::newRow("desk bottom, seat 1") << "0" << 1 << 10275 << 6660 << 7485;
        QTest::newRow("desk bottom, seat 8") << "0" << 8 << 345 << 6660 << 7485;
        QTest::newRow("desk bottom, seat 9") << "0" << 9 << 10275 << 5670 << 7485;
        QTest::newRow("desk bottom, seat 56") << "0" << 56 << 345 << 720 << 7485;
        QTest::newRow("desk top, seat 1") << "1" << 1 << 345 << 1220 << 540;
        QTest::newRow("desk top, seat 8") << "1" << 8 << 10275 << 1220 << 540;
        QTest::newRow("desk top, seat 9") << "1" << 9 << 345 << 2210 << 540;
        QTest::newRow("desk top, seat 56") << "1" << 56 << 10275 << 7160 << 540;
    }
    void layout()
    {
        QFETCH(QString, view);
        QFETCH(int, seat);
        QFETCH(int, x);
        QFETCH(int, t);
        QFETCH(int, deskTop);
        Editor e;
        e.t.state.setOpt(QStringLiteral("OptView"), view);
        e.open();
        QCOMPARE(e.box(seat)->geometry(), Twips::Rect(x, t, 1285, 675));
        // The other controls of a seat are placed relative to its name box. The empty tick lies
        // inside the lower right corner: it ends at x + 1240 and t + 640 in a box of 1285 by 675.
        // The sex tick and the number sit above the box, ending 20 and 45 twips over its top edge.
        QCOMPARE(e.empty(seat)->geometry(), Twips::Rect(x + 1050, t + 450, 190, 190));
        QCOMPARE(e.mf(seat)->geometry(), Twips::Rect(x, t - 210, 190, 190));
        QCOMPARE(e.ed->numberLabel(seat - 1)->geometry(), Twips::Rect(x + 395, t - 240, 615, 195));
        QCOMPARE(e.ed->findChild<QLabel *>(QStringLiteral("Label4"))->geometry(),
                 Twips::Rect(5333, deskTop, 1245, 345));
    }

    void openingWithAnEmptySeatKeepsIt()
    {
        Editor e;
        // A name of "-" is how the state marks a seat to be kept empty. On opening it becomes a
        // tick and the box stays blank, so the dash itself is not shown as a name.
        e.t.state.CondName[12] = QStringLiteral("-");
        e.t.state.CondName[3] = QStringLiteral("山田太郎");
        e.t.state.CondSex[3] = 1;
        e.open();
        QVERIFY(e.empty(12)->isChecked());
        QCOMPARE(e.box(12)->toPlainText(), QString());
        QCOMPARE(e.box(3)->toPlainText(), QStringLiteral("山田太郎"));
        QVERIFY(!e.mf(3)->isChecked());
        // A name loaded on opening gets the male background with text colour 0, which differs from
        // the text colour in Male. That is why the pair is written out here instead of using the
        // constant.
        QCOMPARE(e.ed->nameBoxColours(2), (SexColours{0x00000000u, 0x00FFFFC0u}));
        // Closing without a commit leaves the conditions as they were: seat 12 stays empty.
        e.ed->close();
        QCOMPARE(e.t.state.CondName[12], QStringLiteral("-"));
        QCOMPARE(e.t.state.CondName[3], QStringLiteral("山田太郎"));
    }

    // A sex code without a name still sets or clears the tick, but the colour depends on a name
    // being there. Both seats therefore stay grey, whichever code they carry.
    void freeSeatWithOldFemaleCode()
    {
        Editor e;
        e.t.state.CondSex[7] = 2;
        e.t.state.CondSex[8] = 1;
        e.open();
        QVERIFY(e.mf(7)->isChecked());
        QCOMPARE(e.ed->nameBoxColours(6), Grey);
        QVERIFY(!e.mf(8)->isChecked());
        QCOMPARE(e.ed->nameBoxColours(7), Grey);
    }

    // With these options seat 1 opens in the male colours, while seats 2 and 9 take the other
    // colour, so neighbours differ both along a row and between rows. OptHCol(3) replaces the
    // background of that other colour, which is Female when the option is left alone.
    void patternColoursOnOpening()
    {
        Editor e;
        e.t.state.setOpt(QStringLiteral("OptClm1"), QStringLiteral("1"));
        e.t.state.setOpt(QStringLiteral("OptClm2"), QStringLiteral("0"));
        e.t.state.setOpt(QStringLiteral("OptClm22"), QStringLiteral("1"));
        e.t.state.setOpt(QStringLiteral("OptHCol(3)"), QStringLiteral("&H000000FF&"));
        e.open();
        QCOMPARE(e.ed->nameBoxColours(0), Male);
        QCOMPARE(e.ed->nameBoxColours(1), (SexColours{0x80000012u, 0x000000FFu}));
        QCOMPARE(e.ed->nameBoxColours(8), (SexColours{0x80000012u, 0x000000FFu}));
        // The value 0x000000FF has its red in the lowest byte, so it must arrive in the widget as
        // QColor(255, 0, 0). Reading the palette checks the painted box and not just the pair that
        // the editor reports.
        QCOMPARE(e.box(9)->palette().color(QPalette::Base), QColor(255, 0, 0));
    }

    void emptyingSeat9WithPattern()
    {
        Editor e;
        e.t.state.setOpt(QStringLiteral("OptClm1"), QStringLiteral("1"));
        e.t.state.setOpt(QStringLiteral("OptClm2"), QStringLiteral("0"));
        e.t.state.setOpt(QStringLiteral("OptClm22"), QStringLiteral("1"));
        e.open();
        e.ed->dropMember(8, QStringLiteral("山田太郎"), 1);
        QCOMPARE(e.ed->nameBoxColours(8), Male);
        // Dropping a male member paints the seat in his colour for as long as the name stands.
        // Emptying the box hands the seat back to the pattern, which holds Female for seat 9, yet
        // the sex tick is not moved to match.
        e.box(9)->clear();
        QCOMPARE(e.ed->nameBoxColours(8), Female);
        QVERIFY(!e.mf(9)->isChecked());
        // With a female member dropped and removed the tick stays as it was.
        e.ed->dropMember(8, QStringLiteral("鈴木花子"), 2);
        e.box(9)->clear();
        QVERIFY(e.mf(9)->isChecked());
    }

    // Without a pattern an emptied box falls back to grey and its sex tick is cleared. With a
    // pattern, as in the test above, the tick keeps its last value.
    void emptyingWithoutPattern()
    {
        Editor e;
        e.open();
        e.ed->dropMember(8, QStringLiteral("鈴木花子"), 2);
        QCOMPARE(e.ed->nameBoxColours(8), Female);
        QVERIFY(e.mf(9)->isChecked());
        e.box(9)->clear();
        // Only the background is compared here, so the text colour left after emptying is not
        // pinned down.
        QCOMPARE(e.ed->nameBoxColours(8).back, 0x00C0C0C0u);
        QVERIFY(!e.mf(9)->isChecked());
    }

    void sexTickColoursANamedBox()
    {
        Editor e;
        e.open();
        // Three clicks in turn: the first ticks a box without a name, which stays grey. After a
        // name is entered the second click unticks it and gives Male, and the third ticks it again
        // and gives Female. Entering the name is what lets the tick reach the colours.
        QTest::mouseClick(e.mf(4), Qt::LeftButton);
        QVERIFY(e.mf(4)->isChecked());
        QCOMPARE(e.ed->nameBoxColours(3), Grey);
        e.box(4)->setPlainText(QStringLiteral("鈴木花子"));
        QTest::mouseClick(e.mf(4), Qt::LeftButton);
        QCOMPARE(e.ed->nameBoxColours(3), Male);
        QTest::mouseClick(e.mf(4), Qt::LeftButton);
        QCOMPARE(e.ed->nameBoxColours(3), Female);
    }

    void focusAndEnter()
    {
        Editor e;
        e.open();
        // Keyboard focus is granted only inside the active window, and activation may arrive late,
        // hence the waiting check after setFocus(). T_Index follows the focus and counts from 0,
        // so seat 5 gives 4.
        e.ed->activateWindow();
        e.box(5)->setFocus();
        QTRY_VERIFY(e.box(5)->hasFocus());
        QCOMPARE(e.ed->T_Index, 4);
        QTest::keyClicks(e.box(5), QStringLiteral("abc"));
        // Enter adds no line break to the name. It moves the focus on to the sex tick of the same
        // seat, and losing the focus is what triggers the colouring checked below.
        QTest::keyClick(e.box(5), Qt::Key_Return);
        QCOMPARE(e.box(5)->toPlainText(), QStringLiteral("abc"));
        QVERIFY(!e.box(5)->hasFocus());
        QVERIFY(e.mf(5)->hasFocus());
        // Leaving a box that holds a name colours it by its tick.
        QCOMPARE(e.ed->nameBoxColours(4), Male);
    }

    void commitSuccess()
    {
        Editor e;
        e.open();
        // Indexes 2 and 19 are seats 3 and 20. After the commit they appear as CondName[3] and
        // CondName[20], with sex codes 1 and 2. The tick on seat 40, which has no name, is written
        // as "-".
        e.ed->dropMember(2, QStringLiteral("山田太郎"), 1);
        e.ed->dropMember(19, QStringLiteral("鈴木花子"), 2);
        e.empty(40)->setChecked(true);
        e.t.dialogs.answerOk();
        e.ed->commit();
        QCOMPARE(e.t.dialogs.messages.size(), 1);
        QCOMPARE(e.t.dialogs.messages[0].text, QStringLiteral("ぽとらん条件を設定しました。\u3000"));
        QCOMPARE(e.t.dialogs.messages[0].title, QStringLiteral("設定確認"));
        QCOMPARE(int(e.t.dialogs.messages[0].icon), int(MsgIcon::Information));
        QCOMPARE(e.t.state.CondName[3], QStringLiteral("山田太郎"));
        QCOMPARE(e.t.state.CondSex[3], qint16(1));
        QCOMPARE(e.t.state.CondName[20], QStringLiteral("鈴木花子"));
        QCOMPARE(e.t.state.CondSex[20], qint16(2));
        QCOMPARE(e.t.state.CondName[40], QStringLiteral("-"));
        // Closing hides the window at once, but the object is destroyed later from the event loop.
        // The pointer can thus still be used on this line, and the next one keeps processing
        // events until it turns null. The list is then checked without a wait, so it must be gone
        // by that time too.
        QVERIFY(!e.ed->isVisible());
        QTRY_VERIFY(e.ed.isNull());
        QVERIFY(e.list.isNull());
        // Positions: the editor's in memory and in the store, the list's in the store only.
        QCOMPARE(e.t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("C_Left")),
                 QStringLiteral("4500"));
        QCOMPARE(e.t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("C_Top")), QStringLiteral("300"));
        QCOMPARE(e.t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("I_Left")),
                 QStringLiteral("600"));
        QCOMPARE(e.t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("I_Top")), QStringLiteral("300"));
        QCOMPARE(e.t.state.opt(QStringLiteral("C_Left")), QStringLiteral("4500"));
    }

    void commitFailureStaysOpen()
    {
        Editor e;
        e.open();
        // Both windows are moved away from their loaded places, so a stored 4560 or 360 can only
        // come from this commit.
        e.ed->move(Twips::Point(4560, 330));
        e.list->move(Twips::Point(660, 360));
        // The roster holds this name without a space. The space alone makes it an unknown name,
        // and the commit is refused while the typed text is kept for correction.
        e.box(5)->setPlainText(QStringLiteral("山田 太郎"));
        e.t.dialogs.answerOk();
        e.ed->commit();
        QCOMPARE(e.t.dialogs.messages.size(), 1);
        QCOMPARE(e.t.dialogs.messages[0].title, QStringLiteral("設定者・性別確認"));
        QCOMPARE(int(e.t.dialogs.messages[0].icon), int(MsgIcon::Error));
        QVERIFY(e.ed->isVisible());
        QCOMPARE(e.box(5)->toPlainText(), QStringLiteral("山田 太郎"));
        // The positions are stored even when the commit fails; the memory copy is not touched.
        QCOMPARE(e.t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("C_Left")),
                 QStringLiteral("4560"));
        QCOMPARE(e.t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("I_Top")), QStringLiteral("360"));
        QCOMPARE(e.t.state.opt(QStringLiteral("C_Left")), QStringLiteral("4500"));
    }

    void commitTwoMessages()
    {
        Editor e;
        e.t.state.setOpt(QStringLiteral("OptClm1"), QStringLiteral("1"));
        e.t.state.setOpt(QStringLiteral("OptClm2"), QStringLiteral("0"));
        e.t.state.setOpt(QStringLiteral("OptClm22"), QStringLiteral("0"));
        e.open();
        // Two separate mistakes are set up: 田中 is not on the roster, and a female member goes onto
        // seat 1, a male seat under this pattern. The drop itself raises no objection. The commit
        // goes on after the name error and reports the pattern error too, so two replies are
        // needed.
        e.box(3)->setPlainText(QStringLiteral("田中"));
        e.ed->dropMember(0, QStringLiteral("鈴木花子"), 2);
        e.t.dialogs.answerOk(2);
        QVERIFY(e.action(QStringLiteral("mnuSet")));
        QCOMPARE(e.action(QStringLiteral("mnuSet"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        e.action(QStringLiteral("mnuSet"))->trigger();
        QCOMPARE(e.t.dialogs.messages.size(), 2);
        QCOMPARE(e.t.dialogs.messages[0].title, QStringLiteral("設定者・性別確認"));
        QCOMPARE(e.t.dialogs.messages[1].text, QStringLiteral("女性を男性の座席に設定しようとしました。\u3000"));
        QVERIFY(e.ed->isVisible());
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("content");
        QTest::addColumn<int>("answer"); // -1 none asked, 0 OK, 1 Cancel
        QTest::addColumn<bool>("closed");
        QTest::addColumn<qint16>("sexAfter");
        // With nothing set the window closes unasked. The name in CondName[31] is cleared, but the
        // sex code of seat 30 stays at 2; only a confirmed discard resets it to 0. Choosing to
        // keep editing leaves both as they were.
        QTest::newRow("nothing set") << false << -1 << true << qint16(2);
        QTest::newRow("content, discard") << true << 0 << true << qint16(0);
        QTest::newRow("content, keep editing") << true << 1 << false << qint16(2);
    }
    void cancel()
    {
        QFETCH(bool, content);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(qint16, sexAfter);
        Editor e;
        // A sex code on a seat without a name does not count as content, otherwise the first row
        // would bring up the question.
        e.t.state.CondSex[30] = 2;
        e.open();
        // What a roster opening left: names kept in CondName with no box showing them.
        e.t.state.CondName[31] = QStringLiteral("古い名前");
        // A single empty tick is enough to count as content and bring up the question, even with
        // no name in a box.
        if (content)
            e.empty(10)->setChecked(true);
        if (answer == 0)
            e.t.dialogs.answerOk();
        else if (answer == 1)
            e.t.dialogs.answerCancel();
        e.action(QStringLiteral("mnuCancel"))->trigger();
        if (answer >= 0) {
            QCOMPARE(e.t.dialogs.messages.size(), 1);
            QCOMPARE(e.t.dialogs.messages[0].text,
                     QStringLiteral("設定中の条件があります。\u3000それらを破棄しますか？\u3000"));
            QCOMPARE(e.t.dialogs.messages[0].title, QStringLiteral("条件破棄確認"));
            QCOMPARE(int(e.t.dialogs.messages[0].icon), int(MsgIcon::Question));
            QCOMPARE(int(e.t.dialogs.messages[0].buttons), int(MsgButtons::OkCancel));
        } else {
            QVERIFY(e.t.dialogs.messages.isEmpty());
        }
        QCOMPARE(!e.ed->isVisible(), closed);
        QCOMPARE(e.t.state.CondName[31], closed ? QString() : QStringLiteral("古い名前"));
        QCOMPARE(e.t.state.CondSex[30], sexAfter);
        // The window positions are stored whichever way the cancel ends, including when the user
        // goes on editing.
        QCOMPARE(e.t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("I_Left")),
                 QStringLiteral("600"));
        if (!closed)
            QVERIFY(e.empty(10)->isChecked());
    }

    void deleteOneSeat_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void deleteOneSeat()
    {
        QFETCH(bool, ok);
        Editor e;
        e.t.state.CondName[6] = QStringLiteral("鈴木花子");
        e.t.state.CondSex[6] = 2;
        e.open();
        // Seat 6 now has a name and an empty tick at the same time. Ticking does not erase the
        // name, so the Cancel row expects both to be still there.
        e.empty(6)->setChecked(true);
        e.ed->activateWindow();
        e.box(6)->setFocus();
        // The delete command works on the seat in T_Index, so the focus must have reached seat 6
        // (index 5) before it is triggered. Writing into seat 2 afterwards does not take the
        // focus, and seat 2 has to survive the deletion.
        QTRY_COMPARE(e.ed->T_Index, 5);
        e.box(2)->setPlainText(QStringLiteral("山田太郎"));
        if (ok)
            e.t.dialogs.answerOk();
        else
            e.t.dialogs.answerCancel();
        QCOMPARE(e.action(QStringLiteral("mnuDelete"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
        e.action(QStringLiteral("mnuDelete"))->trigger();
        QCOMPARE(e.t.dialogs.messages.size(), 1);
        QCOMPARE(e.t.dialogs.messages[0].text, QStringLiteral("指定された座席の条件設定を削除しますか？\u3000"));
        QCOMPARE(e.t.dialogs.messages[0].title, QStringLiteral("削除確認"));
        QCOMPARE(int(e.t.dialogs.messages[0].buttons), int(MsgButtons::OkCancel));
        QCOMPARE(e.box(6)->toPlainText(), ok ? QString() : QStringLiteral("鈴木花子"));
        QCOMPARE(e.mf(6)->isChecked(), !ok);
        QCOMPARE(e.empty(6)->isChecked(), !ok);
        // A confirmed deletion reaches the stored name and sex code straight away, with no commit
        // in between.
        QCOMPARE(e.t.state.CondName[6], ok ? QString() : QStringLiteral("鈴木花子"));
        QCOMPARE(e.t.state.CondSex[6], qint16(ok ? 0 : 2));
        QCOMPARE(e.box(2)->toPlainText(), QStringLiteral("山田太郎"));
    }

    void clearAll()
    {
        Editor e;
        e.t.state.CondName[6] = QStringLiteral("鈴木花子");
        e.t.state.CondSex[6] = 2;
        e.t.state.CondName[9] = QStringLiteral("-");
        e.open();
        // The command runs twice, first refused and then confirmed. Messages pile up in the list,
        // so the second question is found at index 1.
        e.t.dialogs.answerCancel();
        e.action(QStringLiteral("mnuInit"))->trigger();
        QCOMPARE(e.box(6)->toPlainText(), QStringLiteral("鈴木花子"));
        e.t.dialogs.answerOk();
        e.action(QStringLiteral("mnuInit"))->trigger();
        QCOMPARE(e.t.dialogs.messages.size(), 2);
        QCOMPARE(e.t.dialogs.messages[1].text, QStringLiteral("条件設定を初期化しますか？\u3000"));
        QCOMPARE(e.t.dialogs.messages[1].title, QStringLiteral("初期化確認"));
        QCOMPARE(e.box(6)->toPlainText(), QString());
        QVERIFY(!e.mf(6)->isChecked());
        QVERIFY(!e.empty(9)->isChecked());
        // The stored conditions of the 56 seats are cleared along with the widgets, including the
        // "-" of seat 9, without waiting for a commit.
        for (int s = 1; s <= 56; ++s) {
            QCOMPARE(e.t.state.CondName[s], QString());
            QCOMPARE(e.t.state.CondSex[s], qint16(0));
        }
    }

    void emptyRowsAndColumns()
    {
        Editor e;
        e.open();
        e.box(18)->setPlainText(QStringLiteral("山田太郎"));
        // Menu indexes count from 0. Row n covers seats 8n + 1 to 8n + 8, so row 2 is 17 to 24.
        // Column 7 holds the multiples of 8. Seat 24 belongs to both and must stay ticked, which
        // shows that the second command sets ticks and does not toggle them; 8 + 7 - 1 = 14 seats
        // are ticked in the end.
        e.action(QStringLiteral("mnuEmptyRow(2)"))->trigger();
        e.action(QStringLiteral("mnuEmptyColumn(7)"))->trigger();
        QCOMPARE(e.action(QStringLiteral("mnuEmptyRow(1)"))->text(), QStringLiteral("No. ９～16 (&2)"));
        QCOMPARE(e.action(QStringLiteral("mnuEmptyColumn(0)"))->text(), QStringLiteral("No. 1～49 (&1)"));
        for (int s = 1; s <= 56; ++s)
            QCOMPARE(e.empty(s)->isChecked(), (s >= 17 && s <= 24) || s % 8 == 0);
        // Marking a row as empty leaves a name already entered in it alone.
        QCOMPARE(e.box(18)->toPlainText(), QStringLiteral("山田太郎"));
    }

    void doubleClick_data()
    {
        QTest::addColumn<QString>("dend");
        QTest::addColumn<bool>("closes");
        QTest::newRow("on") << "1" << true;
        QTest::newRow("off") << "0" << false;
    }
    void doubleClick()
    {
        QFETCH(QString, dend);
        QFETCH(bool, closes);
        Editor e;
        e.t.state.setOpt(QStringLiteral("OptDEnd(2)"), dend);
        e.open();
        // Moving the editor first makes the outcome visible in memory: 3000 and 600 when the
        // double click closes it, the loaded 4500 and 300 when the option is off.
        e.ed->move(Twips::Point(3000, 600));
        QTest::mouseDClick(e.ed->numberLabel(20), Qt::LeftButton);
        QCOMPARE(!e.ed->isVisible(), closes);
        // On closing the list may be hidden or already destroyed, and either counts as closed.
        QCOMPARE(e.list.isNull() || !e.list->isVisible(), closes);
        QCOMPARE(e.t.state.opt(QStringLiteral("C_Left")), closes ? QStringLiteral("3000") : QStringLiteral("4500"));
        QCOMPARE(e.t.state.opt(QStringLiteral("C_Top")), closes ? QStringLiteral("600") : QStringLiteral("300"));
    }

    void closeBoxStoresPositions()
    {
        Editor e;
        e.open();
        e.ed->move(Twips::Point(3000, 600));
        e.list->move(Twips::Point(450, 750));
        // Closing the window by hand updates the editor's position in memory and in the store. A
        // refused commit, by contrast, writes the store only.
        e.ed->close();
        QCOMPARE(e.t.state.opt(QStringLiteral("C_Left")), QStringLiteral("3000"));
        QCOMPARE(e.t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("C_Top")), QStringLiteral("600"));
        QCOMPARE(e.t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("I_Left")),
                 QStringLiteral("450"));
        QCOMPARE(e.t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("I_Top")), QStringLiteral("750"));
        // The list's position in memory stays the one loaded at start-up.
        QCOMPARE(e.t.state.opt(QStringLiteral("I_Left")), QStringLiteral("600"));
        QTRY_VERIFY(e.list.isNull());
    }

    void help()
    {
        Editor e;
        e.open();
        e.action(QStringLiteral("mnuHelpSearch"))->trigger();
        e.action(QStringLiteral("mnuHelpContext"))->trigger();
        e.ed->findChild<QAction *>(QStringLiteral("Toolbar1.Buttons(9)"))->trigger();
        // The search command opens the index, while the context command and toolbar button 9 lead
        // to the same topic.
        QCOMPARE(e.t.help.calls, (QStringList{"index", "topic 10040", "topic 10040"}));
        QCOMPARE(e.ed->findChild<QAction *>(QStringLiteral("Toolbar1.Buttons(2)"))->toolTip(),
                 QStringLiteral(" 条件設定 "));
        QCOMPARE(e.ed->findChild<QAction *>(QStringLiteral("Toolbar1.Buttons(6)"))->toolTip(),
                 QStringLiteral(" 設定条件の初期化 "));
    }

    // The seat rules open from the edit menu (Ctrl+U) and from toolbar
    // button 11, for the roster in use; a roster never saved has none yet.
    void rulesCommand()
    {
        Editor e;
        e.open();
        QAction *item = e.action(QStringLiteral("mnuRules"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("席替えルール(&U)..."));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
        QAction *button = e.ed->findChild<QAction *>(QStringLiteral("Toolbar1.Buttons(11)"));
        QVERIFY(button);
        QCOMPARE(button->toolTip(), QStringLiteral(" 席替えルール "));

        // No roster is in use yet, so the command answers with a message and opens no window.
        e.t.dialogs.answerOk();
        item->trigger();
        QCOMPARE(e.t.dialogs.messages.size(), 1);
        QCOMPARE(e.t.dialogs.messages[0].text,
                 QStringLiteral("席替えルールは名簿ﾌｧｲﾙの横に保存します。　名簿を保存してから設定して下さい。　"));

        // The command only needs a roster path to be set; the test writes no file there.
        e.t.state.RosterInUse = e.t.path(QStringLiteral("1NEN.MEM"));
        QStringList shown;
        // The hook receives the modal window, notes its name and title and closes it, so that
        // trigger() can return. Two entries in the same form show that the menu and the button
        // open the same window.
        e.t.ctx.modalHook = [&shown](QWidget &w) {
            shown << w.objectName() + QLatin1Char('/') + w.windowTitle();
            w.close();
        };
        item->trigger();
        button->trigger();
        QCOMPARE(shown, (QStringList{"RULES/席替えルール", "RULES/席替えルール"}));
    }

    void clock()
    {
        Editor e;
        e.open();
        // The test clock replaces the real time, and refreshClock() is called directly so that
        // nobody has to wait for the timer. 13:07 comes out as 午後 01:07, on a twelve-hour clock
        // with a leading zero.
        e.t.clock.set(QDateTime(QDate(2007, 1, 6), QTime(13, 7)));
        e.ed->refreshClock();
        QCOMPARE(e.ed->panel(4)->text(), QStringLiteral("2007/01/06"));
        QCOMPARE(e.ed->panel(5)->text(), QStringLiteral("午後 01:07"));
        QCOMPARE(e.ed->findChild<QTimer *>(QStringLiteral("Timer1"))->interval(), 33000);
    }

    // --- the registrant list ---

    void listPages_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("none") << 0 << 5 << false;
        QTest::newRow("10") << 10 << 0 << false;
        QTest::newRow("11") << 11 << 1 << true;
        QTest::newRow("12") << 12 << 1 << true;
        QTest::newRow("50") << 50 << 4 << true;
        QTest::newRow("51") << 51 << 5 << true;
    }
    void listPages()
    {
        QFETCH(int, members);
        QFETCH(int, maximum);
        QFETCH(bool, enabled);
        Editor e(members);
        e.open();
        QCOMPARE(e.list->scrollBar()->maximum(), maximum);
        QCOMPARE(e.list->scrollBar()->isEnabled(), enabled);
    }

    void listTwelveMembersPageOne()
    {
        Editor e(12);
        e.open();
        QCOMPARE(e.list->cell(0)->text(), QStringLiteral("山田太郎"));
        QCOMPARE(e.list->cell(9)->text(), QStringLiteral("生徒10"));
        QVERIFY(e.list->tick(1)->isChecked());
        QVERIFY(!e.list->tick(1)->isEnabled());
        // The second page begins with member 11, so cell j shows member j + 11. With twelve
        // members cells 0 and 1 are filled, and member 12, being even, has the tick and the female
        // background. The other eight must lose what the first page showed in them.
        e.list->scrollBar()->setValue(1);
        QCOMPARE(e.list->cell(0)->text(), QStringLiteral("生徒11"));
        QCOMPARE(e.list->cell(1)->text(), QStringLiteral("生徒12"));
        QVERIFY(!e.list->tick(0)->isChecked());
        QVERIFY(e.list->tick(1)->isChecked());
        QCOMPARE(e.list->cell(1)->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0x80));
        for (int j = 2; j < 10; ++j) {
            QCOMPARE(e.list->cell(j)->text(), QString());
            QVERIFY(!e.list->tick(j)->isChecked());
            QCOMPARE(e.list->cell(j)->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        }
    }

    // A screen reader says which cell it is and whom it shows, page by page.
    void listCellsSpeakTheirMembers()
    {
        Editor e(12);
        e.open();
        // Joins the accessible name and description as assistive software would read them. The
        // name gives the place on the page and stays the same when the page turns; the description
        // follows the member, so cell 0 changes from 山田太郎 to 生徒11.
        auto spoken = [&](int j) {
            QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(e.list->cell(j));
            return cell->text(QAccessible::Name) + QLatin1Char('|') + cell->text(QAccessible::Description);
        };
        QCOMPARE(spoken(0), QStringLiteral("登録者 1|山田太郎"));
        QCOMPARE(spoken(9), QStringLiteral("登録者 10|生徒10"));
        e.list->scrollBar()->setValue(1);
        QCOMPARE(spoken(0), QStringLiteral("登録者 1|生徒11"));
        // An empty cell is described by its tool tip.
        QCOMPARE(spoken(2), QStringLiteral("登録者 3| 氏名 "));
    }

    void dragMemberOntoSeat()
    {
        Editor e;
        e.open();
        e.drag(1, e.box(20)->viewport());
        QVERIFY(!e.list->dragging());
        // The cell index counts from 0 but the dragged member from 1, so cell 1 is member 2. The
        // number is still there after the drop has ended.
        QCOMPARE(e.list->DragMemberIndex, 2);
        QCOMPARE(e.box(20)->toPlainText(), QStringLiteral("鈴木花子"));
        QVERIFY(e.mf(20)->isChecked());
        QCOMPARE(e.ed->nameBoxColours(19), Female);
        // A second drop on the same seat replaces the name, the tick and the colours together;
        // nothing of the first member may remain.
        e.drag(2, e.box(20)->viewport());
        QCOMPARE(e.box(20)->toPlainText(), QStringLiteral("佐藤次郎"));
        QVERIFY(!e.mf(20)->isChecked());
        QCOMPARE(e.ed->nameBoxColours(19), Male);
        QVERIFY(!QApplication::overrideCursor());
        // What was dragged there passes the commit.
        e.t.dialogs.answerOk();
        e.ed->commit();
        QCOMPARE(e.t.state.CondName[20], QStringLiteral("佐藤次郎"));
    }

    // A drag starts from empty cells too. Cell 5 on the second page stands for member 5 + 1 + 10 =
    // 16 and cell 9 for member 20, both past a roster of twelve, so the drop has nothing to place.
    // The last two rows drag a real member onto something that is not a name box.
    void dragThatDropsNothing_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("target"); // "box", "tick", "list"
        QTest::addColumn<bool>("starts");
        QTest::newRow("empty cell on a later page") << 1 << 5 << "box" << true;
        QTest::newRow("empty cell beyond the roster") << 1 << 9 << "box" << true;
        QTest::newRow("member onto a tick box") << 0 << 0 << "tick" << true;
        QTest::newRow("member back onto the list") << 0 << 0 << "list" << true;
    }
    void dragThatDropsNothing()
    {
        QFETCH(int, page);
        QFETCH(int, cell);
        QFETCH(QString, target);
        QFETCH(bool, starts);
        Editor e(12);
        e.open();
        e.list->scrollBar()->setValue(page);
        QLabel *source = e.list->cell(cell);
        QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
        QCOMPARE(e.list->dragging(), starts);
        QCOMPARE(e.list->DragMemberIndex, cell + 1 + 10 * page);
        QWidget *w = target == QLatin1String("box")    ? e.box(20)->viewport()
                     : target == QLatin1String("tick") ? static_cast<QWidget *>(e.mf(20))
                                                       : static_cast<QWidget *>(e.list->cell(4));
        QTest::mouseMove(w, w->rect().center());
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
        // Whatever the target, the release must end the drag, leave seat 20 untouched and take the
        // override cursor away.
        QVERIFY(!e.list->dragging());
        QCOMPARE(e.box(20)->toPlainText(), QString());
        QVERIFY(!e.mf(20)->isChecked());
        QCOMPARE(e.ed->nameBoxColours(19), Grey);
        QVERIFY(!QApplication::overrideCursor());
    }

    void dragCursor()
    {
        Editor e;
        e.open();
        QLabel *source = e.list->cell(0);
        QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
        QVERIFY(QApplication::overrideCursor());
        // The pointer shows where a drop would count: forbidden over a tick box, copy over a name
        // box. It changes with each move during the drag.
        QTest::mouseMove(e.mf(5), e.mf(5)->rect().center());
        // Without DRAG.ICO / DRAG2.ICO in the working folder the standard shapes stand in.
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        QTest::mouseMove(e.box(5)->viewport(), e.box(5)->viewport()->rect().center());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::DragCopyCursor);
        QTest::mouseRelease(e.box(5)->viewport(), Qt::LeftButton);
        QVERIFY(!QApplication::overrideCursor());
    }

    // DRAG.ICO and DRAG2.ICO of the working folder are the pointers; when
    // they are no files to read they are refused at once and the standard
    // shapes stand in.
    void dragCursorFiles_data()
    {
        QTest::addColumn<int>("files"); // -1: the first-run pictures, else a Hostile
        QTest::newRow("first-run pictures") << -1;
        QTest::newRow("pipes") << int(Hostile::Pipe);
        QTest::newRow("links to a device") << int(Hostile::DeviceLink);
        QTest::newRow("folders") << int(Hostile::Folder);
        QTest::newRow("sparse giants") << int(Hostile::SparseGiant);
    }
    void dragCursorFiles()
    {
        QFETCH(int, files);
        Editor e;
        // DragCursorImage(true) is saved as DRAG.ICO and DragCursorImage(false) as DRAG2.ICO. The
        // checks further down expect the true picture over a name box and the false one elsewhere,
        // so swapping the two files would be noticed.
        for (const char *name : {"DRAG.ICO", "DRAG2.ICO"}) {
            const QString path = e.t.path(QLatin1String(name));
            if (files < 0)
                QVERIFY(QImage(DataFolder::DragCursorImage(QByteArray(name) == "DRAG.ICO")).save(path, "ICO"));
            else
                QVERIFY(MakeHostile(Hostile(files), path));
        }
        e.open();
        QCursor elsewhere, over;
        // The whole drag runs inside the timed call, so any reading of the two files during it is
        // covered. The result is kept and checked only after the pointer shapes.
        const bool atOnce = DoneAtOnce({e.t.path(QStringLiteral("DRAG.ICO")), e.t.path(QStringLiteral("DRAG2.ICO"))},
                                       [&] {
                                           QLabel *source = e.list->cell(0);
                                           QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
                                           QTest::mouseMove(e.mf(5), e.mf(5)->rect().center());
                                           // The cursor is copied, not pointed to, because the
                                           // release at the end removes the override cursor and
                                           // the pointer to it would no longer be valid.
                                           elsewhere = *QApplication::overrideCursor();
                                           QTest::mouseMove(e.box(5)->viewport(),
                                                            e.box(5)->viewport()->rect().center());
                                           over = *QApplication::overrideCursor();
                                           QTest::mouseRelease(e.box(5)->viewport(), Qt::LeftButton);
                                       });
        if (files < 0) {
            QCOMPARE(elsewhere.shape(), Qt::BitmapCursor);
            // Both pictures are brought to the same pixel format, so the comparison is about the
            // pixels and not about how the icon file stored them.
            QCOMPARE(elsewhere.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                     DataFolder::DragCursorImage(false).convertToFormat(QImage::Format_ARGB32));
            QCOMPARE(over.shape(), Qt::BitmapCursor);
            QCOMPARE(over.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                     DataFolder::DragCursorImage(true).convertToFormat(QImage::Format_ARGB32));
        } else {
            QCOMPARE(elsewhere.shape(), Qt::ForbiddenCursor);
            QCOMPARE(over.shape(), Qt::DragCopyCursor);
        }
        QVERIFY2(atOnce, "the pointers are refused at once");
        QVERIFY(!QApplication::overrideCursor());
    }

    void hints()
    {
        Editor e(12);
        e.open();
        QTest::mouseMove(e.list->cell(1), QPoint(5, 5));
        QCOMPARE(e.list->cell(1)->toolTip(), QStringLiteral(" 鈴木花子 "));
        QCOMPARE(e.ed->panel(1)->text(), QStringLiteral("鈴木花子"));
        e.list->scrollBar()->setValue(1);
        // Cell 4 of the second page would be member 15 of twelve. It is empty, so the tool tip
        // falls back to the general word and the panel to the drag-and-drop advice.
        QTest::mouseMove(e.list->cell(4), QPoint(6, 6));
        QCOMPARE(e.list->cell(4)->toolTip(), QStringLiteral(" 氏名 "));
        QCOMPARE(e.ed->panel(1)->text(),
                 QStringLiteral("座席指定は登録者一覧から該当者を座席へ ドラッグ＆ドロップ して下さい"));
        // The panel already holds the advice that the last check expects, so the hint is reset
        // before the pointer moves over the window's own area.
        e.ed->showHint(QString());
        QTest::mouseMove(e.ed->centralWidget(), QPoint(400, 300));
        QCOMPARE(e.ed->panel(1)->text(),
                 QStringLiteral("座席指定は登録者一覧から該当者を座席へ ドラッグ＆ドロップ して下さい"));
    }

    // --- the command that opens both ---

    void showConditionsEditor()
    {
        Editor e;
        ShowConditionsEditor(e.t.ctx);
        // The command returns no pointer, so the editor is looked up among the top-level windows
        // by object name. Hidden windows are skipped, as one may still be waiting to be destroyed.
        auto *ed = qobject_cast<ConditionsEditor *>([] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("COND") && w->isVisible())
                    return w;
            return static_cast<QWidget *>(nullptr);
        }());
        QVERIFY(ed);
        // Handing the editor to the fixture lets its destructor clean up if a check below ends the
        // test early.
        e.ed = ed;
        QPointer<RegistrantList> list = ed->registrantList();
        QVERIFY(list->isVisible());
        // Asking again while it is open brings the same editor forward.
        ShowConditionsEditor(e.t.ctx);
        // The second call must not create another editor, so the visible windows of that name are
        // counted.
        int open = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            open += w->objectName() == QLatin1String("COND") && w->isVisible();
        QCOMPARE(open, 1);
        // The list cannot be closed on its own.
        QVERIFY(!list->close());
        QVERIFY(list->isVisible());
        ed->close();
        QVERIFY(!list || !list->isVisible());
        QTRY_VERIFY(e.ed.isNull());
    }

    // A long name takes two lines in its list cell; at every font size both
    // lines stand whole inside the cell's border (none is cut at the bottom).
    void longNamesKeepBothLinesInTheirCell_data()
    {
        QTest::addColumn<QString>("keta");
        QTest::addColumn<QString>("name");
        QTest::newRow("14 pt, five characters") << "0" << QStringLiteral("長谷川花子");
        QTest::newRow("11 pt, six characters") << "1" << QStringLiteral("佐々木小次郎");
        QTest::newRow("9 pt, eight characters") << "2" << QStringLiteral("勅使河原万里子様");
    }
    void longNamesKeepBothLinesInTheirCell()
    {
        QFETCH(QString, keta);
        QFETCH(QString, name);
        Editor e(1);
        // The name length and the OptKeta value are paired so that each font size gets a name
        // needing two lines. All three values must be in the state before open().
        e.t.state.setOpt(QStringLiteral("OptKeta"), keta);
        e.t.state.MemberName[1] = name;
        e.t.state.MemberSex[1] = 2;
        e.open();
        QLabel *cell = e.list->cell(0);
        QCOMPARE(cell->text(), name);
        // The cell is rendered to an image and searched pixel by pixel. contentsRect() leaves out
        // the frame, so the border lines are not mistaken for text.
        const QImage img = cell->grab().toImage();
        const QRect inner = cell->contentsRect();
        const QColor back = cell->palette().color(QPalette::Window);
        // Rows of the inner area that hold pixels of the text.
        QList<int> inked;
        // A pixel counts as text when its lightness differs from the background by more than 60 on
        // a scale of 0 to 255, which leaves out faint smoothing at the edges. On the female
        // background, with a lightness of about 191, that means darker than about 131. Each row is
        // noted once, from the top down, so the last entry is the lowest row with text.
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                if (qAbs(img.pixelColor(x, y).lightness() - back.lightness()) > 60) {
                    inked << y;
                    break;
                }
        // This check has to come first, because last() must not be called on an empty list.
        QVERIFY(!inked.isEmpty());
        // The second line is there ...
        QVERIFY2(inked.last() > inner.top() + inner.height() / 2, "no second line");
        // ... and ends above the border, with the rows just above it clear.
        QVERIFY2(inked.last() < inner.bottom(),
                 qPrintable(QStringLiteral("text reaches row %1 of %2").arg(inked.last()).arg(inner.bottom())));
    }
};

// The macro supplies main() with a QApplication, which the widgets need. The generated moc code is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestConditionsEditor)
#include "test_conditions_editor.moc"
