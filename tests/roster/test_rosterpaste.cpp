// A class list pasted into the roster editor's name boxes in one go.

#include "roster/RosterPaste.h"

#include <QTest>

namespace {

// Entries as "No:name" (unticked) or "No:name/F" (ticked), No from 1.
RosterEntries Entries(const QStringList &list)
{
    RosterEntries e;
    for (const QString &item : list) {
        const int no = item.section(QLatin1Char(':'), 0, 0).toInt();
        // Takes everything after the first colon, so a name may itself contain colons.
        QString name = item.section(QLatin1Char(':'), 1);
        const bool ticked = name.endsWith(QLatin1String("/F"));
        if (ticked)
            name.chop(2);
        e[no - 1] = {name, ticked};
    }
    return e;
}

// The reverse of Entries, in ascending order, so the lists in the table must be ascending too. An
// entry with no name but a tick is still listed, as "2:/F", which exposes a tick left behind on an
// emptied entry.
QStringList Listed(const RosterEntries &e)
{
    QStringList out;
    for (int i = 0; i < MaxMembers; ++i)
        if (!e[i].name.isEmpty() || e[i].ticked)
            out << QStringLiteral("%1:%2%3").arg(i + 1).arg(e[i].name, e[i].ticked ? QStringLiteral("/F") : QString());
    return out;
}

// Every line ends in CRLF, the last one too, so Lines(7) also checks that the final line end does
// not count as an eighth row.
QString Lines(int n)
{
    QString t;
    for (int i = 1; i <= n; ++i)
        t += QStringLiteral("生徒%1\r\n").arg(i);
    return t;
}

} // namespace

