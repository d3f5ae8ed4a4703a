// Alt with a letter is an access key in every window: it opens a menu or
// presses a control when one has that letter, and otherwise does nothing. It
// never types the letter into a text box, nor picks an entry of a list by it.

#include "AllWindows.h"
#include "platform/ui/FrameBars.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

using namespace AllWindows;

// What the box holds: its text, or a list's choice.
QString ContentOf(QWidget *w)
{
    // The widget is tried against each kind in turn, and a kind that is not listed gives an empty
    // string.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        return e->toPlainText();
    if (auto *e = qobject_cast<QTextEdit *>(w))
        return e->toPlainText();
    if (auto *e = qobject_cast<QAbstractSpinBox *>(w))
        return e->text();
    // The index goes in beside the text so that a move between two entries with the same caption
    // still counts as a change: "1:A" differs from "2:A".
    if (auto *e = qobject_cast<QComboBox *>(w))
        return QString::number(e->currentIndex()) + QLatin1Char(':') + e->currentText();
    return QString();
}

// Whether a key press could change the widget's content. Read-only boxes are left out.
bool IsBox(QWidget *w)
{
    // The line edit inside a spin box or a combo box is skipped here because the outer control is
    // accepted further down; otherwise one box would be walked twice.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())
               && !qobject_cast<QComboBox *>(w->parentWidget());
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<QTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<QAbstractSpinBox *>(w))
        return !e->isReadOnly();
    // A list without a text field counts too, since a letter key can pick an entry in it.
    return qobject_cast<QComboBox *>(w) != nullptr;
}

// The letters the window's menus and controls answer to with Alt.
QSet<QChar> AccessLetters(QWidget *window)
{
    // Hidden controls are included, so the letters of every tab page are gathered at once and a
    // letter missing from the set is free on all pages.
    QStringList captions;
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (QAction *a : bar->actions())
            captions << a->text();
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        captions << b->text();
    // A label's "&" makes an access key only when the label has a buddy to pass the focus to.
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->buddy())
            captions << l->text();
    for (QGroupBox *g : window->findChildren<QGroupBox *>())
        captions << g->title();
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
    QSet<QChar> letters;
    for (const QString &caption : captions) {
        // "ﾌｧｲﾙ(&F)" gives Alt+F, which is stored as 'f'. A caption without a mnemonic gives an
        // empty sequence and adds nothing.
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            letters << QChar(key[0].key()).toLower();
    }
    return letters;
}

// Alt with a letter no control of the window answers to, typed into the box.
QString TypeAltLetter(QWidget *window, QWidget *box, QChar letter)
{
    // Returns an empty string when the box kept its content or could not be tried, otherwise the
    // failure message.
    const QString who = box->objectName() + QStringLiteral(" in ") + window->objectName();
    if (!box->isEnabled())
        return QString();
    window->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    // The focus may also rest on a child of the box, which then receives the keys.
    if (!box->hasFocus() && !box->isAncestorOf(QApplication::focusWidget()))
        return QString(); // a box that takes no focus takes no keys either
    const QString before = ContentOf(box);
    // `letter` must be a lower-case a to z: 'q' is 16 past 'a', which gives Key_Q.
    const auto key = Qt::Key(Qt::Key_A + (letter.unicode() - 'a'));
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier | Qt::ShiftModifier);
    // Compared once after both key presses, so the message stands for Alt with or without Shift.
    if (ContentOf(box) != before)
        return who
               + QStringLiteral(": Alt+%1 changed \"%2\" into \"%3\"").arg(letter.toUpper(), before, ContentOf(box));
    return QString();
}

// `seen` is kept by the caller across tab pages and windows, so a box visible on several pages is
// typed into once. Boxes are told apart by object name alone.
QStringList TypeInVisibleBoxes(QWidget *window, QChar letter, QStringList &seen)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != window || !IsBox(w) || seen.contains(w->objectName()))
            continue;
        seen << w->objectName();
        const QString fault = TypeAltLetter(window, w, letter);
        if (!fault.isEmpty())
            faults << fault;
    }
    return faults;
}

} // namespace

// Each row of the data function opens one window, finds a letter it does not use and presses Alt
// with it in every box; the last test checks that ordinary typing and a real access key are
// unaffected.
class TestAccessKeys : public QObject {
    Q_OBJECT
private slots:
    // As start-up does.
    void initTestCase() { KeepAccessKeysOutOfBoxes(); }

    void altLetterNeverTypes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("boxes"); // the fewest boxes the window must have
        // These minimums keep a row from passing because the walk found no boxes. A window not
        // listed gets 0.
        const QMap<QString, int> boxes{
            {"TOUROKU", 56}, {"COND", 56}, {"RESULT", 60}, {"FILESCOPY", 1}, {"RENAME", 1}, {"HELP", 1}, {"RULES", 2},
        };
        for (const QString &name : Windows().keys())
            QTest::newRow(qPrintable(name)) << name << boxes.value(name, 0);
    }
    void altLetterNeverTypes()
    {
        QFETCH(QString, window);
        QFETCH(int, boxes);
        TestContext t;
        // Declared after the context, so what it owns is destroyed while the context still exists.
        std::unique_ptr<QWidget> owner;
        const QWidgetList shown = Show(t, window, owner);
        QVERIFY(!shown.isEmpty());
        QStringList faults, seen;
        for (QWidget *s : shown) {
            const QSet<QChar> used = AccessLetters(s);
            QChar letter;
            // All 26 letters in order of preference: with q and j taken, z is used. If none is
            // free, `letter` stays null and the check below fails.
            for (QChar c : QStringLiteral("qjzvwyxbgkmpltucrnfdioseah"))
                if (!used.contains(c)) {
                    letter = c;
                    break;
                }
            QVERIFY2(!letter.isNull(), qPrintable(s->objectName()));
            faults += OnEveryTab(s, [&] { return TypeInVisibleBoxes(s, letter, seen); });
        }
        // Hidden before the checks, because a failing QVERIFY2 returns from the function at once.
        for (QWidget *s : shown)
            s->hide();
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n  ") + faults.join(QStringLiteral("\n  "))));
        QVERIFY2(seen.size() >= boxes, qPrintable(seen.join(QLatin1Char(' '))));
    }

    // Keys without Alt still type, and a menu's own letter still opens it.
    void otherKeysStillWork()
    {
        TestContext t;
        std::unique_ptr<QWidget> owner;
        const QWidgetList shown = Show(t, QStringLiteral("TOUROKU"), owner);
        QVERIFY(!shown.isEmpty());
        auto *name = owner->findChild<QLineEdit *>(QStringLiteral("Text1(6)"));
        QVERIFY(name);
        owner->activateWindow();
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Ab"));
        QCOMPARE(name->text(), QStringLiteral("Ab"));
        // Sent to the text box, as when the user is typing there; the menu has to open from that
        // focus.
        QTest::keyClick(name, Qt::Key_E, Qt::AltModifier);
        auto *edit = owner->findChild<QMenu *>(QStringLiteral("mnuEdit"));
        QVERIFY(edit);
        // Waits for the menu, which need not be visible as soon as the key press returns.
        QTRY_VERIFY(edit->isVisible());
        edit->close();
        // The E that opened the menu must not have reached the box as well.
        QCOMPARE(name->text(), QStringLiteral("Ab"));
    }
};

QTEST_MAIN(TestAccessKeys)
#include "test_accesskeys.moc"
