/*
 * Loads the plug-in, plays a generated stereo chord through it, and saves PNG captures of its
 * editor from the X screen, for each theme at two sizes. TemporaryHome points HOME at a throwaway
 * folder whose settings file selects the theme. loadPlugin prepares the plug-in with the shared
 * play head before LivePlayback starts feeding it. Each theme pass stores the theme, opens the
 * editor, lets it settle, captures it at its first and largest size, and closes it.
 */
#include "ScreenshotCommand.h"

#include "EditorWindow.h"
#include "LivePlayback.h"
#include "OptionPairs.h"
#include "PluginLoader.h"
#include "TestSignalReader.h"
#include "XDisplay.h"

#include <cstdlib>

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;

    // The largest size the plug-in allows; it opens at its own first size.
    constexpr int largestWidth = 1324;
    constexpr int largestHeight = 916;

    // Long enough for a full duck cycle of bars to build up at any tempo the command allows.
    constexpr int settleMilliseconds = 2500;

    // Points HOME at an empty folder for the object's lifetime: the plug-in keeps its theme there.
    class TemporaryHome
    {
    public:
        // previous is read before HOME is replaced so the destructor can restore it; when HOME is
        // unset it holds an empty string.
        TemporaryHome() : previous (std::getenv ("HOME") != nullptr ? std::getenv ("HOME") : "")
        {
            // createTempFile only picks an unused name; the folder itself is made here.
            folder.createDirectory();
            setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
        }

        ~TemporaryHome()
        {
            setenv ("HOME", previous.toRawUTF8(), 1);
            // HOME points back to its old value first, then the folder is deleted along with the
            // settings file written into it.
            folder.deleteRecursively();
        }

        // Stores the theme (1 dark, 0 light) as the plug-in's settings file holds it.
        bool storeTheme (int value) const
        {
            juce::PropertiesFile::Options options;
            options.applicationName = "Tamberlow";
            options.filenameSuffix = "settings";
            options.folderName = "Quorvane";
            // The file's location follows from these options and from HOME, which points at the
            // temporary folder at this point.
            juce::PropertiesFile settings (options);
            settings.setValue ("theme", value);
            return settings.saveIfNeeded();
        }

    private:
        juce::String previous;
        juce::File folder { juce::File::createTempFile ("tamberlow-home") };

        JUCE_DECLARE_NON_COPYABLE (TemporaryHome)
    };

    std::unique_ptr<juce::AudioPluginInstance> loadPlugin (PluginLoader& loader, const ScreenshotOptions& options,
                                                           HostPlayHead& playHead, juce::String& error)
    {
        auto plugin = loader.load (options.plugin, sampleRate, blockSize, error);

        if (plugin == nullptr)
            return nullptr;

        juce::AudioProcessor::BusesLayout layout;
        // Stereo in and out, matching the two channels that the generated signal and the playback
        // provide.
        layout.inputBuses.add (juce::AudioChannelSet::stereo());
        layout.outputBuses.add (juce::AudioChannelSet::stereo());

        if (! plugin->setBusesLayout (layout))
        {
            error = "the plug-in refuses stereo audio";
            return nullptr;
        }

        playHead.bpm = options.bpm;
        // The play head and its tempo are attached before prepareToPlay, so they are in place
        // before any audio is processed.
        plugin->setPlayHead (&playHead);
        plugin->prepareToPlay (sampleRate, blockSize);
        return plugin;
    }

    bool writeCapture (EditorWindow& window, const juce::File& file, juce::String& error)
    {
        const auto image = XDisplay::capture (window.getViewScreenBounds());
        // Every failure, from an invalid capture to a failed move, ends in the same error, and the
        // temporary file is removed when temp goes out of scope.
        const juce::TemporaryFile temp (file);

        if (image.isValid())
        {
            juce::PNGImageFormat png;
            juce::FileOutputStream stream (temp.getFile());

            if (stream.openedOk() && png.writeImageToStream (image, stream))
            {
                // Flushed before the move so that the whole PNG is on disk when it replaces the
                // target.
                stream.flush();

                if (temp.overwriteTargetFileWithTemporary())
                    return true;
            }
        }

        error = "cannot write '" + file.getFullPathName() + "'";
        return false;
    }
}