class TestRosterPaste : public QObject {
    Q_OBJECT
private slots:
    // A tab or a line end makes the text a class list, even for a single row. A comma alone does
    // not, so such text is still pasted as one name.
    void classListOrName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("classList");
        QTest::newRow("a name") << "山田太郎" << false;
        QTest::newRow("a name with a comma stays a name") << "山田,F" << false;
        QTest::newRow("one line with its line end") << "山田太郎\r\n" << true;
        QTest::newRow("one spreadsheet row") << "山田太郎\t女" << true;
        QTest::newRow("two lines") << "山田\n佐藤" << true;
    }
    void classListOrName()
    {
        QFETCH(QString, text);
        QFETCH(bool, classList);
        QCOMPARE(IsClassListPaste(text), classList);
    }

    void paste_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("first"); // the entry pasted into, from 0
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after"); // empty: refused, entries unchanged
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const QStringList none;
        QTest::newRow("names only, all male") << none << 0 << "山田太郎\n佐藤花子\n鈴木一郎"
                                              << QStringList{"1:山田太郎", "2:佐藤花子", "3:鈴木一郎"} << ""
                                              << "";
        // Covers the accepted spellings of the sex: 女, F, f and 2 tick the entry; 男, M, m, 1 and
        // an empty cell leave it unticked.
        QTest::newRow("a spreadsheet's two columns")
            << none << 0
            << "山田太郎\t男\r\n佐藤花子\t女\r\n鈴木一郎\t\r\n高橋美咲\tF\r\n田中\tf\r\n伊藤\t2\r\n渡辺\tM\r\n中村\tm\r\n小林\t1\r\n"
            << QStringList{"1:山田太郎", "2:佐藤花子/F", "3:鈴木一郎", "4:高橋美咲/F", "5:田中/F",
                           "6:伊藤/F",   "7:渡辺",       "8:中村",     "9:小林"}
            << ""
            << "";
        QTest::newRow("sex after a comma, full width too")
            << none << 0 << "山田太郎,男\n佐藤花子, 女\n高橋,Ｆ\n田中,２"
            << QStringList{"1:山田太郎", "2:佐藤花子/F", "3:高橋/F", "4:田中/F"} << ""
            << "";
        QTest::newRow("blanks around the cells are dropped")
            << none << 0 << "　山田　太郎　\t 女 \n 佐藤 " << QStringList{"1:山田　太郎/F", "2:佐藤"} << ""
            << "";
        // Index 2 is No.3, so three lines replace No.3 to No.5. The old ticks on 3 and 4 go with
        // the old names, while 1 and 6 are untouched.
        QTest::newRow("from the box pasted into, over what was there")
            << QStringList{"1:一番", "3:三番/F", "4:四番/F", "6:六番"} << 2 << "新三\n新四\t男\n新五\t女"
            << QStringList{"1:一番", "3:新三", "4:新四", "5:新五/F", "6:六番"} << ""
            << "";
        QTest::newRow("a blank line empties its entry")
            << QStringList{"1:一番", "2:二番/F", "3:三番"} << 0 << "山田\n\n佐藤\n"
            << QStringList{"1:山田", "3:佐藤"} << ""
            << "";
        QTest::newRow("exactly to entry 56")
            << none << 50 << Lines(6)
            << QStringList{"51:生徒1", "52:生徒2", "53:生徒3", "54:生徒4", "55:生徒5", "56:生徒6"} << ""
            << "";
        // Starting at index 50, seven lines would need entries 51 to 57, one too many. Nothing is
        // pasted, not even the six that fit.
        QTest::newRow("one line past entry 56")
            << QStringList{"51:残る"} << 50 << Lines(7) << QStringList()
            << QStringLiteral(
                   "貼り付ける 7 行のうち 1 行が No.56 までに入りません。　行を減らすか、前の欄から貼り付けて下さい。　")
            << QStringLiteral("貼り付け確認");
        QTest::newRow("a whole year into entry 1")
            << none << 0 << Lines(60) << QStringList()
            << QStringLiteral(
                   "貼り付ける 60 行のうち 4 行が No.56 までに入りません。　行を減らすか、前の欄から貼り付けて下さい。　")
            << QStringLiteral("貼り付け確認");
        QTest::newRow("a sex that is none")
            << QStringList{"1:一番"} << 0 << "山田\t男\n佐藤\t女子\n"
            << QStringList()
            << QStringLiteral(
                   "2 行目の性別「女子」が読み取れません。　「男」か「女」（M か F、1 か 2 でも可）にして下さい。　")
            << QStringLiteral("貼り付け確認");
        // Everything after the first tab counts as the sex, so the message quotes the second and
        // third columns together.
        QTest::newRow("a third column")
            << none << 0 << "山田\t男\t1年1組" << QStringList()
            << QStringLiteral(
                   "1 行目の性別「男\t1年1組」が読み取れません。　「男」か「女」（M か F、1 か 2 でも可）にして下さい。　")
            << QStringLiteral("貼り付け確認");
        // With a tab in the line the comma no longer separates the sex; it belongs to the name,
        // where it is refused.
        QTest::newRow("a comma in a name")
            << none << 0 << "山田\t男\n佐藤,花子\t女" << QStringList()
            << QStringLiteral("2 行目の氏名「佐藤,花子」にカンマ（,）は使えません。　別の文字に直して下さい。　")
            << QStringLiteral("氏名の確認");
        QTest::newRow("a character the roster file cannot hold")
            << none << 0 << "山田\n佐藤😀\n"
            << QStringList()
            << QStringLiteral(
                   "2 行目の氏名「佐藤😀」 の「😀」（U+1F600）は保存できない文字です。　別の文字に直して下さい。　")
            << QStringLiteral("氏名の確認");
        QTest::newRow("a leading double quote")
            << none << 0 << "\"山田\"\n佐藤" << QStringList()
            << QStringLiteral("1 行目の氏名「\"山田\"」の先頭に「\"」は使えません。　別の文字に直して下さい。　")
            << QStringLiteral("氏名の確認");
    }
    void paste()
    {
        QFETCH(QStringList, before);
        QFETCH(int, first);
        QFETCH(QString, text);
        QFETCH(QStringList, after);
        QFETCH(QString, message);
        QFETCH(QString, title);
        const RosterEntries entries = Entries(before);
        const ClassListPaste r = PasteClassList(entries, first, text);
        // The table has no column for success: an empty message means the paste must go through.
        QCOMPARE(r.pasted, message.isEmpty());
        QCOMPARE(r.message, message);
        QCOMPARE(r.title, title);
        if (r.pasted) {
            QCOMPARE(Listed(r.entries), after);
            QCOMPARE(r.first, first);
            // The last entry written, counted from 0: three lines pasted at index 2 end at index
            // 4.
            QCOMPARE(r.last, first + int(LinesCount(text)) - 1);
        } else {
            QCOMPARE(Listed(r.entries), before);
        }
    }

private:
    // Counts rows independently of the code under test. Line ends at the end are dropped but blank
    // lines in between count, so "山田\n\n佐藤\n" gives 3.
    static int LinesCount(QString text)
    {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        return int(text.count(QLatin1Char('\n'))) + 1;
    }
};

QTEST_GUILESS_MAIN(TestRosterPaste)
#include "test_rosterpaste.moc"
