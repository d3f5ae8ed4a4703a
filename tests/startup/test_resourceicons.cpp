// The program's pictures read as PNG without the image-format plugins: every
// size is there, in the order the main window lists them, the pixels are
// those a file-name icon gives, and a denser screen gets the @2x twins. The
// same for the pictures start-up decodes ahead on its warm-up thread, and the
// style's toolbar arrow.
#include "FileBytes.h"
#include "platform/ResourceIcons.h"
#include "platform/ui/ProgramStyle.h"
#include "shell/ui/StartUp.h"

#include <QDirIterator>
#include <QMainWindow>
#include <QToolBar>
#include <thread>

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
                 (QList<QSize>{QSize(32, 32), QSize(16, 16), QSize(48, 48)}));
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

    // Every picture of the resources, decoded ahead with libpng, gives the
    // very pixels Qt's own reader gives.
    void preloadedPicturesMatchTheFiles()
    {
        QStringList files;
        QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files);
        while (it.hasNext())
            files << it.next();
        QVERIFY(files.size() >= 20);
        PngPreload preload(files);
        QList<QImage> mine;
        {
            std::jthread helper([&preload] { preload.decode(); });
            for (const QString &file : files)
                mine << IconFromPngFiles({file}).pixmap(QImage(file).size(), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        }
        for (qsizetype i = 0; i < files.size(); ++i)
            QVERIFY2(mine[i] == QImage(files[i]).convertToFormat(QImage::Format_ARGB32), qPrintable(files[i]));
    }

    // A picture is handed over once: a second icon of the same file reads it
    // itself, and so does every icon once the preload is gone.
    void preloadHandsEachPictureOverOnce()
    {
        const QString file = QStringLiteral(":/icons/run.png");
        QImage reference(file);
        {
            PngPreload preload({file});
            preload.decode();
            QVERIFY(!PngPreload::take(file).isNull());
            QVERIFY(PngPreload::take(file).isNull());
            QCOMPARE(IconFromPngFiles({file}).pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                     reference.convertToFormat(QImage::Format_ARGB32));
        }
        QVERIFY(PngPreload::take(file).isNull());
    }

    // Without the helper (it could not be started) nobody waits for it.
    void cancelledPreloadDoesNotWait()
    {
        const QString file = QStringLiteral(":/icons/new.png");
        PngPreload preload({file});
        preload.cancel();
        QVERIFY(PngPreload::take(file).isNull());
        QCOMPARE(IconFromPngFiles({file}).availableSizes().value(0), QSize(16, 16));
    }

    void undecodableBytesGiveNoPicture()
    {
        QVERIFY(DecodePngPremultiplied(QByteArray()).isNull());
        QVERIFY(DecodePngPremultiplied(QByteArray("\x89PNG\r\n\x1a\n not a picture")).isNull());
        QByteArray whole;
        QVERIFY(ReadBytes(QStringLiteral(":/icons/run.png"), whole));
        QVERIFY(DecodePngPremultiplied(whole.left(whole.size() / 2)).isNull());
        const QImage decoded = DecodePngPremultiplied(whole);
        QCOMPARE(decoded.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(decoded.size(), QSize(16, 16));
    }

    // What start-up decodes ahead: the program icon and every toolbar picture.
    void firstWindowPicturesAreTheIconAndTheToolbar()
    {
        QStringList toolbar;
        QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.contains(QLatin1Char('@')) && !ProgramIconFiles().contains(file) && !file.contains(QLatin1String("potoran")))
                toolbar << file;
        }
        toolbar.sort();
        QCOMPARE(FirstWindowPictures(), ProgramIconFiles() + toolbar);
    }

    void styleDrawsTheToolbarArrowFromQtsPictures()
    {
        ProgramStyle style;
        // Qt's pictures at three sizes each (8, 16 and 32 pixels wide across the bar).
        const QIcon horizontal = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QCOMPARE(horizontal.availableSizes().size(), 3);
        QCOMPARE(horizontal.availableSizes().constFirst(),
                 QImage(QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-8.png")).size());
        QCOMPARE(style.standardIcon(QStyle::SP_ToolBarVerticalExtensionButton).availableSizes().size(), 3);
        // Everything else is the base style's.
        QVERIFY(!style.standardIcon(QStyle::SP_MessageBoxWarning).isNull());
    }

    void denserScreenAddsTheTwin()
    {
        if (qApp->devicePixelRatio() < 2.0)
            QSKIP("run with QT_SCALE_FACTOR=2 to see the @2x pictures");
        const QIcon icon = IconFromPngFiles({QStringLiteral(":/icons/run.png")});
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
        // The program icon has no twins: its sizes stay as they are.
        QCOMPARE(ProgramIcon().availableSizes().size(), 3);
    }
};

QTEST_MAIN(TestResourceIcons)
#include "test_resourceicons.moc"
