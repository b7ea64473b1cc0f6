#include "XDisplay.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // Before JUCE (the host's or the plug-in's) opens the display.
    XDisplay::prepareServer();

    // The knobs post messages for a resting pointer: keep it off every window.
    XDisplay::movePointerTo ({ 100000, 100000 });

    // The editor reads the per-user theme file under HOME: keep every test away from the real user's
    // files (and in the default dark theme).
    const auto home = juce::File::createTempFile ("home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    int result = 0;
    {
        const juce::ScopedJuceInitialiser_GUI juce;
        result = RUN_ALL_TESTS();
    }

    home.deleteRecursively();
    return result;
}
