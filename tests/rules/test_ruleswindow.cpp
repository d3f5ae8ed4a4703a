// The rules window RULES and the command that opens it.

#include "FileBytes.h"
#include "TestContext.h"
#include "rules/RulesFile.h"
#include "rules/ui/RulesCommands.h"
#include "rules/ui/RulesWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Rules::Member;

namespace {

// List order matters: the tests use these positions as chooser indexes too, so index 3 is 高橋, and
// the front list is expected in the same order. The second value is the sex code that also appears
// after each name in the saved rules.
const QList<Member> Class{{"山田", 1}, {"佐藤", 2}, {"鈴木", 1}, {"高橋", 2}, {"田中", 1}};

// Hidden rows are included, since visibility isn't looked at; findingNames therefore does its own
// walk with isHidden.
QStringList Items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Gives names in row order, not in the order they were ticked, and counts ticked rows that a
// search has hidden.
QStringList Ticked(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            out << list->item(i)->text();
    return out;
}

// Sets the check state directly, so it works before the window is shown and without a click. A
// name that isn't in the list changes nothing here; the mistake shows up only in the checks that
// follow.
void Tick(QListWidget *list, const QString &name)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == name)
            list->item(i)->setCheckState(Qt::Checked);
}

// Puts the state the run and the rules window read: a roster saved as 1NEN.MEM.
void PrepareRoster(TestContext &t)
{
    t.state.MemberCount = qint16(Class.size());
    // Member slots count from 1 while the list counts from 0: Class[0], 山田, goes to slot 1 and
    // Class[4], 田中, to slot 5.
    for (int i = 0; i < Class.size(); ++i) {
        t.state.MemberName[i + 1] = Class[i].name;
        t.state.MemberSex[i + 1] = Class[i].sex;
    }
    // Only the path is set; no roster file is written. ShowRulesWindow goes by this path, and
    // without it the command answers with the message that the roster must be saved first.
    t.state.RosterInUse = t.path(QStringLiteral("1NEN.MEM"));
}

} // namespace

// Each slot builds its own TestContext and windows, so no slot depends on what another left
// behind. Dialog texts are compared to the last character, including the closing full-width blank.
class TestRulesWindow : public QObject {
    Q_OBJECT
private slots:
    // Opens with the rules as they stand; every control a reader can name.
    void opensWithTheRules()
    {
        TestContext t;
        Rules::SeatRules rules;
        rules.apart = {{Class[0], Class[1], Rules::Apart::Desk}};
        rules.front = {Class[3]};
        rules.frontRows = 3;
        rules.newPartners = true;
        rules.dropped = {QStringLiteral("「木村」が名簿にないため、前の席のルールから外しました。")};
        RulesWindow w(t.ctx, t.path(QStringLiteral("1NEN.MEM")), Class, rules);
        w.show();
        // Size and visibility are reliable only once the window is on screen, so the wait has to
        // come before those checks.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.objectName(), QStringLiteral("RULES"));
        QCOMPARE(w.windowTitle(), QStringLiteral("席替えルール"));
        QCOMPARE(w.size(), QSize(680, 480));
        QCOMPARE(Items(w.pairList()), QStringList{QStringLiteral("「山田」と「佐藤」：隣の席にしない")});
        QCOMPARE(Items(w.frontList()), (QStringList{"山田", "佐藤", "鈴木", "高橋", "田中"}));
        QCOMPARE(Ticked(w.frontList()), QStringList{QStringLiteral("高橋")});
        QCOMPARE(w.rowsChooser()->currentText(), QStringLiteral("3"));
        QVERIFY(w.newPartnersTick()->isChecked());
        QCOMPARE(w.newPartnersTick()->text(), QStringLiteral("前回の隣の人とは別にする(&N)"));
        QVERIFY(w.notesBox()->isVisible());
        QCOMPARE(w.notesBox()->toPlainText(), rules.dropped[0]);
        // The choosers start on two different members, so pressing the add button straight away
        // gives a valid pair; mnemonics relies on this.
        QCOMPARE(w.memberChooser(0)->currentText(), QStringLiteral("山田"));
        QCOMPARE(w.memberChooser(1)->currentText(), QStringLiteral("佐藤"));
        // Round trip: what rules() reads back must equal what the constructor was given, though
        // nothing has been touched.
        QCOMPARE(w.rules(), rules);
        // The list type is spelled out because the getters return pointers to different widget
        // classes, from which a bare braced list could not deduce one element type.
        for (QWidget *c :
             std::initializer_list<QWidget *>{w.memberChooser(0), w.memberChooser(1), w.kindButton(Rules::Apart::Desk),
                                              w.kindButton(Rules::Apart::Neighbours), w.addButton(), w.removeButton(),
                                              w.pairList(), w.rowsChooser(), w.findBox(), w.frontList(),
                                              w.newPartnersTick(), w.notesBox(), w.okButton(), w.cancelButton(),
                                              w.helpButton()}) {
            // A control without an object name is reported by its class. Once the name is known to
            // be there, the next check can report by it.
            QVERIFY2(!c->objectName().isEmpty(), c->metaObject()->className());
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
        }
        w.helpButton()->click();
        // The whole list of calls is compared, so a second help call from one click would fail as
        // well.
        QCOMPARE(t.help.calls, QStringList{QStringLiteral("topic 10074")});

        // Without notes the notes area is not there and the window is shorter.
        RulesWindow plain(t.ctx, t.path(QStringLiteral("1NEN.MEM")), Class, Rules::SeatRules());
        plain.show();
        // A child of a window that isn't shown is never visible, so this check says something only
        // because plain was shown first.
        QVERIFY(!plain.notesBox()->isVisible());
        // The height drops from 480 to 402, so the notes area accounts for 78 pixels; the width
        // stays the same.
        QCOMPARE(plain.size(), QSize(680, 402));
        // With no pair in the list there is nothing to remove.
        QVERIFY(!plain.removeButton()->isEnabled());
    }

