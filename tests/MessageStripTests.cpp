/*
 * Tests the editor's message strip: showMessage puts text in the strip's label and starts a count
 * of 60 ticks, each timerCallback takes one tick off, and the last tick empties the label.
 * showMessageWithHelp appends help text looked up by key. Messages are dropped while the processor
 * restores state or the editor is not ready. The label takes its text colour from the global
 * currentPalette at the moment a message is shown, so the fixture restores that global on
 * teardown.
 */
#include "editor/DuckPalette.h"
#include "editor/HelpText.h"
#include "editor/MessageStrip.h"
#include "editor/PluginEditor.h"
#include "processor/PluginProcessor.h"

#include "ImageTestUtils.h"

#include <gtest/gtest.h>

namespace
{
    struct MessageStripTest : ::testing::Test
    {
        // currentPalette is a global that several tests reassign, so each fixture puts back the
        // value it found.
        ~MessageStripTest() override { currentPalette = savedPalette; }

        juce::String shown() const { return editor.messageStrip.messageLabel.getText(); }

        // Calls timerCallback directly instead of waiting for a real timer, so each call is
        // exactly one tick.
        void tick (int count)
        {
            for (int i = 0; i < count; ++i)
                editor.timerCallback();
        }

        // Declared before the editor, so it captures the palette before the editor is constructed.
        const DuckPalette* savedPalette = currentPalette;
        TamberlowAudioProcessor processor;
        // Declared after processor because members are built in order and the editor takes the
        // processor by reference.
        TamberlowAudioProcessorEditor editor { processor };
    };
}

TEST_F (MessageStripTest, FreshEditorShowsAnEmptyStrip)
{
    EXPECT_EQ (shown(), "");
    EXPECT_EQ (editor.currentMessage, "");
    EXPECT_EQ (editor.messageTicks, 0);
}

TEST_F (MessageStripTest, MessageStaysSixtyTicks)
{
    editor.showMessage ("Rate: 1/8");
    EXPECT_EQ (shown(), "Rate: 1/8");
    EXPECT_EQ (editor.currentMessage, "Rate: 1/8");
    EXPECT_EQ (editor.messageTicks, 60);

    tick (59);
    EXPECT_EQ (shown(), "Rate: 1/8");
    // After 59 of the 60 ticks, one tick remains and the text is still up.
    EXPECT_EQ (editor.messageTicks, 1);

    tick (1);
    EXPECT_EQ (shown(), "");
    EXPECT_EQ (editor.messageTicks, 0);
    // Expiry clears the label only, and the stored message survives.
    EXPECT_EQ (editor.currentMessage, "Rate: 1/8") << "only the label empties";

    // Further ticks leave the count at zero instead of going negative.
    tick (100);
    EXPECT_EQ (editor.messageTicks, 0);
    EXPECT_EQ (shown(), "");
}

TEST_F (MessageStripTest, ReplacementRestartsTheCount)
{
    editor.showMessage ("first");
    tick (30);
    editor.showMessage ("second");
    EXPECT_EQ (shown(), "second");
    // A new message resets the count to a full 60 instead of keeping the 30 left over from the
    // first message.
    EXPECT_EQ (editor.messageTicks, 60);

    tick (59);
    EXPECT_EQ (shown(), "second");
    tick (1);
    EXPECT_EQ (shown(), "");
}

TEST_F (MessageStripTest, HelpTextJoinedOrAbsent)
{
    editor.showMessageWithHelp ("Duck: Off", "duckon");
    EXPECT_EQ (shown(), "Duck: Off - " + lookupHelpText ("duckon"));
    EXPECT_EQ (shown(), "Duck: Off - Turns ducking on or off. Off leaves the audio untouched, handy for A/B.");

    editor.showMessageWithHelp ("Theme: Light", "action.theme");
    EXPECT_EQ (shown(), "Theme: Light - Switch the theme between light and dark.");

    // Covers an empty key, an unknown key, a key beginning with an underscore and a key in the
    // wrong case; none of them adds the " - " suffix, yet each still starts a full 60-tick count.
    for (const char* key : { "", "no.such.key", "_comment", "DUCKON" })
    {
        SCOPED_TRACE (key);
        editor.showMessageWithHelp ("Manual", key);
        EXPECT_EQ (shown(), "Manual");
        EXPECT_EQ (editor.messageTicks, 60);
    }
}

