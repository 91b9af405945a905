#include "Engine/Qt/Host.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// Qt, fontconfig and the graphics driver keep caches that they never free. The game's own leaks are still reported.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:libGLX\nleak:_dri.so\nleak:libLLVM\nleak:libglib\nleak:libgst\nleak:libdbus\nleak:"
           "libpulse\n";
}

extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

// Libraries stay loaded, so that a leak can still be traced to the one it came from.
extern "C" int dlclose(void*) {
    return 0;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    // Only a display made for the tests is used, so that no window pops up on a developer's desktop.
    const bool underXvfb = qEnvironmentVariable("XAUTHORITY").contains("xvfb-run");
    qputenv("QT_QPA_PLATFORM", underXvfb ? "xcb" : "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    Engine::Host::PrepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
