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

    // What differs from the design drawn at the view's size, one line each; empty when all is in place.
    juce::StringArray designMismatches (const juce::Image& screen, juce::Rectangle<int> view)
    {
        juce::StringArray found;
        const auto size = juce::String (view.getWidth()) + " x " + juce::String (view.getHeight());

        if (screen.getBounds() != view.withZeroOrigin())
            return { "captured " + screen.getBounds().toString() + ", view " + size };

        for (const auto& p : fixedPoints)
        {
            const auto pixel = EditorScreen::toPixel (p.point, view);
            const auto colour = screen.getPixelAt (pixel.x, pixel.y);

            if (colour != p.colour)
                found.add (juce::String (p.what) + ": " + colour.toDisplayString (false) + " at pixel "
                           + pixel.toString() + " of " + size);
        }

        // The curve starts at unity gain in the plot's top left corner (design 28, 28) and falls from
        // there: just below its start the stroke covers the plot's left edge ...
        const auto start = EditorScreen::toPixel ({ 28.0f, 31.0f }, view);
        bool onCurve = false;

        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                onCurve = onCurve
                          || EditorScreen::isClose (screen.getPixelAt (start.x + dx, start.y + dy),
                                                    EditorScreen::darkAccent, 40);

        if (! onCurve)
            found.add ("no curve colour around pixel " + start.toString() + " of " + size);

        // ... while further into the plot at the same height there is no curve.
        const auto insidePlot = EditorScreen::toPixel ({ 200.0f, 31.0f }, view);

        if (EditorScreen::isClose (screen.getPixelAt (insidePlot.x, insidePlot.y), EditorScreen::darkAccent, 40))
            found.add ("curve colour at pixel " + insidePlot.toString() + " of " + size);

        return found;
    }

    void expectDesignOnScreen (EditorWindow& window)
    {
        const auto view = window.getViewScreenBounds();
        const auto screen = EditorScreen::captureWhen (window, [view] (const juce::Image& image)
                                                       { return designMismatches (image, view).isEmpty(); });
        EXPECT_EQ (designMismatches (screen, view).joinIntoString ("; "), "");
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

    expectDesignOnScreen (window);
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
        expectDesignOnScreen (window);
    }
}