TEST_F (MessageStripTest, DroppedWhileRestoringStateOrNotReady)
{
    editor.showMessage ("kept");
    tick (10);
    const auto colourBefore = editor.messageStrip.messageLabel.findColour (juce::Label::textColourId);

    // Both calls below must be dropped whole, so the text, the stored message, the remaining count
    // (60 - 10 = 50) and the colour all stay as they were.
    processor.isRestoringState.store (true);
    currentPalette = &lightPalette; // a shown message would take this palette's text colour
    editor.showMessage ("during restore");
    editor.showMessageWithHelp ("Duck: On", "duckon");
    EXPECT_EQ (shown(), "kept");
    EXPECT_EQ (editor.currentMessage, "kept");
    EXPECT_EQ (editor.messageTicks, 50);
    EXPECT_EQ (editor.messageStrip.messageLabel.findColour (juce::Label::textColourId), colourBefore);
    processor.isRestoringState.store (false);

    // Setting isReady to false drops messages in the same way, with the count still at 50.
    editor.isReady = false;
    editor.showMessage ("not ready");
    EXPECT_EQ (shown(), "kept");
    EXPECT_EQ (editor.messageTicks, 50);
    editor.isReady = true;

    editor.showMessage ("after");
    EXPECT_EQ (shown(), "after");
    EXPECT_EQ (editor.messageTicks, 60);
}

TEST_F (MessageStripTest, TextTakesTheCurrentPaletteColourWhenShown)
{
    auto& label = editor.messageStrip.messageLabel;

    // Shows one message per palette, light then dark, and checks that each sets the text colour
    // explicitly.
    for (const auto* p : { &lightPalette, &darkPalette })
    {
        currentPalette = p;
        editor.showMessage ("Theme");
        EXPECT_TRUE (label.isColourSpecified (juce::Label::textColourId));
        EXPECT_EQ (label.findColour (juce::Label::textColourId), p->textColour);
    }

    // Expiry leaves the colour as it was.
    currentPalette = &lightPalette;
    // The loop ended on dark; switching to light before expiry shows that expiry does not recolour
    // the label.
    tick (60);
    EXPECT_EQ (label.findColour (juce::Label::textColourId), darkPalette.textColour);
}

// A bare strip with no editor: the label is a visible, unnamed child that ignores clicks, is
// left-centred and is never squeezed horizontally.
TEST (MessageStrip, LabelSetupAndLayout)
{
    MessageStrip strip;
    auto& label = strip.messageLabel;

    EXPECT_EQ (label.getParentComponent(), &strip);
    EXPECT_TRUE (label.isVisible());
    EXPECT_EQ (label.getName(), "");
    EXPECT_EQ (label.getText(), "");
    EXPECT_EQ (label.getJustificationType(), juce::Justification (juce::Justification::centredLeft));
    EXPECT_EQ (label.getMinimumHorizontalScale(), 1.0f);
    bool clicks = true, childClicks = true;
    label.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
    EXPECT_FALSE (childClicks);

    strip.setSize (630, 36);
    // The label is inset 12 px left and right and 5 px top and bottom: 630 - 24 = 606 and 36 - 10
    // = 26.
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (12, 5, 606, 26));
    strip.setSize (20, 8);
    // When the insets exceed the size (20 - 24, 8 - 10), width and height come out as 0 while the
    // origin stays at (12, 5).
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (12, 5, 0, 0));
}

TEST (MessageStrip, PaintsThePanel)
{
    // This plain TEST has no fixture, so it saves and restores the palette itself.
    const auto* saved = currentPalette;
    currentPalette = &lightPalette;

    MessageStrip strip;
    strip.setSize (630, 36);
    auto image = blankImage (630, 36);
    {
        juce::Graphics g (image);
        strip.paintEntireComponent (g, false);
    }

    EXPECT_EQ (image.getPixelAt (300, 18), lightPalette.panelColour);
    // The top edge and the right edge are compared within 1 of the outline colour, which allows
    // for antialiasing.
    EXPECT_LE (colourDistance (image.getPixelAt (300, 0), lightPalette.outlineColour), 1);
    EXPECT_LE (colourDistance (image.getPixelAt (629, 18), lightPalette.outlineColour), 1);
    // The corner pixel stays fully transparent.
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);

    currentPalette = saved;
}
