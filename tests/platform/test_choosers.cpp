// The real file choosers (QtDialogs): each save chooser offers its file type,
// gives a name typed without an extension that type's extension, lists only
// the files of the chosen type, and opens wide enough for its columns.
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <functional>

namespace {

const QString kRosterFilter = QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|すべてのﾌｧｲﾙ(*.*)|*.*");
const QString kResultFilter = QStringLiteral("結果ﾌｧｲﾙ(*.RLT)|*.RLT|旧結果ﾌｧｲﾙ(*.DAT)|*.DAT|すべてのﾌｧｲﾙ(*.*)|*.*");

// What the chooser showed while it was open.
struct Seen {
    QString type;            // the file-type box's text
    QStringList types;       // every entry of the box
    QStringList listed;      // the files in the list
    bool columnsFit = false; // every column as wide as its texts, all in view
};

// Shows the chooser through QtDialogs; once its list has been read, `act`
// gets the chooser (to type a name, pick a type) and it is accepted.
FileChoice RunChooser(FileChooser &chooser, bool save, Seen &seen, const std::function<void(QFileDialog &)> &act)
{
    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dlg) {
            QTest::qFail("no file chooser open", __FILE__, __LINE__);
            return;
        }
        auto *tree = dlg->findChild<QTreeView *>(QStringLiteral("treeView"));
        auto *types = dlg->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        // The folder is read in the background: wait for its files.
        if (!QTest::qWaitFor([&] { return tree->model()->rowCount(tree->rootIndex()) > 0; }, 5000))
            qWarning("the chooser listed no file");
        QTest::qWait(100);
        for (int r = 0; r < tree->model()->rowCount(tree->rootIndex()); ++r)
            seen.listed << tree->model()->index(r, 0, tree->rootIndex()).data().toString();
        seen.listed.sort();
        seen.type = types->currentText();
        for (int i = 0; i < types->count(); ++i)
            seen.types << types->itemText(i);
        // Every column as wide as its texts, and all of them in the list's room.
        QHeaderView *header = tree->header();
        const auto fits = [&] {
            for (int c = 0; c < header->count(); ++c)
                if (header->sectionSize(c) < static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(c))
                    return false;
            return header->length() <= tree->viewport()->width();
        };
        seen.columnsFit = QTest::qWaitFor(fits, 2000);
        act(*dlg);
        // Enter in the name box, as a teacher ends the chooser.
        QTest::keyClick(dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    QtDialogs dialogs;
    return save ? dialogs.saveFile(nullptr, chooser) : dialogs.openFile(nullptr, chooser);
}

void TypeName(QFileDialog &dlg, const QString &name)
{
    auto *edit = dlg.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    edit->clear();
    edit->insert(name); // as typed (through an input method for the kana)
}

} // namespace

class TestChoosers : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QTranslator translator;

