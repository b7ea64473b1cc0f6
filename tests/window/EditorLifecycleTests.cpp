/*
 * Checks that the hosted editor survives being opened and closed repeatedly, having its instance
 * destroyed while the view is open or closed, and opening while audio plays. Each test builds a
 * prepared plug-in on its own play head and wraps it in a PluginWithEditor, which opens and closes
 * the editor window. showsTheEditor is the shared check that a view really painted. Between steps,
 * EditorWindow::runMessagesFor lets queued host and plug-in messages run before the next check.
 */
#include "EditorScreen.h"
#include "HostedTamberlow.h"
#include "LivePlayback.h"

#include <gtest/gtest.h>

namespace
{
    bool showsTheEditor (EditorWindow& window)
    {
        const auto view = window.getViewScreenBounds();
        // Design point (8, 8) lies in the window background's top left margin, mapped through the
        // view's uniform scale to a pixel of the capture.
        const auto corner = EditorScreen::toPixel ({ 8.0f, 8.0f }, view);
        const auto drawn = [corner] (const juce::Image& screen)
        { return screen.isValid() && screen.getPixelAt (corner.x, corner.y) == EditorScreen::darkBackground; };

        // captureWhen returns its last capture even after a timeout, so the condition is tested
        // once more to turn a timeout into false.
        return drawn (EditorScreen::captureWhen (window, drawn));
    }

    // Fills every block with silence; the sample position argument is ignored.
    void playSilence (juce::AudioBuffer<float>& block, juce::int64) { block.clear(); }
}

TEST (EditorLifecycle, OpenCloseAndReopenTheView)
{
    HostPlayHead playHead;
    auto plugin = HostedTamberlow::createPrepared (playHead);
    ASSERT_NE (plugin, nullptr);
    PluginWithEditor track (std::move (plugin));

    // Three rounds, each resizing before closing, so the final opening shows whether a resize
    // carries over.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE ("round " + juce::String (round));
        auto* window = track.openEditor();
        ASSERT_NE (window, nullptr);
        EXPECT_TRUE (showsTheEditor (*window));

        // A resize before closing: the next view opens at the first size again.
        window->requestViewSize (1000, 700);
        // The resize and then the close are given time to be handled before the editor is checked
        // to be gone.
        EditorWindow::runMessagesFor (100);
        track.closeEditor();
        EditorWindow::runMessagesFor (100);
        EXPECT_EQ (track.getPlugin().getActiveEditor(), nullptr);
    }

    auto* window = track.openEditor();
    ASSERT_NE (window, nullptr);
    // 629 x 435 is the first size; a leftover 1000 x 700 request would show up here.
    EXPECT_EQ (window->getViewScreenBounds().getWidth(), 629);
    EXPECT_EQ (window->getViewScreenBounds().getHeight(), 435);
}

TEST (EditorLifecycle, DestroyTheInstanceWithTheViewOpenOrClosed)
{
    // The same steps run with the view left open and with it closed first, each on a fresh play
    // head and plug-in.
    for (const bool leaveOpen : { true, false })
    {
        SCOPED_TRACE (leaveOpen ? "view open" : "view closed");
        HostPlayHead playHead;
        auto plugin = HostedTamberlow::createPrepared (playHead);
        ASSERT_NE (plugin, nullptr);

        auto track = std::make_unique<PluginWithEditor> (std::move (plugin));
        auto* window = track->openEditor();
        ASSERT_NE (window, nullptr);

        // A message showing and the curve view painting while the instance goes.
        track->getPlugin().getParameters()[5]->setValueNotifyingHost (0.0f);
        EXPECT_TRUE (showsTheEditor (*window));

        if (! leaveOpen)
            track->closeEditor();

        // Destroys the wrapper and the plug-in, then runs messages so anything still queued is
        // delivered after the instance is gone.
        track.reset();
        EditorWindow::runMessagesFor (200);
    }
}

TEST (EditorLifecycle, ViewOpensAndClosesWhileAudioPlays)
{
    HostPlayHead playHead;
    auto plugin = HostedTamberlow::createPrepared (playHead);
    ASSERT_NE (plugin, nullptr);
    PluginWithEditor track (std::move (plugin));

    {
        // Scoped so playback stops before the play head is read below.
        const LivePlayback playback (track.getPlugin(), playHead, 2, HostedTamberlow::blockSize, playSilence);

        for (int round = 0; round < 2; ++round)
        {
            auto* window = track.openEditor();
            ASSERT_NE (window, nullptr);
            EXPECT_TRUE (showsTheEditor (*window));
            track.closeEditor();
        }

        track.openEditor();
        EditorWindow::runMessagesFor (200);
    }

    // A moved play head proves blocks were processed while the editor opened and closed.
    EXPECT_GT (playHead.timeInSamples, 0);
}
