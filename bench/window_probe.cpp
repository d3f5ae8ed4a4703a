// Window timings inside the running program: bench_windows is the program
// itself (src/main.cpp) with this probe added. Once the main window has been
// painted, the probe gives the program's own commands one after another, as
// a teacher's key presses would (the main window's menu items, the result
// window's preview item), and times each from just before the command to the
// end of the first paint of the window it opens: the moment the first frame
// of the window has been drawn and handed to the X server. Each is timed
// against a yardstick built in the same process just before or after it: a
// window of the same size, at the same place, with the same window flags and
// modality, holding the same number of plain Qt controls of the same kinds
// (line edits, plain text edits, check boxes, labels, buttons, frames, tabs,
// scroll bars, a toolbar with as many buttons and pictures, a status bar with
// as many panels, menus with as many items), with the same texts in the same
// font (the installed face the window's font comes to, asked for by its own
// name), created and shown the same way (ShowModal for a modal window).
//
// The yardsticks are copied from the real windows by a first, separate run
// (BENCH_MODE=describe), which opens every window once and writes what it
// holds to a file, so that a measuring run starts cold: nothing of a window
// has been built, decoded or looked up before its first opening.
//
// Settings (environment; read by the probe only, never by the program):
//   BENCH_MODE    describe | measure | memory (BENCH_CYCLES cycles of the
//                 steps, the resident set after those in BENCH_MARKS)
//   BENCH_SPEC    the yardstick file (written by describe, read by measure)
//   BENCH_OUT     measure: the file the timings are appended to, one line each
//   BENCH_STEPS   comma list of editor, conditions, result, preview, settings
//   BENCH_ROUNDS  rounds of all steps (measure)
//   BENCH_FIRST   window | yardstick: which of each pair goes first in round 0;
//                 the order then alternates round by round
//   BENCH_TAG     added to every line (the run's scenario)
//   BENCH_ONLY    window or yardstick: only those (to profile one side alone)
//   BENCH_PAINT_TIMEOUT_MS  how long a window may take to be painted (10000;
//                 longer under a profiler)
//   BENCH_ROSTER  the 56-member roster the recent-list item 1 opens; written
//                 here before the first command when it is missing
#include "roster/RosterFile.h"
#include "state/AppContext.h"
#include "state/AppState.h"
#include "state/ui/Modal.h"
#include "platform/Clock.h"
#include "settings/SettingsStore.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

namespace {

QString Env(const char *name, const char *fallback = "")
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? QString::fromUtf8(fallback) : QString::fromUtf8(v);
}

