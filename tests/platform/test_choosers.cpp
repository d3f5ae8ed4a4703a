// The real file choosers (QtDialogs): each save chooser offers its file type,
// gives a name typed without an extension that type's extension, lists only
// the files of the chosen type, and opens wide enough for its columns.
#include "ScriptedDialogs.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/ui/FileChooserDialog.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kRosterFilter = QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|すべてのﾌｧｲﾙ(*.*)|*.*");
const QString kResultFilter = QStringLiteral("結果ﾌｧｲﾙ(*.RLT)|*.RLT|旧結果ﾌｧｲﾙ(*.DAT)|*.DAT|すべてのﾌｧｲﾙ(*.*)|*.*");
// "1年1組.MEM" and "過去" as a roster and a folder brought from Windows
// carry them: code page 932, no UTF-8.
const QByteArray kCpRoster = QByteArray("1\x94\x4e"
                                        "1\x91\x67.MEM");
const QByteArray kCpFolder = QByteArray("\x89\xdf\x8b\x8e");

// What the chooser showed while it was open.
struct Seen {
    QString type;            // the file-type box's text
    QStringList types;       // every entry of the box
    QStringList listed;      // the files in the list
    bool columnsFit = false; // every column as wide as its texts, all in view
};

FileChooserDialog *OpenChooser()
{
    auto *dlg = qobject_cast<FileChooserDialog *>(QApplication::activeModalWidget());
    if (!dlg)
        QTest::qFail("no file chooser open", __FILE__, __LINE__);
    return dlg;
}

// Shows the chooser through QtDialogs; `act` gets the open chooser (to type
// a name, pick a type) and then Enter is pressed in the name box, as a
// teacher ends the chooser.
FileChoice RunChooser(FileChooser &chooser, bool save, Seen &seen, const std::function<void(FileChooserDialog &)> &act)
{
    QTimer::singleShot(0, [&] {
        FileChooserDialog *dlg = OpenChooser();
        if (!dlg)
            return;
        auto *tree = dlg->findChild<QTreeView *>(QStringLiteral("treeView"));
        auto *types = dlg->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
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
        QTest::keyClick(dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    QtDialogs dialogs;
    return save ? dialogs.saveFile(nullptr, chooser) : dialogs.openFile(nullptr, chooser);
}

void TypeName(FileChooserDialog &dlg, const QString &name)
{
    auto *edit = dlg.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    edit->clear();
    edit->insert(name); // as typed (through an input method for the kana)
}

// Picks the type at index in the type box with the keyboard.
void PickType(FileChooserDialog &dlg, int index)
{
    auto *types = dlg.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(types, Qt::Key_Down);
}

void Make(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "x", 1), ssize_t(1));
    ::close(fd);
}

} // namespace

