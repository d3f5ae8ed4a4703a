// What `cmake --install` and the Debian package put onto a machine: the
// program, its desktop entry and its icons, and the dependencies the package
// declares so that `apt install ./potoran_*.deb` brings in what it needs.

#include "FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// Outcome of one tool run. code stays -1 unless the process ended by itself, so a crash, a timeout
// and a program that could not start fail a check for 0.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// Runs a tool to its end and hands back its exit code and both output streams. It blocks the
// calling test, so it suits tools that finish by themselves; installedProgramStarts drives its own
// QProcess instead.
Run RunTool(const QString &program, const QStringList &args,
            const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    // The limit is 240000 ms, four minutes. waitForFinished also returns false when the program
    // could not be started, so a missing tool gets the same "did not finish" text.
    if (!p.waitForFinished(240000)) {
        p.kill();
        // kill only asks for the end; waiting here keeps the QProcess from being destroyed while
        // its process still runs.
        p.waitForFinished();
        r.err = QStringLiteral("%1 did not finish").arg(program);
        return r;
    }
    // exitCode means something only after a normal exit, so a crash is turned into -1 here.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Every file below root, as sorted relative paths.
QStringList FilesBelow(const QString &root)
{
    QStringList files;
    // Hidden files are listed too, so a stray dot file shows up in the comparison. Folders are not
    // listed, so an empty one goes unnoticed.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order; sorting lets two lists be compared element by element.
    files.sort();
    return files;
}

// The complete list of installed files: seven named ones and eight PNG icons, fifteen in all. The
// installed tree and the unpacked package are both compared with it for equality, so a file added
// to or dropped from the install has to be changed here as well.
const QStringList &ExpectedFiles()
{
    static const QStringList files = [] {
        QStringList f{QStringLiteral("usr/bin/potoran"),
                      QStringLiteral("usr/share/applications/potoran.desktop"),
                      QStringLiteral("usr/share/icons/hicolor/scalable/apps/potoran.svg"),
                      QStringLiteral("usr/share/metainfo/jp.example.potoran.metainfo.xml"),
                      QStringLiteral("usr/share/man/man1/potoran.1.gz"),
                      QStringLiteral("usr/share/doc/potoran/copyright"),
                      QStringLiteral("usr/share/doc/potoran/changelog.gz")};
        // A single arg call fills both places of %1, so 16 gives hicolor/16x16/apps/potoran.png.
        // iconsAreDrawnAtTheirFolderSize repeats these sizes and has to change with them.
        for (int px : {16, 22, 24, 32, 48, 64, 128, 256})
            f << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/potoran.png").arg(px);
        // This must be the same ordering that FilesBelow uses, or equal sets of files would
        // compare as different.
        f.sort();
        return f;
    }();
    return files;
}

} // namespace

// Installs the build into a temporary tree once, checks that tree, then builds the Debian package
// and checks that. Qt Test runs the slots in the order they are declared, and the later ones lean
// on what initTestCase and packageIsBuilt leave in the fields, so a slot that reads deb has to
// stay below packageIsBuilt. Run alone, such a slot skips.
class TestInstall : public QObject {
    Q_OBJECT
    QTemporaryDir destDir;
    // Kept apart from destDir, so that the package never turns up in the listing of the installed
    // tree.
    QTemporaryDir packageDir;
    QString installed; // destDir + /usr installed from the build folder
    // Full path of the built package. Empty means that packageIsBuilt has not succeeded, and the
    // package tests skip on that.
    QString deb;

