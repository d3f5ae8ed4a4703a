// The program's pictures read as PNG without the image-format plugins: every
// size is there, in the order the main window lists them, the pixels are
// those a file-name icon gives, and a denser screen gets the @2x twins. And
// the toolbar arrow the style draws.
#include "platform/ResourceIcons.h"
#include "platform/ui/ProgramStyle.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleOption>
#include <QtTest>

static void InitResources() { Q_INIT_RESOURCE(potoran); }

class TestResourceIcons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitResources(); }

    void programIconHasEverySizeInOrder()
    {
        const QIcon icon = ProgramIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16), QSize(48, 48)}));
    }

    // Every window gets the very same pictures: made once per run, so that
    // Qt's pixmap cache does not take new copies at each opening.
    void picturesAreMadeOncePerRun()
    {
        QCOMPARE(ProgramIcon().cacheKey(), ProgramIcon().cacheKey());
        const QIcon save = ToolbarPicture(QStringLiteral("roster/save"));
        QVERIFY(!save.isNull());
        QCOMPARE(ToolbarPicture(QStringLiteral("roster/save")).cacheKey(), save.cacheKey());
        QVERIFY(ToolbarPicture(QStringLiteral("new")).cacheKey() != save.cacheKey());
        QVERIFY(ToolbarPicture(QStringLiteral("new")).cacheKey() != ProgramIcon().cacheKey());
        QCOMPARE(ToolbarPicture(QStringLiteral("new")).availableSizes(),
                 IconFromPngFiles(ToolbarPictureFiles(QStringLiteral("new"))).availableSizes());
    }

    void missingFileGivesNoPicture()
    {
        const QIcon icon = IconFromPngFiles(
            {QStringLiteral(":/icons/no-such-picture.png"), QStringLiteral(":/icons/run.png")});
        QCOMPARE(icon.availableSizes(), IconFromPngFiles({QStringLiteral(":/icons/run.png")}).availableSizes());
        QVERIFY(IconFromPngFiles({QStringLiteral(":/icons/no-such-picture.png")}).isNull());
    }

    // Every picture of the resources, read as PNG by name, gives the very
    // pixels and size Qt's reader gives when it guesses the format itself.
    void everyPictureMatchesTheFile()
    {
        QStringList files;
        QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files);
        while (it.hasNext())
            files << it.next();
        QVERIFY(files.size() >= 20);
        for (const QString &file : files) {
            const QImage reference = QImage(file).convertToFormat(QImage::Format_ARGB32);
            const QIcon icon = IconFromPngFiles({file});
            QCOMPARE(icon.availableSizes().value(0), reference.size());
            QVERIFY2(icon.pixmap(reference.size(), 1.0).toImage().convertToFormat(QImage::Format_ARGB32) == reference,
                     qPrintable(file));
        }
    }

    // The toolbar's extension arrow is drawn, pointing the way the bar runs on.
    void styleDrawsTheToolbarArrow_data()
    {
        QTest::addColumn<int>("pixmap");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("way"); // from the arrow's tail to its tip
        QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::LeftToRight
                                    << QSize(16, 10) << QPoint(1, 0);
        QTest::newRow("horizontal, right to left")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft << QSize(16, 10) << QPoint(-1, 0);
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton) << Qt::LeftToRight << QSize(10, 16)
                                  << QPoint(0, 1);
    }
    void styleDrawsTheToolbarArrow()
    {
        QFETCH(int, pixmap);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QSize, size);
        QFETCH(QPoint, way);
        ProgramStyle style;
        QStyleOption option;
        option.direction = direction;
        const QIcon icon = style.standardIcon(QStyle::StandardPixmap(pixmap), &option);
        QVERIFY(!icon.isNull());
        // Its proportions are kept in a square button, at every size.
        QCOMPARE(icon.actualSize(QSize(32, 32)), size * 2);
        const QImage image = icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), size);
        // The ink of the lines across the middle of the arrow lies further on
        // the way than the ink of its edges: each chevron's tip is there.
        const bool horizontal = way.x() != 0;
        const int length = horizontal ? size.width() : size.height();
        const int breadth = horizontal ? size.height() : size.width();
        auto inkAlong = [&](int across) {
            double sum = 0, weight = 0;
            for (int i = 0; i < length; ++i) {
                const QRgb p = horizontal ? image.pixel(i, across) : image.pixel(across, i);
                sum += qAlpha(p) * i;
                weight += qAlpha(p);
            }
            return weight > 0 ? sum / weight : -1.0;
        };
        const double middle = (inkAlong(breadth / 2 - 1) + inkAlong(breadth / 2)) / 2;
        const double edge = (inkAlong(1) + inkAlong(breadth - 2)) / 2;
        QVERIFY(middle > 0 && edge > 0);
        const int sign = way.x() + way.y();
        QVERIFY2((middle - edge) * sign > 1.5, qPrintable(QStringLiteral("middle %1, edge %2").arg(middle).arg(edge)));
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                QVERIFY2(qAlpha(image.pixel(x, y)) == 0 || qGray(image.pixel(x, y)) < 0x60, "the arrow is dark grey");
        // Disabled, it is fainter.
        const QImage disabled =
            icon.pixmap(size, 1.0, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        int strongest = 0, strongestDisabled = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                strongest = qMax(strongest, qAlpha(image.pixel(x, y)));
                strongestDisabled = qMax(strongestDisabled, qAlpha(disabled.pixel(x, y)));
            }
        QVERIFY(strongestDisabled > 0 && strongestDisabled < strongest / 2);
    }

    void styleLeavesTheOtherPicturesToTheBaseStyle()
    {
        ProgramStyle style;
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
