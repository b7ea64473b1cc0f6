#pragma once

#include <juce_graphics/juce_graphics.h>

// One colour theme of the editor.
struct DuckPalette
{
    bool isDark;
    juce::Colour backgroundColour;
    juce::Colour panelColour;
    juce::Colour outlineColour;
    juce::Colour controlColour;
    juce::Colour gridColour;
    juce::Colour accentColour;
    juce::Colour textColour;
    juce::Colour barColour;
    juce::Colour playheadColour;
};

extern const DuckPalette darkPalette;
extern const DuckPalette lightPalette;

// The theme in use, shared by every editor of the process. Message thread only.
extern const DuckPalette* currentPalette;
