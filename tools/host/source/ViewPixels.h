#pragma once

#include <juce_graphics/juce_graphics.h>

// Comparisons of captured pixels, with a tolerance for the last bits of blending and colour depth.
namespace ViewPixels
{
    // Whether every channel of the two colours is within `tolerance` levels.
    bool isClose (juce::Colour a, juce::Colour b, int tolerance);

    // How many pixels of the area differ by more than `tolerance` levels in some channel.
    int countDifferences (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area, int tolerance);

    // How many pixels of the area are not (within `tolerance`) the colour.
    int countOtherThan (const juce::Image& image, juce::Colour colour, juce::Rectangle<int> area, int tolerance);
}
