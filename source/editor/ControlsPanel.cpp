#include "editor/ControlsPanel.h"

#include "editor/DuckPalette.h"
#include "editor/PanelDrawing.h"

ControlsPanel::ControlsPanel (TamberlowAudioProcessor& processor, TamberlowAudioProcessorEditor& editor)
    : audioProcessor (processor), ownerEditor (editor)
{
    addAndMakeVisible (themeButton);
}

ControlsPanel::~ControlsPanel() = default;

void ControlsPanel::paint (juce::Graphics& g) { drawPanel (g, getLocalBounds().toFloat(), *currentPalette); }

void ControlsPanel::resized() { themeButton.setBounds (getWidth() - 84, getHeight() - 38, 70, 24); }
