/*
 * Drives the command-line host, whose path comes from TAMBERLOW_HOST_CLI, as a child process. It
 * checks one-line errors that leave no files behind, and a render of a constant WAV whose gain
 * dips on each eighth note. It also checks the built-in signal with its progress bar on a
 * terminal, and describe reports whose parameter lines carry over through a saved state file.
 * Helpers run the tool capturing one stream, write and read WAV files, and give each test a
 * temporary folder removed on exit.
 */
#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

namespace
{
    struct Outcome
    {
        // Stays −1 when the process cannot be started.
        int exitCode = -1;
        juce::String text;
    };

    // Runs the command-line tool and collects either its stdout or its stderr.
    Outcome runTool (const juce::StringArray& args, bool wantStderr)
    {
        juce::StringArray command { TAMBERLOW_HOST_CLI };
        command.addArray (args);

        juce::ChildProcess process;
        Outcome outcome;

        if (process.start (command, wantStderr ? juce::ChildProcess::wantStdErr : juce::ChildProcess::wantStdOut))
        {
            outcome.text = process.readAllProcessOutput();
            // readAllProcessOutput has already read until the stream closed; the wait then allows
            // up to 60 seconds for the exit code.
            process.waitForProcessToFinish (60000);
            outcome.exitCode = (int) process.getExitCode();
        }

        return outcome;
    }

    // A 48 kHz 32-bit float WAV whose channels hold the given constants.
    void writeConstantWav (const juce::File& file, int numSamples, const std::vector<float>& levels)
    {
        const int channels = (int) levels.size();
        juce::AudioBuffer<float> audio (channels, numSamples);

        for (int ch = 0; ch < channels; ++ch)
            juce::FloatVectorOperations::fill (audio.getWritePointer (ch), levels[(size_t) ch], numSamples);

        juce::WavAudioFormat wav;
        std::unique_ptr<juce::OutputStream> stream = file.createOutputStream();
        ASSERT_NE (stream, nullptr);
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), 48000.0,
                                                                              (unsigned int) channels, 32, {}, 0));
        ASSERT_NE (writer, nullptr);
        // The writer owns the stream only once created, so the unique_ptr holds it until then and
        // gives it up afterwards.
        stream.release();
        ASSERT_TRUE (writer->writeFromAudioSampleBuffer (audio, 0, numSamples));
    }

    std::unique_ptr<juce::AudioFormatReader> openWav (const juce::File& file)
    {
        juce::WavAudioFormat wav;
        // true hands the input stream's ownership to the reader.
        return std::unique_ptr<juce::AudioFormatReader> (wav.createReaderFor (file.createInputStream().release(),
                                                                              true));
    }

    struct TempDir
    {
        TempDir() { dir.createDirectory(); }
        ~TempDir() { dir.deleteRecursively(); }
        // createTempFile names a file that does not exist yet; the constructor makes it a
        // directory.
        juce::File dir { juce::File::createTempFile ("tamberlow-cli") };
    };
}