[[noreturn]] void Fail(const QString &why)
{
    std::fprintf(stderr, "bench_windows: %s\n", why.toUtf8().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

QElapsedTimer &Clock0()
{
    static QElapsedTimer t;
    return t;
}
double NowMs() { return double(Clock0().nsecsElapsed()) / 1e6; }

// Lets the program run for ms milliseconds.
void Idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QWidget *TopLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

QAction *MainAction(const char *name)
{
    QWidget *main = TopLevel(QStringLiteral("POTORAN"));
    QAction *a = main ? main->findChild<QAction *>(QLatin1String(name)) : nullptr;
    if (!a)
        Fail(QStringLiteral("the main window has no %1").arg(QLatin1String(name)));
    return a;
}

// ---------------------------------------------------------------------------
// Watching for the first paint of windows.

class PaintWatch : public QObject {
public:
    // Waits for the first paint of every window named; done() is called once
    // all of them have been painted, with the time the last one's paint ended.
    void arm(const QStringList &windows, std::function<void(double)> done)
    {
        awaited_ = QSet<QString>(windows.begin(), windows.end());
        painted_.clear();
        done_ = std::move(done);
        firstPaint_ = -1;
        lastLarge_ = -1;
        repaints_ = 0;
    }
    void disarm()
    {
        awaited_.clear();
        done_ = nullptr;
    }
    double firstPaintStart() const { return firstPaint_; }
    // Paints after the first that covered much of a window (a window shown
    // before its contents were ready paints them then), and when the last
    // of them ended (-1: none).
    int repaints() const { return repaints_; }
    double lastRepaintEnd() const { return lastLarge_; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (w->isWindow() && qobject_cast<QMessageBox *>(w))
                Fail(QStringLiteral("a message box came up: %1").arg(static_cast<QMessageBox *>(w)->text()));
        }
        if (e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        QWidget *top = w->window();
        const QString name = top->objectName();
        if (!awaited_.contains(name))
            return false;
        if (painted_.contains(name)) {
            // A cursor blinking or a box taking the focus is no repaint of the window.
            const QRect r = static_cast<QPaintEvent *>(e)->region().boundingRect();
            if (!largePending_ && qint64(r.width()) * r.height() * 4 > qint64(top->width()) * top->height()) {
                largePending_ = true;
                QMetaObject::invokeMethod(this, [this] {
                    largePending_ = false;
                    ++repaints_;
                    lastLarge_ = NowMs();
                }, Qt::QueuedConnection);
            }
            return false;
        }
        if (pending_.contains(name))
            return false;
        if (firstPaint_ < 0)
            firstPaint_ = NowMs();
        // The paint runs to its end and the frame is handed to the X server
        // before the event loop takes the next posted event.
        pending_.insert(name);
        QMetaObject::invokeMethod(this, [this, name] {
            pending_.remove(name);
            painted_.insert(name);
            if (done_ && awaited_ == painted_) {
                const double t = NowMs();
                auto done = std::move(done_);
                done_ = nullptr;
                done(t);
            }
        }, Qt::QueuedConnection);
        return false;
    }

private:
    QSet<QString> awaited_, painted_, pending_;
    std::function<void(double)> done_;
    double firstPaint_ = -1;
    double lastLarge_ = -1;
    bool largePending_ = false;
    int repaints_ = 0;
};

PaintWatch *Watch()
{
    static PaintWatch *w = nullptr;
    if (!w) {
        w = new PaintWatch;
        qApp->installEventFilter(w);
    }
    return w;
}

// ---------------------------------------------------------------------------
// What a window holds, written by the describing run.

QJsonArray Rect(const QRect &r) { return {r.x(), r.y(), r.width(), r.height()}; }
QRect RectOf(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
}

QJsonArray FontOf(const QWidget *w)
{
    return {QFontInfo(w->font()).family(), w->font().pointSizeF(), w->font().bold()};
}

// The kind of plain Qt control a widget is, or "" for one the yardstick does
// not copy (Qt's own parts of a control).
QString KindOf(const QWidget *w)
{
    if (qobject_cast<const QMainWindow *>(w)) return QStringLiteral("mainwindow");
    if (qobject_cast<const QDialog *>(w)) return QStringLiteral("dialog");
    if (qobject_cast<const QMenuBar *>(w)) return QStringLiteral("menubar");
    if (qobject_cast<const QToolBar *>(w)) return QStringLiteral("toolbar");
    if (qobject_cast<const QStatusBar *>(w)) return QStringLiteral("statusbar");
    if (qobject_cast<const QTabWidget *>(w)) return QStringLiteral("tabs");
    if (qobject_cast<const QGroupBox *>(w)) return QStringLiteral("group");
    if (qobject_cast<const QLineEdit *>(w)) return QStringLiteral("line");
    if (qobject_cast<const QPlainTextEdit *>(w)) return QStringLiteral("plain");
    if (qobject_cast<const QCheckBox *>(w)) return QStringLiteral("check");
    if (qobject_cast<const QRadioButton *>(w)) return QStringLiteral("radio");
    if (qobject_cast<const QPushButton *>(w)) return QStringLiteral("push");
    if (qobject_cast<const QScrollBar *>(w)) return QStringLiteral("scroll");
    if (qobject_cast<const QComboBox *>(w)) return QStringLiteral("combo");
    if (qobject_cast<const QAbstractSpinBox *>(w)) return QStringLiteral("spin");
    if (qobject_cast<const QListWidget *>(w)) return QStringLiteral("list");
    if (qobject_cast<const QLabel *>(w)) return QStringLiteral("label");
    if (w->isWindow() || typeid(*w) == typeid(QWidget)) return QStringLiteral("widget");
    if (typeid(*w) == typeid(QFrame)) return QStringLiteral("frame");
    // A widget that draws itself (the preview's page): a picture of its size.
    if (!QByteArray(w->metaObject()->className()).startsWith('Q') || w->metaObject() == &QWidget::staticMetaObject)
        return QStringLiteral("picture");
    std::fprintf(stderr, "bench_windows: %s copied as a plain widget\n", w->metaObject()->className());
    return QStringLiteral("widget");
}

QList<QWidget *> OwnChildren(const QWidget *w)
{
    QList<QWidget *> out;
    for (QObject *o : w->children()) {
        auto *c = qobject_cast<QWidget *>(o);
        if (c && !c->isWindow() && !c->objectName().startsWith(QLatin1String("qt_")))
            out << c;
    }
    return out;
}

QJsonObject DescribeMenu(const QMenu *menu)
{
    QJsonArray items;
    for (QAction *a : menu->actions()) {
        QJsonObject item;
        if (a->isSeparator())
            item[QStringLiteral("sep")] = true;
        else if (a->menu())
            item[QStringLiteral("sub")] = DescribeMenu(a->menu());
        item[QStringLiteral("t")] = a->text();
        item[QStringLiteral("key")] = a->shortcut().toString();
        item[QStringLiteral("chk")] = a->isCheckable();
        item[QStringLiteral("vis")] = a->isVisible();
        items << item;
    }
    return {{QStringLiteral("t"), menu->title()}, {QStringLiteral("items"), items}};
}

QJsonObject Describe(const QWidget *w);

QJsonArray DescribeChildren(const QWidget *w)
{
    QJsonArray out;
    for (QWidget *c : OwnChildren(w))
        if (!KindOf(c).isEmpty())
            out << Describe(c);
    return out;
}

QJsonObject Describe(const QWidget *w)
{
    QJsonObject d;
    const QString kind = KindOf(w);
    d[QStringLiteral("k")] = kind;
    d[QStringLiteral("g")] = Rect(w->geometry());
    d[QStringLiteral("f")] = FontOf(w);
    d[QStringLiteral("vis")] = w->isWindow() || w->isVisibleTo(w->parentWidget());
    if (kind == QLatin1String("line")) {
        d[QStringLiteral("t")] = static_cast<const QLineEdit *>(w)->text();
    } else if (kind == QLatin1String("plain")) {
        d[QStringLiteral("t")] = static_cast<const QPlainTextEdit *>(w)->toPlainText();
    } else if (kind == QLatin1String("label")) {
        auto *l = static_cast<const QLabel *>(w);
        d[QStringLiteral("t")] = l->text();
        d[QStringLiteral("pic")] = !l->pixmap().isNull();
    } else if (kind == QLatin1String("check") || kind == QLatin1String("radio") || kind == QLatin1String("push")) {
        auto *b = static_cast<const QAbstractButton *>(w);
        d[QStringLiteral("t")] = b->text();
        d[QStringLiteral("on")] = b->isChecked();
        d[QStringLiteral("pic")] = !b->icon().isNull();
    } else if (kind == QLatin1String("scroll")) {
        auto *s = static_cast<const QScrollBar *>(w);
        d[QStringLiteral("vert")] = s->orientation() == Qt::Vertical;
        d[QStringLiteral("max")] = s->maximum();
    } else if (kind == QLatin1String("combo")) {
        auto *c = static_cast<const QComboBox *>(w);
        QJsonArray items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        d[QStringLiteral("items")] = items;
    } else if (kind == QLatin1String("list")) {
        auto *l = static_cast<const QListWidget *>(w);
        QJsonArray items;
        for (int i = 0; i < l->count(); ++i)
            items << l->item(i)->text();
        d[QStringLiteral("items")] = items;
    } else if (kind == QLatin1String("group")) {
        d[QStringLiteral("t")] = static_cast<const QGroupBox *>(w)->title();
        d[QStringLiteral("c")] = DescribeChildren(w);
    } else if (kind == QLatin1String("tabs")) {
        auto *t = static_cast<const QTabWidget *>(w);
        QJsonArray pages;
        for (int i = 0; i < t->count(); ++i)
            pages << QJsonObject{{QStringLiteral("t"), t->tabText(i)}, {QStringLiteral("c"), DescribeChildren(t->widget(i))}};
        d[QStringLiteral("pages")] = pages;
        d[QStringLiteral("cur")] = t->currentIndex();
    } else if (kind == QLatin1String("toolbar")) {
        auto *bar = static_cast<const QToolBar *>(w);
        QJsonArray actions;
        for (QAction *a : bar->actions()) {
            QJsonObject item;
            if (a->isSeparator())
                item[QStringLiteral("sep")] = true;
            else if (!qobject_cast<QToolButton *>(bar->widgetForAction(a)) && bar->widgetForAction(a))
                item[QStringLiteral("spacer")] = true;
            item[QStringLiteral("t")] = a->text();
            item[QStringLiteral("vis")] = a->isVisible();
            item[QStringLiteral("pic")] = !a->icon().isNull();
            actions << item;
        }
        d[QStringLiteral("actions")] = actions;
        d[QStringLiteral("icon")] = bar->iconSize().width();
    } else if (kind == QLatin1String("statusbar")) {
        QJsonArray panels;
        for (QWidget *c : OwnChildren(w))
            if (auto *l = qobject_cast<QLabel *>(c))
                panels << QJsonObject{{QStringLiteral("t"), l->text()}, {QStringLiteral("w"), l->width()},
                                      {QStringLiteral("vis"), l->isVisibleTo(w)}, {QStringLiteral("f"), FontOf(l)}};
        d[QStringLiteral("panels")] = panels;
    } else if (kind == QLatin1String("mainwindow")) {
        auto *m = static_cast<const QMainWindow *>(w);
        QJsonArray menus;
        for (QAction *a : m->menuBar()->actions())
            if (a->menu())
                menus << DescribeMenu(a->menu());
        d[QStringLiteral("menus")] = menus;
        QJsonArray bars;
        for (QToolBar *bar : m->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly))
            bars << Describe(bar);
        d[QStringLiteral("toolbars")] = bars;
        if (QStatusBar *s = m->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly))
            d[QStringLiteral("status")] = Describe(s);
        if (m->centralWidget())
            d[QStringLiteral("central")] = Describe(m->centralWidget());
    } else if (kind == QLatin1String("dialog") || kind == QLatin1String("widget") || kind == QLatin1String("frame")
               || kind == QLatin1String("picture")) {
        d[QStringLiteral("c")] = DescribeChildren(w);
    }
    if (w->isWindow()) {
        d[QStringLiteral("title")] = w->windowTitle();
        d[QStringLiteral("flags")] = int(w->windowFlags());
        d[QStringLiteral("pos")] = QJsonArray{w->x(), w->y()};
        d[QStringLiteral("appfont")] = QJsonArray{QFontInfo(QApplication::font()).family(),
                                                  QApplication::font().pointSizeF(), QApplication::font().bold()};
    }
    return d;
}

