// A second yardstick for start-up time and memory: the empty main window of
// empty_window.cpp with nothing added but what any window written in Japanese
// needs before it can be shown: a menu bar with the seat-change program's
// five menu captions and its first status-bar hint, in its interface font
// (IPA P Gothic 9 pt, asked for by that name, the cheapest way for Qt to find
// it), and the menu bar kept in the window as the program keeps it. Qt reads
// the font configuration, lists the installed fonts, opens the font and
// shapes the texts, which the empty window never does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Qt 6 program with Japanese text"));
    w.setFixedSize(800, 600);
    for (const char *caption : {"ﾌｧｲﾙ(&F)", "ﾃﾞｰﾀ管理(&M)", "過去ﾛｸﾞ(&L)", "ｵﾌﾟｼｮﾝ(&O)", "ﾍﾙﾌﾟ(&H)"})
        w.menuBar()->addMenu(QString::fromUtf8(caption));
    w.statusBar()->showMessage(
        QString::fromUtf8("ﾌｧｲﾙ(F) から「名簿の新規作成(N)」又は「名簿を開く(O)...」を選択して下さい"));
    w.show();
    return app.exec();
}
