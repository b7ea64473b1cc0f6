/*
 * Entry point of tamberlow-host: takes the first argument as a command name and hands the rest to
 * that command's function. Each command function prints its help on --help, parses its options
 * over defaults that point at the bundle this build made, and only then starts JUCE's GUI
 * subsystem and runs the command, printing its report to standard output. Exit code 0 means
 * success, 2 a usage error and 1 a failure while running, with messages on standard error. On
 * non-Windows platforms, commands that open windows or read the screen check for an X display
 * first.
 */
#include "DescribeCommand.h"
#include "EditorSizesCommand.h"
#include "PluginLoader.h"
#include "RenderCommand.h"

#if ! JUCE_WINDOWS
#include "ScreenshotCommand.h"
#include "ViewColoursCommand.h"
#include "XDisplay.h"
#endif

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
    // Returns the code it was given so callers can return it directly.
    int fail (const juce::String& message, int code)
    {
        std::cerr << "tamberlow-host: " << message << std::endl;
        return code;
    }

#if ! JUCE_WINDOWS
    // Commands that show windows or read the screen need an X display: false, with the reason
    // printed, when there is none. Readies the server for JUCE's windows, before JUCE opens it.
    bool xDisplayReady()
    {
        if (! XDisplay::isAvailable())
        {
            // The returned code is dropped; callers return 1 themselves.
            fail ("no X display (set DISPLAY, or run under xvfb-run)", 1);
            return false;
        }

        // Must run before ScopedJuceInitialiser_GUI is created, which is why each caller checks
        // the display before starting JUCE.
        XDisplay::prepareServer();
        return true;
    }
#endif

    int render (const juce::StringArray& args)
    {
        // --help anywhere in the arguments wins over every other argument, even an invalid one.
        if (args.contains ("--help"))
        {
            std::cout << renderUsage();
            return 0;
        }

        RenderOptions options;
        // Set before parsing so that --plugin can override it.
        options.plugin = PluginLoader::builtBundle();
        juce::String error;

        // Parse errors exit with code 2 before JUCE starts.
        if (! parseRenderOptions (args, options, error))
            return fail (error, 2);

        // VST3 hosting runs on JUCE's message thread: this one.
        const juce::ScopedJuceInitialiser_GUI juce;
        juce::String summary;

        if (! renderThroughPlugin (options, summary, error))
            return fail (error, 1);

        std::cout << summary << std::endl;
        return 0;
    }

    int describe (const juce::StringArray& args)
    {
        if (args.contains ("--help"))
        {
            std::cout << describeUsage();
            return 0;
        }

        RenderOptions options;
        options.plugin = PluginLoader::builtBundle();
        juce::String error;

        if (! parseDescribeOptions (args, options, error))
            return fail (error, 2);

        const juce::ScopedJuceInitialiser_GUI juce;
        juce::String report;

        if (! describePlugin (options, report, error))
            return fail (error, 1);

        std::cout << report << std::endl;
        return 0;
    }

    int editorSizes (const juce::StringArray& args)
    {
        if (args.contains ("--help"))
        {
            std::cout << editorSizesUsage();
            return 0;
        }

        EditorSizesOptions options;
        options.plugin = PluginLoader::builtBundle();
        juce::String error;

        if (! parseEditorSizesOptions (args, options, error))
            return fail (error, 2);

#if ! JUCE_WINDOWS
        // Checked after parsing, so a bad option still gives code 2 without a display, and before
        // JUCE initialises.
        if (! xDisplayReady())
            return 1;
#endif

        const juce::ScopedJuceInitialiser_GUI juce;
        juce::String report;

        if (! reportEditorSizes (options, report, error))
            return fail (error, 1);

        std::cout << report << std::endl;
        return 0;
    }

#if ! JUCE_WINDOWS
    int viewColours (const juce::StringArray& args)
    {
        if (args.contains ("--help"))
        {
            std::cout << viewColoursUsage();
            return 0;
        }

        juce::Rectangle<int> area;
        juce::String error;

        if (! parseViewColoursOptions (args, area, error))
            return fail (error, 2);

        if (! xDisplayReady())
            return 1;

        // No ScopedJuceInitialiser_GUI is created here, unlike the commands that load the plug-in.
        juce::String report;

        if (! reportViewColours (area, report, error))
            return fail (error, 1);

        std::cout << report << std::endl;
        return 0;
    }

    int screenshot (const juce::StringArray& args)
    {
        if (args.contains ("--help"))
        {
            std::cout << screenshotUsage();
            return 0;
        }

        ScreenshotOptions options;
        options.plugin = PluginLoader::builtBundle();
        juce::String error;

        if (! parseScreenshotOptions (args, options, error))
            return fail (error, 2);

        if (! xDisplayReady())
            return 1;

        const juce::ScopedJuceInitialiser_GUI juce;
        juce::StringArray written;

        if (! writeEditorScreenshots (options, written, error))
            return fail (error, 1);

        // One line for each file the command reports as written, in its order.
        for (const auto& file : written)
            std::cout << "Wrote " << file << std::endl;

        return 0;
    }
#endif
}

int main (int argc, char* argv[])
{
    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    // With no arguments, args[0] is an empty string, which reaches the "no command given" error
    // below.
    const auto command = args[0];
    args.remove (0);

    if (command == "render")
        return render (args);

    if (command == "describe")
        return describe (args);

    if (command == "editor-sizes")
        return editorSizes (args);

#if ! JUCE_WINDOWS
    if (command == "screenshot")
        return screenshot (args);

    if (command == "view-colours")
        return viewColours (args);
#endif

    if (command == "--help" || command == "-h" || command == "help")
    {
        // Usage texts are separated by blank lines; screenshot and view-colours appear only where
        // those commands exist.
        std::cout << renderUsage() << "\n" << describeUsage() << "\n" << editorSizesUsage();
#if ! JUCE_WINDOWS
        std::cout << "\n" << screenshotUsage() << "\n" << viewColoursUsage();
#endif
        return 0;
    }

    if (command.isEmpty())
        return fail ("no command given (try: tamberlow-host render --out ducked.wav)", 2);

    return fail ("unknown command '" + command + "' (see tamberlow-host --help)", 2);
}
