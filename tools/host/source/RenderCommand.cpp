/*
 * Processes a WAV file, or a generated stereo chord when no input is given, through a loaded
 * plug-in and writes the result to a temporary WAV beside the output, which then replaces the
 * output. openInput picks the reader. loadPlugin fits the plug-in's buses to the reader's channel
 * count and applies the parameter texts. renderThroughPlugin streams the audio in chunks through
 * BlockRenderer into the writer, and a progress bar follows the chunks.
 */
#include "RenderCommand.h"

#include "BlockRenderer.h"
#include "HostPlayHead.h"
#include "ParameterTexts.h"
#include "PluginLoader.h"
#include "ProgressBar.h"
#include "TestSignalReader.h"

namespace
{
    constexpr double generatedSampleRate = 48000.0;
    constexpr int generatedBits = 24;
    constexpr int blockSize = 512;
    constexpr int chunkSize = 65536;

    // Renders shorter than this finish too fast to need a progress bar.
    constexpr double progressBarSeconds = 30.0;

    juce::String quoted (const juce::File& file) { return "'" + file.getFullPathName() + "'"; }

    std::unique_ptr<juce::AudioFormatReader> openInput (const RenderOptions& options, juce::String& error)
    {
        // An empty input file means no --in was given; 8 seconds, for example, become 384000
        // generated samples at 48 kHz.
        if (options.input == juce::File())
            return std::make_unique<TestSignalReader> (
                generatedSampleRate, (juce::int64) std::llround (options.seconds * generatedSampleRate));

        if (! options.input.existsAsFile())
        {
            error = "cannot read " + quoted (options.input) + ": no such file";
            return nullptr;
        }

        auto stream = options.input.createInputStream();

        if (stream == nullptr)
        {
            error = "cannot read " + quoted (options.input) + ": cannot open it";
            return nullptr;
        }

        juce::WavAudioFormat wav;
        // The reader takes over the stream; with the flag true the stream is deleted if no WAV
        // reader can be made.
        std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (stream.release(), true));

        if (reader == nullptr)
        {
            error = "cannot read " + quoted (options.input) + ": not a WAV file";
            return nullptr;
        }

        if (reader->numChannels != 1 && reader->numChannels != 2)
        {
            error = "cannot read " + quoted (options.input) + ": " + juce::String (reader->numChannels)
                    + " channels (mono or stereo only)";
            return nullptr;
        }

        return reader;
    }

    std::unique_ptr<juce::AudioPluginInstance> loadPlugin (PluginLoader& loader, const RenderOptions& options,
                                                           const juce::AudioFormatReader& reader, juce::String& error)
    {
        auto plugin = loader.load (options.plugin, reader.sampleRate, blockSize, error);

        if (plugin == nullptr)
            return nullptr;

        // The plug-in gets the same layout in and out, matching the input, so each processed chunk
        // is written back with the reader's channel count.
        const auto channels = reader.numChannels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (channels);
        layout.outputBuses.add (channels);

        if (! plugin->setBusesLayout (layout))
        {
            error = "the plug-in refuses " + channels.getDescription() + " audio";
            return nullptr;
        }

        // Parameters are set once the layout is accepted, before renderThroughPlugin calls
        // prepareToPlay.
        if (! applyParameterTexts (*plugin, options.parameterTexts, error))
            return nullptr;

        plugin->setNonRealtime (true);
        return plugin;
    }
}

bool renderThroughPlugin (const RenderOptions& options, juce::String& summary, juce::String& error)
{
    auto reader = openInput (options, error);

    if (reader == nullptr)
        return false;

    PluginLoader loader;
    auto plugin = loadPlugin (loader, options, *reader, error);

    if (plugin == nullptr)
        return false;

    // The temporary file sits beside the output, and its destructor removes it on any early
    // return, so the target is replaced only at the end.
    const juce::TemporaryFile temp (options.output);
    std::unique_ptr<juce::OutputStream> stream = temp.getFile().createOutputStream();

    if (stream == nullptr)
    {
        error = "cannot write " + quoted (options.output);
        return false;
    }

    const int channels = (int) reader->numChannels;
    // Generated audio is written at 24 bits; a file input keeps its own bit depth.
    const int bits = options.input == juce::File() ? generatedBits : (int) reader->bitsPerSample;

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), reader->sampleRate,
                                                                          (unsigned int) channels, bits, {}, 0));

    if (writer == nullptr)
    {
        error = "cannot write " + quoted (options.output) + ": no WAV format for " + juce::String (bits) + "-bit audio";
        return false;
    }

    // The unique_ptr keeps the stream until the writer exists, so a failed writer creation still
    // frees it.
    stream.release(); // the writer owns it now

    HostPlayHead playHead;
    playHead.bpm = options.bpm;
    plugin->setPlayHead (&playHead);
    plugin->prepareToPlay (reader->sampleRate, blockSize);

    const auto length = reader->lengthInSamples;
    ProgressBar progress (ProgressBar::stderrIsTerminal()
                          && (double) length >= progressBarSeconds * reader->sampleRate);
    juce::AudioBuffer<float> chunk (channels, chunkSize);
    bool written = true;

    for (juce::int64 done = 0; done < length && written; done += chunkSize)
    {
        // The last chunk is usually shorter: 384000 samples make five full chunks of 65536 and a
        // final one of 56320.
        const int n = (int) std::min ((juce::int64) chunkSize, length - done);
        // With avoidReallocating true, the memory allocated for the first chunk is reused.
        chunk.setSize (channels, n, false, false, true);
        reader->read (&chunk, 0, n, done, true, true);
        BlockRenderer::render (*plugin, playHead, chunk, blockSize);
        // A failed write ends the loop at the next check and makes the function fail after
        // cleanup.
        written = writer->writeFromAudioSampleBuffer (chunk, 0, n);
        progress.update ((double) (done + n) / (double) length);
    }

    progress.finish();
    plugin->releaseResources();
    // This happens before the move below, so the file that replaces the target is already
    // complete.
    writer.reset(); // completes the file's header

    if (! written || ! temp.overwriteTargetFileWithTemporary())
    {
        error = "cannot write " + quoted (options.output);
        return false;
    }

    summary = "Rendered " + juce::String ((double) length / reader->sampleRate, 2) + " s ("
              + juce::String (reader->sampleRate, 0) + " Hz, " + (channels == 1 ? "mono" : "stereo") + ") at "
              + juce::String (options.bpm) + " bpm to " + options.output.getFullPathName();
    return true;
}
