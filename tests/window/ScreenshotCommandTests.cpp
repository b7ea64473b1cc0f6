/*
 * Runs the screenshot command into a temporary folder, then loads each PNG it should have written.
 * It checks each file's name in the output and its size, then the background at a design margin.
 * It also checks that level bars fill the row above the plot's bottom edge and that pixels of the
 * playhead colour show in the plot, for both themes at both sizes.
 */
#include "EditorScreen.h"
#include "HostCli.h"

#include <gtest/gtest.h>

namespace
{
    // How many pixels of the area are within `tolerance` of the colour.
    int countOf (const juce::Image& image, juce::Colour colour, juce::Rectangle<int> area, int tolerance)
    {
        // Pixels within tolerance are the area's pixel count minus those countOtherThan reports as
        // differing.
        return area.getWidth() * area.getHeight() - EditorScreen::countOtherThan (image, colour, area, tolerance);
    }
}

TEST (ScreenshotCommand, WritesBothThemesAtTheFirstAndTheLargestSizeWithLiveAudio)
{
    const HostCli::TemporaryFolder temp;
    const auto result = HostCli::run ({ "screenshot", "--out-dir", temp.folder.getFullPathName() });
    ASSERT_EQ (result.exitCode, 0) << result.output;

    struct Expected
    {
        const char* name;
        int width, height;
        juce::Colour background, panel, playhead;
    };

    // In the light theme background and panel are both white, so the bar check counts pixels that
    // are not white.
    const Expected expected[] = {
        { "editor-dark-629x435.png", 629, 435, juce::Colour (0xff323e44), juce::Colour (0xff202036),
          juce::Colour (0xff5ec77d) },
        { "editor-dark-1324x916.png", 1324, 916, juce::Colour (0xff323e44), juce::Colour (0xff202036),
          juce::Colour (0xff5ec77d) },
        { "editor-light-629x435.png", 629, 435, juce::Colour (0xffffffff), juce::Colour (0xffffffff),
          juce::Colour (0xff4ab86b) },
        { "editor-light-1324x916.png", 1324, 916, juce::Colour (0xffffffff), juce::Colour (0xffffffff),
          juce::Colour (0xff4ab86b) },
    };

    for (const auto& e : expected)
    {
        SCOPED_TRACE (e.name);
        const auto file = temp.folder.getChildFile (e.name);
        // The command's output names each file it wrote by full path.
        EXPECT_TRUE (result.output.contains (file.getFullPathName()));

        const auto image = juce::ImageFileFormat::loadFrom (file);
        ASSERT_TRUE (image.isValid());
        ASSERT_EQ (image.getWidth(), e.width);
        ASSERT_EQ (image.getHeight(), e.height);

        // A zero-origin view the size of the image makes design points map straight to image
        // pixels.
        const juce::Rectangle<int> view { e.width, e.height };
        const auto corner = EditorScreen::toPixel ({ 8.0f, 8.0f }, view);
        EXPECT_EQ (image.getPixelAt (corner.x, corner.y), e.background);

        // Audio was playing: level bars stand along the bottom of the plot (design 28 to 384 across,
        // just above 384) ...
        const auto barRow = EditorScreen::toPixels ({ 28.0f, 380.0f, 356.0f, 2.0f }, view);
        // More than 90 percent of the bar row must differ from the panel colour by more than 4, so
        // a few stray pixels cannot pass.
        EXPECT_GT (EditorScreen::countOtherThan (image, e.panel, barRow, 4),
                   barRow.getWidth() * barRow.getHeight() * 9 / 10);

        // ... and the playhead's dot shows in the plot.
        const auto plot = EditorScreen::toPixels ({ 28.0f, 28.0f, 356.0f, 356.0f }, view);
        // More than 10 pixels within 6 of the playhead colour anywhere in the plot.
        EXPECT_GT (countOf (image, e.playhead, plot, 6), 10);
    }
}

TEST (ScreenshotCommand, NeedsAnOutputFolder)
{
    const auto result = HostCli::run ({ "screenshot" });
    // Exit code 2 and a message naming the missing option.
    EXPECT_EQ (result.exitCode, 2);
    EXPECT_TRUE (result.output.contains ("--out-dir")) << result.output;
}
