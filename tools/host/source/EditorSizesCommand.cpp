/*
 * Implements the editor-sizes command: it parses two options, loads the plug-in once, then opens,
 * resizes and closes its editor window twice, adding one report line per step. Each opening waits
 * for a first paint. With a hand-off folder, it then passes the view's screen area to an outside
 * screen reader through files and indents the colour lines that come back. It then walks the fixed
 * request table, pausing after each resize. Every wait runs the message loop, so the plug-in's
 * messages and timers keep going while the command waits.
 */
#include "EditorSizesCommand.h"

#include "EditorWindow.h"
#include "OptionPairs.h"
#include "PluginLoader.h"

namespace
{
    // Only used to create the instance.
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;

    // Long enough for a view's first paint, or a resize to settle, on a busy machine.
    constexpr int firstPaintMilliseconds = 1000;
    constexpr int resizeMilliseconds = 200;
    // Upper bound on how long handOffView waits for the reader's colours file.
    constexpr int handOffTimeoutMilliseconds = 60000;

    // Requests as a user's drags would make them: sizes inside the limits, between them off the
    // design's ratio, and the corners of the limits (496 to 1324 wide, 344 to 916 high).
    const juce::Point<int> requests[] = {
        { 1324, 916 }, { 1000, 300 }, { 800, 900 }, { 629, 435 },
        { 496, 344 },  { 1324, 344 }, { 496, 916 }, { 1324, 916 },
    };

    juce::String sizeText (juce::Rectangle<int> area)
    {
        return juce::String (area.getWidth()) + " x " + juce::String (area.getHeight());
    }

    // Leaves the view's screen area in the hand-off folder and waits, with the host's messages running,
    // for what the screen's reader found there.
    bool handOffView (EditorWindow& window, const juce::File& folder, int opening, juce::String& colours,
                      juce::String& error)
    {
        const auto area = window.getViewScreenBounds();
        const auto areaFile = folder.getChildFile ("view-" + juce::String (opening) + ".area");
        const auto coloursFile = folder.getChildFile ("view-" + juce::String (opening) + ".colours");
        // The text goes to a temporary sibling that is then moved over the area file, so the file
        // appears with its full contents at once.
        const juce::TemporaryFile temp (areaFile);

        // Rectangle::toString writes "x y width height", followed here by one newline.
        if (! temp.getFile().replaceWithText (area.toString() + "\n", false, false, "\n")
            || ! temp.overwriteTargetFileWithTemporary())
        {
            error = "cannot write '" + areaFile.getFullPathName() + "'";
            return false;
        }

        // The deadline is 60 s ahead on the millisecond counter. The loop polls every 50 ms and
        // runs messages in between, so the window stays live while the reader looks at it.
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) handOffTimeoutMilliseconds;

        while (! coloursFile.existsAsFile())
        {
            if (juce::Time::getMillisecondCounter() > deadline)
            {
                error = "nothing read the view off the screen (no '" + coloursFile.getFullPathName() + "')";
                return false;
            }

            EditorWindow::runMessagesFor (50);
        }

        // Trimmed so that splitting it into lines later gives no blank line at either end.
        colours = coloursFile.loadFileAsString().trim();
        return true;
    }
}

bool parseEditorSizesOptions (const juce::StringArray& args, EditorSizesOptions& options, juce::String& error)
{
    const auto apply = [&options] (const juce::String& name, const juce::String& value, juce::String&)
    {
        // Both options are files, resolved against the working directory before the name is
        // checked, so relative paths work.
        const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (value);

        if (name == "--plugin")
            options.plugin = file;
        else if (name == "--hand-off")
            options.handOff = file;
        else
            return false;

        return true;
    };

    if (! parseOptionPairs (args, "editor-sizes", apply, error))
        return false;

    // A default File means --hand-off was not given, but a path that was given must be an existing
    // folder. The plug-in path is not checked here; the loader reports a missing bundle.
    if (options.handOff != juce::File() && ! options.handOff.isDirectory())
    {
        error = "no folder '" + options.handOff.getFullPathName() + "' (--hand-off)";
        return false;
    }

    return true;
}

juce::String editorSizesUsage()
{
    return "Usage: tamberlow-host editor-sizes [options]\n"
           "\n"
           "Opens the Tamberlow editor in a host window, prints the size it opened at and the size each of a\n"
           "fixed table of resize requests settles at, closes the window, and does it all a second time. Needs\n"
           "a display.\n"
           "\n"
           "  --hand-off DIR     after each first paint, write the view's screen area to DIR/view-N.area and\n"
           "                     wait for DIR/view-N.colours (e.g. from tamberlow-host view-colours) to report\n"
           "  --plugin PATH      the Tamberlow.vst3 bundle to load (default: the one this build made)\n";
}

bool reportEditorSizes (const EditorSizesOptions& options, juce::String& report, juce::String& error)
{
    PluginLoader loader;
    auto plugin = loader.load (options.plugin, sampleRate, blockSize, error);

    if (plugin == nullptr)
        return false;

    // PluginWithEditor closes the window before the plug-in goes, including on the early returns
    // below.
    PluginWithEditor track (std::move (plugin));
    juce::StringArray lines;

    for (int opening = 1; opening <= 2; ++opening)
    {
        // openEditor gives null when the plug-in offers no view.
        auto* window = track.openEditor();

        if (window == nullptr)
        {
            error = "the plug-in gives no editor";
            return false;
        }

        // The opened size is read only after the loop has run long enough for a first paint.
        EditorWindow::runMessagesFor (firstPaintMilliseconds);
        lines.add ("opening " + juce::String (opening) + ": " + sizeText (window->getViewScreenBounds()));

        if (options.handOff != juce::File())
        {
            juce::String colours;

            if (! handOffView (*window, options.handOff, opening, colours, error))
                return false;

            for (const auto& line : juce::StringArray::fromLines (colours))
                lines.add ("  " + line);
        }

        // The pause after each request lets the plug-in's answer settle, so the line reports the
        // size the plug-in accepted rather than the size asked for.
        for (const auto& request : requests)
        {
            window->requestViewSize (request.x, request.y);
            EditorWindow::runMessagesFor (resizeMilliseconds);
            lines.add ("  request " + sizeText ({ request.x, request.y }) + ": "
                       + sizeText (window->getViewScreenBounds()));
        }

        // The pause after closing lets the teardown's messages run before the next opening.
        track.closeEditor();
        EditorWindow::runMessagesFor (resizeMilliseconds);
        lines.add ("  closed");
    }

    report = lines.joinIntoString ("\n");
    return true;
}
