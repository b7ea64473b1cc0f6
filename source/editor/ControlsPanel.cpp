/*
 * Builds the right-hand controls panel by creating each control, giving it its callback and then
 * binding it to its parameter through an attachment. The controls are laid out at fixed offsets
 * from the panel's width and height. The duck and rate attachments are held one each, while the
 * four knob attachments sit in an owned array that the destructor empties front to back.
 */
#include "editor/ControlsPanel.h"

#include "editor/DuckPalette.h"
#include "editor/PanelDrawing.h"
#include "editor/ValueText.h"
#include "processor/PluginProcessor.h"

ControlsPanel::ControlsPanel (TamberlowAudioProcessor& processor, TamberlowAudioProcessorEditor& editor)
    : audioProcessor (processor), ownerEditor (editor)
{
    // Every callback goes in before its attachment: the attachment syncs its control at once, which
    // runs the callback while the editor is still being built (its messages are dropped then).
    duckButton.setClickingTogglesState (true);
    duckButton.onStateChange = [this] { duckButtonStateChanged(); };
    duckButton.onClick = [this] { duckButtonClicked(); };
    addAndMakeVisible (duckButton);

    duckAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (audioProcessor.apvts,
                                                                                             ParamIDs::on, duckButton);
    // With duckon off the attachment flips nothing, so no callback has named the state yet.
    duckButtonStateChanged();

    rateLabel.setText ("Rate:", juce::dontSendNotification);
    rateLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (rateLabel);

    // Item IDs start at 1 because a combo box uses ID 0 for "nothing selected"; the attachment
    // maps choice index i to ID i + 1.
    juce::StringArray rates;
    for (auto* text : rateChoices)
        rates.add (text);

    rateBox.addItemList (rates, 1);
    rateBox.onChange = [this] { rateBoxChanged(); };
    addAndMakeVisible (rateBox);

    rateAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (audioProcessor.apvts,
                                                                                               ParamIDs::rate, rateBox);

    // The knobs show no text box, so each formatter is used only for the message that a value
    // change posts.
    setupKnob (depthKnob, depthLabel, "Depth", ParamIDs::depth, formatDepthPercent);
    setupKnob (attackKnob, attackLabel, "Attack", ParamIDs::attack, formatPercentOneDecimal);
    setupKnob (releaseKnob, releaseLabel, "Release", ParamIDs::release, formatPercentOneDecimal);
    setupKnob (shapeKnob, shapeLabel, "Shape", ParamIDs::shape, formatTwoDecimals);

    themeButton.onClick = [this] { themeButtonClicked(); };
    addAndMakeVisible (themeButton);

    manualButton.setButtonText ("Read the manual");
    manualButton.onClick = [this] { manualButtonClicked(); };
    addAndMakeVisible (manualButton);
}

ControlsPanel::~ControlsPanel()
{
    // The knob attachments go in the order they were made, depth first; the array's own clean-up
    // would delete them from the end.
    while (! knobAttachments.isEmpty())
        knobAttachments.remove (0);
}

void ControlsPanel::setupKnob (juce::Slider& knob, juce::Label& label, const juce::String& name,
                               const juce::String& paramID, ValueToText valueToText)
{
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // The knob is captured by pointer and the texts by value; the pointer stays valid because
    // every knob is a member of this panel.
    knob.onValueChange = [this, knobPtr = &knob, name, paramID, valueToText]
    { knobValueChanged (*knobPtr, name, paramID, valueToText); };
    addAndMakeVisible (knob);

    label.setText (name, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (label);

    knobAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (audioProcessor.apvts, paramID,
                                                                                   knob));
}

void ControlsPanel::resized()
{
    const int w = getWidth();
    const int h = getHeight();

    duckButton.setBounds (14, 14, 70, 24);
    rateBox.setBounds (w - 94, 14, 80, 24);
    rateLabel.setBounds (rateBox.getX() - 50, 14, 44, 24);

    // For a width of 240, colW is (240 - 28) / 2 = 106 and knobX is (106 - 78) / 2 + 14 = 28, so
    // the knobs start at x 28 and 134 and the labels at x 14 and 120.
    const int colW = (w - 28) / 2;
    const int knobX = (colW - 78) / 2 + 14;

    juce::Slider* knobs[] = { &depthKnob, &attackKnob, &releaseKnob, &shapeKnob };
    juce::Label* labels[] = { &depthLabel, &attackLabel, &releaseLabel, &shapeLabel };

    // i % 2 picks the column and i < 2 the row, so depth and attack sit on top and release and
    // shape below.
    for (int i = 0; i < 4; ++i)
    {
        const int column = (i % 2) * colW;
        const int y = i < 2 ? 70 : 200;
        knobs[i]->setBounds (column + knobX, y, 78, 78);
        labels[i]->setBounds (column + 14, y + 80, colW, 18);
    }

    themeButton.setBounds (w - 84, h - 38, 70, 24);
    // The manual button ends at x w - 92, leaving an 8-pixel gap before the theme button at w -
    // 84.
    manualButton.setBounds (14, h - 38, w - 106, 24);
}

// The palette is read at each paint, so a theme switch shows on the next repaint.
void ControlsPanel::paint (juce::Graphics& g) { drawPanel (g, getLocalBounds().toFloat(), *currentPalette); }
