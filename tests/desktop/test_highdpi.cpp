// Every window on a screen of twice the usual pixel density (QT_SCALE_FACTOR=2,
// set for this test): pictures and icons are drawn with enough pixels to stay
// sharp, and every caption that fits its control at the usual density still
// fits it. (The same program run at QT_SCALE_FACTOR=1 gives the comparison.)

#include "AllWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextStream>
#include <QToolButton>

namespace {

using namespace AllWindows;

QString Where(const QWidget *w)
{
    return w->objectName() + QStringLiteral(" (") + QLatin1String(w->metaObject()->className())
           + QStringLiteral(") in ") + w->window()->objectName();
}

QString PlainCaption(QString text)
{
    // "&&" is a literal ampersand; a single "&" marks the access key.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// A picture control or icon that would be stretched up from fewer pixels
// than the screen shows it with.
QStringList BlurryPictures(QWidget *window, qreal dpr)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QPixmap pm = label->pixmap();
            if (pm.isNull())
                continue;
            // The countdown shows picture files the teacher may replace with
            // their own, stretched to the chosen area like any photo; the
            // pictures the program puts there are a fixed 640 × 480.
            if (label->window()->objectName() == QLatin1String("WAIT")
                && label->objectName() == QLatin1String("Image1"))
                continue;
            const QSize shown = label->hasScaledContents() ? label->contentsRect().size()
                                                           : pm.deviceIndependentSize().toSize();
            const QSize needed = shown * dpr;
            if (pm.width() < needed.width() || pm.height() < needed.height())
                faults << QStringLiteral("%1: a %2×%3 picture shown on %4×%5 pixels")
                              .arg(Where(w))
                              .arg(pm.width())
                              .arg(pm.height())
                              .arg(needed.width())
                              .arg(needed.height());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->icon().isNull())
                continue;
            const QSize size = button->iconSize();
            const QPixmap pm = button->icon().pixmap(size, dpr);
            if (pm.width() < size.width() * dpr || pm.height() < size.height() * dpr)
                faults << QStringLiteral("%1: its icon has %2×%3 pixels for %4×%5")
                              .arg(Where(w))
                              .arg(pm.width())
                              .arg(pm.height())
                              .arg(size.width() * dpr)
                              .arg(size.height() * dpr);
        }
    }
    return faults;
}

// A caption wider than the room its control gives it.
QStringList CaptionsThatDoNotFit(QWidget *window)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        QString text;
        int room = 0;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            text = Qt::mightBeRichText(label->text()) ? QString() : label->text();
            if (text.contains(QLatin1Char('\n')) || text.isEmpty())
                continue;
            if (label->buddy())
                text = PlainCaption(text);
            room = label->contentsRect().width() - 2 * label->margin();
        } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
            text = PlainCaption(check->text());
            const int indicator = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
            const int spacing = w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            room = w->width() - indicator - spacing;
        } else if (auto *radio = qobject_cast<QRadioButton *>(w)) {
            text = PlainCaption(radio->text());
            const int indicator = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w);
            const int spacing = w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
            room = w->width() - indicator - spacing;
        } else if (auto *push = qobject_cast<QPushButton *>(w)) {
            text = PlainCaption(push->text());
            const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
            room = w->width() - 2 * frame - (push->icon().isNull() ? 0 : push->iconSize().width() + 4);
        } else {
            continue;
        }
        if (text.trimmed().isEmpty())
            continue;
        if (w->fontMetrics().horizontalAdvance(text) > room)
            faults << QStringLiteral("%1: \"%2\" does not fit").arg(Where(w), text);
    }
    return faults;
}

// Builds the window and walks every page of it.
void Walk(const QString &window, QStringList &blurry, QStringList &tight)
{
    TestContext t;
    std::unique_ptr<QWidget> owner;
    const QWidgetList shown = Show(t, window, owner);
    QVERIFY2(!shown.isEmpty(), qPrintable(window));
    for (QWidget *s : shown) {
        auto walk = [&] {
            blurry += BlurryPictures(s, s->devicePixelRatioF());
            tight += CaptionsThatDoNotFit(s);
        };
        walk();
        for (QTabWidget *tabs : s->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                walk();
            }
    }
    blurry.removeDuplicates();
    tight.removeDuplicates();
}

// The captions that do not fit at the usual density, from the same program
// run at QT_SCALE_FACTOR=1: those are matters of the layout, not of density.
QStringList BaselineCaptions()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    env.insert(QStringLiteral("POTORAN_HIGHDPI_BASELINE"), QStringLiteral("1"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {QStringLiteral("<the run at QT_SCALE_FACTOR=1 failed>")};
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable("QT_SCALE_FACTOR") != QLatin1String("2"))
            QSKIP("run with QT_SCALE_FACTOR=2, as ctest does");
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        baseline = BaselineCaptions();
        QVERIFY2(!baseline.contains(QStringLiteral("<the run at QT_SCALE_FACTOR=1 failed>")), "no comparison run");
    }

    void windows_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : Windows().keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    void windows()
    {
        QFETCH(QString, window);
        QStringList blurry, tight;
        Walk(window, blurry, tight);
        QVERIFY2(blurry.isEmpty(), qPrintable(QStringLiteral("\n  ") + blurry.join(QStringLiteral("\n  "))));
        QStringList newlyTight;
        for (const QString &caption : tight)
            if (!baseline.contains(caption))
                newlyTight << caption;
        QVERIFY2(newlyTight.isEmpty(), qPrintable(QStringLiteral("\n  ") + newlyTight.join(QStringLiteral("\n  "))));
    }

private:
    QStringList baseline;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("POTORAN_HIGHDPI_BASELINE")) {
        // The comparison run: print what does not fit at this density.
        QTextStream out(stdout);
        for (const QString &window : Windows().keys()) {
            QStringList blurry, tight;
            Walk(window, blurry, tight);
            for (const QString &caption : tight)
                out << caption << '\n';
        }
        return 0;
    }
    TestHighDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_highdpi.moc"
