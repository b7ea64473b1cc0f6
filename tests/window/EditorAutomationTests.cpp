#include "EditorScreen.h"
#include "HostedTamberlow.h"
#include "ReferenceStrip.h"
#include "XDisplay.h"
#include "editor/HelpText.h"

#include <gtest/gtest.h>

// The plug-in's editor lives in the plug-in's own copy of JUCE, which the host cannot reach; these
// tests read the editor off the screen. The strip's text is told by comparing its pixels with the
// editor's strip drawn here showing the expected text.

namespace
{
    enum ParameterIndex { rate = 0, depth = 1, on = 5 };

    // Design areas of controls (the controls panel starts at 406, 16).
    const juce::Rectangle<float> duckToggleArea { 420.0f, 30.0f, 70.0f, 24.0f };
    const juce::Rectangle<float> rateBoxArea { 552.0f, 30.0f, 80.0f, 24.0f };
    const juce::Rectangle<float> depthKnobArea { 434.0f, 86.0f, 78.0f, 78.0f };

    // A control counts as changed when this many of its pixels did.
    constexpr int changedPixels = 10;

    // Long enough for a message that would come with a control's change to be painted too.
    constexpr int afterChangeMilliseconds = 300;

    struct OpenEditor
    {
        OpenEditor()
        {
            if (auto plugin = HostedTamberlow::createPrepared (playHead))
            {
                track = std::make_unique<PluginWithEditor> (std::move (plugin));
                window = track->openEditor();
            }
        }

        juce::AudioProcessorParameter& parameter (int index) { return *track->getPlugin().getParameters()[index]; }

        juce::Rectangle<int> view() const { return window->getViewScreenBounds(); }
        juce::Rectangle<int> pixels (juce::Rectangle<float> designArea) const
        {
            return EditorScreen::toPixels (designArea, view());
        }

        // Pixels of the strip's text area that differ from the strip showing `text`.
        int stripDifferences (const juce::Image& screen, const juce::String& text) const
        {
            return EditorScreen::countDifferences (screen, renderReferenceStrip (view(), text),
                                                   pixels (stripTextArea()), 2);
        }

        // Waits until the strip shows `text`; returns the last capture.
        juce::Image waitForStrip (const juce::String& text)
        {
            const auto reference = renderReferenceStrip (view(), text);
            const auto area = pixels (stripTextArea());
            return EditorScreen::captureWhen (
                *window, [&] (const juce::Image& screen)
                { return EditorScreen::countDifferences (screen, reference, area, 2) == 0; });
        }

        // Waits until the control in the area looks different from `before`, then a little longer.
        juce::Image waitForChange (const juce::Image& before, juce::Rectangle<float> designArea)
        {
            const auto area = pixels (designArea);
            EditorScreen::captureWhen (
                *window, [&] (const juce::Image& screen)
                { return EditorScreen::countDifferences (before, screen, area, 2) > changedPixels; });
            return EditorScreen::capture (*window, afterChangeMilliseconds);
        }

        HostPlayHead playHead;
        std::unique_ptr<PluginWithEditor> track;
        EditorWindow* window = nullptr;
    };
}

TEST (EditorAutomation, TheReferenceStripTellsTextsApart)
{
    // The comparison is only worth something if other texts give other pixels.
    const juce::Rectangle<int> view { 629, 435 };
    const auto area = EditorScreen::toPixels (stripTextArea(), view);
    const auto off = renderReferenceStrip (view, withHelp ("Duck: Off", "duckon"));

    EXPECT_GT (EditorScreen::countDifferences (off, renderReferenceStrip (view, withHelp ("Duck: On", "duckon")), area,
                                               2),
               20);
    EXPECT_GT (EditorScreen::countDifferences (off, renderReferenceStrip (view, "Duck: Off"), area, 2), 200);
    EXPECT_GT (EditorScreen::countDifferences (off, renderReferenceStrip (view, {}), area, 2), 500);
    EXPECT_TRUE (lookupHelpText ("duckon").isNotEmpty());
}

// JUCE 7's VST3 client on Linux runs the plug-in's messages on a thread of its own while no view is
// attached to the host's frame, and builds a new view on the host's thread: the controls' first
// synchronisation with their parameters then arrives asynchronously. None of it may reach the strip.
TEST (EditorAutomation, AViewOpensWithAnEmptyStrip)
{
    OpenEditor editor;
    ASSERT_NE (editor.window, nullptr);
    EXPECT_EQ (editor.stripDifferences (EditorScreen::capture (*editor.window, 1000), {}), 0);
}

// What the host's view-colours command reports of a view: the theme's fills, and text in the strip
// only while it shows a message.
TEST (EditorAutomation, TheFillsReportSeesTheThemeAndAMessage)
{
    OpenEditor editor;
    ASSERT_NE (editor.window, nullptr);
    EXPECT_EQ (EditorDesign::describeFills (EditorScreen::capture (*editor.window, 1000)),
               "window background #323e44\n"
               "curve view panel #202036\n"
               "controls panel #202036\n"
               "message strip #202036\n"
               "depth knob body #3a3a5c\n"
               "message strip text none");

    editor.parameter (on).setValueNotifyingHost (0.0f);
    const auto lines = juce::StringArray::fromLines (
        EditorDesign::describeFills (editor.waitForStrip (withHelp ("Duck: Off", "duckon"))));
    EXPECT_EQ (lines[3], "message strip #202036");
    EXPECT_TRUE (lines[5].startsWith ("message strip text ") && lines[5].endsWith (" pixels")) << lines[5];
}

