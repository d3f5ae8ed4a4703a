// The program's pictures read as PNG without the image-format plugins: every
// size is there, in the order the main window lists them, the pixels are
// those a file-name icon gives, and a denser screen gets the @2x twins.
#include "platform/ResourceIcons.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QtTest>

static void InitResources() { Q_INIT_RESOURCE(potoran); }

class TestResourceIcons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitResources(); }

    void programIconHasEverySizeInOrder()
    {
        const QIcon icon = ProgramIcon();
        QCOMPARE(icon.availableSizes(),
                 (QList<QSize>{QSize(32, 32), QSize(16, 16), QSize(48, 48), QSize(256, 256)}));
    }

    void pixelsMatchTheFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        QTest::newRow("program 256") << ":/icons/potoran-256.png" << 256;
        QTest::newRow("program 16") << ":/icons/potoran-16.png" << 16;
        QTest::newRow("toolbar new") << ":/icons/new.png" << 16;
    }
    void pixelsMatchTheFile()
    {
        QFETCH(QString, file);
        QFETCH(int, size);
        const QImage mine = IconFromPngFiles({file}).pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage file_ = QImage(file).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(mine.size(), QSize(size, size));
        QCOMPARE(mine, file_);
    }

    void missingFileGivesNoPicture()
    {
        const QIcon icon = IconFromPngFiles({QStringLiteral(":/icons/no-such-picture.png"), QStringLiteral(":/icons/run.png")});
        QCOMPARE(icon.availableSizes(), IconFromPngFiles({QStringLiteral(":/icons/run.png")}).availableSizes());
        QVERIFY(IconFromPngFiles({QStringLiteral(":/icons/no-such-picture.png")}).isNull());
    }

    void denserScreenAddsTheTwin()
    {
        if (qApp->devicePixelRatio() < 2.0)
            QSKIP("run with QT_SCALE_FACTOR=2 to see the @2x pictures");
        const QIcon icon = IconFromPngFiles({QStringLiteral(":/icons/run.png")});
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
        // The program icon has no twins: its sizes stay as they are.
        QCOMPARE(ProgramIcon().availableSizes().size(), 4);
    }
};

QTEST_MAIN(TestResourceIcons)
#include "test_resourceicons.moc"
