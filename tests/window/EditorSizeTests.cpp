#include "EditorScreen.h"
#include "HostedTamberlow.h"

#include <gtest/gtest.h>

namespace
{
    constexpr double designRatio = 662.0 / 458.0;

    std::unique_ptr<PluginWithEditor> openTrack (HostPlayHead& playHead)
    {
        auto plugin = HostedTamberlow::createPrepared (playHead);

        if (plugin == nullptr)
            return nullptr;

        auto track = std::make_unique<PluginWithEditor> (std::move (plugin));
        EXPECT_NE (track->openEditor(), nullptr);
        return track;
    }

    // Design points whose colour does not depend on the parameters, the audio or the size.
    struct DesignPoint
    {
        const char* what;
        juce::Point<float> point;
        juce::Colour colour;
    };

    const DesignPoint fixedPoints[] = {
        { "window background, top left margin", { 8.0f, 8.0f }, EditorScreen::darkBackground },
        { "window background, top right margin", { 654.0f, 8.0f }, EditorScreen::darkBackground },
        { "window background, between the panels", { 401.0f, 200.0f }, EditorScreen::darkBackground },
        { "window background, bottom left margin", { 8.0f, 450.0f }, EditorScreen::darkBackground },
        { "curve view panel, left of the plot", { 22.0f, 200.0f }, EditorScreen::darkPanel },
        { "controls panel, below the duck toggle", { 420.0f, 70.0f }, EditorScreen::darkPanel },
        { "empty message strip", { 600.0f, 424.0f }, EditorScreen::darkPanel },
    };

    void expectDesignAt (const juce::Image& screen, juce::Rectangle<int> view)
    {
        ASSERT_TRUE (screen.isValid());
        ASSERT_EQ (screen.getBounds(), view.withZeroOrigin());

        for (const auto& p : fixedPoints)
        {
            const auto pixel = EditorScreen::toPixel (p.point, view);
            EXPECT_EQ (screen.getPixelAt (pixel.x, pixel.y), p.colour)
                << p.what << " at pixel " << pixel.toString() << " of " << view.getWidth() << " x " << view.getHeight();
        }

        // The curve starts at unity gain in the plot's top left corner (design 28, 28) and falls from
        // there: just below its start the stroke covers the plot's left edge.
        const auto start = EditorScreen::toPixel ({ 28.0f, 31.0f }, view);
        bool foundCurve = false;

        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                foundCurve = foundCurve || EditorScreen::isClose (screen.getPixelAt (start.x + dx, start.y + dy),
                                                                  EditorScreen::darkAccent, 40);

        EXPECT_TRUE (foundCurve) << "no curve colour around pixel " << start.toString() << " of "
                                 << view.getWidth() << " x " << view.getHeight();

        // A point further into the plot at the same height is not on the curve.
        const auto insidePlot = EditorScreen::toPixel ({ 200.0f, 31.0f }, view);
        EXPECT_FALSE (EditorScreen::isClose (screen.getPixelAt (insidePlot.x, insidePlot.y), EditorScreen::darkAccent, 40));
    }
}

TEST (EditorWindow, OpensAtItsFirstSizeInTheDarkTheme)
{
    HostPlayHead playHead;
    auto track = openTrack (playHead);
    ASSERT_NE (track, nullptr);
    auto& window = *track->getEditorWindow();

    const auto view = window.getViewScreenBounds();
    EXPECT_EQ (view.getWidth(), 629);
    EXPECT_EQ (view.getHeight(), 435);

    // The window is the view: nothing of the host shows around it.
    EXPECT_EQ (window.getScreenBounds(), view);

    expectDesignAt (EditorScreen::capture (window), view);
}

TEST (EditorWindow, ResizeRequestsAreHeldToTheRatioAndLimitsAndTheDesignRescales)
{
    HostPlayHead playHead;
    auto track = openTrack (playHead);
    ASSERT_NE (track, nullptr);
    auto& window = *track->getEditorWindow();

    struct Request
    {
        int width, height;
        int expectedWidth, expectedHeight;
    };

    const Request requests[] = {
        { 1324, 916, 1324, 916 },  // the largest size
        { 2000, 2000, 1324, 916 }, // beyond the largest: held to it
        { 1000, 600, 868, 600 },   // too wide for its height: the width follows the height
        { 700, 1000, 700, 485 },   // too high for its width: the height follows the width
        { 300, 200, 498, 344 },    // below the smallest: held to the smallest height the ratio allows
        { 662, 458, 662, 458 },    // the design's own size
    };

    for (const auto& r : requests)
    {
        SCOPED_TRACE (juce::String (r.width) + " x " + juce::String (r.height) + " requested");
        const auto got = window.requestViewSize (r.width, r.height);
        EXPECT_EQ (got.getWidth(), r.expectedWidth);
        EXPECT_EQ (got.getHeight(), r.expectedHeight);

        // Whatever was asked: within the limits, and on the design's ratio to within a pixel of height.
        EXPECT_GE (got.getWidth(), 496);
        EXPECT_LE (got.getWidth(), 1324);
        EXPECT_GE (got.getHeight(), 344);
        EXPECT_LE (got.getHeight(), 916);
        EXPECT_NEAR ((double) got.getWidth(), (double) got.getHeight() * designRatio, designRatio);

        // The window follows the view, and the design is drawn at the new scale.
        const auto view = window.getViewScreenBounds();
        EXPECT_EQ (view.getWidth(), got.getWidth());
        EXPECT_EQ (view.getHeight(), got.getHeight());
        EXPECT_EQ (window.getScreenBounds(), view);
        expectDesignAt (EditorScreen::capture (window), view);
    }
}
