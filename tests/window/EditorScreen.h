#pragma once

#include "EditorWindow.h"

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

    // The pixel that shows a design point.
    juce::Point<int> toPixel (juce::Point<float> designPoint, juce::Rectangle<int> view);

    // The pixels that lie wholly inside a design area.
    juce::Rectangle<int> toPixels (juce::Rectangle<float> designArea, juce::Rectangle<int> view);

    // Lets the host and the plug-in run their messages (paints included) for a while, then captures the
    // view from the screen.
    juce::Image capture (EditorWindow& window, int settleMilliseconds = 400);

    // Captures the view again and again, letting the messages run in between, until a capture meets
    // the condition or the time is up; returns the last capture. Paints come late on a busy machine.
    juce::Image captureWhen (EditorWindow& window, const std::function<bool (const juce::Image&)>& condition,
                             int timeoutMilliseconds = 8000);

    // Whether every channel of the two colours is within `tolerance` levels.
    bool isClose (juce::Colour a, juce::Colour b, int tolerance);

    // How many pixels of the area differ by more than `tolerance` levels in some channel.
    int countDifferences (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area, int tolerance);

    // How many pixels of the area are not (within `tolerance`) the colour.
    int countOtherThan (const juce::Image& image, juce::Colour colour, juce::Rectangle<int> area, int tolerance);
}