// ---------------------------------------------------------------------------
// Yardsticks: the plain copies.

struct Pictures {
    QIcon tool;                    // every toolbar button's picture
    std::map<std::pair<int, int>, QPixmap> bySize; // label and page pictures

    QPixmap of(const QSize &s)
    {
        auto it = bySize.find({s.width(), s.height()});
        return it == bySize.end() ? QPixmap() : it->second;
    }
};
Pictures &Pics()
{
    static Pictures p;
    return p;
}

// Made before any timing, as a program makes its pictures once.
void PreparePictures(const QJsonValue &v)
{
    if (v.isArray()) {
        for (const QJsonValue &c : v.toArray())
            PreparePictures(c);
        return;
    }
    if (!v.isObject())
        return;
    const QJsonObject o = v.toObject();
    const QString kind = o.value(QStringLiteral("k")).toString();
    if ((kind == QLatin1String("label") && o.value(QStringLiteral("pic")).toBool()) || kind == QLatin1String("picture")) {
        const QRect g = RectOf(o.value(QStringLiteral("g")));
        auto &pix = Pics().bySize[{g.width(), g.height()}];
        if (pix.isNull() && !g.isEmpty()) {
            QImage image(g.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            pix = QPixmap::fromImage(image);
        }
    }
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.value().isArray() || it.value().isObject())
            PreparePictures(it.value());
}

