#include <QCoreApplication>

#include <gtest/gtest.h>

// The sound waits on Qt's event loop, as it does in the program.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
