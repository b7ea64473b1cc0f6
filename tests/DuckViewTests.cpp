#include "editor/DuckPalette.h"
#include "editor/DuckView.h"
#include "processor/PluginProcessor.h"

#include "ImageTestUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    // A 380 x 380 view: plot from (12, 12), 356 x 356, bottom edge at 368; bars 356 / 96 wide.
    constexpr float plotLeft = 12.0f, plotTop = 12.0f, plotSize = 356.0f, plotBottom = 368.0f;
    constexpr int gridColumns[] = { 101, 190, 279 };

    struct DuckViewTest : ::testing::Test
    {
        DuckViewTest()
        {
            currentPalette = &darkPalette;
            view.setBounds (0, 0, 380, 380);
        }

        ~DuckViewTest() override { currentPalette = savedPalette; }

        void setParameter (const char* id, float rawValue)
        {
            auto* param = processor.apvts.getParameter (id);
            param->setValueNotifyingHost (param->convertTo0to1 (rawValue));
        }

        juce::Image render()
        {
            auto image = blankImage (380, 380);
            juce::Graphics g (image);
            view.paintEntireComponent (g, false);
            return image;
        }

        static bool isGridColumn (int x) { return x == 101 || x == 190 || x == 279; }

        const DuckPalette* savedPalette = currentPalette;
        TamberlowAudioProcessor processor;
        DuckView view { processor };
        const DuckPalette& palette = darkPalette;
    };

    // Pixel rows [top, bottom) of a column, all of one colour.
    void expectColumnRun (const juce::Image& image, int x, int top, int bottom, juce::Colour expected,
                          int tolerance = 1)
    {
        for (int y = top; y < bottom; ++y)
        {
            const auto c = image.getPixelAt (x, y);
            if (colourDistance (c, expected) > tolerance)
            {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << argbText (c) << ", expected "
                              << argbText (expected);
                return;
            }
        }
    }
}

TEST_F (DuckViewTest, SetsUpAsAPureDisplay)
{
    bool clicks = true, childClicks = true;
    view.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
    EXPECT_FALSE (childClicks);
    EXPECT_TRUE (view.isTimerRunning());
    EXPECT_EQ (view.getTimerInterval(), 33);
    EXPECT_FALSE (view.isOpaque());
}

TEST_F (DuckViewTest, UnprocessedProcessorShowsPanelGridAndCurveOnly)
{
    const auto image = render();

    // Panel inside, outline along the edges, nothing in the rounded-off corner.
    EXPECT_EQ (image.getPixelAt (6, 190), palette.panelColour);
    EXPECT_LE (colourDistance (image.getPixelAt (0, 190), palette.outlineColour), 1);
    EXPECT_LE (colourDistance (image.getPixelAt (190, 379), palette.outlineColour), 1);
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);

    // Grid at the quarters, 30% over the panel; no horizontal lines.
    const auto gridColour = palette.panelColour.overlaidWith (palette.gridColour.withAlpha (0.3f));
    for (int x : gridColumns)
        expectColumnRun (image, x, 320, 368, gridColour, 2);
    expectColumnRun (image, 100, 320, 368, palette.panelColour, 0);

    // Default curve: the dip (depth 0.8) lies above row 300, so the lower plot holds no bars, no playhead.
    for (int x = 13; x < 367; ++x)
    {
        if (! isGridColumn (x))
            expectColumnRun (image, x, 320, 368, palette.panelColour, 0);
    }

    // Unity gain on the top edge once the release is over (phase 0.8).
    EXPECT_EQ (image.getPixelAt ((int) (0.8f * plotSize + plotLeft), 12), palette.accentColour);
}

TEST_F (DuckViewTest, CurveFollowsTheGainFunction)
{
    setParameter ("duckdepth", 0.6f);
    setParameter ("duckattack", 10.0f);
    setParameter ("duckrelease", 60.0f);
    setParameter ("duckshape", 0.0f);
    const auto image = render();

    // Each column's accent-weighted centre lies on the curve: the gain function at the column's centre.
    for (int x = 20; x < 360; x += 9)
    {
        // Skip the grid and the two corners of the curve (end of attack and of release).
        if (isGridColumn (x) || std::abs ((float) x - 47.6f) < 3.0f || std::abs ((float) x - 261.2f) < 3.0f)
            continue;

        float sum = 0.0f, weight = 0.0f;
        for (int y = 8; y < 372; ++y) // the plot and the stroke's overhang, clear of the panel outline
        {
            const auto c = image.getPixelAt (x, y);
            const float t = (c.getFloatBlue() - palette.panelColour.getFloatBlue())
                            / (palette.accentColour.getFloatBlue() - palette.panelColour.getFloatBlue());
            if (t > 0.02f)
            {
                sum += t * ((float) y + 0.5f);
                weight += t;
            }
        }

        const float phase = ((float) x + 0.5f - plotLeft) / plotSize;
        const float expectedY = (1.0f - duckGainAtPhase (phase, 0.6f, 0.1f, 0.6f, 0.0f)) * plotSize + plotTop;
        ASSERT_GT (weight, 0.0f) << x;
        EXPECT_NEAR (sum / weight, expectedY, 1.0f) << "column " << x;
    }
}

TEST_F (DuckViewTest, DepthZeroPutsTheCurveOnTheTopEdge)
{
    setParameter ("duckdepth", 0.0f);
    const auto image = render();

    for (int x = 14; x < 366; x += 5)
    {
        SCOPED_TRACE (x);
        EXPECT_EQ (image.getPixelAt (x, 11), palette.accentColour);
        EXPECT_EQ (image.getPixelAt (x, 12), palette.accentColour);
        if (! isGridColumn (x))
        {
            EXPECT_EQ (image.getPixelAt (x, 14), palette.panelColour);
        }
    }
}

