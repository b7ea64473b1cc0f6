#pragma once

#include <juce_graphics/juce_graphics.h>

// Where points of the Tamberlow editor's 662 x 458 design land in a view of a given size (the editor
// scales its design uniformly to fit, centred horizontally and aligned to the top), and what a view
// shows there.
namespace EditorDesign
{
    // The pixel that shows a design point.
    juce::Point<int> toPixel (juce::Point<float> designPoint, juce::Rectangle<int> view);

    // The pixels that lie wholly inside a design area.
    juce::Rectangle<int> toPixels (juce::Rectangle<float> designArea, juce::Rectangle<int> view);

    // The editor's fills as a view shows them, one line each: the window background, the three panels
    // and a knob body, sampled at points that only those fills cover, and whether the message strip
    // shows any text. Text itself is left out: font renderers draw glyphs differently.
    juce::String describeFills (const juce::Image& view);
}
