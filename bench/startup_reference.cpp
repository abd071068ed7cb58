// The yardstick for the start-up time: an empty Qt window with a menu bar,
// shown as the program shows its start screen.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Файл"));
    window.resize(389, 263);
    window.show();
    return app.exec();
}