bool parseScreenshotOptions (const juce::StringArray& args, ScreenshotOptions& options, juce::String& error)
{
    const auto apply = [&options] (const juce::String& name, const juce::String& value, juce::String& badValue)
    {
        if (name == "--out-dir")
            options.outputFolder = juce::File::getCurrentWorkingDirectory().getChildFile (value);
        else if (name == "--plugin")
            options.plugin = juce::File::getCurrentWorkingDirectory().getChildFile (value);
        else if (name == "--bpm")
        {
            options.bpm = value.getDoubleValue();

            // Only digits and dots pass, so signs and exponents are rejected, and the value must
            // lie from 20 to 999.
            if (! value.containsOnly ("0123456789.") || options.bpm < 20.0 || options.bpm > 999.0)
            {
                badValue = "--bpm must be a number from 20 to 999, not '" + value + "'";
                return false;
            }
        }
        else
            return false;

        return true;
    };

    if (! parseOptionPairs (args, "screenshot", apply, error))
        return false;

    if (options.outputFolder == juce::File())
    {
        error = "no output folder given (--out-dir)";
        return false;
    }

    return true;
}

juce::String screenshotUsage()
{
    return "Usage: tamberlow-host screenshot --out-dir DIR [options]\n"
           "\n"
           "Opens the Tamberlow editor in a host window while a generated chord plays through it, and writes\n"
           "editor-dark-629x435.png, editor-dark-1324x916.png, editor-light-629x435.png and\n"
           "editor-light-1324x916.png into DIR. Needs an X display (e.g. xvfb-run); the user's own theme\n"
           "setting is left alone.\n"
           "\n"
           "  --out-dir DIR      where to write the PNGs (created if missing)\n"
           "  --bpm N            host tempo, 20 to 999 (default 128)\n"
           "  --plugin DIR       the Tamberlow.vst3 bundle to load (default: the one this build made)\n";
}

bool writeEditorScreenshots (const ScreenshotOptions& options, juce::StringArray& written, juce::String& error)
{
    // An existing folder is accepted; only a failure to create it stops the command here.
    if (! options.outputFolder.createDirectory())
    {
        error = "cannot create '" + options.outputFolder.getFullPathName() + "'";
        return false;
    }

    // Nothing of the host may sit under the pointer: knobs post messages for a resting pointer.
    XDisplay::movePointerTo ({ 100000, 100000 });

    // Declared before the plug-in, so HOME points at the temporary folder while the plug-in loads
    // and runs and is restored only after everything declared later is destroyed.
    const TemporaryHome home;
    PluginLoader loader;
    HostPlayHead playHead;
    auto plugin = loadPlugin (loader, options, playHead, error);

    if (plugin == nullptr)
        return false;

    PluginWithEditor track (std::move (plugin));
    // An hour of signal (172800000 samples at 48 kHz), far more than the few passes of 2.5 seconds
    // need.
    TestSignalReader signal (sampleRate, (juce::int64) (sampleRate * 3600.0));
    // The callback captures signal by reference, so signal is declared first and outlives
    // playback.
    const LivePlayback playback (track.getPlugin(), playHead, 2, blockSize,
                                 [&signal] (juce::AudioBuffer<float>& block, juce::int64 firstSample)
                                 { signal.read (&block, 0, block.getNumSamples(), firstSample, true, true); });

    // Dark is captured first; each pass stores its theme before it opens the editor.
    const std::pair<const char*, int> themes[] = { { "dark", 1 }, { "light", 0 } };

    for (const auto& [themeName, themeValue] : themes)
    {
        if (! home.storeTheme (themeValue))
        {
            error = "cannot store the theme in the temporary home folder";
            return false;
        }

        // Opened only after the theme is stored; closing it at the end of the pass lets the next
        // pass open a new editor with the other theme.
        auto* window = track.openEditor();

        if (window == nullptr)
        {
            error = "the plug-in gives no editor";
            return false;
        }

        for (const bool largest : { false, true })
        {
            // The first pass keeps the size the editor opened at; the second asks for 1324 by 916.
            if (largest)
                window->requestViewSize (largestWidth, largestHeight);

            // Messages keep running while waiting, so the editor and its bars can update before
            // the capture.
            EditorWindow::runMessagesFor (settleMilliseconds);

            const auto size = window->getViewScreenBounds();
            // The name comes from the measured view size, so a size the plug-in adjusts shows in
            // the file name, e.g. editor-dark-1324x916.png.
            const auto file = options.outputFolder.getChildFile (juce::String ("editor-") + themeName + "-"
                                                                 + juce::String (size.getWidth()) + "x"
                                                                 + juce::String (size.getHeight()) + ".png");

            if (! writeCapture (*window, file, error))
                return false;

            written.add (file.getFullPathName());
        }

        track.closeEditor();
    }

    return true;
}