QFont FontFrom(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    QFont f(a[0].toString());
    f.setPointSizeF(a[1].toDouble());
    f.setBold(a[2].toBool());
    return f;
}

// Sets the copy's font where the original's differs from its parent's.
void CopyFont(QWidget *w, const QJsonObject &o, const QJsonValue &parentFont)
{
    if (o.value(QStringLiteral("f")) != parentFont)
        w->setFont(FontFrom(o.value(QStringLiteral("f"))));
}

void BuildMenu(QMenu *menu, const QJsonObject &d)
{
    for (const QJsonValue &v : d.value(QStringLiteral("items")).toArray()) {
        const QJsonObject item = v.toObject();
        QAction *a = nullptr;
        if (item.value(QStringLiteral("sep")).toBool()) {
            a = menu->addSeparator();
        } else if (item.contains(QStringLiteral("sub"))) {
            const QJsonObject sub = item.value(QStringLiteral("sub")).toObject();
            QMenu *m = menu->addMenu(sub.value(QStringLiteral("t")).toString());
            BuildMenu(m, sub);
            a = m->menuAction();
        } else {
            a = menu->addAction(item.value(QStringLiteral("t")).toString());
            const QString key = item.value(QStringLiteral("key")).toString();
            if (!key.isEmpty())
                a->setShortcut(QKeySequence(key));
            a->setCheckable(item.value(QStringLiteral("chk")).toBool());
        }
        a->setVisible(item.value(QStringLiteral("vis")).toBool());
    }
}

QWidget *Build(const QJsonObject &o, QWidget *parent, const QJsonValue &parentFont);

void BuildChildren(const QJsonArray &children, QWidget *parent, const QJsonValue &parentFont)
{
    for (const QJsonValue &c : children)
        Build(c.toObject(), parent, parentFont);
}

void FillToolbar(QToolBar *bar, const QJsonObject &o)
{
    const int icon = o.value(QStringLiteral("icon")).toInt();
    bar->setIconSize(QSize(icon, icon));
    bar->setMovable(false);
    for (const QJsonValue &v : o.value(QStringLiteral("actions")).toArray()) {
        const QJsonObject item = v.toObject();
        QAction *a = nullptr;
        if (item.value(QStringLiteral("sep")).toBool()) {
            a = bar->addSeparator();
        } else if (item.value(QStringLiteral("spacer")).toBool()) {
            auto *spacer = new QWidget(bar);
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            a = bar->addWidget(spacer);
        } else if (item.value(QStringLiteral("pic")).toBool()) {
            a = bar->addAction(Pics().tool, item.value(QStringLiteral("t")).toString());
        } else {
            a = bar->addAction(item.value(QStringLiteral("t")).toString());
        }
        a->setVisible(item.value(QStringLiteral("vis")).toBool());
    }
}

void FillStatusBar(QStatusBar *bar, const QJsonObject &o, const QJsonValue &barFont)
{
    bar->setSizeGripEnabled(false);
    bool first = true;
    for (const QJsonValue &v : o.value(QStringLiteral("panels")).toArray()) {
        const QJsonObject p = v.toObject();
        auto *l = new QLabel(p.value(QStringLiteral("t")).toString(), bar);
        CopyFont(l, p, barFont);
        l->setMinimumWidth(p.value(QStringLiteral("w")).toInt());
        if (first)
            bar->addWidget(l, 1);
        else
            bar->addPermanentWidget(l);
        l->setVisible(p.value(QStringLiteral("vis")).toBool());
        first = false;
    }
}

