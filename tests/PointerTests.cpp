#include "editor/DuckPalette.h"
#include "editor/PluginEditor.h"
#include "editor/ValueText.h"
#include "processor/PluginProcessor.h"

#include "DesktopPointer.h"
#include "MessagePump.h"
#include "PanelTestUtils.h"

#include <gtest/gtest.h>

namespace
{
    // The editor as a window on the desktop, at its first size, with the real pointer driven over it.
    struct PointerTest : ::testing::Test
    {
        void SetUp() override
        {
            // Start from outside the window, so that the first move into it is a real crossing.
            pointer.park ({ 20, 20 });
            editor.setTopLeftPosition (100, 100);
            editor.addToDesktop (0);
            editor.setVisible (true);
            ASSERT_TRUE (pumpMessagesUntil ([this] { return editor.isShowing(); }, 3000));
            ASSERT_TRUE (pointer.moveTo (panelBackground(), &panel));
        }

        ~PointerTest() override
        {
            editor.removeFromDesktop();
            currentPalette = savedPalette;
        }

        juce::String shown() const { return editor.messageStrip.messageLabel.getText(); }

        // Puts a marker in the strip, so that a message posted afterwards shows as a change.
        void mark() { editor.showMessage ("-"); }

        static juce::Point<int> centreOf (const juce::Component& c) { return c.getScreenBounds().getCentre(); }

        // A spot on the panel's own background, between the knob rows.
        juce::Point<int> panelBackground() const { return panel.localPointToGlobal (juce::Point<int> (120, 186)); }

        const DuckPalette* savedPalette = currentPalette;
        TamberlowAudioProcessor processor;
        TamberlowAudioProcessorEditor editor { processor };
        ControlsPanel& panel = editor.controlsPanel;
        DesktopPointer pointer;
    };
}

TEST_F (PointerTest, AutomationPostsOnlyWhileThePointerRestsOnThatKnob)
{
    ASSERT_EQ (editor.getScreenBounds(), juce::Rectangle<int> (100, 100, 629, 435));

    struct Knob
    {
        juce::Slider& knob;
        juce::Slider& neighbour;
        const char* id;
        float away, value;
        const char* message;
    };
    const Knob knobs[] = {
        { panel.depthKnob, panel.attackKnob, ParamIDs::depth, 0.5f, 0.35f, "Depth: 35%" },
        { panel.attackKnob, panel.releaseKnob, ParamIDs::attack, 5.0f, 2.0f, "Attack: 2.0%" },
        { panel.releaseKnob, panel.shapeKnob, ParamIDs::release, 50.0f, 45.0f, "Release: 45.0%" },
        { panel.shapeKnob, panel.depthKnob, ParamIDs::shape, 0.2f, -0.4f, "Shape: -0.40" },
    };

    for (const auto& k : knobs)
    {
        SCOPED_TRACE (k.message);

        // Elsewhere: on another knob, on the panel itself.
        const std::pair<juce::Point<int>, juce::Component*> elsewhere[] = { { centreOf (k.neighbour), &k.neighbour },
                                                                            { panelBackground(), &panel } };
        for (const auto& [spot, under] : elsewhere)
        {
            ASSERT_TRUE (pointer.moveTo (spot, under));
            mark();
            setFromHost (processor, k.id, k.value);
            setFromHost (processor, k.id, k.away);
            EXPECT_NEAR (k.knob.getValue(), k.away, 1.0e-4);
            EXPECT_EQ (shown(), "-");
        }

        ASSERT_TRUE (pointer.moveTo (centreOf (k.knob), &k.knob));
        ASSERT_TRUE (k.knob.isMouseOver());
        mark();
        setFromHost (processor, k.id, k.value);
        EXPECT_EQ (shown(), withHelp (k.message, k.id));

        // Every automated change posts while it rests there; the value already shown posts nothing.
        mark();
        setFromHost (processor, k.id, k.value);
        EXPECT_EQ (shown(), "-");
        setFromHost (processor, k.id, k.away);
        EXPECT_NE (shown(), "-");
    }
}

TEST_F (PointerTest, DragThatLeavesTheKnobKeepsPostingUntilReleased)
{
    auto& knob = panel.depthKnob;
    const auto message = [&knob]
    { return withHelp ("Depth: " + formatDepthPercent (knob.getValue()), ParamIDs::depth); };
    const auto start = centreOf (knob);

    ASSERT_TRUE (pointer.moveTo (start, &knob));
    ASSERT_TRUE (pointer.press());
    EXPECT_TRUE (knob.isMouseButtonDown());

    // First within the knob, then past its edge, then out of the panel into the curve view.
    struct Step
    {
        juce::Point<int> offset;
        bool onKnob;
    };
    const Step steps[] = { { { 0, 20 }, true }, { { 60, 45 }, false }, { { -150, 60 }, false } };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.offset.toString());
        mark();
        const auto before = knob.getValue();
        ASSERT_TRUE (pointer.moveTo (start + step.offset, &knob)); // the drag keeps the knob
        const auto dragged = knob.getValue();

        EXPECT_NE (dragged, before);
        EXPECT_EQ (knob.isMouseOver(), step.onKnob);
        EXPECT_TRUE (knob.isMouseButtonDown());
        EXPECT_EQ (shown(), message());

        // Automation during the drag posts too.
        mark();
        setFromHost (processor, ParamIDs::depth, 0.35f);
        EXPECT_EQ (shown(), withHelp ("Depth: 35%", ParamIDs::depth));
        setFromHost (processor, ParamIDs::depth, (float) dragged);
    }

    ASSERT_TRUE (pointer.release());
    EXPECT_FALSE (knob.isMouseButtonDown());

    mark();
    setFromHost (processor, ParamIDs::depth, 0.6f);
    EXPECT_NEAR (knob.getValue(), 0.6, 1.0e-4);
    EXPECT_EQ (shown(), "-");
}

TEST_F (PointerTest, DuckToggleClickedAndHoveredShowsItsState)
{
    auto& button = panel.duckButton;
    auto* duckOn = processor.apvts.getRawParameterValue (ParamIDs::on);

    for (const bool expectOn : { false, true })
    {
        SCOPED_TRACE (expectOn ? "on" : "off");
        const juce::String word = expectOn ? "On" : "Off";

        ASSERT_TRUE (pointer.moveTo (centreOf (button), &button));
        mark();
        ASSERT_TRUE (pointer.press());
        ASSERT_TRUE (pointer.release());

        EXPECT_EQ (button.getToggleState(), expectOn);
        EXPECT_EQ (duckOn->load(), expectOn ? 1.0f : 0.0f);
        EXPECT_EQ (button.getButtonText(), word);
        EXPECT_EQ (shown(), withHelp ("Duck: " + word, ParamIDs::on));

        // Moving over and off the button changes its pointer state, not its text.
        ASSERT_TRUE (pointer.moveTo (centreOf (button) + juce::Point<int> (5, 2), &button));
        EXPECT_EQ (button.getButtonText(), word);
        ASSERT_TRUE (pointer.moveTo (panelBackground(), &panel));
        EXPECT_EQ (button.getButtonText(), word);
    }
}
