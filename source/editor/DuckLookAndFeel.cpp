/*
 * Replaces the drawing of buttons, combo boxes, labels and rotary knobs so that all of them use
 * one 15-point font. Buttons and combo boxes take their colours from the colour table, and knobs
 * take theirs straight from the shared current palette. A disabled button is drawn at half alpha.
 * Combo boxes get no arrow, and their pop-up list opens as a single column at least as wide as the
 * box.
 */
#include "editor/DuckLookAndFeel.h"

#include "editor/DuckPalette.h"

#include <cmath>

namespace
{
    // The one font of the window: 15 points, plain, default typeface.
    juce::Font makeWindowFont()
    {
#if JUCE_MAJOR_VERSION >= 8
        // FontOptions takes the height first and then the style.
        return juce::Font (juce::FontOptions (15.0f, juce::Font::plain));
#else
        // JUCE 7 has no FontOptions; this constructor gives the same font.
        return juce::Font (15.0f, juce::Font::plain);
#endif
    }

    // A disabled component is drawn at half its usual alpha, and an enabled one at full alpha.
    float enabledAlpha (const juce::Component& component) { return component.isEnabled() ? 1.0f : 0.5f; }
}

DuckLookAndFeel::~DuckLookAndFeel() = default;

void DuckLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                            const juce::Colour& backgroundColour, bool shouldDrawButtonAsHighlighted,
                                            bool shouldDrawButtonAsDown)
{
    // reduced() holds the size at 0, so a tiny button gets an empty outline, not a negative one.
    const auto r = button.getLocalBounds().toFloat().reduced (0.5f);

    // Pressing pushes the fill's brightness away from its own by 0.2 and hovering by only 0.05, so
    // a press stands out more than a hover.
    auto c = backgroundColour.withMultipliedAlpha (enabledAlpha (button));

    if (shouldDrawButtonAsDown)
        c = c.contrasting (0.2f);
    else if (shouldDrawButtonAsHighlighted)
        c = c.contrasting (0.05f);

    g.setColour (c);
    g.fillRoundedRectangle (r, 6.0f);

    // Buttons borrow the combo box outline colour, so both kinds of control share one edge colour.
    g.setColour (button.findColour (juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle (r, 6.0f, 1.0f);
}

juce::Font DuckLookAndFeel::getTextButtonFont (juce::TextButton&, int) { return makeWindowFont(); }

void DuckLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto colourId = button.getToggleState() ? juce::TextButton::textColourOnId
                                                  : juce::TextButton::textColourOffId;
    g.setColour (button.findColour (colourId).withMultipliedAlpha (enabledAlpha (button)));
    g.setFont (getTextButtonFont (button, button.getHeight()));

    // For a 24-pixel button, proportionOfHeight gives 7, so yIndent is 4 and the text fits a box
    // 16 high starting at y 5, on a single line.
    const int yIndent = juce::jmin (4, button.proportionOfHeight (0.3f));
    g.drawFittedText (button.getButtonText(), 3, yIndent + 1, button.getWidth() - 6, button.getHeight() - 2 * yIndent,
                      juce::Justification::centred, 1);
}

juce::Font DuckLookAndFeel::getPopupMenuFont() { return makeWindowFont(); }

juce::Component* DuckLookAndFeel::getParentComponentForMenuOptions (const juce::PopupMenu::Options& options)
{
    // Opening the list inside the plug-in window keeps it within the host's view.
    if (auto* target = options.getTargetComponent())
        return target->getTopLevelComponent();

    // Without a target component the base class chooses the parent.
    return juce::LookAndFeel_V4::getParentComponentForMenuOptions (options);
}

// Only the fill and the outline are drawn; the pressed state and the arrow area are ignored.
void DuckLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                    juce::ComboBox& box)
{
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 3.0f);

    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle (juce::Rectangle<float> ((float) width, (float) height).reduced (0.5f), 3.0f, 1.0f);
}

juce::Font DuckLookAndFeel::getComboBoxFont (juce::ComboBox&) { return makeWindowFont(); }

void DuckLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // No arrow, so the text may use the whole box.
    label.setBounds (1, 1, box.getWidth() - 2, box.getHeight() - 2);
    // Setting the label's font here keeps the shown text in the same font as the pop-up list.
    label.setFont (getComboBoxFont (box));
}

juce::PopupMenu::Options DuckLookAndFeel::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    // The current item starts highlighted, and each row is as tall as the text label, which is 22
    // for a 24-high box.
    return juce::PopupMenu::Options()
        .withTargetComponent (&box)
        .withInitiallySelectedItem (box.getSelectedId())
        .withMinimumWidth (box.getWidth())
        .withMaximumNumColumns (1)
        .withStandardItemHeight (label.getHeight());
}

juce::Font DuckLookAndFeel::getLabelFont (juce::Label&) { return makeWindowFont(); }

void DuckLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                        float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                                        juce::Slider&)
{
    // The colours come from the palette rather than the colour table, so a knob follows the theme
    // on its next repaint.
    const auto& palette = *currentPalette;

    // A 4-pixel margin on each side; for a 78 by 78 knob the inner size is 70, the radius 35 and
    // the centre 39 pixels in.
    const float innerW = juce::jmax ((float) width - 8.0f, 0.0f);
    const float innerH = juce::jmax ((float) height - 8.0f, 0.0f);
    const float cx = ((float) x + 4.0f) + innerW * 0.5f;
    const float cy = ((float) y + 4.0f) + innerH * 0.5f;
    const float radius = juce::jmin (innerW, innerH) * 0.5f;

    const juce::Rectangle<float> body (cx - radius, cy - radius, radius * 2.0f, radius * 2.0f);
    g.setColour (palette.controlColour);
    g.fillEllipse (body);
    g.setColour (palette.gridColour);
    g.drawEllipse (body, 1.5f);

    // Rotary angles point up at 0 and grow clockwise; a quarter turn back gives screen directions.
    const float angle = (rotaryEndAngle - rotaryStartAngle) * sliderPosProportional + rotaryStartAngle - 1.5707964f;
    // With a radius of 35, the dot sits 24.5 pixels from the centre and has a radius of 7.7.
    const float distance = radius * 0.7f;
    const float dotRadius = radius * 0.22f;
    g.setColour (palette.accentColour);
    g.fillEllipse (cx + std::cos (angle) * distance - dotRadius, cy + std::sin (angle) * distance - dotRadius,
                   dotRadius * 2.0f, dotRadius * 2.0f);
}