    // Every control with a caption or a label has its key: Alt with the
    // letter focuses a chooser or box, sets an option, ticks the tick box
    // or presses a button; a reader is told the key with the control.
    void mnemonics()
    {
        TestContext t;
        Rules::SeatRules rules;
        // A note is needed here: without one the notes box is hidden, and Alt+L would have nothing
        // to focus.
        rules.dropped = {QStringLiteral("「木村」が名簿にないため、前の席のルールから外しました。")};
        RulesWindow w(t.ctx, t.path(QStringLiteral("1NEN.MEM")), Class, rules);
        w.show();
        w.activateWindow();
        // activateWindow only asks for activation. Shortcuts belong to the active window, so the
        // key presses must wait until it is granted.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The order counts. M comes before D, so the kind is left on Desk for the pair added
        // below, and N appears once, so the tick box is toggled exactly once.
        const struct {
            char key;
            QWidget *focus;
        } keys[] = {{'1', w.memberChooser(0)},
                    {'2', w.memberChooser(1)},
                    {'M', w.kindButton(Rules::Apart::Neighbours)},
                    {'D', w.kindButton(Rules::Apart::Desk)},
                    {'F', w.rowsChooser()},
                    {'S', w.findBox()},
                    {'N', w.newPartnersTick()},
                    {'L', w.notesBox()},
                    {'P', w.pairList()},
                    {'Z', w.frontList()}};
        for (const auto &k : keys) {
            // Qt's key codes for digits and capital letters equal their character codes, so '1'
            // becomes Qt::Key_1 and 'M' Qt::Key_M. A lower-case letter in the table would not
            // match.
            QTest::keyClick(&w, Qt::Key(k.key), Qt::AltModifier);
            QVERIFY2(w.focusWidget() == k.focus, qPrintable(QStringLiteral("Alt+%1").arg(QLatin1Char(k.key))));
        }
        // A button's key presses it as a click would (shown pressed for a moment).
        QTRY_VERIFY(w.kindButton(Rules::Apart::Desk)->isChecked());
        // Polls instead of checking once, because the button changes state on release, a moment
        // after the key press.
        QTRY_VERIFY(w.newPartnersTick()->isChecked());
        QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);
        // Nothing was chosen by hand: the pair comes from the choosers' starting members and the
        // Desk kind left by Alt+D.
        QTRY_COMPARE(Items(w.pairList()), QStringList{QStringLiteral("「山田」と「佐藤」：隣の席にしない")});
        QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier);
        // Alt+R needs no selection first, because a pair just added is the current row.
        QTRY_COMPARE(Items(w.pairList()), QStringList());
        QTest::keyClick(&w, Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(t.help.calls, QStringList{QStringLiteral("topic 10074")});
        // The reader gives each button's key beside its name.
        QAccessibleInterface *add = QAccessible::queryAccessibleInterface(w.addButton());
        // The key stays in the spoken name as (A), but the ampersand that marks it in the caption
        // must not be read out.
        QCOMPARE(add->text(QAccessible::Name), QStringLiteral("離す二人を追加(A)"));
        QVERIFY(add->actionInterface());
        QCOMPARE(add->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QStringLiteral("Alt+A")});
    }

    // The front list as a screen reader walks it: each member a checkable
    // item that its toggle action ticks and unticks; scrolled to its end,
    // the list shows its last member whole.
    void frontListForAReader()
    {
        TestContext t;
        QList<Member> roster;
        // Odd numbers get sex code 1 and even ones 2, so 生徒3, at roster[2], has code 1.
        for (int i = 1; i <= 30; ++i)
            roster.append({QStringLiteral("生徒%1").arg(i), qint16(i % 2 ? 1 : 2)});
        RulesWindow w(t.ctx, t.path(QStringLiteral("1NEN.MEM")), roster, Rules::SeatRules());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(w.frontList());
        QVERIFY(list && list->tableInterface());
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("前の席に座る人"));
        QCOMPARE(list->tableInterface()->rowCount(), 30);
        // Rows count from 0, so row 2 is 生徒3.
        QAccessibleInterface *third = list->tableInterface()->cellAt(2, 0);
        QVERIFY(third && third->actionInterface());
        QCOMPARE(third->text(QAccessible::Name), QStringLiteral("生徒3"));
        QVERIFY(third->state().checkable);
        QVERIFY(!third->state().checked);
        QVERIFY(third->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        third->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(Ticked(w.frontList()), QStringList{QStringLiteral("生徒3")});
        // The cell is asked for again rather than reusing third, so a fresh lookup must report the
        // new state too.
        QVERIFY(list->tableInterface()->cellAt(2, 0)->state().checked);
        // A tick made through the accessibility action has to reach the rules as a full member,
        // name and sex, just as a mouse tick would.
        QCOMPARE(w.rules().front, QList<Member>{roster[2]});
        list->tableInterface()->cellAt(2, 0)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(Ticked(w.frontList()), QStringList());
        // Mouse and keyboard tick as before: Space on the current member.
        w.frontList()->setFocus();
        // Row 4, counted from 0, is 生徒5. The current row is set as well as the focus because Space
        // acts on the current item.
        w.frontList()->setCurrentRow(4);
        QTest::keyClick(w.frontList(), Qt::Key_Space);
        QCOMPARE(Ticked(w.frontList()), QStringList{QStringLiteral("生徒5")});

        // The row at the lower edge is whole, at the top of the list and at its end.
        QListWidget *front = w.frontList();
        // Finds the row under the last pixel line of the view and returns its full rectangle,
        // including any part below the edge. With a view 200 high and rows of 24, y = 199 hits the
        // row covering 192 to 215, which sticks out; with rows of 20 it hits 180 to 199, which
        // fits.
        const auto lowestShown = [front] {
            return front->visualRect(front->indexAt(QPoint(1, front->viewport()->height() - 1)));
        };
        // The top of the list is measured first, before any scrolling; the second pass measures at
        // the end.
        for (bool end : {false, true}) {
            if (end)
                front->scrollToBottom();
            // Pending layout and scroll events must be handled first, or the rectangles would
            // describe the old position.
            QApplication::processEvents();
            const QRect lowest = lowestShown();
            // An invalid rectangle means no row lies at the lower edge, and then the containment
            // check would tell nothing.
            QVERIFY(lowest.isValid());
            QVERIFY2(front->viewport()->rect().contains(lowest),
                     qPrintable(QStringLiteral("row %1..%2 in a view of %3")
                                    .arg(lowest.top())
                                    .arg(lowest.bottom())
                                    .arg(front->viewport()->height())));
        }
        // The loop ended scrolled to the bottom, so the last member, item 29, must now be wholly
        // in view.
        QVERIFY(front->viewport()->rect().contains(front->visualItemRect(front->item(29))));
    }

    // Pairs are added and removed; a pair of one member or one already there
    // is refused with a message, a pair there with the other kind changes.
    void pairs()
    {
        TestContext t;
        RulesWindow w(t.ctx, t.path(QStringLiteral("1NEN.MEM")), Class, Rules::SeatRules());
        // Index 2 is 鈴木 and index 4 is 田中. The first chooser then stays on 鈴木 for the second pair,
        // with 佐藤 at index 1.
        w.memberChooser(0)->setCurrentIndex(2);
        w.memberChooser(1)->setCurrentIndex(4);
        w.kindButton(Rules::Apart::Neighbours)->setChecked(true);
        w.addButton()->click();
        w.memberChooser(1)->setCurrentIndex(1);
        w.kindButton(Rules::Apart::Desk)->setChecked(true);
        w.addButton()->click();
        QCOMPARE(Items(w.pairList()),
                 (QStringList{"「鈴木」と「田中」：周りの席にもしない", "「鈴木」と「佐藤」：隣の席にしない"}));
        // The newest pair becomes the current row, ready to be removed.
        QCOMPARE(w.pairList()->currentRow(), 1);

        // Two refusals follow, each with a message, so two answers are set up before the clicks
        // that need them.
        t.dialogs.answerOk(2);
        // Both choosers now stand on 鈴木, which makes a pair of one member.
        w.memberChooser(1)->setCurrentIndex(2);
        w.addButton()->click();
        w.memberChooser(0)->setCurrentIndex(1);
        w.addButton()->click(); // 佐藤 and 鈴木, as 鈴木 and 佐藤 before
        QCOMPARE(t.dialogs.messages.size(), 2);
        QCOMPARE(t.dialogs.messages[0].text,
                 QStringLiteral("１人目と２人目に同じ人を選んでいます。　別の人を選んで下さい。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("席替えルール"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Information);
        // The message names the two in the order just chosen, although the list holds them the
        // other way round.
        QCOMPARE(t.dialogs.messages[1].text, QStringLiteral("「佐藤」と「鈴木」は既に隣の席にしない二人です。　"));
        QCOMPARE(w.pairList()->count(), 2);

        // The choosers still say 佐藤 and 鈴木. As only the kind differs, the existing row is changed
        // in place: it keeps its position and its own name order, and the list stays at two rows.
        w.kindButton(Rules::Apart::Neighbours)->setChecked(true);
        w.addButton()->click();
        QCOMPARE(Items(w.pairList()),
                 (QStringList{"「鈴木」と「田中」：周りの席にもしない", "「鈴木」と「佐藤」：周りの席にもしない"}));

        w.pairList()->setCurrentRow(0);
        w.removeButton()->click();
        QCOMPARE(Items(w.pairList()), QStringList{QStringLiteral("「鈴木」と「佐藤」：周りの席にもしない")});
        // The row that moves up becomes current, so the next click removes it without a new
        // selection.
        QCOMPARE(w.pairList()->currentRow(), 0);
        w.removeButton()->click();
        QCOMPARE(w.pairList()->count(), 0);
        QVERIFY(!w.removeButton()->isEnabled());
        // Still the two earlier messages: changing a pair's kind and removing pairs raise none.
        QCOMPARE(t.dialogs.messages.size(), 2);
    }

    void findingNames()
    {
        TestContext t;
        QList<Member> roster = Class;
        // A second name with 山, placed last, so the search must find matches that are not next to
        // each other.
        roster.append({"山本", 2});
        RulesWindow w(t.ctx, t.path(QStringLiteral("1NEN.MEM")), roster, Rules::SeatRules());
        w.findBox()->setText(QStringLiteral("山"));
        QStringList shown;
        // Searching hides rows rather than removing them, so the count stays at six and ticks
        // outlive the search.
        for (int i = 0; i < w.frontList()->count(); ++i)
            if (!w.frontList()->item(i)->isHidden())
                shown << w.frontList()->item(i)->text();
        QCOMPARE(shown, (QStringList{"山田", "山本"}));
        Tick(w.frontList(), QStringLiteral("山本"));
        w.findBox()->clear();
        Tick(w.frontList(), QStringLiteral("佐藤"));
        // 山本 was ticked first, during the search, yet comes second: the front members are returned
        // in roster order.
        QCOMPARE(w.rules().front, (QList<Member>{{"佐藤", 2}, {"山本", 2}}));
    }

    // OK writes the rules beside the roster, without the notes, and says so.
    void okSavesTheRules()
    {
        TestContext t;
        Rules::SeatRules rules;
        rules.dropped = {QStringLiteral("note")};
        // The window has no control for last time's partners, so they must be carried through
        // untouched and saved again as the LAST line.
        rules.lastPartners = {{Class[0], Class[1]}};
        RulesWindow w(t.ctx, t.path(QStringLiteral("1NEN.MEM")), Class, rules);
        w.memberChooser(0)->setCurrentIndex(0);
        w.memberChooser(1)->setCurrentIndex(3);
        // No kind is chosen here; the starting choice gives the DESK in the saved line.
        w.addButton()->click();
        Tick(w.frontList(), QStringLiteral("田中"));
        w.rowsChooser()->setCurrentIndex(1);
        w.newPartnersTick()->setChecked(true);
        w.show();
        // The answer has to be ready beforehand, because the message comes up while the click is
        // still being handled.
        t.dialogs.answerOk();
        w.okButton()->click();
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("席替えルールを設定しました。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("席替えルール"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Information);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // Comparing bytes covers line ends and name encoding too. FRONT-ROWS,2 comes from chooser
        // index 1, NEW-PARTNERS,1 from the tick box, APART from the added pair and FRONT from the
        // ticked member. The note leaves no line.
        QCOMPARE(FileBytes(t.path(QStringLiteral("1NEN.MEM.RUL"))),
                 QByteArray("POTORAN-RULES,1\r\nFRONT-ROWS,2\r\nNEW-PARTNERS,1\r\n"
                            "APART,DESK,\"\x8E\x52\x93\x63\",1,\"\x8D\x82\x8B\xB4\",2\r\n"
                            "FRONT,\"\x93\x63\x92\x86\",1\r\n"
                            "LAST,\"\x8E\x52\x93\x63\",1,\"\x8D\xB2\x93\xA1\",2\r\n"));
    }

    // A rules file that cannot be written: told, and the window stays open
    // with what was set; Cancel then writes nothing.
    void saveFailsOrIsCancelled()
    {
        TestContext t;
        // Puts a folder, with another folder inside, where the rules file should go, so no file
        // can be written under that name.
        QVERIFY(QDir().mkpath(t.path(QStringLiteral("1NEN.MEM.RUL/in the way"))));
        RulesWindow w(t.ctx, t.path(QStringLiteral("1NEN.MEM")), Class, Rules::SeatRules());
        Tick(w.frontList(), QStringLiteral("山田"));
        w.show();
        t.dialogs.answerOk();
        w.okButton()->click();
        QCOMPARE(t.dialogs.messages.size(), 1);
        // Only the beginning is compared; the reason after the opening bracket is left open.
        QVERIFY(t.dialogs.messages[0].text.startsWith(QStringLiteral(
            "席替えルールのﾌｧｲﾙ「1NEN.MEM.RUL」を保存できませんでした。　保存先を確認して下さい。　\n（")));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("席替えルールの保存"));
        QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
        QVERIFY(w.isVisible());
        QCOMPARE(Ticked(w.frontList()), QStringList{QStringLiteral("山田")});
        w.cancelButton()->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));

        // A new context is needed because in the first one the rules file's name is taken by the
        // folder, so the check that nothing exists there could not hold.
        TestContext u;
        RulesWindow v(u.ctx, u.path(QStringLiteral("1NEN.MEM")), Class, Rules::SeatRules());
        Tick(v.frontList(), QStringLiteral("山田"));
        v.show();
        v.cancelButton()->click();
        QVERIFY(!QFile::exists(u.path(QStringLiteral("1NEN.MEM.RUL"))));
        QVERIFY(u.dialogs.messages.isEmpty());
    }

    // A rules file that is a link out of the roster's folder is not written
    // through; the message says why and where the link leads.
    void okRefusesALinkOutOfTheFolder()
    {
        TestContext t;
        // t.dir.filePath and t.path must lead to different folders: the target lies outside the
        // one that holds the roster.
        const QString outside = t.dir.filePath(QStringLiteral("notes.txt"));
        QVERIFY(WriteBytes(outside, "the teacher's own notes\n"));
        QVERIFY(QFile::link(outside, t.path(QStringLiteral("1NEN.MEM.RUL"))));
        RulesWindow w(t.ctx, t.path(QStringLiteral("1NEN.MEM")), Class, Rules::SeatRules());
        Tick(w.frontList(), QStringLiteral("山田"));
        w.show();
        t.dialogs.answerOk();
        w.okButton()->click();
        QCOMPARE(t.dialogs.messages.size(), 1);
        // The message shows the resolved path. The temporary folder may itself be reached through
        // a link, so the expected text is built from canonicalFilePath.
        QCOMPARE(t.dialogs.messages[0].text,
                 QStringLiteral(
                     "席替えルールのﾌｧｲﾙ「1NEN.MEM.RUL」を保存できませんでした。　保存先を確認して下さい。　\n"
                     "（フォルダの外「")
                     + QFileInfo(outside).canonicalFilePath() + QStringLiteral("」へのリンクです）"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("席替えルールの保存"));
        QVERIFY(w.isVisible());
        QCOMPARE(FileBytes(outside), QByteArray("the teacher's own notes\n"));
        // The link must survive as a link, not be replaced by a plain file of the same name.
        QVERIFY(QFileInfo(t.path(QStringLiteral("1NEN.MEM.RUL"))).isSymLink());
        w.cancelButton()->click();
    }

    // The command: the roster's rules without the members who left, shown
    // with the note of what went.
    void commandOpensTheRosterRules()
    {
        TestContext t;
        PrepareRoster(t);
        QVERIFY(WriteBytes(t.path(QStringLiteral("1NEN.MEM.RUL")),
                           "POTORAN-RULES,1\r\nAPART,NEAR,\"\x8E\x52\x93\x63\",1,\"\x96\xD8\x91\xBA\",1\r\n"
                           "FRONT,\"\x8D\x82\x8B\xB4\",2\r\n")); // 山田 and 木村 (no longer in the class), 高橋
        // Records that the hook ran; if it never did, none of its checks would run and the slot
        // would pass without testing the window.
        bool shown = false;
        t.ctx.modalHook = [&](QWidget &w) {
            // A failed QVERIFY or QCOMPARE in here returns from the lambda alone, not from the
            // test slot.
            shown = true;
            auto *r = qobject_cast<RulesWindow *>(&w);
            QVERIFY(r);
            // One missing member is enough to drop the whole pair, even though 山田 is still in the
            // class.
            QCOMPARE(r->pairList()->count(), 0);
            QCOMPARE(Ticked(r->frontList()), QStringList{QStringLiteral("高橋")});
            QCOMPARE(r->notesBox()->toPlainText(),
                     QStringLiteral("「木村」が名簿にないため、「山田」と「木村」を離すルールを外しました。"));
            r->cancelButton()->click();
        };
        ShowRulesWindow(t.ctx, nullptr);
        QVERIFY(shown);
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    void commandRefusals()
    {
        TestContext t;
        // Shared by the three calls below: it must stay false through the unsaved roster and the
        // Cancel, and turn true only after the last OK.
        bool shown = false;
        t.ctx.modalHook = [&](QWidget &w) {
            shown = true;
            auto *r = qobject_cast<RulesWindow *>(&w);
            QVERIFY(r);
            QCOMPARE(r->rules(), Rules::SeatRules());
            r->cancelButton()->click();
        };
        // A roster never saved.
        t.dialogs.answerOk();
        ShowRulesWindow(t.ctx, nullptr);
        QVERIFY(!shown);
        // Messages pile up over the calls, so each check looks at the last one.
        QCOMPARE(t.dialogs.messages.last().text,
                 QStringLiteral("席替えルールは名簿ﾌｧｲﾙの横に保存します。　名簿を保存してから設定して下さい。　"));
        QCOMPARE(t.dialogs.messages.last().title, QStringLiteral("席替えルール"));
        QCOMPARE(t.dialogs.messages.last().icon, MsgIcon::Information);

        // A rules file that cannot be read: Cancel opens nothing, OK opens the
        // window with no rules.
        PrepareRoster(t);
        QVERIFY(WriteBytes(t.path(QStringLiteral("1NEN.MEM.RUL")), "not rules\r\n"));
        t.dialogs.answerCancel();
        ShowRulesWindow(t.ctx, nullptr);
        QVERIFY(!shown);
        QCOMPARE(t.dialogs.messages.last().text,
                 QStringLiteral(
                     "席替えルールのﾌｧｲﾙ「1NEN.MEM.RUL」を読み込めません（1 行目が席替えルールとして読み取れません）。"
                     "　ルールを設定し直しますか？　"));
        QCOMPARE(t.dialogs.messages.last().icon, MsgIcon::Question);
        QCOMPARE(t.dialogs.messages.last().buttons, MsgButtons::OkCancel);
        // Same unreadable file as before; only the answer differs.
        t.dialogs.answerOk();
        ShowRulesWindow(t.ctx, nullptr);
        QVERIFY(shown);
        // Agreeing to set the rules anew does not touch the file by itself. The hook cancels the
        // window, so the old bytes remain.
        QCOMPARE(FileBytes(t.path(QStringLiteral("1NEN.MEM.RUL"))), QByteArray("not rules\r\n"));
    }
};

// The class is defined in this .cpp file, so its moc output has to be included after it, or the
// test would not link.
QTEST_MAIN(TestRulesWindow)
#include "test_ruleswindow.moc"