    QString desktopFile() const { return destDir.filePath(QStringLiteral("usr/share/applications/potoran.desktop")); }

private slots:
    // Qt Test calls this before the other slots, and runs none of them if a check in here fails.
    void initTestCase()
    {
        QVERIFY(destDir.isValid());
        QVERIFY(packageDir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // CMake puts DESTDIR in front of the prefix: the files land in destDir/usr/..., while the
        // install itself still works with /usr. No root rights are needed.
        env.insert(QStringLiteral("DESTDIR"), destDir.path());
        const Run install = RunTool(QStringLiteral(POTORAN_CMAKE),
                                    {QStringLiteral("--install"), QStringLiteral(POTORAN_BUILD_DIR),
                                     QStringLiteral("--prefix"), QStringLiteral("/usr")},
                                    env);
        QVERIFY2(install.code == 0, qPrintable(install.out + install.err));
    }

    void installedTreeHoldsProgramEntryAndIcons()
    {
        QCOMPARE(FilesBelow(destDir.path()), ExpectedFiles());
        const QFileInfo bin(destDir.filePath(QStringLiteral("usr/bin/potoran")));
        QVERIFY(bin.isExecutable());
        // Masks out everything but the execute bit for others, which has to be clear: a desktop
        // entry is data, not a program.
        QCOMPARE(QFileInfo(desktopFile()).permissions() & QFile::ExeOther, QFile::Permissions());
    }

    void desktopEntryIsValid()
    {
        const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // A missing validator fails this test, whereas a missing appstreamcli, man, lintian or
        // readelf only skips its own.
        QVERIFY2(!validate.isEmpty(),
                 "desktop-file-validate (desktop-file-utils) is needed to check the desktop entry");
        const Run r = RunTool(validate, {desktopFile()});
        QCOMPARE(r.code, 0);
        // It also prints hints and warnings without failing; a clean entry has none.
        QCOMPARE(r.out + r.err, QString());
    }

    void desktopEntryFields_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("Type") << "Type"
                              << "Application";
        QTest::newRow("Name") << "Name"
                              << "ぽとらん君";
        QTest::newRow("Name[ja]") << "Name[ja]"
                                  << "ぽとらん君";
        QTest::newRow("Comment[ja]") << "Comment[ja]"
                                     << "クラスの席替えをして座席表を作り、保存・印刷します";
        QTest::newRow("Exec") << "Exec"
                              << "potoran";
        QTest::newRow("Icon") << "Icon"
                              << "potoran";
        QTest::newRow("Terminal") << "Terminal"
                                  << "false";
        // The value is compared as plain text, so the order of the categories and the closing
        // semicolon both count.
        QTest::newRow("Categories") << "Categories"
                                    << "Education;Qt;";
        // The window's class, by which the desktop ties the window to this entry.
        QTest::newRow("StartupWMClass") << "StartupWMClass"
                                        << "POTORAN";
    }
    void desktopEntryFields()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // Read as plain lines: the entry is UTF-8 and its keys hold brackets.
        QByteArray entry;
        QVERIFY(ReadBytes(desktopFile(), entry));
        const QStringList lines = QString::fromUtf8(entry).split(QLatin1Char('\n'));
        // value(0) gives an empty string for an empty list, so the check fails cleanly instead of
        // reading past the end.
        QCOMPARE(lines.value(0), QStringLiteral("[Desktop Entry]"));
        // Collects each line that has the key, so a missing key gives an empty list and a repeated
        // one gives two entries; both fail. The equals sign keeps "Name" from matching
        // "Name[ja]=". For "Exec=potoran" the key has 4 characters, and mid(5) leaves "potoran".
        QStringList found;
        for (const QString &line : lines)
            if (line.startsWith(key + QLatin1Char('=')))
                found << line.mid(key.size() + 1);
        QCOMPARE(found, QStringList{value});
    }

    void iconsAreDrawnAtTheirFolderSize()
    {
        for (int px : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString file = destDir.filePath(
                QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/potoran.png").arg(px));
            QImageReader reader(file);
            QCOMPARE(reader.format(), QByteArray("png"));
            const QImage img = reader.read();
            QVERIFY2(!img.isNull(), qPrintable(file));
            QCOMPARE(img.size(), QSize(px, px));
            QVERIFY(img.hasAlphaChannel());
        }
    }

    // The scalable icon is the same drawing as the pictures: rendered at
    // 256 pixels it matches the 256-pixel PNG but for the edges' smoothing.
    void scalableIconMatchesThePictures()
    {
        QImageReader svg(destDir.filePath(QStringLiteral("usr/share/icons/hicolor/scalable/apps/potoran.svg")));
        // Reading SVG takes Qt's SVG image plugin; without it the format comes back empty and the
        // test stops here.
        QCOMPARE(svg.format(), QByteArray("svg"));
        // Has to be set before read, so that the drawing is rendered at 256 pixels rather than at
        // its own default size.
        svg.setScaledSize(QSize(256, 256));
        const QImage drawn = svg.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!drawn.isNull(), qPrintable(svg.errorString()));
        const QImage png = QImage(destDir.filePath(QStringLiteral("usr/share/icons/hicolor/256x256/apps/potoran.png")))
                               .convertToFormat(QImage::Format_ARGB32);
        // Must come before the loop, which uses the PNG's coordinates on both pictures. A PNG that
        // failed to load has size 0 x 0 and is caught here too.
        QCOMPARE(drawn.size(), png.size());
        int far = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = png.pixel(x, y);
                // The distance of two pixels is their largest difference in one channel. Red 200
                // against 120 with the rest equal gives 80, which is over 64 and counts. Of the
                // 65536 pixels, at most 654 may count, as 65536 / 100 is 655 in whole numbers.
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                if (d > 64)
                    ++far;
            }
        // Only pixels on an edge may differ much: well under 1 % of them.
        QVERIFY2(far < png.width() * png.height() / 100, qPrintable(QString::number(far)));
    }

    // The metainfo passes AppStream's own check, and names the desktop entry.
    void metainfoIsValid()
    {
        const QString appstreamcli = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        if (appstreamcli.isEmpty())
            QSKIP("appstreamcli (appstream) is not installed; tools/install-deps installs it");
        const QString file = destDir.filePath(QStringLiteral("usr/share/metainfo/jp.example.potoran.metainfo.xml"));
        // With --no-net the result does not hang on a network connection, so the addresses in the
        // file are not tried out.
        const Run r = RunTool(appstreamcli, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                             QStringLiteral("--pedantic"), QStringLiteral("--no-color"), file});
        QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
        QVERIFY2(r.out.contains(QStringLiteral("Validation was successful.")), qPrintable(r.out));
        QByteArray xml;
        QVERIFY(ReadBytes(file, xml));
        QVERIFY(xml.contains("<launchable type=\"desktop-id\">potoran.desktop</launchable>"));
        // The closing bracket is left out so that further attributes may follow the version. The
        // same version stands in packageIsBuilt and packageControlFields_data, and all three have
        // to move together.
        QVERIFY(xml.contains("<release version=\"5.9.0\""));
        // The screenshot it names is the one kept beside it, at its size.
        const QImage shot(QStringLiteral(POTORAN_SOURCE_DIR "/packaging/screenshots/main.png"));
        // This picture comes from the source folder, not the installed tree. If it is missing, the
        // image is null and its size does not match.
        QCOMPARE(shot.size(), QSize(800, 600));
        QVERIFY(xml.contains("<image type=\"source\" width=\"800\" height=\"600\">"
                             "https://www.example.jp/potoran/screenshots/main.png</image>"));
    }

    // The manual page is compressed as Debian keeps it and renders without a
    // warning from man.
    void manualPageRenders()
    {
        const QString page = destDir.filePath(QStringLiteral("usr/share/man/man1/potoran.1.gz"));
        QByteArray head;
        QVERIFY(ReadBytes(page, head));
        // gzip, no file name and no time stamp in the header (gzip -n).
        QCOMPARE(head.left(3), QByteArray("\x1f\x8b\x08"));
        // Byte 3 of a gzip header holds the flags and bytes 4 to 7 the time stamp. With these at
        // zero, the same page compresses to the same bytes at each build, which
        // packageHoldsTheInstalledTree needs when it compares the files.
        QCOMPARE(head.mid(3, 5), QByteArray(5, '\0'));
        const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
        if (man.isEmpty())
            QSKIP("man (man-db) is not installed");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // A fixed width keeps the line breaks independent of the terminal, so the phrases searched
        // for below are not split differently from one machine to the next.
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        // The -l option makes man read the given file itself instead of looking up an installed
        // page of that name.
        const Run r = RunTool(man,
                              {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                               QStringLiteral("-l"), page},
                              env);
        // Warnings arrive on the error stream and need not change the exit code, so the stream has
        // to be empty. Checking it first puts their text into the failure message.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(QStringLiteral("potoran - draw a new seating plan for a class")), qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("QT_STYLE_OVERRIDE")));
    }

    // The installed program starts: with a fresh HOME it makes its data folder
    // and seeds it with the countdown pictures, as a first run from the menu does.
    void installedProgramStarts()
    {
        // Declared before the process, so it is destroyed after it: on an early return the program
        // is gone before its home folder is deleted.
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        // This variable takes precedence over HOME for settings. Left as the caller has it, the
        // program could reach the settings of whoever runs the test.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(destDir.filePath(QStringLiteral("usr/bin/potoran")), {});
        QVERIFY(p.waitForStarted());
        const QString seeded = home.filePath(QStringLiteral("Documents/POTORAN/TEN.BMP"));
        // Also stops waiting when the program ends early, so that a crash at start is reported at
        // once and not after a minute.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(seeded) || p.state() == QProcess::NotRunning, 60000);
        // Has to be read before kill, which would make every run look like one that had ended.
        const bool running = p.state() == QProcess::Running;
        p.kill();
        p.waitForFinished();
        QVERIFY2(running, qPrintable(QString::fromUtf8(p.readAllStandardError())));
        // The wait above is also satisfied by a program that ended, so the file needs its own
        // check.
        QVERIFY(QFile::exists(seeded));
    }

    void packageIsBuilt()
    {
        const Run r = RunTool(QStringLiteral(POTORAN_CPACK),
                              {QStringLiteral("--config"), QStringLiteral(POTORAN_BUILD_DIR "/CPackConfig.cmake"),
                               QStringLiteral("-B"), packageDir.path()});
        QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
        const QStringList debs = QDir(packageDir.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // Guards the call of first below, which needs a non-empty list, and rejects a build that
        // leaves several packages.
        QCOMPARE(debs.size(), 1);
        // Set only after the build has been checked. The file name is checked afterwards, so a
        // wrong name fails this test but still lets the later ones examine the package.
        deb = packageDir.filePath(debs.first());
        QVERIFY(QFileInfo(deb).fileName().startsWith(QLatin1String("potoran_5.9.0_")));
    }

    void packageControlFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("Package") << "Package"
                                 << "potoran";
        QTest::newRow("Version") << "Version"
                                 << "5.9.0";
        QTest::newRow("Section") << "Section"
                                 << "education";
        QTest::newRow("Suggests") << "Suggests"
                                  << "fcitx5-frontend-qt6, fcitx5-mozc | ibus-mozc";
    }
    void packageControlFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        if (deb.isEmpty())
            QSKIP("no package was built");
        // Asked for a single field, dpkg-deb prints the bare value without the field's name;
        // trimming takes off the line end.
        const Run r = RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, field});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out.trimmed(), value);
    }

    void packageDependsOnWhatTheProgramNeeds_data()
    {
        QTest::addColumn<QString>("package");
        // Linked: found by dpkg-shlibdeps.
        QTest::newRow("libqt6core6") << "libqt6core6";
        QTest::newRow("libqt6gui6") << "libqt6gui6";
        QTest::newRow("libqt6widgets6") << "libqt6widgets6";
        QTest::newRow("libqt6printsupport6") << "libqt6printsupport6";
        QTest::newRow("libstdc++6") << "libstdc++6";
        QTest::newRow("libc6") << "libc6";
        // Not linked, but the windows need them.
        QTest::newRow("qt6-translations-l10n") << "qt6-translations-l10n";
        QTest::newRow("fonts-ipafont-gothic") << "fonts-ipafont-gothic";
        QTest::newRow("fonts-ipafont-mincho") << "fonts-ipafont-mincho";
        QTest::newRow("fonts-liberation2") << "fonts-liberation2";
    }
    void packageDependsOnWhatTheProgramNeeds()
    {
        QFETCH(QString, package);
        if (deb.isEmpty())
            QSKIP("no package was built");
        const Run r = RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")});
        QCOMPARE(r.code, 0);
        QStringList names;
        // Keeps the first word of each entry, which drops a version bound: "libc6 (>= N)" becomes
        // "libc6". Of alternatives such as "a | b" only "a" is kept.
        for (const QString &dep : r.out.trimmed().split(QStringLiteral(", ")))
            names << dep.section(QLatin1Char(' '), 0, 0);
        QVERIFY2(names.contains(package), qPrintable(r.out));
    }

    void packageMaintainerHasAMailHost()
    {
        if (deb.isEmpty())
            QSKIP("no package was built");
        const Run r = RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Maintainer")});
        QCOMPARE(r.code, 0);
        // RunTool decodes the output as UTF-8, which is what lets the Japanese name be compared
        // here.
        QCOMPARE(r.out.trimmed(), QStringLiteral("ぽとらん君 <potoran@example.jp>"));
    }

    // lintian, Debian's package check, finds no error and no warning (its
    // notes, "I:" lines, may stay).
    void lintianFindsNoErrorOrWarning()
    {
        const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        if (lintian.isEmpty())
            QSKIP("lintian is not installed; tools/install-deps installs it");
        if (deb.isEmpty())
            QSKIP("no package was built");
        // Lifting the display limit makes lintian print each tag in full, so the list gathered
        // below is complete.
        const Run r = RunTool(lintian, {QStringLiteral("--fail-on"), QStringLiteral("error,warning"),
                                        QStringLiteral("--no-tag-display-limit"), deb});
        QStringList tags;
        for (const QString &line : r.out.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: ")))
                tags << line;
        QVERIFY2(tags.isEmpty(), qPrintable(tags.join(QLatin1Char('\n'))));
        // Catches a lintian run that failed without printing an error or warning line.
        QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    }

    // The program is linked with the hardening flags of dpkg-buildflags:
    // read-only relocations resolved at start (bindnow), and a stack
    // protector.
    void programIsHardened()
    {
        // A value set by the build, so that builds made without these flags skip the test instead
        // of failing it.
        if (!POTORAN_HARDENED)
            QSKIP("this build goes without the hardening flags (sanitizers, libFuzzer or POTORAN_HARDENING off)");
        const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
        if (readelf.isEmpty())
            QSKIP("readelf (binutils) is not installed");
        const QString bin = destDir.filePath(QStringLiteral("usr/bin/potoran"));
        const Run dynamic = RunTool(readelf, {QStringLiteral("--dynamic"), QStringLiteral("--wide"), bin});
        QCOMPARE(dynamic.code, 0);
        // Matches a line such as "(FLAGS_1) Flags: NOW PIE". The dot does not cross line ends, so
        // NOW must stand on the tag's own line. BIND_NOW alone does not match, since an underscore
        // counts as part of a word.
        QVERIFY2(dynamic.out.contains(QRegularExpression(QStringLiteral("\\(FLAGS(_1)?\\).*\\bNOW\\b"))),
                 qPrintable(dynamic.out));
        const Run headers = RunTool(readelf, {QStringLiteral("--program-headers"), QStringLiteral("--wide"), bin});
        QVERIFY(headers.out.contains(QStringLiteral("GNU_RELRO")));
        // Protected functions call __stack_chk_fail when their stack guard was overwritten. The C
        // library provides it, so it appears among the dynamic symbols, which stripping leaves in
        // place.
        const Run symbols = RunTool(readelf, {QStringLiteral("--dyn-syms"), QStringLiteral("--wide"), bin});
        QVERIFY(symbols.out.contains(QStringLiteral("__stack_chk_fail")));
    }

    void packageHoldsTheInstalledTree()
    {
        if (deb.isEmpty())
            QSKIP("no package was built");
        QTemporaryDir unpacked;
        const Run r = RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, unpacked.path()});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // With equal lists, each file read in the loop below exists in both trees.
        QCOMPARE(FilesBelow(unpacked.path()), ExpectedFiles());
        for (const QString &f : ExpectedFiles()) {
            if (f == QLatin1String("usr/bin/potoran"))
                continue; // the packaged program is stripped
            QByteArray a, b;
            QVERIFY(ReadBytes(unpacked.filePath(f), a) && ReadBytes(destDir.filePath(f), b));
            QVERIFY2(a == b, qPrintable(f));
        }
        QVERIFY(QFileInfo(unpacked.filePath(QStringLiteral("usr/bin/potoran"))).isExecutable());
    }
};

// Creates a QCoreApplication without a GUI, so the tests need no display; QImage and QImageReader
// work without one.
QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