TEST (CommandLine, ErrorsAreOneLineWithNothingWritten)
{
    TempDir temp;
    const auto out = temp.dir.getChildFile ("ducked.wav").getFullPathName();
    const auto notWav = temp.dir.getChildFile ("notes.wav");
    // This file stays in the folder for every case, so a clean case leaves exactly one entry.
    notWav.replaceWithText ("not audio");

    struct Case
    {
        const char* what;
        juce::StringArray args;
        const char* message;
    };
    // "0.25" is a quarter as a number, yet only the five fraction texts are accepted for --rate.
    const Case cases[] = {
        { "missing input",
          { "render", "--in", temp.dir.getChildFile ("missing.wav").getFullPathName(), "--out", out },
          "no such file" },
        { "unreadable input", { "render", "--in", notWav.getFullPathName(), "--out", out }, "not a WAV file" },
        { "unknown option", { "render", "--out", out, "--volume", "3" }, "unknown option '--volume'" },
        { "rate not one of the five",
          { "render", "--out", out, "--rate", "1/3" },
          "--rate must be one of 1/1, 1/2, 1/4, 1/8, 1/16" },
        { "rate in another form", { "render", "--out", out, "--rate", "0.25" }, "--rate must be one of" },
        { "number out of range", { "render", "--out", out, "--depth", "1.5" }, "--depth must be a number from 0 to 1" },
        { "no bundle to load",
          { "render", "--out", out, "--plugin", temp.dir.getChildFile ("None.vst3").getFullPathName() },
          "no VST3 bundle" },
        { "unknown command", { "play" }, "unknown command 'play'" },
        { "state options belong to describe",
          { "render", "--out", out, "--save-state", out + ".state" },
          "unknown option '--save-state'" },
        { "describe writes no audio", { "describe", "--out", out }, "unknown option '--out'" },
        { "missing state",
          { "describe", "--load-state", temp.dir.getChildFile ("missing.state").getFullPathName() },
          "cannot read the state" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto outcome = runTool (c.args, true);
        EXPECT_NE (outcome.exitCode, 0);
        EXPECT_TRUE (outcome.text.startsWith ("tamberlow-host: ")) << outcome.text;
        EXPECT_TRUE (outcome.text.contains (c.message)) << outcome.text;
        // trimEnd allows a final newline but no earlier one.
        EXPECT_EQ (outcome.text.trimEnd().indexOfChar ('\n'), -1) << outcome.text;

        // Only the unreadable input is there: no output, no leftover temporary file.
        EXPECT_EQ (temp.dir.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    }
}

TEST (CommandLine, RendersAFileWithADipOnEveryEighthNote)
{
    constexpr int length = 48000;
    // At 128 bpm a beat is 60 / 128 = 0.46875 s; an eighth note is half of that, 0.234375 s, times
    // 48000 gives 11250 samples.
    constexpr int cycle = 11250; // an eighth note at 128 bpm, in samples

    // Stereo uses a different level per channel, one negative, then mono.
    for (const std::vector<float>& levels : { std::vector<float> { 0.5f, -0.25f }, std::vector<float> { 0.5f } })
    {
        const int channels = (int) levels.size();
        SCOPED_TRACE (channels == 1 ? "mono" : "stereo");
        TempDir temp;
        const auto in = temp.dir.getChildFile ("loop.wav");
        const auto out = temp.dir.getChildFile ("ducked.wav");
        writeConstantWav (in, length, levels);

        const auto outcome = runTool ({ "render", "--bpm", "128", "--rate", "1/8", "--depth", "0.9", "--in",
                                        in.getFullPathName(), "--out", out.getFullPathName() },
                                      false);
        ASSERT_EQ (outcome.exitCode, 0) << outcome.text;
        EXPECT_TRUE (outcome.text.contains (out.getFullPathName())) << outcome.text;

        auto reader = openWav (out);
        ASSERT_NE (reader, nullptr);
        EXPECT_EQ (reader->sampleRate, 48000.0);
        EXPECT_EQ ((int) reader->numChannels, channels);
        EXPECT_EQ (reader->bitsPerSample, 32u);
        ASSERT_EQ (reader->lengthInSamples, length);

        juce::AudioBuffer<float> audio (channels, length);
        reader->read (&audio, 0, length, 0, true, true);

        // One gain for all channels.
        std::vector<float> gain ((size_t) length);

        for (int i = 0; i < length; ++i)
        {
            // Gain is output over the constant input, so 0.05 from 0.5 gives 0.1; other channels
            // must give exactly the same ratio.
            gain[(size_t) i] = audio.getSample (0, i) / levels[0];

            for (int ch = 1; ch < channels; ++ch)
                ASSERT_EQ (audio.getSample (ch, i) / levels[(size_t) ch], gain[(size_t) i]) << "sample " << i;
        }

        // Covers every cycle whose middle is inside the file: starts 0, 11250, 22500 and 33750;
        // 45000 stops the loop since 45000 + 5625 passes 48000.
        for (int start = 0; start + cycle / 2 < length; start += cycle)
        {
            SCOPED_TRACE (start);

            if (start > 0)
            {
                // Before each new dip the gain has come back to 1.
                EXPECT_GT (gain[(size_t) start - 1], 0.999f);
            }

            const auto first = gain.begin() + start;
            // The lowest point is sought in the first fifth of the cycle, 2250 samples.
            const auto lowest = std::min_element (first, first + cycle / 5);
            // Depth 0.9 takes the gain close to 0.1 (the default depth would stop near 0.2).
            EXPECT_LT (*lowest, 0.15f);
            // Depth 0.9 cannot take the gain below 1 − 0.9 = 0.1, allowing a tiny tolerance.
            EXPECT_GE (*lowest, 0.1f - 1.0e-6f);
            // Half a cycle in, 5625 samples, the gain is back near 1.
            EXPECT_GT (gain[(size_t) (start + cycle / 2)], 0.999f);
        }
    }
}

TEST (CommandLine, GeneratedSignalAndProgressBar)
{
    TempDir temp;
    const auto out = temp.dir.getChildFile ("demo.wav");

    // A short render of the built-in signal; stderr is a pipe here, so no progress bar.
    const auto quiet = runTool ({ "render", "--seconds", "1.5", "--out", out.getFullPathName() }, true);
    ASSERT_EQ (quiet.exitCode, 0) << quiet.text;
    EXPECT_EQ (quiet.text, "");

    auto reader = openWav (out);
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->sampleRate, 48000.0);
    EXPECT_EQ (reader->numChannels, 2u);
    // 24-bit output, unlike the 32-bit float file the render test writes.
    EXPECT_EQ (reader->bitsPerSample, 24u);
    // 1.5 s at 48000 Hz is 72000 samples.
    EXPECT_EQ (reader->lengthInSamples, 72000);

    juce::AudioBuffer<float> audio (2, 72000);
    reader->read (&audio, 0, 72000, 0, true, true);
    // The built-in signal must not be silent.
    EXPECT_GT (audio.getMagnitude (0, 72000), 0.1f);

    // On a terminal a long render draws the bar (script(1) gives the tool one).
    const auto command = juce::String (TAMBERLOW_HOST_CLI).quoted() + " render --seconds 40 --out "
                         + out.getFullPathName().quoted();

    juce::ChildProcess script;
    // script runs the command on a pseudo-terminal; -q drops its own messages, -e passes on the
    // command's exit code, and the typescript goes to /dev/null.
    ASSERT_TRUE (script.start (juce::StringArray { "script", "-qec", command, "/dev/null" }));
    const auto shown = script.readAllProcessOutput();
    script.waitForProcessToFinish (60000);
    EXPECT_EQ (script.getExitCode(), 0u);
    EXPECT_TRUE (shown.contains ("Rendering [")) << shown;
    EXPECT_TRUE (shown.contains ("100%")) << shown;
}

TEST (CommandLine, DescribeReportsTheParametersAndCarriesStateBetweenRuns)
{
    TempDir temp;
    const auto state = temp.dir.getChildFile ("saved.state");

    // Keeps only lines starting with "parameter ", dropping the name, version and count lines.
    const auto parameterLines = [] (const juce::String& report)
    {
        juce::StringArray lines;
        lines.addLines (report);
        lines.removeEmptyStrings();

        juce::StringArray parameters;
        for (const auto& line : lines)
            if (line.startsWith ("parameter "))
                parameters.add (line);

        return parameters;
    };

    const auto defaults = runTool ({ "describe" }, false);
    ASSERT_EQ (defaults.exitCode, 0) << defaults.text;
    EXPECT_TRUE (defaults.text.contains ("name \"Tamberlow\"\nmanufacturer \"Quorvane\"\nversion 1.0.0\n"))
        << defaults.text;
    EXPECT_TRUE (defaults.text.contains ("\nparameters 7\n")) << defaults.text;
    EXPECT_EQ (parameterLines (defaults.text).size(), 7);

    const auto saved = runTool ({ "describe", "--rate", "1/16", "--depth", "0.35", "--shape", "0.6", "--save-state",
                                  state.getFullPathName() },
                                false);
    ASSERT_EQ (saved.exitCode, 0) << saved.text;
    ASSERT_TRUE (state.existsAsFile());
    // Each value is printed in decimal and as the float's bit pattern in hex, so comparing lines
    // compares values to the bit.
    EXPECT_TRUE (saved.text.contains ("\"Rate\" value 1.0000000 (0x3f800000) text \"1/16\"")) << saved.text;
    EXPECT_TRUE (saved.text.contains ("\"Depth\" value 0.3500000 (0x3eb33333) text \"0.35\"")) << saved.text;
    // The options must change at least one parameter line.
    EXPECT_NE (parameterLines (saved.text), parameterLines (defaults.text));

    // A fresh process, a fresh instance: the same values to the bit.
    const auto restored = runTool ({ "describe", "--load-state", state.getFullPathName() }, false);
    ASSERT_EQ (restored.exitCode, 0) << restored.text;
    // A new process loading the saved state gives the same parameter lines as the process that
    // saved it.
    EXPECT_EQ (parameterLines (restored.text), parameterLines (saved.text));
}