QWidget *Build(const QJsonObject &o, QWidget *parent, const QJsonValue &parentFont)
{
    const QString kind = o.value(QStringLiteral("k")).toString();
    const QString text = o.value(QStringLiteral("t")).toString();
    const QJsonValue font = o.value(QStringLiteral("f"));
    QWidget *w = nullptr;
    if (kind == QLatin1String("line")) {
        w = new QLineEdit(text, parent);
    } else if (kind == QLatin1String("plain")) {
        w = new QPlainTextEdit(text, parent);
    } else if (kind == QLatin1String("label")) {
        auto *l = new QLabel(text, parent);
        if (o.value(QStringLiteral("pic")).toBool())
            l->setPixmap(Pics().of(RectOf(o.value(QStringLiteral("g"))).size()));
        w = l;
    } else if (kind == QLatin1String("picture")) {
        auto *l = new QLabel(parent);
        l->setPixmap(Pics().of(RectOf(o.value(QStringLiteral("g"))).size()));
        w = l;
        BuildChildren(o.value(QStringLiteral("c")).toArray(), w, font);
    } else if (kind == QLatin1String("check") || kind == QLatin1String("radio") || kind == QLatin1String("push")) {
        QAbstractButton *b = kind == QLatin1String("check")   ? static_cast<QAbstractButton *>(new QCheckBox(text, parent))
                             : kind == QLatin1String("radio") ? static_cast<QAbstractButton *>(new QRadioButton(text, parent))
                                                              : static_cast<QAbstractButton *>(new QPushButton(text, parent));
        b->setChecked(o.value(QStringLiteral("on")).toBool());
        if (o.value(QStringLiteral("pic")).toBool())
            b->setIcon(Pics().tool);
        w = b;
    } else if (kind == QLatin1String("scroll")) {
        auto *s = new QScrollBar(o.value(QStringLiteral("vert")).toBool() ? Qt::Vertical : Qt::Horizontal, parent);
        s->setMaximum(o.value(QStringLiteral("max")).toInt());
        w = s;
    } else if (kind == QLatin1String("combo")) {
        auto *c = new QComboBox(parent);
        for (const QJsonValue &v : o.value(QStringLiteral("items")).toArray())
            c->addItem(v.toString());
        w = c;
    } else if (kind == QLatin1String("spin")) {
        w = new QSpinBox(parent);
    } else if (kind == QLatin1String("list")) {
        auto *l = new QListWidget(parent);
        for (const QJsonValue &v : o.value(QStringLiteral("items")).toArray())
            l->addItem(v.toString());
        w = l;
    } else if (kind == QLatin1String("group")) {
        w = new QGroupBox(text, parent);
        BuildChildren(o.value(QStringLiteral("c")).toArray(), w, font);
    } else if (kind == QLatin1String("tabs")) {
        auto *t = new QTabWidget(parent);
        for (const QJsonValue &v : o.value(QStringLiteral("pages")).toArray()) {
            const QJsonObject page = v.toObject();
            auto *p = new QWidget;
            BuildChildren(page.value(QStringLiteral("c")).toArray(), p, font);
            t->addTab(p, page.value(QStringLiteral("t")).toString());
        }
        t->setCurrentIndex(o.value(QStringLiteral("cur")).toInt());
        w = t;
    } else if (kind == QLatin1String("toolbar")) {
        auto *bar = new QToolBar(parent);
        FillToolbar(bar, o);
        w = bar;
    } else if (kind == QLatin1String("statusbar")) {
        auto *bar = new QStatusBar(parent);
        FillStatusBar(bar, o, font);
        w = bar;
    } else if (kind == QLatin1String("frame")) {
        w = new QFrame(parent);
        BuildChildren(o.value(QStringLiteral("c")).toArray(), w, font);
    } else {
        w = new QWidget(parent);
        BuildChildren(o.value(QStringLiteral("c")).toArray(), w, font);
    }
    CopyFont(w, o, parentFont);
    w->setGeometry(RectOf(o.value(QStringLiteral("g"))));
    if (!o.value(QStringLiteral("vis")).toBool())
        w->setVisible(false);
    return w;
}

