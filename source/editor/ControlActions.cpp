#include "editor/ControlsPanel.h"

#include "editor/PluginEditor.h"
#include "editor/ThemeSetting.h"
#include "processor/PluginProcessor.h"

namespace
{
    // The maker's site; the manual lives at /tamberlow/manual there.
    constexpr const char* manualAddress = "https://www.quorvane.com/tamberlow/manual";

    juce::String onOffText (bool on) { return on ? "On" : "Off"; }
}

void ControlsPanel::duckButtonClicked()
{
    ownerEditor.showMessageWithHelp ("Duck: " + onOffText (duckButton.getToggleState()), ParamIDs::on);
}

void ControlsPanel::duckButtonStateChanged() { duckButton.setButtonText (onOffText (duckButton.getToggleState())); }

void ControlsPanel::rateBoxChanged() { ownerEditor.showMessageWithHelp ("Rate: " + rateBox.getText(), ParamIDs::rate); }

void ControlsPanel::knobValueChanged (juce::Slider& knob, const juce::String& name, const juce::String& paramID,
                                      const ValueToText& valueToText)
{
    const auto message = name + ": " + valueToText (knob.getValue());

    // Automation posts only while the pointer rests on the knob; a drag keeps posting even when the
    // pointer leaves it, as the button is still held on the knob.
    if (knob.isMouseButtonDown (false) || knob.isMouseOver (false))
        ownerEditor.showMessageWithHelp (message, paramID);
}

void ControlsPanel::themeButtonClicked()
{
    // Decided by this editor's stored value, not by the palette in use (another editor may have
    // switched that).
    const bool toLight = ThemeSetting::read (ownerEditor.appProperties) == ThemeSetting::dark;
    const int newValue = toLight ? ThemeSetting::light : ThemeSetting::dark;

    ThemeSetting::store (ownerEditor.appProperties, newValue);
    currentPalette = &ThemeSetting::paletteFor (newValue);
    ownerEditor.applyTheme();

    const juce::String word = toLight ? "Light" : "Dark";
    themeButton.setButtonText (word);
    ownerEditor.showMessageWithHelp ("Theme: " + word, "action.theme");
}

void ControlsPanel::manualButtonClicked()
{
    juce::URL (manualAddress).launchInDefaultBrowser();
    ownerEditor.showMessageWithHelp ("Manual", "action.manual");
}