class TestChoosers : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QTemporaryDir windows; // a folder brought from Windows
    QTranslator translator;

    // The chooser on the Windows folder, shown, with messages scripted.
    struct Shown {
        ScriptedDialogs dialogs;
        std::unique_ptr<FileChooserDialog> dlg;
        QLineEdit *name() const { return dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")); }
        QTreeView *list() const { return dlg->findChild<QTreeView *>(QStringLiteral("treeView")); }
        // Types text in the name box and presses Enter.
        void enter(const QString &text)
        {
            name()->clear();
            name()->insert(text);
            QTest::keyClick(name(), Qt::Key_Return);
        }
    };
    std::unique_ptr<Shown> show(ChooserMode mode, const QString &filter = kRosterFilter)
    {
        auto s = std::make_unique<Shown>();
        s->dlg = std::make_unique<FileChooserDialog>(nullptr, s->dialogs, mode, QStringLiteral("名簿を開く"), filter,
                                                     windows.path(), QString());
        s->dlg->show();
        if (!QTest::qWaitForWindowActive(s->dlg.get()))
            qWarning("the chooser did not become active");
        return s;
    }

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
        const QByteArray w = QFile::encodeName(windows.path()) + '/';
        Make(w + kCpRoster);
        Make(w + "\xff\xfe.MEM"); // neither UTF-8 nor code page 932
        Make(w + "1NEN.RLT");
        QCOMPARE(::mkdir((w + kCpFolder).constData(), 0755), 0);
        Make(w + kCpFolder + '/' + kCpRoster);
        QVERIFY(QDir(windows.path()).mkdir(QStringLiteral("年度")));
    }
    // Qt's own removal does not see names that are not UTF-8.
    void cleanupTestCase()
    {
        QCOMPARE(QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), windows.path()}), 0);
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
                                             [](FileChooserDialog &dlg) { TypeName(dlg, QStringLiteral("3年2組")); });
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
                                             [](FileChooserDialog &dlg) { TypeName(dlg, QStringLiteral("席替え")); });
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
                                       [](FileChooserDialog &dlg) { TypeName(dlg, QStringLiteral("控え.TXT")); });
        QCOMPARE(choice.fileTitle, QStringLiteral("控え.TXT"));
        Seen all;
        choice = RunChooser(chooser, true, all, [](FileChooserDialog &dlg) {
            PickType(dlg, 2);
            TypeName(dlg, QStringLiteral("控え"));
        });
        QCOMPARE(choice.fileTitle, QStringLiteral("控え"));
        Seen old;
        choice = RunChooser(chooser, true, old, [](FileChooserDialog &dlg) {
            PickType(dlg, 1);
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
                                             [](FileChooserDialog &dlg) { TypeName(dlg, QStringLiteral("ONE.BMP")); });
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
            RunChooser(chooser, true, seen, [](FileChooserDialog &dlg) { TypeName(dlg, QStringLiteral("x")); });
            QVERIFY2(seen.columnsFit, qPrintable(filter));
        }
    }
    // Names brought from Windows are listed decoded, folders first, and a
    // roster among them is chosen by the keyboard like any other.
    void windowsNamesListedAndChosen()
    {
        auto s = show(ChooserMode::Open);
        QCOMPARE(s->dlg->listed(), (QStringList{QStringLiteral("年度"), QStringLiteral("過去"),
                                                QStringLiteral("1年1組.MEM"), QStringLiteral("\uFFFD\uFFFD.MEM")}));
        s->list()->setFocus();
        QTest::keyClick(s->list(), Qt::Key_End);
        QTest::keyClick(s->list(), Qt::Key_Up);
        QCOMPARE(s->name()->text(), QStringLiteral("1年1組.MEM"));
        QTest::keyClick(s->list(), Qt::Key_Return);
        QCOMPARE(s->dlg->result(), int(QDialog::Accepted));
        QCOMPARE(s->dlg->chosenPath(), windows.filePath(QStringLiteral("1年1組.MEM")));
        QVERIFY(s->dialogs.messages.isEmpty());
    }

    // Into a Windows folder by its name, and back with Backspace, landing on it.
    void foldersByName()
    {
        auto s = show(ChooserMode::Open);
        s->enter(QStringLiteral("過去"));
        QCOMPARE(s->dlg->folder(), windows.filePath(QStringLiteral("過去")));
        QCOMPARE(s->dlg->listed(), QStringList{QStringLiteral("1年1組.MEM")});
        QCOMPARE(s->name()->text(), QString());
        s->list()->setFocus();
        QTest::keyClick(s->list(), Qt::Key_Backspace);
        QCOMPARE(s->dlg->folder(), windows.path());
        QCOMPARE(s->list()->currentIndex().data().toString(), QStringLiteral("過去"));
        QTest::keyClick(s->list(), Qt::Key_Return);
        QCOMPARE(s->dlg->folder(), windows.filePath(QStringLiteral("過去")));
        // A pattern typed in the name box lists only what matches it.
        s->dlg->showFolder(windows.path());
        s->enter(QStringLiteral("*.rlt"));
        QCOMPARE(s->dlg->listed(),
                 (QStringList{QStringLiteral("年度"), QStringLiteral("過去"), QStringLiteral("1NEN.RLT")}));
        QCOMPARE(s->dlg->result(), int(QDialog::Rejected));
    }

    // What the chooser refuses, word for word, and that it stays open.
    void refusals_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("name that does not decode")
            << int(ChooserMode::Open) << QStringLiteral("\uFFFD\uFFFD.MEM")
            << QStringLiteral("「\uFFFD\uFFFD.MEM」は名前に読めない文字があるため開けません。　"
                              "ﾌｧｲﾙの名前を変えてから選んで下さい。　");
        QTest::newRow("missing file") << int(ChooserMode::Open) << QStringLiteral("NONE.MEM")
                                      << QStringLiteral("「NONE.MEM」が見つかりません。　ﾌｧｲﾙ名を確かめて下さい。　");
        QTest::newRow("missing folder")
            << int(ChooserMode::Save) << QStringLiteral("なし/1.MEM")
            << QStringLiteral("「%1」というﾌｫﾙﾀﾞはありません。　").arg(windows.filePath(QStringLiteral("なし")));
        QTest::newRow("missing folder to choose")
            << int(ChooserMode::Folder) << QStringLiteral("なし")
            << QStringLiteral("「%1」というﾌｫﾙﾀﾞはありません。　").arg(windows.filePath(QStringLiteral("なし")));
    }
    void refusals()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        auto s = show(ChooserMode(mode));
        s->dialogs.answerOk();
        s->enter(typed);
        QCOMPARE(s->dialogs.messages.size(), 1);
        QCOMPARE(s->dialogs.messages[0].text, message);
        QCOMPARE(s->dialogs.messages[0].title, QStringLiteral("名簿を開く"));
        QCOMPARE(s->dialogs.messages[0].icon, MsgIcon::Warning);
        QCOMPARE(s->dlg->result(), int(QDialog::Rejected));
        QVERIFY(s->dlg->isVisible());
    }

    // Saving over a file asks first, by the name the file is shown with; a
    // Windows roster is saved over by its decoded name.
    void saveOverAsks()
    {
        auto s = show(ChooserMode::Save);
        s->dialogs.answerCancel();
        s->enter(QStringLiteral("1年1組"));
        QCOMPARE(s->dialogs.messages.size(), 1);
        QCOMPARE(s->dialogs.messages[0].text, QStringLiteral("「1年1組.MEM」は既に存在します。　上書きしますか？　"));
        QCOMPARE(s->dialogs.messages[0].title, QStringLiteral("上書き確認"));
        QCOMPARE(s->dialogs.messages[0].buttons, MsgButtons::OkCancel);
        QVERIFY(s->dlg->isVisible());
        s->dialogs.answerOk();
        QTest::keyClick(s->name(), Qt::Key_Return);
        QCOMPARE(s->dlg->result(), int(QDialog::Accepted));
        QCOMPARE(s->dlg->chosenPath(), windows.filePath(QStringLiteral("1年1組.MEM")));
        // A new name is taken without a question.
        auto n = show(ChooserMode::Save);
        n->enter(QStringLiteral("2年1組"));
        QCOMPARE(n->dlg->chosenPath(), windows.filePath(QStringLiteral("2年1組.MEM")));
        QVERIFY(n->dialogs.messages.isEmpty());
    }

    // The folder chooser: the folder typed or picked, else the one shown.
    void chooseFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("typed") << QStringLiteral("年度") << windows.filePath(QStringLiteral("年度"));
        QTest::newRow("windows folder") << QStringLiteral("過去") << windows.filePath(QStringLiteral("過去"));
        QTest::newRow("none: the one shown") << QString() << windows.path();
    }
    void chooseFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        auto s = show(ChooserMode::Folder, QString());
        QCOMPARE(s->dlg->listed(), (QStringList{QStringLiteral("年度"), QStringLiteral("過去")}));
        s->enter(typed);
        QCOMPARE(s->dlg->result(), int(QDialog::Accepted));
        QCOMPARE(s->dlg->chosenPath(), chosen);
    }

    // The place box takes a folder typed into it.
    void placeTyped()
    {
        auto s = show(ChooserMode::Open);
        auto *place = s->dlg->findChild<QLineEdit *>(QStringLiteral("lookInEdit"));
        place->setText(windows.filePath(QStringLiteral("過去")));
        QTest::keyClick(place, Qt::Key_Return);
        QCOMPARE(s->dlg->listed(), QStringList{QStringLiteral("1年1組.MEM")});
        s->dialogs.answerOk();
        place->setText(QStringLiteral("/nope"));
        QTest::keyClick(place, Qt::Key_Return);
        QCOMPARE(s->dialogs.messages.size(), 1);
        QCOMPARE(s->dialogs.messages[0].text, QStringLiteral("「/nope」というﾌｫﾙﾀﾞはありません。　"));
        QCOMPARE(place->text(), windows.filePath(QStringLiteral("過去")));
    }

    // Rows as the list shows them.
    void rows()
    {
        FolderEntry file{"1NEN.MEM", QStringLiteral("1NEN.MEM"), false, true, 1025, {}};
        file.modified = QDateTime(QDate(2026, 4, 7), QTime(8, 5));
        const ChooserRow r = RowOf(file);
        QCOMPARE(r.name, QStringLiteral("1NEN.MEM"));
        QCOMPARE(r.size, QStringLiteral("2 KB"));
        QCOMPARE(r.type, QStringLiteral("MEM ﾌｧｲﾙ"));
        QCOMPARE(r.modified, QStringLiteral("2026/04/07 08:05"));
        const ChooserRow f = RowOf(FolderEntry{"a", QStringLiteral("a"), true, true, 0, {}});
        QCOMPARE(f.size, QString());
        QCOMPARE(f.type, QStringLiteral("ﾌｧｲﾙ ﾌｫﾙﾀﾞ"));
    }
};

QTEST_MAIN(TestChoosers)
#include "test_choosers.moc"