// The yardstick of one window: a top-level copy under parent.
QWidget *BuildYardstick(const QString &name, const QJsonObject &o, QWidget *parent)
{
    const QString kind = o.value(QStringLiteral("k")).toString();
    const auto flags = Qt::WindowFlags(o.value(QStringLiteral("flags")).toInt());
    const QJsonValue font = o.value(QStringLiteral("f"));
    QWidget *w = nullptr;
    if (kind == QLatin1String("mainwindow")) {
        auto *m = new QMainWindow(parent, flags);
        for (const QJsonValue &v : o.value(QStringLiteral("menus")).toArray()) {
            const QJsonObject menu = v.toObject();
            BuildMenu(m->menuBar()->addMenu(menu.value(QStringLiteral("t")).toString()), menu);
        }
        for (const QJsonValue &v : o.value(QStringLiteral("toolbars")).toArray()) {
            const QJsonObject bar = v.toObject();
            auto *tb = new QToolBar(m);
            FillToolbar(tb, bar);
            tb->setFixedHeight(RectOf(bar.value(QStringLiteral("g"))).height());
            m->addToolBar(tb);
        }
        if (o.contains(QStringLiteral("status"))) {
            const QJsonObject s = o.value(QStringLiteral("status")).toObject();
            auto *bar = new QStatusBar(m);
            FillStatusBar(bar, s, s.value(QStringLiteral("f")));
            bar->setFixedHeight(RectOf(s.value(QStringLiteral("g"))).height());
            m->setStatusBar(bar);
        }
        if (o.contains(QStringLiteral("central")))
            m->setCentralWidget(Build(o.value(QStringLiteral("central")).toObject(), m, font));
        w = m;
    } else if (kind == QLatin1String("dialog")) {
        w = new QDialog(parent, flags);
        BuildChildren(o.value(QStringLiteral("c")).toArray(), w, font);
    } else {
        w = new QWidget(parent, flags);
        BuildChildren(o.value(QStringLiteral("c")).toArray(), w, font);
    }
    w->setObjectName(QStringLiteral("YARDSTICK ") + name);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setWindowTitle(o.value(QStringLiteral("title")).toString());
    CopyFont(w, o, o.value(QStringLiteral("appfont")));
    w->setFixedSize(RectOf(o.value(QStringLiteral("g"))).size());
    const QJsonArray pos = o.value(QStringLiteral("pos")).toArray();
    w->move(pos[0].toInt(), pos[1].toInt());
    return w;
}

// The context ShowModal needs for a yardstick: it only looks at the hook,
// which stays empty, so yardsticks go through the same modal loop as the
// program's windows.
struct PlainContext {
    struct NoDialogs : Dialogs {
        MsgResult message(QWidget *, const QString &, const QString &, MsgIcon, MsgButtons) override { return MsgResult::Ok; }
        FileChoice openFile(QWidget *, FileChooser &) override { return {}; }
        FileChoice saveFile(QWidget *, FileChooser &) override { return {}; }
        QString chooseFolder(QWidget *, const QString &, const QString &) override { return {}; }
        std::optional<quint32> chooseColour(QWidget *, quint32) override { return std::nullopt; }
        bool printSetup(QWidget *, QPrinter &) override { return false; }
    };
    AppState state;
    SettingsStore settings{QStringLiteral("/dev/null")};
    NoDialogs dialogs;
    Clock clock;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
    AppContext ctx{.state = state, .settings = settings, .dialogs = dialogs, .clock = clock};
#pragma GCC diagnostic pop
};

// ---------------------------------------------------------------------------
// The steps.

struct Step {
    QString name;
    QStringList windows;   // the windows the command opens
    QString parent;        // the window they open over
    bool modal = true;
};

const QList<Step> &Steps()
{
    static const QList<Step> steps = {
        {QStringLiteral("editor"), {QStringLiteral("TOUROKU")}, QStringLiteral("POTORAN"), true},
        {QStringLiteral("conditions"), {QStringLiteral("COND"), QStringLiteral("ICHIRAN")}, QStringLiteral("POTORAN"), false},
        {QStringLiteral("result"), {QStringLiteral("RESULT")}, QStringLiteral("POTORAN"), true},
        {QStringLiteral("preview"), {QStringLiteral("PREVIEW")}, QStringLiteral("RESULT"), true},
        {QStringLiteral("settings"), {QStringLiteral("SETTEI")}, QStringLiteral("POTORAN"), true},
    };
    return steps;
}

const Step &StepNamed(const QString &name)
{
    for (const Step &s : Steps())
        if (s.name == name)
            return s;
    Fail(QStringLiteral("no step %1").arg(name));
}

} // namespace

// Gives the program's command for a step; returns once it has returned (a
// modal window has closed by then). Outside the anonymous namespace and never
// inlined, so that a profiler can be told to count only what it runs
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='ProbeCommand*',
// and 'ProbeBuildYardstick*' with 'ProbeShowYardstick*' for the yardsticks).
[[gnu::noinline]] void ProbeCommand(const Step &step)
{
    if (step.name == QLatin1String("editor")) {
        MainAction("mnuFileRireki(1)")->trigger();
    } else if (step.name == QLatin1String("conditions")) {
        QAction *a = MainAction("mnuOptionCond");
        a->setEnabled(true);
        a->trigger();
    } else if (step.name == QLatin1String("result")) {
        // The run is enabled by the roster editor's close or the conditions
        // editor; the probe enables it directly.
        QAction *a = MainAction("mnuFileGo");
        a->setEnabled(true);
        a->trigger();
    } else if (step.name == QLatin1String("preview")) {
        QWidget *result = TopLevel(QStringLiteral("RESULT"));
        QAction *a = result ? result->findChild<QAction *>(QStringLiteral("mnuFilePreview")) : nullptr;
        if (!a)
            Fail(QStringLiteral("no result window to preview"));
        a->trigger();
    } else if (step.name == QLatin1String("settings")) {
        MainAction("mnuOptionSettei")->trigger();
    }
}

