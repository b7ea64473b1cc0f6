#pragma once

#include <juce_core/juce_core.h>

// What `tamberlow-host editor-sizes` was asked to do.
struct EditorSizesOptions
{
    juce::File plugin;  // the bundle (or, on Windows, the module inside it) to load
    juce::File handOff; // none: no screen readings
};

// Reads the arguments that follow "editor-sizes". Returns false with a one-line reason in `error`.
bool parseEditorSizesOptions (const juce::StringArray& args, EditorSizesOptions& options, juce::String& error);

// The help text of the editor-sizes command.
juce::String editorSizesUsage();

// Opens the plug-in's editor in a host window twice in one process. Each time it reports the size the
// view opened at and the size each request of a fixed table (sizes inside, between and beyond the
// editor's limits) settles at, then closes the window. With a hand-off folder, after each first paint
// it writes the view's screen area to `view-N.area` ("x y width height") and waits for `view-N.colours`,
// which a reader of the screen leaves there, to report it too. The report is the same on every
// platform for the same plug-in, so that builds can be compared line by line. Returns false with a
// one-line reason in `error`.
bool reportEditorSizes (const EditorSizesOptions& options, juce::String& report, juce::String& error);
