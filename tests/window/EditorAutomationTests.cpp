#include "EditorScreen.h"
#include "HostedTamberlow.h"
#include "ReferenceStrip.h"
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

    struct OpenEditor
    {
        // With `quiet`, waits until the messages that the opening posts have expired (see the
        // disabled test below).
        explicit OpenEditor (bool quiet = true)
        {
            if (auto plugin = HostedTamberlow::createPrepared (playHead))
            {
                track = std::make_unique<PluginWithEditor> (std::move (plugin));
                window = track->openEditor();

                if (window != nullptr && quiet)
                    EditorWindow::runMessagesFor (2500);
            }
        }

        juce::AudioProcessorParameter& parameter (int index) { return *track->getPlugin().getParameters()[index]; }

        juce::Rectangle<int> view() const { return window->getViewScreenBounds(); }
        juce::Rectangle<int> pixels (juce::Rectangle<float> designArea) const { return EditorScreen::toPixels (designArea, view()); }

        // The strip's text area shows exactly `text`.
        void expectStripShows (const juce::Image& screen, const juce::String& text) const
        {
            const auto reference = renderReferenceStrip (view(), text);
            const auto area = pixels (stripTextArea());
            ASSERT_FALSE (area.isEmpty());
            EXPECT_EQ (EditorScreen::countDifferences (screen, reference, area, 2), 0) << "expected: " << text;
        }

        HostPlayHead playHead;
        std::unique_ptr<PluginWithEditor> track;
        EditorWindow* window = nullptr;
    };
}

TEST (EditorAutomation, TheReferenceStripTellsTextsApart)
{
    // The comparison above is only worth something if other texts give other pixels.
    const juce::Rectangle<int> view { 629, 435 };
    const auto area = EditorScreen::toPixels (stripTextArea(), view);
    const auto off = renderReferenceStrip (view, withHelp ("Duck: Off", "duckon"));

    EXPECT_GT (EditorScreen::countDifferences (off, renderReferenceStrip (view, withHelp ("Duck: On", "duckon")), area, 2), 20);
    EXPECT_GT (EditorScreen::countDifferences (off, renderReferenceStrip (view, "Duck: Off"), area, 2), 200);
    EXPECT_GT (EditorScreen::countDifferences (off, renderReferenceStrip (view, {}), area, 2), 500);
    EXPECT_TRUE (lookupHelpText ("duckon").isNotEmpty());
}

// Known fault, disabled until the editor copes with it. JUCE 7's VST3 wrapper on Linux runs the
// plug-in's messages on a thread of its own whenever no view is attached to the host's frame (and run
// loop), and builds a new view on the host's thread while holding that thread's lock. The controls'
// first synchronisation with their parameters therefore arrives asynchronously, after the editor is
// ready, and posts "Duck: On" and then "Rate: 1/4" with its help text at every opening.
TEST (EditorAutomation, DISABLED_AViewOpensWithAnEmptyStrip)
{
    OpenEditor editor (false);
    ASSERT_NE (editor.window, nullptr);
    editor.expectStripShows (EditorScreen::capture (*editor.window, 1000), {});
}

TEST (EditorAutomation, DuckToggleAndRatePostTheirMessagesWithHelp)
{
    OpenEditor editor;
    ASSERT_NE (editor.window, nullptr);

    const auto before = EditorScreen::capture (*editor.window);
    editor.expectStripShows (before, {});

    // The duck toggle: on by default, automated off.
    editor.parameter (on).setValueNotifyingHost (0.0f);
    const auto afterToggle = EditorScreen::capture (*editor.window);
    editor.expectStripShows (afterToggle, withHelp ("Duck: Off", "duckon"));
    EXPECT_GT (EditorScreen::countDifferences (before, afterToggle, editor.pixels (duckToggleArea), 2), 10)
        << "the toggle did not follow";

    // The rate: 1/4 by default, automated to 1/8 (the fourth of five choices).
    editor.parameter (rate).setValueNotifyingHost (0.75f);
    const auto afterRate = EditorScreen::capture (*editor.window);
    editor.expectStripShows (afterRate, withHelp ("Rate: 1/8", "duckrate"));
    EXPECT_GT (EditorScreen::countDifferences (afterToggle, afterRate, editor.pixels (rateBoxArea), 2), 10)
        << "the rate box did not follow";

    // The same value again changes nothing and posts nothing: the rate's message stays.
    editor.parameter (rate).setValueNotifyingHost (0.75f);
    editor.expectStripShows (EditorScreen::capture (*editor.window), withHelp ("Rate: 1/8", "duckrate"));
}

TEST (EditorAutomation, KnobsFollowWithoutAMessageWhileThePointerIsElsewhere)
{
    OpenEditor editor;
    ASSERT_NE (editor.window, nullptr);

    const auto before = EditorScreen::capture (*editor.window);
    editor.parameter (depth).setValueNotifyingHost (0.35f);
    const auto after = EditorScreen::capture (*editor.window);

    EXPECT_GT (EditorScreen::countDifferences (before, after, editor.pixels (depthKnobArea), 2), 10)
        << "the depth knob did not follow";
    editor.expectStripShows (after, {});

    // Back to the first value: the knob looks as it did.
    editor.parameter (depth).setValueNotifyingHost (0.8f);
    EXPECT_EQ (EditorScreen::countDifferences (before, EditorScreen::capture (*editor.window), editor.pixels (depthKnobArea), 2), 0);
}

TEST (EditorAutomation, MessagesExpireAfterAboutTwoSeconds)
{
    OpenEditor editor;
    ASSERT_NE (editor.window, nullptr);

    editor.parameter (on).setValueNotifyingHost (0.0f);
    editor.expectStripShows (EditorScreen::capture (*editor.window, 1000), withHelp ("Duck: Off", "duckon"));
    editor.expectStripShows (EditorScreen::capture (*editor.window, 1800), {});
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
    const auto after = EditorScreen::capture (*editor.window);

    // The controls follow the restored values ...
    EXPECT_GT (EditorScreen::countDifferences (before, after, editor.pixels (duckToggleArea), 2), 10);
    EXPECT_GT (EditorScreen::countDifferences (before, after, editor.pixels (rateBoxArea), 2), 10);
    EXPECT_GT (EditorScreen::countDifferences (before, after, editor.pixels (depthKnobArea), 2), 10);
    EXPECT_NEAR (editor.parameter (rate).getValue(), 0.75f, 1.0e-6f);

    // ... and the strip stays empty.
    editor.expectStripShows (after, {});
}
