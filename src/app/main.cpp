/*
 * Creates the Qt application, starts Orvex with its arguments and runs the event loop.
 */
#include "app/OrvexApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    COrvexApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
