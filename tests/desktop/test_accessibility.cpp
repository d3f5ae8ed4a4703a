// Every window of the program, walked the way a screen reader walks it: each
// control a user can reach (buttons, ticks, text boxes, scroll bars, tabs,
// clickable pictures, menu items) must carry a name the reader can speak, and
// every text the window shows (a label, a text box's content, a caption, a
// status panel) must be there for the reader to speak as well.

#include "AllWindows.h"
#include "settingsdialog/ui/SettingsWidgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

namespace {

using namespace AllWindows;

QString Describe(const QObject *o)
{
    const QString name = o->objectName().isEmpty() ? QStringLiteral("<no objectName>") : o->objectName();
    QString path = name + QStringLiteral(" (") + QLatin1String(o->metaObject()->className()) + QLatin1Char(')');
    for (const QObject *p = o->parent(); p; p = p->parent())
        if (!p->objectName().isEmpty()) {
            path += QStringLiteral(" in ") + p->objectName();
            break;
        }
    return path;
}

QString SpokenName(QObject *o)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

// Parts of a compound control that a reader speaks as the control itself:
// the scroll bars of a scroll area, the line edit of a combo or spin box, the
// scroll arrows of a tab bar, the extension button of a toolbar.
bool InsideCompound(const QWidget *w)
{
    const QWidget *p = w->parentWidget();
    if (!p)
        return false;
    const QString pn = p->objectName();
    if (pn == QLatin1String("qt_scrollarea_vcontainer") || pn == QLatin1String("qt_scrollarea_hcontainer"))
        return true;
    if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
        || qobject_cast<const QTabBar *>(p))
        return true;
    return w->objectName() == QLatin1String("qt_toolbar_ext_button");
}

bool IsClickablePicture(const QLabel *label)
{
    if (label->metaObject()->inherits(&ClickLabel::staticMetaObject))
        return true;
    if (label->testAttribute(Qt::WA_SetCursor) && label->cursor().shape() == Qt::PointingHandCursor)
        return true;
    return label->text().isEmpty() && !label->pixmap().isNull() && label->hasMouseTracking();
}

bool IsControl(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return IsClickablePicture(label);
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractItemView *>(w);
}

// Every control of the window that is visible now without a spoken name,
// described for the failure message.
QStringList UnnamedVisible(QWidget *window)
{
    QStringList missing;
    if (window->windowTitle().trimmed().isEmpty() && SpokenName(window).isEmpty())
        missing << QStringLiteral("the window ") + Describe(window);
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisible() || w->window() != window || InsideCompound(w))
            continue;
        if (qobject_cast<QTabBar *>(w)) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            for (int i = 0; iface && i < iface->childCount(); ++i) {
                QAccessibleInterface *tab = iface->child(i);
                if (tab && tab->role() == QAccessible::PageTab && tab->text(QAccessible::Name).trimmed().isEmpty())
                    missing << QStringLiteral("tab %1 of ").arg(i) + Describe(w);
            }
            continue;
        }
        if (IsControl(w) && SpokenName(w).isEmpty())
            missing << Describe(w);
    }
    return missing;
}

// What `walk` finds in the window as it stands and on every page of its tab
// controls in turn.
QStringList OnEveryPage(QWidget *window, const std::function<QStringList(QWidget *)> &walk)
{
    QStringList found = walk(window);
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            found += walk(window);
        }
        tabs->setCurrentIndex(current);
    }
    return found;
}

// The whole window: every page of its tab controls in turn, and its menus
// (the menu bar, submenus and right-click menus), whose items are spoken by
// their captions.
QStringList Unnamed(QWidget *window)
{
    QStringList missing = OnEveryPage(window, UnnamedVisible);
    QList<QWidget *> menus;
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        menus << bar;
    for (QMenu *menu : window->findChildren<QMenu *>())
        menus << menu;
    for (QWidget *menu : menus)
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && a->isVisible() && a->text().remove(QLatin1Char('&')).trimmed().isEmpty())
                missing << QStringLiteral("an item without a caption in ") + Describe(menu);
    missing.removeDuplicates();
    return missing;
}

// A caption as it is drawn: "&&" shows one "&", a lone "&" marks a mnemonic.
QString WithoutMnemonics(const QString &caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

// The text a sighted user reads on the control, as one line ("" for none):
// a label's text (rich text as its words), a text box's content, a button's
// or a frame's caption without its "&" mnemonic marks.
QString VisibleText(QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        text = label->text();
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument doc;
            doc.setHtml(text);
            text = doc.toPlainText();
        }
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (edit->echoMode() == QLineEdit::Normal)
            text = edit->text();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        text = plain->toPlainText();
    } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
        text = rich->toPlainText();
    } else if (auto *tool = qobject_cast<QToolButton *>(w)) {
        // A toolbar button shows only its picture; its caption is the tool tip's.
        if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull())
            text = tool->text();
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        text = button->text();
    } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
        text = frame->title();
    }
    if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QGroupBox *>(w)
        || (qobject_cast<QLabel *>(w) && static_cast<QLabel *>(w)->buddy()))
        text = WithoutMnemonics(text);
    return text.simplified();
}

