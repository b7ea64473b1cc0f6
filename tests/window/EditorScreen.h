#pragma once

#include "EditorDesign.h"
#include "EditorWindow.h"
#include "ViewPixels.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// What the window tests read off the screen: the hosted view's pixels, and where points of the
// editor's 662 x 458 design land in a view of a given size (scaled uniformly, top-aligned, centred).
namespace EditorScreen
{
    // The dark theme's colours that the tests look for.
    const juce::Colour darkBackground { 0xff323e44 };
    const juce::Colour darkPanel { 0xff202036 };
    const juce::Colour darkAccent { 0xff00d4ff };

    using EditorDesign::toPixel;
    using EditorDesign::toPixels;

    // Lets the host and the plug-in run their messages (paints included) for a while, then captures the
    // view from the screen.
    juce::Image capture (EditorWindow& window, int settleMilliseconds = 400);

    // Captures the view again and again, letting the messages run in between, until a capture meets
    // the condition or the time is up; returns the last capture. Paints come late on a busy machine.
    juce::Image captureWhen (EditorWindow& window, const std::function<bool (const juce::Image&)>& condition,
                             int timeoutMilliseconds = 8000);

    using ViewPixels::countDifferences;
    using ViewPixels::countOtherThan;
    using ViewPixels::isClose;
}
