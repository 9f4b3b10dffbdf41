/*
 * Points HOME and XDG_CONFIG_HOME into a temporary folder that outlives qExec, then runs the test
 * class under a QApplication.
 */
#include "DialogTestMain.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTemporaryDir>
#include <QtTest>

int RunDialogTest(QObject& test, int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral(".config")).toLocal8Bit());
    // Offscreen is used only when no platform was chosen, so a run can still ask for visible
    // windows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    return QTest::qExec(&test, argc, argv);
}
