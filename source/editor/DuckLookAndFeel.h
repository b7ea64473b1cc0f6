/*
 * Declares the look and feel's overrides; each one draws a single kind of control or supplies its
 * font or menu options.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Draws the window's buttons, combo box, labels and knobs in the current theme with one font.
// Holds no state beyond the base's colour scheme and colour table, which the editor fills.
class DuckLookAndFeel : public juce::LookAndFeel_V4
{
public:
    DuckLookAndFeel() = default;
    // Declared here and defaulted in the source file.
    ~DuckLookAndFeel() override;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    // The button height is ignored, so every text button gets the same font.
    juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    juce::Font getPopupMenuFont() override;
    juce::Component* getParentComponentForMenuOptions (const juce::PopupMenu::Options& options) override;

    // The button-area arguments go unused, because no arrow is drawn.
    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox& box) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label) override;

    juce::Font getLabelFont (juce::Label& label) override;

    // The slider argument is unused; the knob's look depends only on the palette and the position.
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuckLookAndFeel)
};