TEST (EditorAutomation, DuckToggleAndRatePostTheirMessagesWithHelp)
{
    OpenEditor editor;
    ASSERT_NE (editor.window, nullptr);
    const auto before = EditorScreen::capture (*editor.window);
    ASSERT_EQ (editor.stripDifferences (before, {}), 0);

    // The duck toggle: on by default, automated off.
    editor.parameter (on).setValueNotifyingHost (0.0f);
    const auto toggleMessage = withHelp ("Duck: Off", "duckon");
    const auto afterToggle = editor.waitForStrip (toggleMessage);
    EXPECT_EQ (editor.stripDifferences (afterToggle, toggleMessage), 0);
    EXPECT_GT (EditorScreen::countDifferences (before, afterToggle, editor.pixels (duckToggleArea), 2), changedPixels)
        << "the toggle did not follow";

    // The rate: 1/4 by default, automated to 1/8 (the fourth of five choices).
    editor.parameter (rate).setValueNotifyingHost (0.75f);
    const auto rateMessage = withHelp ("Rate: 1/8", "duckrate");
    const auto afterRate = editor.waitForStrip (rateMessage);
    EXPECT_EQ (editor.stripDifferences (afterRate, rateMessage), 0);
    EXPECT_GT (EditorScreen::countDifferences (afterToggle, afterRate, editor.pixels (rateBoxArea), 2), changedPixels)
        << "the rate box did not follow";

    // The toggle back on replaces the message.
    editor.parameter (on).setValueNotifyingHost (1.0f);
    const auto onMessage = withHelp ("Duck: On", "duckon");
    EXPECT_EQ (editor.stripDifferences (editor.waitForStrip (onMessage), onMessage), 0);
}

TEST (EditorAutomation, KnobsFollowWithoutAMessageWhileThePointerIsElsewhere)
{
    OpenEditor editor;
    ASSERT_NE (editor.window, nullptr);
    const auto before = EditorScreen::capture (*editor.window);

    editor.parameter (depth).setValueNotifyingHost (0.35f);
    const auto after = editor.waitForChange (before, depthKnobArea);
    EXPECT_GT (EditorScreen::countDifferences (before, after, editor.pixels (depthKnobArea), 2), changedPixels)
        << "the depth knob did not follow";
    EXPECT_EQ (editor.stripDifferences (after, {}), 0);

    // Back to the first value: the knob looks as it did.
    editor.parameter (depth).setValueNotifyingHost (0.8f);
    const auto area = editor.pixels (depthKnobArea);
    const auto back =
        EditorScreen::captureWhen (*editor.window, [&] (const juce::Image& screen)
                                   { return EditorScreen::countDifferences (before, screen, area, 2) == 0; });
    EXPECT_EQ (EditorScreen::countDifferences (before, back, area, 2), 0);
}

TEST (EditorAutomation, AKnobPostsItsMessageWhileThePointerRestsOnIt)
{
    OpenEditor editor;
    ASSERT_NE (editor.window, nullptr);

    const auto knob = editor.pixels (depthKnobArea);
    XDisplay::movePointerTo (editor.view().getPosition() + knob.getCentre());
    EditorWindow::runMessagesFor (300);

    editor.parameter (depth).setValueNotifyingHost (0.35f);
    const auto message = withHelp ("Depth: 35%", "duckdepth");
    EXPECT_EQ (editor.stripDifferences (editor.waitForStrip (message), message), 0);

    XDisplay::movePointerTo ({ 100000, 100000 });
}

TEST (EditorAutomation, MessagesExpireAfterAboutTwoSeconds)
{
    OpenEditor editor;
    ASSERT_NE (editor.window, nullptr);

    editor.parameter (on).setValueNotifyingHost (0.0f);
    const auto message = withHelp ("Duck: Off", "duckon");
    ASSERT_EQ (editor.stripDifferences (editor.waitForStrip (message), message), 0);
    const auto shown = juce::Time::getMillisecondCounter();

    // 60 ticks of a 30 Hz timer; ticks may come late on a busy machine, never early.
    EXPECT_EQ (editor.stripDifferences (editor.waitForStrip ({}), {}), 0);
    EXPECT_GE (juce::Time::getMillisecondCounter() - shown, 1500u);
}

TEST (EditorAutomation, RestoringAStateOnTheMessageThreadPostsNothing)
{
    // A state with the toggle off, the rate at 1/8 and a lower depth.
    juce::MemoryBlock saved;
    {
        HostPlayHead playHead;
        auto source = HostedTamberlow::createPrepared (playHead);
        ASSERT_NE (source, nullptr);
        source->getParameters()[on]->setValueNotifyingHost (0.0f);
        source->getParameters()[rate]->setValueNotifyingHost (0.75f);
        source->getParameters()[depth]->setValueNotifyingHost (0.35f);
        source->getStateInformation (saved);
    }

    OpenEditor editor;
    ASSERT_NE (editor.window, nullptr);
    const auto before = EditorScreen::capture (*editor.window);

    editor.track->getPlugin().setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_NEAR (editor.parameter (rate).getValue(), 0.75f, 1.0e-6f);

    // The controls follow the restored values ...
    const auto after = editor.waitForChange (before, depthKnobArea);
    EXPECT_GT (EditorScreen::countDifferences (before, after, editor.pixels (duckToggleArea), 2), changedPixels);
    EXPECT_GT (EditorScreen::countDifferences (before, after, editor.pixels (rateBoxArea), 2), changedPixels);
    EXPECT_GT (EditorScreen::countDifferences (before, after, editor.pixels (depthKnobArea), 2), changedPixels);

    // ... and the strip stays empty.
    EXPECT_EQ (editor.stripDifferences (after, {}), 0);
}
