#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class TamberlowAudioProcessor;
class TamberlowAudioProcessorEditor;

// The right-hand column of the window. For now it holds the theme button, whose text the editor sets.
class ControlsPanel : public juce::Component
{
public:
    ControlsPanel (TamberlowAudioProcessor& processor, TamberlowAudioProcessorEditor& editor);
    ~ControlsPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    TamberlowAudioProcessor& audioProcessor;
    TamberlowAudioProcessorEditor& ownerEditor;

    juce::TextButton themeButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlsPanel)
};