// The yardsticks of a step, built, and shown as the program shows its
// windows; like ProbeCommand, for a profiler.
[[gnu::noinline]] void ProbeBuildYardstick(const QJsonObject &spec, const QStringList &windows, QWidget *parent,
                                           std::vector<std::unique_ptr<QWidget>> &made)
{
    QWidget *first = nullptr;
    for (const QString &w : windows) {
        // The registrant list belongs to the conditions editor, as in the program.
        made.emplace_back(BuildYardstick(w, spec.value(w).toObject(), first ? first : parent));
        if (!first)
            first = made.back().get();
    }
}

[[gnu::noinline]] void ProbeShowYardstick(AppContext &ctx, std::vector<std::unique_ptr<QWidget>> &made, bool modal)
{
    if (modal) {
        ShowModal(ctx, *made.front());
    } else {
        for (auto &w : made)
            w->show();
    }
}

namespace {

void CloseWindows(const QStringList &names)
{
    for (const QString &n : names)
        if (QWidget *w = TopLevel(n))
            w->close();
}

struct Timing {
    double ms = 0;       // command to the end of the paint that showed every window complete
    double firstMs = 0;  // command to the end of the first paint of every window
    double paintMs = 0;  // command to the start of the first paint
    int repaints = 0;    // large paints after the first
};

class Probe {
public:
    Probe()
    {
        mode_ = Env("BENCH_MODE", "measure");
        rounds_ = Env("BENCH_ROUNDS", "5").toInt();
        yardstickFirst_ = Env("BENCH_FIRST", "window") == QLatin1String("yardstick");
        settleMs_ = Env("BENCH_SETTLE_MS", "250").toInt();
        tag_ = Env("BENCH_TAG", "-");
        only_ = Env("BENCH_ONLY");
        for (const QString &s : Env("BENCH_STEPS", "editor,conditions,result,preview,settings").split(QLatin1Char(','), Qt::SkipEmptyParts))
            steps_ << StepNamed(s);
    }

    void run()
    {
        std::fprintf(stderr, "bench_windows: accessibility %s\n", QAccessible::isActive() ? "on" : "off");
        prepareRoster();
        if (mode_ == QLatin1String("describe")) {
            describe();
        } else if (mode_ == QLatin1String("memory")) {
            memory();
        } else {
            loadSpec();
            measure();
        }
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    void prepareRoster()
    {
        const QString path = Env("BENCH_ROSTER");
        if (path.isEmpty() || QFile::exists(path))
            return;
        const char *family[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林", "加藤",
                                "吉田", "山田", "佐々木", "山口"};
        const char *boys[] = {"太郎", "健太", "翔太", "大輔"};
        const char *girls[] = {"花子", "美咲", "陽菜", "結衣"};
        AppState st;
        st.MemberCount = 56;
        for (int m = 1; m <= 56; ++m) {
            const bool girl = m % 2 == 0;
            const int k = (m - 1) / 2;
            st.MemberName[m] = QString::fromUtf8(family[k % 14]) + QString::fromUtf8((girl ? girls : boys)[k / 14]);
            st.MemberSex[m] = girl ? 2 : 1;
        }
        if (!WriteRosterFile(path, st).ok)
            Fail(QStringLiteral("cannot write the roster %1").arg(path));
    }

    // Arms the paint watch for the windows named, opens them by open(), and
    // waits until they have been painted, left to settle and closed again
    // (whilePainted, which may open further windows, runs just before).
    Timing timeOpening(const QStringList &names, const QString &what, const std::function<void()> &open,
                       const std::function<void()> &whilePainted)
    {
        Timing t;
        bool painted = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&what] { Fail(QStringLiteral("%1 was not painted").arg(what)); });
        watchdog.start(Env("BENCH_PAINT_TIMEOUT_MS", "10000").toInt());
        const double t0 = NowMs();
        Watch()->arm(names, [&, t0](double end) {
            watchdog.stop();
            t.ms = t.firstMs = end - t0;
            t.paintMs = Watch()->firstPaintStart() - t0;
            painted = true;
            QTimer::singleShot(settleMs_, qApp, [&, t0] {
                t.repaints = Watch()->repaints();
                if (Watch()->lastRepaintEnd() >= 0)
                    t.ms = Watch()->lastRepaintEnd() - t0;
                Watch()->disarm();
                if (whilePainted)
                    whilePainted();
                CloseWindows(names);
            });
        });
        open();
        // A window that is not modal is open now; wait until it has closed.
        while (!painted || std::any_of(names.begin(), names.end(), [](const QString &n) { return TopLevel(n); }))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return t;
    }

    // Opens the windows of a step through the program and times them; then
    // calls whilePainted and closes them.
    Timing openWindow(const Step &step, const std::function<void()> &whilePainted)
    {
        const Timing t = timeOpening(step.windows, step.name, [&step] { ProbeCommand(step); }, whilePainted);
        settle();
        return t;
    }

