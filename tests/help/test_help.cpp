// The help window: each request opens the page it asks for, the index
// filters its keywords, the table of contents opens its pages.

#include "FileBytes.h"
#include "platform/ui/HelpViewer.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

// Drives HelpViewer through its public calls and reads the results back from the one HelpWindow it
// holds: current page, selected tab, owner and browser text. The first tests follow a request from
// caller to shown page, including a second request from another owner and an owner that is
// destroyed. The next ones work the keyword filter and the contents tree as a user would. The last
// ones need no window: they check the tables HelpPages(), HelpKeywords() and HelpPageForTopic()
// against the page sources read from the ":/help/" resources, so that a renamed page or anchor
// shows up here.
class TestHelp : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs requests() once for each row added here. The column names and types must match
    // the QFETCH lines there, or the fetch fails at run time.
    void requests_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("tab"); // 0 contents, 1 index
        QTest::newRow("roster editor") << "topic" << 10022 << "roster.html" << 0;
        QTest::newRow("copy") << "topic" << 10027 << "copy.html" << 0;
        QTest::newRow("rename") << "topic" << 10028 << "rename.html" << 0;
        QTest::newRow("backup") << "topic" << 10029 << "backup.html" << 0;
        QTest::newRow("settings tab 0") << "topic" << 10035 << "settings-general.html" << 0;
        QTest::newRow("settings tab 1") << "topic" << 10036 << "settings-display.html" << 0;
        QTest::newRow("settings tab 2") << "topic" << 10037 << "settings-seating.html" << 0;
        QTest::newRow("settings tab 3") << "topic" << 10038 << "settings-print.html" << 0;
        QTest::newRow("conditions editor") << "topic" << 10040 << "conditions.html" << 0;
        QTest::newRow("print preview") << "topic" << 10068 << "print.html" << 0;
        QTest::newRow("swap seats") << "topic" << 10072 << "swap.html" << 0;
        QTest::newRow("seat rules") << "topic" << 10074 << "rules.html" << 0;
        // Number 34 goes through ShowOldHelpTopic, not ShowHelpTopic, so the request column has
        // its own word for it.
        QTest::newRow("result window") << "old topic" << 34 << "result.html" << 0;
        // 4711 is in none of the other rows: a number without a page must end at intro.html with
        // the contents tab selected, not at an empty window.
        QTest::newRow("unknown topic: contents") << "topic" << 4711 << "intro.html" << 0;
        QTest::newRow("contents") << "contents" << 0 << "intro.html" << 0;
        QTest::newRow("index") << "index" << 0 << "intro.html" << 1;
        // Matches none of the words compared in requests(), so it takes the final else,
        // ShowOldHelpSearch, and must end up like the "index" row.
        QTest::newRow("old keyword search") << "old search" << 0 << "intro.html" << 1;
    }
    void requests()
    {
        QFETCH(QString, request);
        QFETCH(int, topic);
        QFETCH(QString, page);
        QFETCH(int, tab);
        // Declared before the viewer and therefore destroyed after it, so the window's parent is
        // still alive while the viewer is torn down.
        QWidget caller;
        caller.setObjectName(QStringLiteral("TOUROKU"));
        HelpViewer help;
        // The window is built by the first request; constructing the viewer alone must not create
        // it.
        QVERIFY(!help.window());
        if (request == QLatin1String("topic"))
            help.ShowHelpTopic(&caller, topic);
        else if (request == QLatin1String("old topic"))
            help.ShowOldHelpTopic(&caller, topic);
        else if (request == QLatin1String("contents"))
            help.ShowHelpContents(&caller);
        else if (request == QLatin1String("index"))
            help.ShowHelpIndex(&caller);
        else
            help.ShowOldHelpSearch(&caller);
        HelpWindow *w = help.window();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->objectName(), QStringLiteral("HELP"));
        QCOMPARE(w->windowTitle(), QStringLiteral("ぽとらん君 ヘルプ"));
        QCOMPARE(w->currentPage(), page);
        QCOMPARE(w->tabs()->currentIndex(), tab);
        // A QWidget with a parent is normally embedded in it. Being owned by the caller and still
        // a window of its own needs the window flag to survive the parent change.
        QVERIFY(w->isWindow());
        // The help window belongs to the window that asked for it.
        QCOMPARE(w->parentWidget(), &caller);
        // Trimmed, because a page that failed to load could still leave blanks or line ends in the
        // browser.
        QVERIFY(!w->browser()->toPlainText().trimmed().isEmpty());
        if (tab == 1)
            QCOMPARE(w->filter()->text(), QString());
    }

    // Sends two requests from two owners through one viewer: the second has to switch the page,
    // move the window to the new owner and select the matching entry in the contents tree.
    void pageSwitchesAndOwnerChanges()
    {
        QWidget editor, result;
        HelpViewer help;
        help.ShowHelpTopic(&editor, 10040);
        HelpWindow *w = help.window();
        help.ShowOldHelpTopic(&result, 34);
        QCOMPARE(help.window(), w); // one window, reused
        QCOMPARE(w->currentPage(), QStringLiteral("result.html"));
        QCOMPARE(w->parentWidget(), &result);
        // Qt hides a widget when its parent changes, so the window must be shown again after
        // moving from editor to result.
        QVERIFY(w->isVisible());
        // The contents follow the page shown.
        QCOMPARE(w->contents()->currentItem()->text(0), QStringLiteral("ぽとらん結果"));
    }

    // Destroying a QWidget deletes its children, the help window among them. The viewer has to
    // notice this and build a new window at the next request instead of using a dangling pointer.
    void ownerClosedWindowComesBack()
    {
        HelpViewer help;
        {
            // The inner block ends the editor's life while the viewer lives on; without it both
            // would go at the end of the test.
            QWidget editor;
            help.ShowHelpTopic(&editor, 10022);
        }
        QVERIFY(!help.window());
        // A null owner is a valid request and gives a window without a parent.
        help.ShowHelpContents(nullptr);
        QVERIFY(help.window());
        QCOMPARE(help.window()->currentPage(), QStringLiteral("intro.html"));
    }

    // firstMatch is the first keyword left visible in list order, and page is what Enter then
    // opens. An empty firstMatch stands for a list with nothing visible.
    void indexFilter_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("firstMatch");
        QTest::addColumn<QString>("page");
        QTest::newRow("印刷") << "印刷"
                              << "印刷"
                              << "print.html";
        QTest::newRow("backup") << "バック"
                                << "バックアップ"
                                << "backup.html";
        // The filter ignores blanks at both ends: " 教卓 " has to find 教卓, which contains no blank.
        QTest::newRow("blanks around the keyword") << " 教卓 "
                                                   << "教卓"
                                                   << "settings-seating.html";
        // With nothing visible Enter has no keyword to open, so the page shown since
        // ShowHelpIndex, intro.html, must stay.
        QTest::newRow("nothing matches") << "xyz"
                                         << ""
                                         << "intro.html";
    }
    void indexFilter()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, firstMatch);
        QFETCH(QString, page);
        HelpViewer help;
        help.ShowHelpIndex(nullptr);
        HelpWindow *w = help.window();
        QListWidget *list = w->keywords();
        const int all = list->count();
        // Guards the rest of the test: with an empty or nearly empty list the checks on visible
        // items would pass without proving anything.
        QVERIFY(all > 20);
        w->filter()->setText(keyword);
        QStringList visible;
        // Filtering hides items and does not remove them, so count() stays the same and isHidden()
        // tells what the user sees.
        for (int i = 0; i < list->count(); ++i)
            if (!list->item(i)->isHidden())
                visible << list->item(i)->text();
        for (const QString &v : visible)
            QVERIFY2(v.contains(keyword.trimmed()), qPrintable(v));
        QCOMPARE(visible.isEmpty() ? QString() : visible.first(), firstMatch);
        // Enter opens the first keyword shown.
        QTest::keyClick(w->filter(), Qt::Key_Return);
        QCOMPARE(w->currentPage(), page);
        // Clearing the filter shows every keyword again.
        w->filter()->clear();
        int shown = 0;
        for (int i = 0; i < list->count(); ++i)
            shown += list->item(i)->isHidden() ? 0 : 1;
        QCOMPARE(shown, all);
    }

    void contentsOpenPages()
    {
        HelpViewer help;
        help.ShowHelpContents(nullptr);
        HelpWindow *w = help.window();
        // The iterator walks the whole tree, children included, so nested pages are visited as
        // well as the top entries.
        QTreeWidgetItemIterator it(w->contents());
        int pages = 0;
        for (; *it; ++it, ++pages) {
            // Emitting the signal directly stands for a double-click or Enter on the entry, and
            // works for items that are collapsed or scrolled out of view.
            emit w->contents()->itemActivated(*it, 0);
            QCOMPARE(w->currentPage(), (*it)->data(0, Qt::UserRole).toString());
            // Each page opens with its own title as its heading.
            QVERIFY2(w->browser()->toPlainText().startsWith((*it)->text(0)), qPrintable((*it)->text(0)));
        }
        // The loop proves that the entries lead to pages; the equal count is there to catch a page
        // that was added to HelpPages() but not to the contents.
        QCOMPARE(pages, int(HelpPages().size()));
    }

    void everyLinkAndKeywordLeadsToAPage()
    {
        QStringList files;
        for (const HelpPage &p : HelpPages())
            files << QString::fromLatin1(p.file);
        // A target is a file name with an optional anchor. Section 0 before the "#" is the file:
        // "a.html#b" gives "a.html", and "a.html" stays as it is.
        for (const auto &[word, target] : HelpKeywords())
            QVERIFY2(files.contains(target.section(QLatin1Char('#'), 0, 0)), qPrintable(word));
        for (int topic : {10022, 10027, 10028, 10029, 10035, 10036, 10037, 10038, 10040, 10068, 10072, 10074, 34})
            QVERIFY(files.contains(HelpPageForTopic(topic)));
        // Links between pages name pages that exist, anchors included.
        const QRegularExpression href(QStringLiteral("href=\"([^\"#]*)(#([^\"]*))?\""));
        for (const QString &file : files) {
            QByteArray html;
            QVERIFY2(ReadBytes(QStringLiteral(":/help/") + file, html), qPrintable(file));
            // Capture 1 is the file before the "#", capture 3 the anchor after it. For "a.html#b"
            // they are "a.html" and "b"; for "#b" the first is empty.
            auto m = href.globalMatch(QString::fromUtf8(html));
            while (m.hasNext()) {
                const auto hit = m.next();
                // A link with only an anchor points into the page it stands in, so that page's own
                // file is searched.
                const QString target = hit.captured(1).isEmpty() ? file : hit.captured(1);
                // The style sheet is linked by href too but is no page, so it is not in the list
                // of files.
                if (target == QLatin1String("style.css"))
                    continue;
                QVERIFY2(files.contains(target), qPrintable(file + QStringLiteral(" → ") + target));
                // The anchor is searched as the literal text id="...", so the pages have to write
                // their ids with double quotes and without blanks around the equals sign.
                if (!hit.captured(3).isEmpty()) {
                    QByteArray page;
                    QVERIFY(ReadBytes(QStringLiteral(":/help/") + target, page));
                    QVERIFY2(QString::fromUtf8(page).contains(QStringLiteral("id=\"%1\"").arg(hit.captured(3))),
                             qPrintable(file + QStringLiteral(" → ") + target + QLatin1Char('#') + hit.captured(3)));
                }
            }
        }
        for (const auto &[word, target] : HelpKeywords()) {
            // Everything after the first "#", or empty for a keyword that leads to the top of its
            // page. The earlier loop over the keywords checked only the file part.
            const QString anchor = target.section(QLatin1Char('#'), 1);
            if (anchor.isEmpty())
                continue;
            QByteArray page;
            QVERIFY(ReadBytes(QStringLiteral(":/help/") + target.section(QLatin1Char('#'), 0, 0), page));
            QVERIFY2(QString::fromUtf8(page).contains(QStringLiteral("id=\"%1\"").arg(anchor)), qPrintable(word));
        }
    }

    // The rules window's page tells what new partners does with two members
    // fixed at one desk and with a result saved after hand edits.
    void rulesPageOnNewPartners()
    {
        // Reads the page source instead of opening a window, so the sentences must stand in the
        // HTML unbroken: a tag or line break inside one of them fails the test, as does a new
        // wording.
        QByteArray html;
        QVERIFY(ReadBytes(QStringLiteral(":/help/rules.html"), html));
        const QString page = QString::fromUtf8(html);
        QVERIFY(page.contains(QStringLiteral("座席指定で同じ机に並べた二人は、先生がその机を選んだものとして、"
                                             "このルールから外します")));
        QVERIFY(page.contains(QStringLiteral("保存した席の隣どうしを覚え直します")));
    }

    // The rules window's page tells what the rules of the record read and
    // whom they leave out.
    void rulesPageOnTheRecord()
    {
        QByteArray html;
        QVERIFY(ReadBytes(QStringLiteral(":/help/rules.html"), html));
        const QString page = QString::fromUtf8(html);
        QVERIFY(page.contains(
            QStringLiteral("名簿の「席替えの記録」（保存した席替えの結果）の最後の席替えを「前回」として使います。")));
        // The tags are part of the searched text because the source is compared, not the rendered
        // page. Dropping the bold type from this rule name therefore fails here.
        QVERIFY(page.contains(QStringLiteral("<b>前回 後ろの席の人は後ろにしない</b>")));
        QVERIFY(page.contains(QStringLiteral("<b>同じ席にしない</b>…前回と同じ座席には、誰も座りません。")));
        QVERIFY(page.contains(QStringLiteral(
            "座席指定でその席に決めた人は、先生がその席を選んだものとして、これらのルールから外します。")));
        QVERIFY(page.contains(QStringLiteral("「さかのぼる回数」で 2〜5 を選ぶと")));
    }
};

// Supplies main() with a QApplication, which the widgets above need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestHelp)
#include "test_help.moc"