TEST_F (DuckViewTest, LevelBars)
{
    setParameter ("duckdepth", 0.0f); // curve out of the way, along the top edge

    const auto inputColour = palette.barColour.darker (0.6f);
    const auto outputColour = palette.panelColour.overlaidWith (palette.barColour.withAlpha (0.75f));
    const auto panel = palette.panelColour;

    // Slice 10 spans x 49.08 to 52.79: columns 50 and 51 lie wholly inside it. A bar of level v rises
    // sqrt(v) * 356 from the bottom edge at 368 (0.25 reaches row 190). Row ranges are [first, end);
    // rows cut by an edge are left out.
    struct Range
    {
        int first, end;
    };
    struct Row
    {
        const char* what;
        float in, out;
        Range empty, input, output;
    };
    const Row rows[] = {
        { "input 0.25, output 0: darker input bar of half the plot height",
          0.25f,
          0.0f,
          { 14, 190 },
          { 190, 368 },
          {} },
        { "input 1, output 0.25: input part above the output part", 1.0f, 0.25f, {}, { 14, 190 }, { 190, 368 } },
        { "output equal to input: output part only", 0.25f, 0.25f, { 14, 190 }, {}, { 190, 368 } },
        { "output above input: output part only, at the output height", 0.25f, 0.5f, { 14, 116 }, {}, { 117, 368 } },
        { "peaks above 1 clamp to the full height", 3.0f, 0.0f, {}, { 14, 368 }, {} },
        { "both above 1", 3.0f, 5.0f, {}, {}, { 14, 368 } },
        { "negative output counts as 0", 0.25f, -1.0f, { 14, 190 }, { 190, 368 }, {} },
        { "input at the 0.001 floor draws nothing", 0.001f, 0.5f, { 14, 368 }, {}, {} },
        { "negative input draws nothing", -0.5f, 0.5f, { 14, 368 }, {}, {} },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.what);
        for (auto& peak : processor.inputPeaks)
            peak.store (0.0f);
        for (auto& peak : processor.outputPeaks)
            peak.store (0.0f);
        processor.inputPeaks[10].store (row.in);
        processor.outputPeaks[10].store (row.out);

        const auto image = render();

        for (int x : { 50, 51 })
        {
            expectColumnRun (image, x, row.empty.first, row.empty.end, panel, 0);
            expectColumnRun (image, x, row.input.first, row.input.end, inputColour);
            expectColumnRun (image, x, row.output.first, row.output.end, outputColour, 2);
            EXPECT_EQ (image.getPixelAt (x, 368), panel);
        }

        // Neighbouring slices stay empty.
        expectColumnRun (image, 48, 14, 368, panel, 0);
        expectColumnRun (image, 53, 14, 368, panel, 0);
    }
}

TEST_F (DuckViewTest, PlayheadOnlyWhilePlayingAndClampedToThePlot)
{
    setParameter ("duckdepth", 0.0f);
    const auto lineColour = palette.panelColour.overlaidWith (palette.playheadColour.withAlpha (0.55f));

    // Phase 138.5 / 356 puts the line's centre at x = 150.5, so column 150 lies wholly inside it.
    processor.uiPhase.store (138.5f / plotSize);
    processor.uiGain.store (0.5f);

    processor.uiIsPlaying.store (false);
    auto image = render();
    expectColumnRun (image, 150, 14, 368, palette.panelColour, 0);

    processor.uiIsPlaying.store (true);
    image = render();
    expectColumnRun (image, 150, 14, 185, lineColour, 2);
    expectColumnRun (image, 150, 195, 368, lineColour, 2);
    EXPECT_EQ (image.getPixelAt (150, 190), palette.playheadColour); // the dot, at gain 0.5
    EXPECT_EQ (image.getPixelAt (148, 190), palette.playheadColour);
    expectColumnRun (image, 148, 14, 185, palette.panelColour, 0);

    // Out-of-range values sit on the nearest edge: phase > 1 and gain < 0 at the bottom right,
    // phase < 0 and gain > 1 at the top left.
    processor.uiPhase.store (1.7f);
    processor.uiGain.store (-2.0f);
    image = render();
    EXPECT_EQ (image.getPixelAt (366, 366), palette.playheadColour);
    EXPECT_EQ (image.getPixelAt (373, 366), palette.panelColour);
    EXPECT_EQ (image.getPixelAt (300, 200), palette.panelColour);

    processor.uiPhase.store (-1.0f);
    processor.uiGain.store (5.0f);
    image = render();
    EXPECT_EQ (image.getPixelAt (13, 13), palette.playheadColour);
    EXPECT_EQ (image.getPixelAt (16, 200), palette.panelColour);
    EXPECT_NE (image.getPixelAt (12, 200), palette.panelColour);
}

TEST_F (DuckViewTest, NarrowViewHasAnEmptyPlotButStillItsPanel)
{
    // 20 wide leaves a plot width of 0: everything of the plot collapses onto column 12.
    view.setBounds (0, 0, 20, 60);
    processor.inputPeaks[10].store (1.0f);
    processor.uiIsPlaying.store (true);

    auto image = blankImage (20, 60);
    {
        juce::Graphics g (image);
        view.paintEntireComponent (g, false);
    }

    EXPECT_LE (colourDistance (image.getPixelAt (0, 30), palette.outlineColour), 1);
    EXPECT_LE (colourDistance (image.getPixelAt (19, 30), palette.outlineColour), 1);
    for (int x : { 2, 5, 17 }) // clear of the playhead dot, 8 wide around column 12
        expectColumnRun (image, x, 14, 46, palette.panelColour, 0);
}
