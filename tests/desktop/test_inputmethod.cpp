// Japanese typed with an input method (ibus, fcitx5) reaches every name box
// and text box of every window: the box takes the keyboard focus, accepts
// input-method events, shows the reading being composed without taking it
// into its text, and takes the converted name when the input method commits it.

#include "AllWindows.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

using namespace AllWindows;

QString TextOf(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        return e->toPlainText();
    if (auto *e = qobject_cast<QTextEdit *>(w))
        return e->toPlainText();
    return QString();
}

bool IsTextBox(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<QTextEdit *>(w))
        return !e->isReadOnly();
    return false;
}

// Composes やまだ and commits 山田 into the box the way an input method does:
// the events go to whatever has the focus.
QString Compose(QWidget *window, QWidget *box)
{
    const QString who = box->objectName() + QStringLiteral(" in ") + window->objectName();
    if (!box->isEnabled())
        return QString(); // a disabled box takes no typing of any kind
    if (!box->testAttribute(Qt::WA_InputMethodEnabled))
        return who + QStringLiteral(": input methods are switched off");
    const Qt::InputMethodHints latin = Qt::ImhLatinOnly | Qt::ImhEmailCharactersOnly | Qt::ImhUrlCharactersOnly;
    if (box->inputMethodHints() & latin)
        return who + QStringLiteral(": the input method is told to type Latin letters only");
    window->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    if (QApplication::focusObject() != box)
        return who + QStringLiteral(": does not take the keyboard focus");
    // Start from an empty box, so that a box with room for only a few
    // characters still shows whether the name arrived.
    if (auto *e = qobject_cast<QLineEdit *>(box))
        e->clear();
    else if (auto *e = qobject_cast<QPlainTextEdit *>(box))
        e->clear();
    else if (auto *e = qobject_cast<QTextEdit *>(box))
        e->clear();
    const QString before = TextOf(box);
    QInputMethodEvent preedit(QStringLiteral("やまだ"),
                              {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 3, 1)});
    QApplication::sendEvent(QApplication::focusObject(), &preedit);
    if (TextOf(box) != before)
        return who + QStringLiteral(": took the reading being composed into its text: ") + TextOf(box);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("山田"));
    QApplication::sendEvent(QApplication::focusObject(), &commit);
    const auto *line = qobject_cast<QLineEdit *>(box);
    const QString expected = QStringLiteral("山田").left(line ? line->maxLength() : 2);
    if (TextOf(box) != expected)
        return who + QStringLiteral(": the committed name did not arrive, the box holds \"%1\"").arg(TextOf(box));
    return QString();
}

QStringList ComposeInVisibleBoxes(QWidget *window, QStringList &seen)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != window || !IsTextBox(w) || seen.contains(w->objectName()))
            continue;
        seen << w->objectName();
        const QString fault = Compose(window, w);
        if (!fault.isEmpty())
            faults << fault;
    }
    return faults;
}

} // namespace

class TestInputMethod : public QObject {
    Q_OBJECT
private slots:
    void japaneseReachesEveryTextBox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("boxes"); // the fewest text boxes the window must have
        const QMap<QString, int> boxes{
            {"TOUROKU", 56}, {"COND", 56}, {"RESULT", 60}, {"FILESCOPY", 1}, {"RENAME", 1}, {"HELP", 1}, {"RULES", 1},
        };
        for (const QString &name : Windows().keys())
            QTest::newRow(qPrintable(name)) << name << boxes.value(name, 0);
    }
    void japaneseReachesEveryTextBox()
    {
        QFETCH(QString, window);
        QFETCH(int, boxes);
        TestContext t;
        std::unique_ptr<QWidget> owner;
        const QWidgetList shown = Show(t, window, owner);
        QVERIFY(!shown.isEmpty());
        QStringList faults, seen;
        for (QWidget *s : shown)
            faults += OnEveryTab(s, [&] { return ComposeInVisibleBoxes(s, seen); });
        for (QWidget *s : shown)
            s->hide();
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n  ") + faults.join(QStringLiteral("\n  "))));
        QVERIFY2(seen.size() >= boxes, qPrintable(seen.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestInputMethod)
#include "test_inputmethod.moc"
