#include "GuiTestDisplay.h"

#include "TempHomeMain.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace
{
    Display* display = nullptr;
}

_XDisplay* guiTestDisplay() { return display; }

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    display = XOpenDisplay (nullptr);
    if (display == nullptr)
    {
        std::fprintf (stderr, "These tests need an X display (run them under xvfb-run).\n");
        return 1;
    }

    // JUCE only looks these window-manager atoms up if they exist, and fails with BadAtom on a bare X server
    // that has never seen a window manager. Creating them first is enough; this connection stays open so
    // that the server keeps them (it resets once its last client goes).
    for (const char* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                              "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
        XInternAtom (display, name, False);
    XSync (display, False);

    const int result = runAllTestsWithTempHome();
    XCloseDisplay (display);
    return result;
}