private slots:
    void initTestCase()
    {
        // The program's interface font and the Japanese translation of the
        // chooser, as start-up installs them.
        InstallFontSubstitutions();
        InstallDefaultUiFont();
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        if (translator.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&translator);
        // A data folder as the program keeps it: rosters, results, the
        // countdown pictures and the drag cursors side by side.
        for (const char *name : {"1NEN.MEM", "2NEN.MEM", "1NEN.RLT", "OLD.DAT", "ONE.BMP", "DRAG.ICO"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
    }

    void defaultSuffix_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("roster") << kRosterFilter << 0 << "MEM";
        QTest::newRow("roster, all files") << kRosterFilter << 1 << "";
        QTest::newRow("result") << kResultFilter << 0 << "RLT";
        QTest::newRow("old result") << kResultFilter << 1 << "DAT";
        QTest::newRow("no such pair") << kRosterFilter << 2 << "";
        QTest::newRow("no filter") << QString() << 0 << "";
        QTest::newRow("two patterns") << QStringLiteral("画像|*.BMP;*.JPG") << 0 << "";
    }
    void defaultSuffix()
    {
        QFETCH(QString, filter);
        QFETCH(int, index);
        QFETCH(QString, suffix);
        QCOMPARE(DefaultSuffix(filter, index), suffix);
    }

    // The roster editor's "save as": roster files only, ".MEM" added to a
    // name typed without it.
    void rosterSaveAddsMem()
    {
        FileChooser chooser{QStringLiteral("名前を付けて名簿の保存"), kRosterFilter, dir.path(), QString()};
        Seen seen;
        const FileChoice choice = RunChooser(chooser, true, seen,
                                             [](QFileDialog &dlg) { TypeName(dlg, QStringLiteral("3年2組")); });
        QCOMPARE(seen.type, QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)"));
        QCOMPARE(seen.types, (QStringList{QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)"), QStringLiteral("すべてのﾌｧｲﾙ(*.*)")}));
        QCOMPARE(seen.listed, (QStringList{QStringLiteral("1NEN.MEM"), QStringLiteral("2NEN.MEM")}));
        QCOMPARE(choice.path, QDir(dir.path()).filePath(QStringLiteral("3年2組.MEM")));
        QCOMPARE(choice.fileTitle, QStringLiteral("3年2組.MEM"));
    }

    void resultSaveAddsRlt()
    {
        FileChooser chooser{QStringLiteral("ぽとらん結果の保存"), kResultFilter, dir.path(), QString()};
        Seen seen;
        const FileChoice choice = RunChooser(chooser, true, seen,
                                             [](QFileDialog &dlg) { TypeName(dlg, QStringLiteral("席替え")); });
        QCOMPARE(seen.type, QStringLiteral("結果ﾌｧｲﾙ(*.RLT)"));
        QCOMPARE(seen.listed, QStringList{QStringLiteral("1NEN.RLT")});
        QCOMPARE(choice.fileTitle, QStringLiteral("席替え.RLT"));
    }

    // A name typed with its own extension keeps it; all files add none.
    void typedExtensionAndAllFiles()
    {
        FileChooser chooser{QStringLiteral("ぽとらん結果の保存"), kResultFilter, dir.path(), QString()};
        Seen seen;
        FileChoice choice = RunChooser(chooser, true, seen,
                                       [](QFileDialog &dlg) { TypeName(dlg, QStringLiteral("控え.TXT")); });
        QCOMPARE(choice.fileTitle, QStringLiteral("控え.TXT"));
        Seen all;
        choice = RunChooser(chooser, true, all, [](QFileDialog &dlg) {
            dlg.selectNameFilter(dlg.nameFilters().constLast());
            emit dlg.filterSelected(dlg.nameFilters().constLast());
            TypeName(dlg, QStringLiteral("控え"));
        });
        QCOMPARE(choice.fileTitle, QStringLiteral("控え"));
        Seen old;
        choice = RunChooser(chooser, true, old, [](QFileDialog &dlg) {
            dlg.selectNameFilter(dlg.nameFilters().value(1));
            emit dlg.filterSelected(dlg.nameFilters().value(1));
            TypeName(dlg, QStringLiteral("旧"));
        });
        QCOMPARE(choice.fileTitle, QStringLiteral("旧.DAT"));
    }

    // A chooser given no filter still names what it lists.
    void noFilterShowsAllFiles()
    {
        FileChooser chooser{QStringLiteral("開く"), QString(), dir.path(), QString()};
        Seen seen;
        const FileChoice choice = RunChooser(chooser, false, seen,
                                             [](QFileDialog &dlg) { TypeName(dlg, QStringLiteral("ONE.BMP")); });
        QCOMPARE(seen.type, QStringLiteral("すべてのﾌｧｲﾙ(*.*)"));
        QCOMPARE(seen.listed.size(), 6);
        QCOMPARE(choice.fileTitle, QStringLiteral("ONE.BMP"));
    }

    // Every column of the list shows its texts whole, in the chooser's room.
    void columnsFit()
    {
        for (const QString &filter : {kRosterFilter, kResultFilter, QString()}) {
            FileChooser chooser{QStringLiteral("保存"), filter, dir.path(), QString()};
            Seen seen;
            RunChooser(chooser, true, seen, [](QFileDialog &dlg) { TypeName(dlg, QStringLiteral("x")); });
            QVERIFY2(seen.columnsFit, qPrintable(filter));
        }
    }
};

QTEST_MAIN(TestChoosers)
#include "test_choosers.moc"
