#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

// What `tamberlow-host render` or `describe` was asked to do.
struct RenderOptions
{
    juce::File input; // none: render the generated test signal
    juce::File output;
    juce::File plugin; // the bundle to load
    double bpm = 120.0;
    double seconds = 8.0; // length of the generated test signal

    juce::File loadState; // describe: a saved state to restore first
    juce::File saveState; // describe: where to save the state at the end

    // Plug-in parameters to set before rendering: the name the host lists it under, and the text
    // for the plug-in to turn into a value.
    std::vector<std::pair<juce::String, juce::String>> parameterTexts;
};

// Reads the arguments that follow "render". Returns false with a one-line reason in `error`.
bool parseRenderOptions (const juce::StringArray& args, RenderOptions& options, juce::String& error);

// Reads the arguments that follow "describe". Returns false with a one-line reason in `error`.
bool parseDescribeOptions (const juce::StringArray& args, RenderOptions& options, juce::String& error);

// The help text of the render command.
juce::String renderUsage();

// The help text of the describe command.
juce::String describeUsage();
