#pragma once

#include "editor/ControlsPanel.h"
#include "editor/DuckLookAndFeel.h"
#include "editor/DuckView.h"
#include "editor/MessageStrip.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_data_structures/juce_data_structures.h>

class TamberlowAudioProcessor;

// The plug-in window. It lays its panels out in a fixed 662 x 458 design and scales that design
// uniformly into whatever size the host gives, top-aligned and centred horizontally.
class TamberlowAudioProcessorEditor : public juce::AudioProcessorEditor, public juce::Timer
{
public:
    explicit TamberlowAudioProcessorEditor (TamberlowAudioProcessor& processorToEdit);
    ~TamberlowAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Expires the strip's message; the window's timer serves nothing else.
    void timerCallback() override;

    // Loads the current palette into the look and feel and redraws the window.
    void applyTheme();

    // Shows a message in the strip for 60 ticks, unless the window is still being built or the
    // processor is applying a saved state.
    void showMessage (const juce::String& text);
    void showMessageWithHelp (const juce::String& message, juce::StringRef helpKey);
    void refreshStrip();

    // The design area that resized() scales into the window.
    static constexpr int designWidth = 662;
    static constexpr int designHeight = 458;

    // Construction order matters: the message members come before the panels, whose parameter
    // attachments post messages while they are built, and the look and feel outlives every component.
    TamberlowAudioProcessor& audioProcessor;
    DuckLookAndFeel duckLookAndFeel;
    juce::ApplicationProperties appProperties;
    MessageStrip messageStrip;
    juce::String currentMessage;
    int messageTicks = 0;
    bool isReady = false;
    DuckView duckView;
    ControlsPanel controlsPanel;
    juce::Component scaledContent;

private:
    void becomeReady();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TamberlowAudioProcessorEditor)
};
