#include "ReferenceStrip.h"

#include "editor/DuckLookAndFeel.h"
#include "editor/DuckPalette.h"
#include "editor/HelpText.h"
#include "editor/MessageStrip.h"

namespace
{
    // The editor's layout, in design units: the scaled content and the strip in it.
    constexpr float designWidth = 662.0f;
    constexpr float designHeight = 458.0f;
    // Strip bounds in design units, positioned inside the 662 x 458 content before scaling.
    const juce::Rectangle<int> stripBounds { 16, 406, 630, 36 };

    struct StripHolder final : public juce::Component
    {
        StripHolder (juce::Rectangle<int> view, const juce::String& text)
        {
            currentPalette = &darkPalette;
            setLookAndFeel (&lookAndFeel);
            addAndMakeVisible (content);
            content.addAndMakeVisible (strip);

            strip.messageLabel.setColour (juce::Label::textColourId, darkPalette.textColour);
            strip.messageLabel.setText (text, juce::dontSendNotification);

            // A zero-sized view is treated as 1 pixel so the scale stays positive.
            const int w = juce::jmax (view.getWidth(), 1);
            const int h = juce::jmax (view.getHeight(), 1);
            // The smaller ratio wins; a 1000 x 600 view gives min (1.51, 1.31) = 1.31, content 867
            // wide, xOffset (1000 - 867) / 2 = 66.
            const float scale = juce::jmin ((float) w / designWidth, (float) h / designHeight);
            const int xOffset = juce::jmax ((w - juce::roundToInt (scale * designWidth)) / 2, 0);
            // Only x is offset, so the content stays top-aligned.
            content.setTransform (juce::AffineTransform::scale (scale).translated ((float) xOffset, 0.0f));
            content.setBounds (0, 0, (int) designWidth, (int) designHeight);
            strip.setBounds (stripBounds);
            setSize (w, h);
        }

        ~StripHolder() override { setLookAndFeel (nullptr); }

        // Shows the background in the margins beside and below the scaled content.
        void paint (juce::Graphics& g) override { g.fillAll (darkPalette.backgroundColour); }

        DuckLookAndFeel lookAndFeel;
        juce::Component content;
        MessageStrip strip;
    };
}

juce::Image renderReferenceStrip (juce::Rectangle<int> view, const juce::String& text)
{
    StripHolder holder (view, text);
    // Snapshot at scale 1 so each image pixel is one view pixel; RGB drops the alpha channel.
    return holder.createComponentSnapshot (holder.getLocalBounds(), true, 1.0f).convertedToFormat (juce::Image::RGB);
}

juce::String withHelp (const juce::String& message, const char* helpKey)
{
    return message + " - " + lookupHelpText (helpKey);
}

// For the strip above this gives x 33, y 412, 596 x 24 in design units.
juce::Rectangle<float> stripTextArea()
{
    // The label fills the strip less 12 at the sides and 5 above and below; its text keeps a further
    // border of 5 at the sides and 1 above and below.
    return stripBounds.toFloat().reduced (12.0f + 5.0f, 5.0f + 1.0f);
}
