// Runs the window tests inside one QApplication, as the program does.
#include "ClassicFont.h"
#include "KeyRepeats.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", TEST_PLATFORM);
    QApplication app(argc, argv);
    zorvix::registerClassicFonts();
    zorvix::watchKeyRepeats(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