// A text as a reader speaks it: its runs of letters and digits, one blank
// between them. Marks and dots such as "･･･" or "：" are not spoken at a
// reader's usual punctuation level.
QString Spoken(const QString &text)
{
    QString out;
    bool gap = false;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c.isMark()) {
            if (gap && !out.isEmpty())
                out += QLatin1Char(' ');
            out += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return out;
}

// Whether `part` stands in `whole`, a number only as the whole number: "0"
// is not in "座席 10".
bool SpokenIn(const QString &part, const QString &whole)
{
    for (qsizetype at = whole.indexOf(part); at >= 0; at = whole.indexOf(part, at + 1)) {
        const qsizetype end = at + part.size();
        const bool cutBefore = at > 0 && part.front().isDigit() && whole[at - 1].isDigit();
        const bool cutAfter = end < whole.size() && part.back().isDigit() && whole[end].isDigit();
        if (!cutBefore && !cutAfter)
            return true;
    }
    return false;
}

// Whether the reader can speak `text` for the control: it stands in the
// control's spoken name, its description, its value or its text.
bool Speaks(QWidget *w, const QString &text)
{
    const QString shown = Spoken(text);
    if (shown.isEmpty())
        return true;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return false;
    QStringList said{iface->text(QAccessible::Name), iface->text(QAccessible::Description),
                     iface->text(QAccessible::Value)};
    if (QAccessibleTextInterface *t = iface->textInterface())
        said << t->text(0, t->characterCount());
    for (const QString &s : std::as_const(said))
        if (SpokenIn(shown, Spoken(s)))
            return true;
    return false;
}

// Every text the window shows now that the reader cannot speak, described
// for the failure message.
QStringList TextsOutOfReach(QWidget *window)
{
    QStringList missing;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisible() || w->window() != window || InsideCompound(w))
            continue;
        const QString text = VisibleText(w);
        if (!text.isEmpty() && !Speaks(w, text))
            missing << Describe(w) + QStringLiteral(" shows \"") + text + QLatin1Char('"');
    }
    return missing;
}

// The whole window, every page of its tab controls in turn.
QStringList AllTextsOutOfReach(QWidget *window)
{
    QStringList missing = OnEveryPage(window, TextsOutOfReach);
    missing.removeDuplicates();
    return missing;
}

