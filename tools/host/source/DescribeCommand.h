#pragma once

#include "RenderOptions.h"

// Loads the plug-in as a DAW does and reports, one fact a line, what the host sees: the identity its
// factory gives and each parameter's value (with the float's exact bits) and text. Restores a saved
// state first and saves the state at the end when asked. The report is the same on every platform
// for the same plug-in and state, so that builds can be compared line by line. Returns false with a
// one-line reason in `error`.
bool describePlugin (const RenderOptions& options, juce::String& report, juce::String& error);
