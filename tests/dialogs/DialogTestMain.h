#pragma once

#include <QObject>

// Runs one QtTest class with the settings and the home folder in a private temporary folder, so
// that no test reads or writes the real configuration.
int RunDialogTest(QObject& test, int argc, char** argv);

#define ORVEX_DIALOG_TEST_MAIN(TestClass) \
    int main(int argc, char** argv)       \
    {                                     \
        TestClass test;                   \
        return RunDialogTest(test, argc, argv); \
    }
