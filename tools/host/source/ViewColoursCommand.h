#pragma once

#include <juce_graphics/juce_graphics.h>

// Reads the arguments that follow "view-colours": the screen area of an editor's view. Returns false
// with a one-line reason in `error`.
bool parseViewColoursOptions (const juce::StringArray& args, juce::Rectangle<int>& area, juce::String& error);

// The help text of the view-colours command.
juce::String viewColoursUsage();

// Reads the view off the X screen, whichever process shows it (once it has stopped changing), and
// reports its fills (EditorDesign::describeFills). Returns false with a one-line reason in `error`.
bool reportViewColours (juce::Rectangle<int> area, juce::String& report, juce::String& error);
