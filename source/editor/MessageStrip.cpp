/*
 * Sets up the bottom strip: a left-aligned label that ignores clicks, inset 12 pixels across and 5
 * down, on a panel drawn in the current palette.
 */
#include "editor/MessageStrip.h"

#include "editor/DuckPalette.h"
#include "editor/PanelDrawing.h"

MessageStrip::MessageStrip()
{
    messageLabel.setJustificationType (juce::Justification::centredLeft);
    // Long texts are cut off rather than squashed.
    messageLabel.setMinimumHorizontalScale (1.0f);
    messageLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (messageLabel);
}

MessageStrip::~MessageStrip() = default;

void MessageStrip::paint (juce::Graphics& g) { drawPanel (g, getLocalBounds().toFloat(), *currentPalette); }

void MessageStrip::resized() { messageLabel.setBounds (getLocalBounds().reduced (12, 5)); }
