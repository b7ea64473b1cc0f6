#include "editor/DuckPalette.h"

const DuckPalette darkPalette {
    true,
    juce::Colour (0xff323e44),
    juce::Colour (0xff202036),
    juce::Colour (0xff404060),
    juce::Colour (0xff3a3a5c),
    juce::Colour (0xff555577),
    juce::Colour (0xff00d4ff),
    juce::Colour (0xffc8c8d8),
    juce::Colour (0xff3d6a8a),
    juce::Colour (0xff5ec77d),
};

// Background, panels and control faces are the same white; only the outlines set the panels off.
const DuckPalette lightPalette {
    false,
    juce::Colour (0xffffffff),
    juce::Colour (0xffffffff),
    juce::Colour (0xffa8b8d4),
    juce::Colour (0xffffffff),
    juce::Colour (0xff7090b8),
    juce::Colour (0xff2070d0),
    juce::Colour (0xff1f3a5c),
    juce::Colour (0xff8fb8e8),
    juce::Colour (0xff4ab86b),
};

const DuckPalette* currentPalette = &darkPalette;
