#include "FileBytes.h"
#include "TestContext.h"
#include "platform/DataFolder.h"
#include "shell/ui/StartUp.h"

#include <QImageReader>
#include <QTest>

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    void firstRunSeedsEverything()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.path() + QStringLiteral("/Documents/POTORAN");
        const QString before = QDir::currentPath();
        const DataFolder::Prepared p = DataFolder::Prepare(folder);
        QVERIFY(p.ok);
        QCOMPARE(p.message, QString());
        const QStringList names{"ONE.BMP", "TWO.BMP", "THREE.BMP", "FOUR.BMP", "FIVE.BMP", "SIX.BMP",
                                "SEVEN.BMP", "EIGHT.BMP", "NINE.BMP", "TEN.BMP", "DRAG.ICO", "DRAG2.ICO",
                                "ぽとらん.ini"};
        QCOMPARE(p.seeded, names);
        QCOMPARE(QDir::currentPath(), QDir(folder).canonicalPath());

        for (int i = 0; i < 10; ++i) {
            QImageReader r(folder + QLatin1Char('/') + names[i]);
            QCOMPARE(r.format(), QByteArray("bmp"));
            const QImage img = r.read();
            QCOMPARE(img.size(), QSize(640, 480));
            QCOMPARE(img.pixelColor(2, 2), QColor(Qt::white));
            // A big black numeral: a good share of the picture is dark.
            int dark = 0;
            for (int y = 0; y < img.height(); y += 4)
                for (int x = 0; x < img.width(); x += 4)
                    dark += img.pixelColor(x, y).lightness() < 64;
            QVERIFY2(dark > 640 * 480 / 16 / 20, qPrintable(names[i]));
        }
        for (const char *ico : {"DRAG.ICO", "DRAG2.ICO"}) {
            QImageReader r(folder + QLatin1Char('/') + QLatin1String(ico));
            QCOMPARE(r.format(), QByteArray("ico"));
            QCOMPARE(r.read().size(), QSize(32, 32));
        }
        QCOMPARE(FileBytes(folder + QStringLiteral("/ぽとらん.ini")), QByteArray());
        QDir::setCurrent(before);
    }

    void seedsOnlyWhatIsMissing()
    {
        QTemporaryDir tmp;
        const QString before = QDir::currentPath();
        QVERIFY(WriteBytes(tmp.filePath(QStringLiteral("ONE.BMP")), "my own picture"));
        QVERIFY(WriteBytes(tmp.filePath(QStringLiteral("ぽとらん.ini")), "A.RLT\r\n"));
        const DataFolder::Prepared p = DataFolder::Prepare(tmp.path());
        QVERIFY(p.ok);
        QVERIFY(!p.seeded.contains(QStringLiteral("ONE.BMP")));
        QVERIFY(!p.seeded.contains(QStringLiteral("ぽとらん.ini")));
        QVERIFY(p.seeded.contains(QStringLiteral("TWO.BMP")));
        QCOMPARE(FileBytes(tmp.filePath(QStringLiteral("ONE.BMP"))), QByteArray("my own picture"));
        QCOMPARE(FileBytes(tmp.filePath(QStringLiteral("ぽとらん.ini"))), QByteArray("A.RLT\r\n"));
        // A second start seeds nothing.
        QCOMPARE(DataFolder::Prepare(tmp.path()).seeded, QStringList());
        QDir::setCurrent(before);
    }

    void folderThatCannotBeMadeGivesOneMessage()
    {
        TestContext t;
        QVERIFY(WriteBytes(t.dir.path() + QStringLiteral("/Documents"), QByteArray()));
        const QString before = QDir::currentPath();
        t.ctx.programFolder = t.dir.path() + QStringLiteral("/Documents/POTORAN");
        t.dialogs.answerOk();
        PrepareProgramFolder(t.ctx);
        QCOMPARE(t.dialogs.messages.size(), 1);
        const ShownMessage &m = t.dialogs.messages.first();
        QCOMPARE(m.text, QStringLiteral("データフォルダ「%1/Documents/POTORAN」を作成できません。　"
                                        "フォルダの場所と書き込みの権限を確かめて下さい。　")
                             .arg(t.dir.path()));
        QCOMPARE(m.title, QStringLiteral("ぽとらん君"));
        QCOMPARE(m.icon, MsgIcon::Error);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(QDir::currentPath(), before); // left where it was
    }

    void folderThatCannotBeWrittenGivesOneMessage()
    {
        TestContext t;
        // A folder that exists but takes no files (the tests may run as root,
        // for whom permissions do not stop a write).
        t.ctx.programFolder = QStringLiteral("/proc/self");
        t.dialogs.answerOk();
        PrepareProgramFolder(t.ctx);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages.first().text,
                 QStringLiteral("データフォルダ「/proc/self」に「ONE.BMP」を作成できません。　"
                                "フォルダの書き込みの権限を確かめて下さい。　"));
        QCOMPARE(t.dialogs.messages.first().title, QStringLiteral("ぽとらん君"));
    }
};

QTEST_MAIN(TestDataFolder)
#include "test_datafolder.moc"
