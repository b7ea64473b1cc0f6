#pragma once

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

// Runs every test with HOME at a fresh temporary folder: editors read the per-user theme file under
// HOME, and no test may touch the real user's files.
inline int runAllTestsWithTempHome()
{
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
