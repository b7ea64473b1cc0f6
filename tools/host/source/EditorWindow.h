#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A host window holding a plug-in's editor as a DAW shows it: JUCE's host-side VST3 editor embeds the
// plug-in's own view (IPlugView) in a top-level window, which the host may resize. The plug-in has the
// last word on the size: the view is held to what the plug-in accepts and the window follows it.
class EditorWindow final : public juce::DocumentWindow
{
public:
    // Opens the plug-in's view at the top left of the screen. The plug-in must outlive the window.
    explicit EditorWindow (juce::AudioPluginInstance& plugin);
    ~EditorWindow() override;

    // Whether the plug-in gave a view.
    bool hasView() const noexcept { return getContentComponent() != nullptr; }

    // Asks for a new view size, as a user dragging the window's corner would, and returns the size the
    // plug-in settled on.
    juce::Rectangle<int> requestViewSize (int width, int height);

    // Where the view is on the screen.
    juce::Rectangle<int> getViewScreenBounds() const;

    // The host decides when the window closes.
    void closeButtonPressed() override {}

    // Runs the host's message loop (the plug-in's messages and timers included) for a while.
    static void runMessagesFor (int milliseconds);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorWindow)
};

// A plug-in and, while it is open, its editor window, as a track of a DAW holds them: the window is
// always closed before the plug-in is destroyed.
class PluginWithEditor
{
public:
    explicit PluginWithEditor (std::unique_ptr<juce::AudioPluginInstance> pluginToHold);
    ~PluginWithEditor();

    juce::AudioPluginInstance& getPlugin() noexcept { return *plugin; }

    // Opens the editor window if it is not open; null if the plug-in gives no view.
    EditorWindow* openEditor();
    void closeEditor();
    EditorWindow* getEditorWindow() noexcept { return window.get(); }

private:
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    std::unique_ptr<EditorWindow> window;

    JUCE_DECLARE_NON_COPYABLE (PluginWithEditor)
};
