// What `cmake --install` and the Debian package put onto a machine: the
// program, its desktop entry and its icons, and the dependencies the package
// declares so that `apt install ./potoran_*.deb` brings in what it needs.

#include "FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int code = -1;
    QString out;
    QString err;
};

Run RunTool(const QString &program, const QStringList &args,
            const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("%1 did not finish").arg(program);
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Every file below root, as sorted relative paths.
QStringList FilesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

const QStringList &ExpectedFiles()
{
    static const QStringList files = [] {
        QStringList f{QStringLiteral("usr/bin/potoran"), QStringLiteral("usr/share/applications/potoran.desktop")};
        for (int px : {16, 22, 24, 32, 48, 64, 128, 256})
            f << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/potoran.png").arg(px);
        f.sort();
        return f;
    }();
    return files;
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT
    QTemporaryDir destDir;
    QTemporaryDir packageDir;
    QString installed; // destDir + /usr installed from the build folder
    QString deb;

    QString desktopFile() const { return destDir.filePath(QStringLiteral("usr/share/applications/potoran.desktop")); }

private slots:
    void initTestCase()
    {
        QVERIFY(destDir.isValid());
        QVERIFY(packageDir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
        QCOMPARE(QFileInfo(desktopFile()).permissions() & QFile::ExeOther, QFile::Permissions());
    }

    void desktopEntryIsValid()
    {
        const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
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
        QCOMPARE(lines.value(0), QStringLiteral("[Desktop Entry]"));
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

    // The installed program starts: with a fresh HOME it makes its data folder
    // and seeds it with the countdown pictures, as a first run from the menu does.
    void installedProgramStarts()
    {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(destDir.filePath(QStringLiteral("usr/bin/potoran")), {});
        QVERIFY(p.waitForStarted());
        const QString seeded = home.filePath(QStringLiteral("Documents/POTORAN/TEN.BMP"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(seeded) || p.state() == QProcess::NotRunning, 60000);
        const bool running = p.state() == QProcess::Running;
        p.kill();
        p.waitForFinished();
        QVERIFY2(running, qPrintable(QString::fromUtf8(p.readAllStandardError())));
        QVERIFY(QFile::exists(seeded));
    }

    void packageIsBuilt()
    {
        const Run r = RunTool(QStringLiteral(POTORAN_CPACK),
                              {QStringLiteral("--config"), QStringLiteral(POTORAN_BUILD_DIR "/CPackConfig.cmake"),
                               QStringLiteral("-B"), packageDir.path()});
        QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
        const QStringList debs = QDir(packageDir.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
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
        for (const QString &dep : r.out.trimmed().split(QStringLiteral(", ")))
            names << dep.section(QLatin1Char(' '), 0, 0);
        QVERIFY2(names.contains(package), qPrintable(r.out));
    }

    void packageHoldsTheInstalledTree()
    {
        if (deb.isEmpty())
            QSKIP("no package was built");
        QTemporaryDir unpacked;
        const Run r = RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, unpacked.path()});
        QVERIFY2(r.code == 0, qPrintable(r.err));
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

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
