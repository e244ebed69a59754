// The window tests run the real window offscreen.
#include <gtest/gtest.h>


#include "platform/Application.h"
#include "platform/SongFont.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::TApplication app(argc, argv);  // the program's own, with its exception display
    ui::installSongFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
