// The yardstick for start-up time and memory: the smallest Qt 6 Widgets
// program that shows a main window of the seat-change program's size
// (12000 x 9000 twips = 800 x 600 pixels).
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("empty Qt 6 program"));
    w.setFixedSize(800, 600);
    w.show();
    return app.exec();
}
