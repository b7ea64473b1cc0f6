#pragma once

#include <juce_core/juce_core.h>

// What `tamberlow-host screenshot` was asked to do.
struct ScreenshotOptions
{
    juce::File outputFolder;
    juce::File plugin; // the bundle to load
    double bpm = 128.0;
};

// Reads the arguments that follow "screenshot". Returns false with a one-line reason in `error`.
bool parseScreenshotOptions (const juce::StringArray& args, ScreenshotOptions& options, juce::String& error);

// The help text of the screenshot command.
juce::String screenshotUsage();

// Opens the plug-in's editor in a host window while audio plays through it, and writes PNGs of the
// view in the dark and the light theme, at its first size and at its largest. The theme is chosen
// through a settings file in a temporary home folder, so the user's own setting is never touched.
// Needs an X display. Returns false with a one-line reason in `error`; on success `written` lists
// the files.
bool writeEditorScreenshots (const ScreenshotOptions& options, juce::StringArray& written, juce::String& error);
