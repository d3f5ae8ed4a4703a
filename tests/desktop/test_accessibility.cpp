// Every window of the program, walked the way a screen reader walks it: each
// control a user can reach (buttons, ticks, text boxes, scroll bars, tabs,
// clickable pictures, menu items) must carry a name the reader can speak.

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
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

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
    if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QTabBar *>(p))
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

// The whole window: every page of its tab controls in turn, and its menus
// (the menu bar, submenus and right-click menus), whose items are spoken by
// their captions.
QStringList Unnamed(QWidget *window)
{
    QStringList missing = UnnamedVisible(window);
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            missing += UnnamedVisible(window);
        }
        tabs->setCurrentIndex(current);
    }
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
        TestContext t;
        std::unique_ptr<QWidget> owner;
        const QWidgetList shown = Show(t, window, owner);
        QVERIFY(!shown.isEmpty());
        QStringList missing;
        for (QWidget *s : shown)
            missing += Unnamed(s);
        for (QWidget *s : shown)
            s->hide();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\n  ") + missing.join(QStringLiteral("\n  "))));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
