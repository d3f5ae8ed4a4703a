// The windows under a dark desktop theme: the colours the program gives (the
// name colours and the boy/girl pattern, the help pages' paper) stay as they
// are under a light one, and the tick boxes, which follow the theme, stand
// out from the program's grey.
#include "AllWindows.h"
#include "platform/Colours.h"
#include "platform/ui/ProgramStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOption>
#include <QTest>
#include <QTextBrowser>

namespace {

using namespace AllWindows;

QPalette DarkPalette()
{
    const QColor window(0x2a, 0x2e, 0x32), base(0x1b, 0x1e, 0x20), text(0xfc, 0xfc, 0xfc);
    QPalette p(QColor(0x31, 0x36, 0x3b), window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    p.setColor(QPalette::Base, base);
    return p;
}

const QColor Black(0, 0, 0), BoyBack(0xC0, 0xFF, 0xFF), GirlBack(0xFF, 0xC0, 0x80);

} // namespace

class TestDarkTheme : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InstallProgramStyle();
        QApplication::setPalette(DarkPalette());
        QVERIFY(IsDarkPalette(QApplication::palette()));
        QVERIFY(!IsDarkPalette(Colours::ClassicPalette()));
    }

    // The default name colours name the system's button text: black, as on
    // the classic scheme, not the theme's light text on the light boxes.
    void nameColoursStay()
    {
        TestContext t;
        PrepareState(t);
        t.state.RosterFromFile = 1;
        RosterEditor roster(t.ctx);
        roster.show();
        QLineEdit *boy = roster.nameBox(0);
        QCOMPARE(boy->palette().color(QPalette::Text), Black);
        QCOMPARE(boy->palette().color(QPalette::Base), BoyBack);
        QCOMPARE(roster.nameBox(1)->palette().color(QPalette::Text), Black);
        QCOMPARE(roster.nameBox(1)->palette().color(QPalette::Base), GirlBack);

        ResultWindow result(t.ctx);
        result.show();
        auto *seat = result.findChild<QPlainTextEdit *>(QStringLiteral("Text1(0)"));
        QVERIFY(seat);
        QCOMPARE(seat->palette().color(QPalette::Text), Black);
        QCOMPARE(seat->palette().color(QPalette::Base), BoyBack);

        RegistrantList list(t.ctx, nullptr);
        list.open();
        QCOMPARE(list.cell(1)->palette().color(QPalette::WindowText), Black);
        QCOMPARE(list.cell(1)->palette().color(QPalette::Window), GirlBack);
    }

    // The help pages are shown on their white paper, in their own ink.
    void helpPagesKeepTheirPaper()
    {
        HelpWindow help;
        auto *page = help.findChild<QTextBrowser *>(QStringLiteral("HelpPage"));
        QVERIFY(page);
        QCOMPARE(page->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(page->palette().color(QPalette::Text), Black);
    }

    // A tick box on the program's grey: its edge is drawn light, so the box
    // can be told from the grey around it (the base style's edge is darker
    // than the box itself).
    void tickBoxesStandOut()
    {
        QWidget grey;
        QPalette pal = grey.palette();
        pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
        grey.setPalette(pal);
        grey.setAutoFillBackground(true);
        grey.resize(60, 40);
        auto *tick = new QCheckBox(&grey);
        tick->move(10, 10);
        tick->resize(tick->sizeHint());
        grey.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grey));
        const QImage shot = grey.grab().toImage();
        QStyleOptionButton option;
        option.initFrom(tick);
        const QRect box =
            tick->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, tick).translated(tick->pos());
        const qreal ratio = shot.devicePixelRatio();
        const QColor edge = shot.pixelColor(QPoint(box.left() + box.width() / 2, box.top()) * ratio);
        QVERIFY2(edge.lightness() > 0x80 + 0x30, qPrintable(edge.name()));
    }
};

QTEST_MAIN(TestDarkTheme)
#include "test_darktheme.moc"
