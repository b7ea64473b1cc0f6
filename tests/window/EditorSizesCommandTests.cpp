#include "HostCli.h"

#include <gtest/gtest.h>

namespace
{
    // Works in a folder for the object's lifetime.
    struct WorkingFolder
    {
        explicit WorkingFolder (const juce::File& folder) { folder.setAsCurrentWorkingDirectory(); }
        ~WorkingFolder() { previous.setAsCurrentWorkingDirectory(); }

        const juce::File previous = juce::File::getCurrentWorkingDirectory();
    };

    // What each opening reports: the first size, the dark theme's fills with an empty message strip
    // (when the screen is read), and where each request of the command's table settles.
    juce::String opening (int number, bool withColours)
    {
        juce::String text = "opening " + juce::String (number) + ": 629 x 435\n";

        if (withColours)
            text << "  window background #323e44\n"
                    "  curve view panel #202036\n"
                    "  controls panel #202036\n"
                    "  message strip #202036\n"
                    "  depth knob body #3a3a5c\n"
                    "  message strip text none\n";

        return text + "  request 1324 x 916: 1324 x 916\n"
                      "  request 1000 x 300: 498 x 344\n"
                      "  request 800 x 900: 800 x 554\n"
                      "  request 629 x 435: 629 x 435\n"
                      "  request 496 x 344: 498 x 344\n"
                      "  request 1324 x 344: 498 x 344\n"
                      "  request 496 x 916: 498 x 344\n"
                      "  request 1324 x 916: 1324 x 916\n"
                      "  closed\n";
    }
}

TEST (EditorSizesCommand, BothOpeningsReportTheSameSizes)
{
    const auto result = HostCli::run ({ "editor-sizes" });
    ASSERT_EQ (result.exitCode, 0) << result.output;
    EXPECT_EQ (result.output, opening (1, false) + opening (2, false));
}

// The script that the Windows stage reads both hosts' editors with, here on the Linux host alone: the
// command hands each first paint to view-colours, which reads it off the screen.
TEST (EditorSizesCommand, EachFirstPaintIsReadOffTheScreen)
{
    const HostCli::TemporaryFolder temp;
    const WorkingFolder inTemp (temp.folder);
    const auto result = HostCli::run ({ TAMBERLOW_HOST_CLI, TAMBERLOW_HOST_CLI, "editor-sizes" },
                                      { "bash", TAMBERLOW_SCRIPTS "/read-editor-sizes.sh" });
    ASSERT_EQ (result.exitCode, 0) << result.output;
    EXPECT_EQ (result.output, opening (1, true) + opening (2, true));

    // The script's hand-off folder is gone.
    EXPECT_EQ (temp.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST (EditorSizesCommand, BadArgumentsAreOneLineErrors)
{
    struct Case
    {
        juce::StringArray args;
        const char* message;
    };

    const Case cases[] = {
        { { "editor-sizes", "--hand-off", "/nonexistent/hand-off" }, "no folder '/nonexistent/hand-off' (--hand-off)" },
        { { "editor-sizes", "--size", "1" }, "unknown option '--size'" },
        { { "editor-sizes", "--plugin" }, "option '--plugin' needs a value" },
        { { "view-colours" }, "expected --area" },
        { { "view-colours", "--area", "0 0 629" }, "--area needs four whole numbers, not '0 0 629'" },
        { { "view-colours", "--area", "0 0 0 435" }, "--area is empty" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.args.joinIntoString (" "));
        const auto result = HostCli::run (c.args);
        EXPECT_EQ (result.exitCode, 2);
        EXPECT_TRUE (result.output.startsWith ("tamberlow-host: ")) << result.output;
        EXPECT_TRUE (result.output.contains (c.message)) << result.output;
        EXPECT_EQ (result.output.trim().indexOfChar ('\n'), -1) << result.output;
    }
}
