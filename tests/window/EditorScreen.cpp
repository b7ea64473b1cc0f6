/*
 * Reads the hosted view off the screen: each capture first runs messages for a while so paints
 * land, and captureWhen repeats 50 ms captures until a condition holds or its deadline passes.
 */
#include "EditorScreen.h"

#include "XDisplay.h"

namespace EditorScreen
{
    juce::Image capture (EditorWindow& window, int settleMilliseconds)
    {
        EditorWindow::runMessagesFor (settleMilliseconds);
        return XDisplay::capture (window.getViewScreenBounds());
    }

    juce::Image captureWhen (EditorWindow& window, const std::function<bool (const juce::Image&)>& condition,
                             int timeoutMilliseconds)
    {
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

        for (;;)
        {
            auto screen = capture (window, 50);

            // The returned capture may fail the condition on timeout, so callers must test it
            // again.
            if (condition (screen) || juce::Time::getMillisecondCounter() > deadline)
                return screen;
        }
    }
}