// Opens the named window as its command does and walks each window it shows.
QStringList WalkShown(const QString &name, const std::function<QStringList(QWidget *)> &walk)
{
    TestContext t;
    std::unique_ptr<QWidget> owner;
    const QWidgetList shown = Show(t, name, owner);
    if (shown.isEmpty())
        return {name + QStringLiteral(" did not come up")};
    QStringList found;
    for (QWidget *s : shown)
        found += walk(s);
    for (QWidget *s : shown)
        s->hide();
    return found;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // The walk itself: a window with one unnamed control of each kind, beside
    // named ones, reports exactly the unnamed ones.
    void walkReportsEveryUnnamedKind()
    {
        QWidget w;
        w.setObjectName(QStringLiteral("FIXTURE"));
        w.setWindowTitle(QStringLiteral("fixture"));
        w.resize(400, 400);
        auto add = [&](QWidget *c, const char *name, QWidget *parent = nullptr) {
            c->setParent(parent ? parent : &w);
            c->setObjectName(QLatin1String(name));
            return c;
        };
        add(new QCheckBox, "Check1(0)");
        add(new QCheckBox(QStringLiteral("女")), "Check1(1)");
        add(new QLineEdit, "Text1(0)");
        add(new QLineEdit, "Text1(1)")->setAccessibleName(QStringLiteral("氏名 2"));
        add(new QPlainTextEdit, "Text2(0)");
        add(new QScrollBar, "VScroll1(0)");
        auto *tool = static_cast<QToolButton *>(add(new QToolButton, "Toolbar1.Buttons(1)"));
        tool->setIcon(QIcon(QPixmap(16, 16)));
        auto *pic = static_cast<ClickLabel *>(add(new ClickLabel, "Image1(0)"));
        pic->setPixmap(QPixmap(16, 16));
        auto *hidden = new QCheckBox(&w);
        hidden->setObjectName(QStringLiteral("Check1(2)"));
        hidden->hide();
        auto *tabs = static_cast<QTabWidget *>(add(new QTabWidget, "SSTab1"));
        tabs->addTab(new QWidget, QStringLiteral("全般"));
        auto *second = new QWidget;
        tabs->addTab(second, QString());
        add(new QRadioButton, "Option1(0)", second);
        auto *menuBar = new QMenuBar(&w);
        menuBar->setObjectName(QStringLiteral("menuBar"));
        QMenu *file = menuBar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
        file->setObjectName(QStringLiteral("mnuFile"));
        file->addAction(QStringLiteral("開く(&O)"));
        file->addSeparator();
        file->addAction(QString());
        int y = 30;
        for (QWidget *c : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (c != menuBar) {
                c->move(0, y);
                y += 30;
            }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList expected{
            QStringLiteral("Check1(0) (QCheckBox) in FIXTURE"),
            QStringLiteral("Text1(0) (QLineEdit) in FIXTURE"),
            QStringLiteral("Text2(0) (QPlainTextEdit) in FIXTURE"),
            QStringLiteral("VScroll1(0) (QScrollBar) in FIXTURE"),
            QStringLiteral("Toolbar1.Buttons(1) (QToolButton) in FIXTURE"),
            QStringLiteral("Image1(0) (ClickLabel) in FIXTURE"),
            QStringLiteral("tab 1 of qt_tabwidget_tabbar (QTabBar) in SSTab1"),
            QStringLiteral("Option1(0) (QRadioButton) in qt_tabwidget_stackedwidget"),
            QStringLiteral("an item without a caption in mnuFile (QMenu) in menuBar"),
        };
        QCOMPARE(Unnamed(&w), expected);
    }

    void everyControlHasASpokenName_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : Windows().keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyControlHasASpokenName()
    {
        QFETCH(QString, window);
        const QStringList missing = WalkShown(window, Unnamed);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\n  ") + missing.join(QStringLiteral("\n  "))));
    }

    // The text walk itself: a name that hides the text a control shows is
    // reported; a text the reader gets as the name, the description, the
    // value or the text of the control is not.
    void textWalkReportsHiddenTexts()
    {
        QWidget w;
        w.setObjectName(QStringLiteral("FIXTURE"));
        w.setWindowTitle(QStringLiteral("fixture"));
        w.resize(400, 400);
        auto add = [&](QWidget *c, const char *name) {
            c->setParent(&w);
            c->setObjectName(QLatin1String(name));
            c->move(0, 30 * w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size());
            return c;
        };
        add(new QLabel(QStringLiteral("山田太郎")), "Label4(0)")->setAccessibleName(QStringLiteral("登録者 1"));
        add(new QLabel(QStringLiteral("佐藤花子")), "Label4(1)");
        auto *described = add(new QLabel(QStringLiteral("鈴木")), "Label4(2)");
        described->setAccessibleName(QStringLiteral("登録者 3"));
        described->setAccessibleDescription(QStringLiteral("鈴木"));
        add(new QLabel(QStringLiteral("<b>太字</b>の見出し")), "Label5");
        add(new QLabel(QStringLiteral("2007/01/05")), "StatusBar1.Panels(2)")
            ->setAccessibleName(QStringLiteral("日付"));
        add(new QLineEdit(QStringLiteral("東高校")), "Text1(0)")->setAccessibleName(QStringLiteral("学校名"));
        auto *seat = static_cast<QPlainTextEdit *>(add(new QPlainTextEdit(QStringLiteral("高橋\n美咲")), "Text2(0)"));
        seat->setAccessibleName(QStringLiteral("座席 1"));
        add(new QCheckBox(QStringLiteral("男女別(&B)")), "Check3")->setAccessibleName(QStringLiteral("列"));
        add(new QPushButton(QStringLiteral("参照(&R)...")), "Command2");
        add(new QLabel(QStringLiteral("0")), "Label6(0)")->setAccessibleName(QStringLiteral("非印刷の座席 10"));
        add(new QLabel(QStringLiteral("・・ ・・")), "Label7(8)")->setAccessibleName(QStringLiteral("後ろの列"));
        add(new QPushButton(QStringLiteral("･･･１秒")), "Command3(0)")->setAccessibleName(QStringLiteral("画像 １秒"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList expected{
            QStringLiteral("Label4(0) (QLabel) in FIXTURE shows \"山田太郎\""),
            QStringLiteral("StatusBar1.Panels(2) (QLabel) in FIXTURE shows \"2007/01/05\""),
            QStringLiteral("Check3 (QCheckBox) in FIXTURE shows \"男女別(B)\""),
            QStringLiteral("Label6(0) (QLabel) in FIXTURE shows \"0\""),
        };
        QCOMPARE(AllTextsOutOfReach(&w), expected);
    }

    void everyVisibleTextIsSpoken_data() { everyControlHasASpokenName_data(); }
    void everyVisibleTextIsSpoken()
    {
        QFETCH(QString, window);
        const QStringList missing = WalkShown(window, AllTextsOutOfReach);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\n  ") + missing.join(QStringLiteral("\n  "))));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
