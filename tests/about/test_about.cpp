// The about box INFO_VER: its lettering, the hover colours of the links,
// the two links and their warnings, and that it changes nothing.

#include "FileBytes.h"
#include "TestContext.h"
#include "about/ui/AboutBox.h"
#include "about/ui/AboutCommands.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {
// The label's text colour is read from its palette, so a change of colour made through the palette
// is what these tests can see.
QColor TextColour(QLabel *l) { return l->palette().color(QPalette::WindowText); }
// Link is the resting colour of the link labels, Green the one they take while the pointer is over
// their group.
const QColor Link(0xC0, 0xFF, 0xC0);
const QColor Green(0x00, 0xFF, 0x00);

// The pointer moving over a control, as the window system reports it.
void MoveOver(QWidget *w, const QPoint &at)
{
    // sendEvent delivers the move before it returns, so the colours can be compared on the next
    // line. With no button held, Qt hands a move only to a widget that has mouse tracking on, so
    // the labels and the box need it for the hover to work.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}
} // namespace

// Each test makes its own TestContext, so queued answers, opened addresses and settings do not
// pass from one row to the next.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void window()
    {
        TestContext t;
        AboutBox box(t.ctx);
        QCOMPARE(box.objectName(), QStringLiteral("INFO_VER"));
        QCOMPARE(box.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
        QCOMPARE(box.size(), QSize(397, 265));
        // Equal limits are what make the box fixed in size: there is nothing left to drag.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(box.palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
        QCOMPARE(box.okButton()->text(), QStringLiteral("OK"));
        QCOMPARE(box.okButton()->toolTip(), QStringLiteral(" OK "));
        QCOMPARE(box.okButton()->geometry(), QRect(283, 100, 87, 20));
    }

    void lettering_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("ぽとらん") << 1 << "ぽとらん" << QRect(116, 20, 219, 57) << "ＭＳ Ｐ明朝" << 42.0 << true
                                  << QColor(255, 255, 0);
        // A shadow row is its lettering in black, moved right and down: 8 pixels for the title
        // (116, 20 becomes 124, 28) and 6 for the version (34, 60 becomes 40, 66). Size and font
        // are the same, so a change to one row has to be made in its partner too.
        QTest::newRow("ぽとらん shadow")
            << 0 << "ぽとらん" << QRect(124, 28, 219, 57) << "ＭＳ Ｐ明朝" << 42.0 << true << QColor(0, 0, 0);
        QTest::newRow("君") << 3 << "君" << QRect(336, 58, 19, 19) << "ＭＳ Ｐ明朝" << 12.0 << true
                            << QColor(255, 255, 0);
        QTest::newRow("version") << 5 << "Ver.5.9.0" << QRect(34, 60, 73, 21) << "Times New Roman" << 14.25 << false
                                 << QColor(0xFF, 0xFF, 0xC0);
        QTest::newRow("version shadow") << 4 << "Ver.5.9.0" << QRect(40, 66, 73, 21) << "Times New Roman" << 14.25
                                        << false << QColor(0, 0, 0);
        QTest::newRow("for") << 7 << "for    Windows 2000/XP/Vista" << QRect(28, 88, 235, 23) << "Times New Roman"
                             << 14.25 << false << QColor(255, 255, 0);
        QTest::newRow("mail caption") << 10 << "E-Mail Address：" << QRect(28, 155, 111, 17) << "ＭＳ Ｐ明朝" << 11.25
                                      << false << Link;
        QTest::newRow("url caption") << 12 << "URL Address：" << QRect(28, 198, 95, 17) << "ＭＳ Ｐ明朝" << 11.25
                                     << false << Link;
    }
    void lettering()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        TestContext t;
        AboutBox box(t.ctx);
        QLabel *l = box.label(index);
        QCOMPARE(l->objectName(), QStringLiteral("Label1(%1)").arg(index));
        QCOMPARE(l->text(), caption);
        // The link labels begin at index 10. The labels below it must match their rectangle
        // exactly.
        if (index >= 10) {
            // A link label may grow to the right to show its whole text.
            QCOMPARE(l->pos(), geometry.topLeft());
            QCOMPARE(l->height(), geometry.height());
            QVERIFY(l->width() >= geometry.width());
            // sizeHint() is the width the text needs in the font the machine really uses, so this
            // fails when an address would be cut off.
            QVERIFY(l->width() >= l->sizeHint().width());
        } else {
            QCOMPARE(l->geometry(), geometry);
        }
        // family() returns the name that was asked for, not the font that was found, so the check
        // also holds on a machine without these fonts.
        QCOMPARE(l->font().family(), family);
        QCOMPARE(l->font().pointSizeF(), points);
        QCOMPARE(l->font().bold(), bold);
        QCOMPARE(TextColour(l), colour);
        if (index >= 10) {
            QVERIFY(l->font().underline());
            QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    void linkLabels()
    {
        TestContext t;
        AboutBox box(t.ctx);
        const QString mail = QStringLiteral("potoran@example.jp");
        const QString home = QStringLiteral("https://www.example.jp/potoran/");
        QCOMPARE(box.label(11)->text(), mail);
        // The home address is split over two labels; joined without anything between them they
        // must give the whole address.
        QCOMPARE(box.label(13)->text() + box.label(14)->text(), home);
        // Each label of a group, its caption included, carries the full address as its tooltip, so
        // the half in label 13 still tells where it leads.
        for (int i : {10, 11})
            QCOMPARE(box.label(i)->toolTip(), mail);
        for (int i : {12, 13, 14})
            QCOMPARE(box.label(i)->toolTip(), home);
    }

    void hover_data()
    {
        QTest::addColumn<int>("over"); // label index, or 0 for the background
        QTest::addColumn<bool>("mailLit");
        QTest::addColumn<bool>("homeLit");
        QTest::newRow("mail caption") << 10 << true << false;
        QTest::newRow("mail address") << 11 << true << false;
        QTest::newRow("url caption") << 12 << false << true;
        QTest::newRow("url first half") << 13 << false << true;
        QTest::newRow("url second half") << 14 << false << true;
        QTest::newRow("background") << 0 << false << false;
    }
    void hover()
    {
        QFETCH(int, over);
        QFETCH(bool, mailLit);
        QFETCH(bool, homeLit);
        TestContext t;
        AboutBox box(t.ctx);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Start from the other group lit, so that every label must change.
        MoveOver(box.label(over == 0 || over >= 12 ? 11 : 13), QPoint(2, 2));
        // For label 13 the pointer has first been over label 11, so the mail group was lit: the
        // move must both put that group out and light the other. The background row moves over the
        // box itself near its lower right corner, and both groups must go dark.
        if (over)
            MoveOver(box.label(over), QPoint(3, 3));
        else
            MoveOver(&box, QPoint(380, 250));
        for (int i : {10, 11})
            QCOMPARE(TextColour(box.label(i)), mailLit ? Green : Link);
        for (int i : {12, 13, 14})
            QCOMPARE(TextColour(box.label(i)), homeLit ? Green : Link);
    }

    void links_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("title");
        // The expected address is the same whether or not the launcher succeeds; warning and title
        // are filled only in the rows where it fails.
        QTest::newRow("mail address") << 11 << true << "mailto:potoran@example.jp"
                                      << ""
                                      << "";
        QTest::newRow("mail caption") << 10 << true << "mailto:potoran@example.jp"
                                      << ""
                                      << "";
        QTest::newRow("home page") << 13 << true << "https://www.example.jp/potoran/"
                                   << ""
                                   << "";
        QTest::newRow("home page second half") << 14 << true << "https://www.example.jp/potoran/"
                                               << ""
                                               << "";
        QTest::newRow("no mail program") << 11 << false << "mailto:potoran@example.jp"
                                         << "「Outlook Express」 が ｲﾝｽﾄｰﾙ されていません。"
                                         << "OE ｲﾝｽﾄｰﾙ 確認";
        QTest::newRow("no browser") << 12 << false << "https://www.example.jp/potoran/"
                                    << "「Internet Explorer」 が ｲﾝｽﾄｰﾙ されていません。"
                                    << "IE ｲﾝｽﾄｰﾙ 確認";
    }
    void links()
    {
        QFETCH(int, label);
        QFETCH(bool, opens);
        QFETCH(QString, url);
        QFETCH(QString, warning);
        QFETCH(QString, title);
        TestContext t;
        // The launcher of the context opens nothing: it notes the address and returns this result,
        // which stands in for a missing mail program or browser.
        t.launcher.urlResult = opens;
        if (!opens)
            t.dialogs.answerOk();
        AboutBox box(t.ctx);
        box.show();
        QTest::mouseClick(box.label(label), Qt::LeftButton, {}, QPoint(3, 3));
        // Comparing the whole list proves one click makes one attempt, also when it fails: no
        // second try and no other address.
        QCOMPARE(t.launcher.urls, QList<QUrl>{QUrl(url)});
        QCOMPARE(t.dialogs.messages.size(), opens ? 0 : 1);
        if (!opens) {
            QCOMPARE(t.dialogs.messages[0].text, warning);
            QCOMPARE(t.dialogs.messages[0].title, title);
            QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Warning);
            QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::Ok);
        }
        QVERIFY(box.isVisible()); // the box stays open after a link
    }

    void showAndCloseChangesNothing()
    {
        TestContext t;
        // The option is set in memory and in the file, so both have contents that an unwanted
        // write could disturb. The bytes are read after this, or the test's own write would count
        // as a change.
        t.state.options.setText(Key::OptLATab, QStringLiteral("2"));
        t.settings.WriteSetting(QStringLiteral("Config"), QStringLiteral("OptLATab"), QStringLiteral("2"));
        const auto optionsBefore = t.state.options.values();
        QByteArray before;
        QVERIFY(ReadBytes(t.settings.fileName(), before));

        QString shown;
        // The hook receives the box already shown and takes the place of the modal loop. A QVERIFY
        // that fails in here leaves only the lambda, and the comparison of the noted name
        // afterwards proves that the hook ran at all.
        t.ctx.modalHook = [&](QWidget &w) {
            shown = w.objectName();
            auto *box = qobject_cast<AboutBox *>(&w);
            QVERIFY(box);
            QVERIFY(box->isVisible());
            QTest::mouseClick(box->okButton(), Qt::LeftButton);
            QVERIFY(!box->isVisible());
        };
        QWidget parent;
        ShowAboutBox(t.ctx, &parent);
        QCOMPARE(shown, QStringLiteral("INFO_VER"));
        QCOMPARE(t.state.options.values(), optionsBefore);
        // Comparing bytes, not single values, also catches a file rewritten with the same settings
        // in another form.
        QCOMPARE(FileBytes(t.settings.fileName()), before);
        QVERIFY(t.dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
