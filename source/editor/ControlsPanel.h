#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

class TamberlowAudioProcessor;
class TamberlowAudioProcessorEditor;

// The right-hand column: duck toggle, rate box, four knobs, theme and manual buttons. The controls are
// bound to the parameters; their callbacks post messages through the owning editor.
class ControlsPanel : public juce::Component
{
public:
    using ValueToText = std::function<juce::String (double)>;

    ControlsPanel (TamberlowAudioProcessor& processor, TamberlowAudioProcessorEditor& editor);
    ~ControlsPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    TamberlowAudioProcessor& audioProcessor;
    TamberlowAudioProcessorEditor& ownerEditor;

    juce::TextButton duckButton;
    juce::Label rateLabel;
    juce::ComboBox rateBox;
    juce::Slider depthKnob, attackKnob, releaseKnob, shapeKnob;
    juce::Label depthLabel, attackLabel, releaseLabel, shapeLabel;
    juce::TextButton themeButton;
    juce::TextButton manualButton;

    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> duckAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> rateAttachment;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> knobAttachments;

    // Control actions: they run for the user's gestures and for changes the attachments bring in.
    void duckButtonClicked();
    void duckButtonStateChanged();
    void rateBoxChanged();
    void knobValueChanged (juce::Slider& knob, const juce::String& name, const juce::String& paramID,
                           const ValueToText& valueToText);
    void themeButtonClicked();
    void manualButtonClicked();

private:
    void setupKnob (juce::Slider& knob, juce::Label& label, const juce::String& name, const juce::String& paramID,
                    ValueToText valueToText);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlsPanel)
};
