#include "draw/look.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyDesktopLook(app);
    Program program;
    program.start();
    return app.exec();
}
