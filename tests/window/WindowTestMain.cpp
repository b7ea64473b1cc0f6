#include "XDisplay.h"

#include "../TempHomeMain.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // Before JUCE (the host's or the plug-in's) opens the display.
    XDisplay::prepareServer();

    // The knobs post messages for a resting pointer: keep it off every window.
    XDisplay::movePointerTo ({ 100000, 100000 });

    return runAllTestsWithTempHome();
}