    Timing openYardstick(const Step &step)
    {
        QWidget *parent = TopLevel(step.parent);
        if (!parent)
            Fail(QStringLiteral("no %1 for the yardstick of %2").arg(step.parent, step.name));
        QStringList names;
        for (const QString &w : step.windows)
            names << QStringLiteral("YARDSTICK ") + w;
        std::vector<std::unique_ptr<QWidget>> made;
        const Timing t = timeOpening(names, QStringLiteral("the yardstick of ") + step.name, [&] {
            ProbeBuildYardstick(spec_, step.windows, parent, made);
            ProbeShowYardstick(plain_.ctx, made, step.modal);
        }, {});
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            it->reset();
        settle();
        return t;
    }

    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Idle(settleMs_);
    }

    void record(const Step &step, const char *who, int round, const Timing &t)
    {
        QFile out(Env("BENCH_OUT"));
        if (!out.open(QIODevice::Append | QIODevice::Text))
            Fail(QStringLiteral("cannot write %1").arg(out.fileName()));
        QTextStream(&out) << "tag=" << tag_ << " step=" << step.name << " who=" << who << " round=" << round
                          << " first=" << (yardstickFirst_ ? "yardstick" : "window")
                          << " ms=" << QString::number(t.ms, 'f', 2) << " first_ms=" << QString::number(t.firstMs, 'f', 2)
                          << " paint_ms=" << QString::number(t.paintMs, 'f', 2)
                          << " repaints=" << t.repaints << '\n';
    }

    // One round: every step, the window and its yardstick in the round's order.
    void measure()
    {
        for (int round = 0; round < rounds_; ++round) {
            const bool yardstickFirst = yardstickFirst_ != (round % 2 == 1);
            for (const Step &step : steps_) {
                auto one = [&](bool yardstick) {
                    if (step.name == QLatin1String("preview")) {
                        // The preview opens over the result window of the last run.
                        const Step host = StepNamed(QStringLiteral("result"));
                        openWindow(host, [&] {
                            record(step, yardstick ? "yardstick" : "window", round,
                                   yardstick ? openYardstick(step) : openWindow(step, {}));
                        });
                        return;
                    }
                    record(step, yardstick ? "yardstick" : "window", round,
                           yardstick ? openYardstick(step) : openWindow(step, {}));
                };
                // BENCH_ONLY=window or yardstick leaves the other out (for a profiler).
                for (const bool yardstick : {yardstickFirst, !yardstickFirst})
                    if (only_.isEmpty() || only_ == QLatin1String(yardstick ? "yardstick" : "window"))
                        one(yardstick);
            }
        }
    }

    void describe()
    {
        QJsonObject spec;
        for (const Step &step : steps_) {
            auto take = [&] {
                for (const QString &name : step.windows)
                    spec[name] = Describe(TopLevel(name));
            };
            if (step.name == QLatin1String("preview"))
                openWindow(StepNamed(QStringLiteral("result")), [&] { openWindow(step, take); });
            else
                openWindow(step, take);
        }
        QFile out(Env("BENCH_SPEC"));
        if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(spec).toJson()) < 0)
            Fail(QStringLiteral("cannot write %1").arg(out.fileName()));
    }

    // Opens, runs and closes: the roster editor, then a run and its result
    // window, BENCH_CYCLES times, and writes the resident set after the
    // cycles listed in BENCH_MARKS.
    void memory()
    {
        const int cycles = Env("BENCH_CYCLES", "200").toInt();
        QList<int> marks;
        for (const QString &m : Env("BENCH_MARKS", "10,200").split(QLatin1Char(',')))
            marks << m.toInt();
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            for (const Step &step : steps_)
                openWindow(step, {});
            if (marks.contains(cycle)) {
                QFile out(Env("BENCH_OUT"));
                if (!out.open(QIODevice::Append | QIODevice::Text))
                    Fail(QStringLiteral("cannot write %1").arg(out.fileName()));
                QTextStream(&out) << "cycles=" << cycle << " rss_kb=" << ResidentKb() << '\n';
            }
        }
    }

    static long ResidentKb()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
        return -1;
    }

    void loadSpec()
    {
        QFile in(Env("BENCH_SPEC"));
        if (!in.open(QIODevice::ReadOnly))
            Fail(QStringLiteral("cannot read %1").arg(in.fileName()));
        spec_ = QJsonDocument::fromJson(in.readAll()).object();
        for (const Step &step : steps_)
            for (const QString &w : step.windows)
                if (!spec_.contains(w))
                    Fail(QStringLiteral("the yardstick file has no %1").arg(w));
        QPixmap tool(16, 16);
        tool.fill(Qt::darkCyan);
        Pics().tool = QIcon(tool);
        PreparePictures(spec_);
    }

    QString mode_;
    int rounds_ = 5;
    bool yardstickFirst_ = false;
    QString only_;
    int settleMs_ = 250;
    QString tag_;
    QList<Step> steps_;
    QJsonObject spec_;
    PlainContext plain_;
};

// Starts the probe once the main window has been painted and the program
// has had a moment to finish its start-up.
class Starter : public QObject {
protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()
            && static_cast<QWidget *>(o)->window()->objectName() == QLatin1String("POTORAN")) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(1000, qApp, [] {
                static Probe probe;
                probe.run();
            });
        }
        return false;
    }
};

void InstallProbe()
{
    Clock0().start();
    qApp->installEventFilter(new Starter);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
