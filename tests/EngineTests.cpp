/*
 * Drives the processBlock of TamberlowAudioProcessor with hand-made buffers and a TestPlayHead,
 * then reads its internal state directly: the cycle phase, the 96 slice peak histories, the
 * smoothed gain and the values published for the UI. The helpers build constant buffers and feed
 * silence in blocks, and setRaw sets parameters before prepareToPlay or between blocks. Cases
 * cover free-running and host-synchronised phase, a sample-exact comparison against
 * ReferenceEngine, the slice commit and wrap rules, the gain smoother and transport edge cases.
 * They also cover the standalone wrapper and out-of-range host values. Unless a test sets them,
 * the processor runs at 120 bpm with one cycle per beat, as the expected numbers show.
 */
#include "ReferenceEngine.h"
#include "SetRawParameter.h"
#include "TestPlayHead.h"
#include "processor/PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
    // Every channel gets the same value, so with constant input 1 the output read back is the gain
    // itself.
    juce::AudioBuffer<float> constantBuffer (int channels, int samples, float value)
    {
        juce::AudioBuffer<float> b (channels, samples);
        for (int ch = 0; ch < channels; ++ch)
            juce::FloatVectorOperations::fill (b.getWritePointer (ch), value, samples);
        return b;
    }

    void process (TamberlowAudioProcessor& p, juce::AudioBuffer<float>& b)
    {
        juce::MidiBuffer midi;
        p.processBlock (b, midi);
    }

    // Feeds numSamples of silence in blocks of at most blockSize; for example, 3000 samples at 512
    // become five blocks of 512 and one of 440. The buffer is resized without reallocating and
    // cleared each time, because processBlock leaves its output in it.
    void processSilence (TamberlowAudioProcessor& p, int numSamples, int blockSize = 512)
    {
        juce::AudioBuffer<float> b (2, blockSize);
        for (int done = 0; done < numSamples; done += blockSize)
        {
            const int n = std::min (blockSize, numSamples - done);
            b.setSize (2, n, false, false, true);
            b.clear();
            process (p, b);
        }
    }
}

TEST (Engine, CycleLengthFollowsTempoAndRate)
{
    struct Case
    {
        double sampleRate;
        int rate;
        double seconds;
    };
    // The rate index picks the cycle length in beats, and at the default 120 bpm a beat is 0.5 s.
    // Rate 2 gives one beat, 0 gives four beats (2 s) and 4 gives a quarter beat (0.125 s),
    // whatever the sample rate.
    const Case cases[] = {
        { 44100.0, 2, 0.5 }, { 48000.0, 2, 0.5 }, { 96000.0, 2, 0.5 }, { 48000.0, 0, 2.0 }, { 48000.0, 4, 0.125 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.sampleRate);
        TamberlowAudioProcessor p;
        setRaw (p, ParamIDs::rate, (float) c.rate);
        p.prepareToPlay (c.sampleRate, 512);

        // Samples in one cycle: 0.5 s at 44100 Hz is 22050, so the first half, 11025 samples,
        // brings the phase to 0.5.
        const int cycle = (int) std::lround (c.seconds * c.sampleRate);
        processSilence (p, cycle / 2);
        EXPECT_NEAR (p.phase, 0.5, 1.0e-9);
        processSilence (p, cycle - cycle / 2);
        // Shifting by 0.5 before the modulo lets a phase just below 1 or just above 0 both pass.
        EXPECT_NEAR (std::fmod (p.phase + 0.5, 1.0), 0.5, 1.0e-9); // back at the start of the cycle
        EXPECT_FLOAT_EQ (p.uiPhase.load(), (float) p.phase);
    }
}

TEST (Engine, SynchronisedPhaseFromHostPosition)
{
    struct Case
    {
        int rate;
        double ppq;
        double expected;
    };
    // The synchronised phase is the host position in beats divided by the cycle length, wrapped
    // into 0 to 1. Rate 0 (four beats) at ppq -1 gives -0.25, which wraps to 0.75. Rate 4 (a
    // quarter beat) at 0.125 gives 0.5. Rate 1 at -0.5 gives 0.75, which fits a two-beat cycle.
    const Case cases[] = {
        { 0, -1.0, 0.75 }, { 0, 5.0, 0.25 }, { 2, 3.0, 0.0 }, { 2, 3.25, 0.25 }, { 4, 0.125, 0.5 }, { 1, -0.5, 0.75 },
    };

    for (const auto& c : cases)
    {
        TamberlowAudioProcessor p;
        TestPlayHead head;
        head.ppq = c.ppq;
        p.setPlayHead (&head);
        setRaw (p, ParamIDs::rate, (float) c.rate);
        p.prepareToPlay (48000.0, 512);

        // A zero-sample block is enough for the phase to follow the host position.
        juce::AudioBuffer<float> empty (2, 0);
        process (p, empty);
        EXPECT_DOUBLE_EQ (p.phase, c.expected) << "rate " << c.rate << " ppq " << c.ppq;
        EXPECT_FLOAT_EQ (p.uiPhase.load(), (float) c.expected);
        EXPECT_TRUE (p.uiIsPlaying.load());
    }
}

TEST (Engine, ZeroSampleBlockReadsTransportAndPublishesOnly)
{
    TamberlowAudioProcessor p;
    TestPlayHead head;
    head.bpm = 90.0;
    head.ppq = 0.5;
    p.setPlayHead (&head);
    p.prepareToPlay (48000.0, 512);
    // The preset history values show that an empty block neither commits a slice nor moves to the
    // slice of the new phase, which for 0.5 would be slice 48.
    p.outputPeaks[0] = 0.125f;
    p.currentBin = 7;

    juce::AudioBuffer<float> empty (2, 0);
    process (p, empty);

    EXPECT_EQ (p.lastBpm, 90.0);
    EXPECT_DOUBLE_EQ (p.phase, 0.5);
    EXPECT_EQ (p.currentBin, 7);
    EXPECT_EQ (p.outputPeaks[0].load(), 0.125f);
    EXPECT_EQ (p.outputPeaks[7].load(), 0.0f);
    EXPECT_EQ (p.uiPhase.load(), 0.5f);
    // No samples were processed, so the published gain is still the smoother's starting value of
    // 1.
    EXPECT_EQ (p.uiGain.load(), 1.0f);
    EXPECT_TRUE (p.uiIsPlaying.load());
}

TEST (Engine, MatchesReferenceModelSampleBySample)
{
    // Playing at 120 bpm from position 0, then stopped (free-running at the reported tempo), then
    // playing again after a jump, in uneven blocks; mono and stereo.
    for (int numChannels : { 1, 2 })
    {
        SCOPED_TRACE (numChannels);
        TamberlowAudioProcessor p;
        TestPlayHead head;
        p.setPlayHead (&head);

        if (numChannels == 1)
        {
            ASSERT_TRUE (p.setBusesLayout ({ { juce::AudioChannelSet::mono() }, { juce::AudioChannelSet::mono() } }));
        }

        // The reference gets the depth read back from the processor's parameter, so both sides use
        // the very same float.
        ReferenceEngine::Params params;
        params.rate = 3;
        params.depth = 0.9f;
        setRaw (p, ParamIDs::rate, 3.0f);
        setRaw (p, ParamIDs::depth, 0.9f);
        params.depth = p.depthParam->load();

        p.prepareToPlay (48000.0, 4096);
        ReferenceEngine ref;
        ref.prepare (48000.0);

        // A fixed seed makes the block sizes (1 to 700 samples) and the input samples repeatable.
        juce::Random random (42);
        double ppq = 0.0;
        int mismatches = 0;

        for (int block = 0; block < 300; ++block)
        {
            const int n = 1 + random.nextInt (700);
            // Blocks 0 to 99 play and blocks 100 to 199 are stopped. From block 200 the host plays
            // again with the position jumped to 17.3 beats. The tempo changes from 120 to 133 at
            // block 150, while stopped.
            head.playing = block < 100 || block >= 200;
            head.bpm = block < 150 ? 120.0 : 133.0;
            if (block == 200)
                ppq = 17.3;
            head.ppq = ppq;

            juce::AudioBuffer<float> buffer (numChannels, n);
            std::vector<std::vector<float>> expected ((size_t) numChannels, std::vector<float> ((size_t) n));

            for (int ch = 0; ch < numChannels; ++ch)
                for (int i = 0; i < n; ++i)
                {
                    const float v = random.nextFloat() * 2.0f - 1.0f;
                    buffer.setSample (ch, i, v);
                    expected[(size_t) ch][(size_t) i] = v;
                }

            process (p, buffer);
            // The reference processes the same samples in place in expected, with the same
            // transport values.
            ref.process (expected, n, params, *head.bpm, head.playing, ppq);

            for (int ch = 0; ch < numChannels; ++ch)
                for (int i = 0; i < n; ++i)
                    if (buffer.getSample (ch, i) != expected[(size_t) ch][(size_t) i])
                        ++mismatches;

            // Advances the host position by n samples times beats per sample; for example, 512
            // samples at 120 bpm is 512 * 2 / 48000, about 0.0213 beats. It keeps advancing while
            // stopped and is replaced at block 200.
            ppq += n * (*head.bpm / 60.0) / 48000.0;
        }

        // The comparison is exact, sample by sample and for the final phase and gain, with no
        // tolerance.
        EXPECT_EQ (mismatches, 0);
        EXPECT_EQ (p.phase, ref.cyclePhase);
        EXPECT_EQ (p.smoothedGain, ref.gain);
    }
}

TEST (Engine, EveryBeatStartsADipAtRateQuarter)
{
    TamberlowAudioProcessor p;
    TestPlayHead head;
    p.setPlayHead (&head);
    p.prepareToPlay (48000.0, 512);

    // Constant input: the output is the gain. The minimum of each beat lies right after its start.
    const int beat = 24000;
    for (int b = 0; b < 4; ++b)
    {
        head.ppq = (double) b;
        auto buffer = constantBuffer (2, beat, 1.0f);
        process (p, buffer);

        const float* out = buffer.getReadPointer (0);
        const auto minIndex = (int) (std::min_element (out, out + beat) - out);
        EXPECT_GT (minIndex, 0);
        // The dip's minimum lies within the first eighth of the beat (3000 samples) and falls
        // below 0.4, and the gain is back above 0.999 by the beat's last sample.
        EXPECT_LT (minIndex, beat / 8) << "beat " << b;
        EXPECT_LT (out[minIndex], 0.4f);
        EXPECT_GT (out[beat - 1], 0.999f);
    }
}

TEST (Engine, SliceCommitRule)
{
    TamberlowAudioProcessor p; // not prepared: gain stays 1, output equals input

    // Three samples: two in slice 10, one that enters slice 11 with a larger peak.
    p.phase = 10.0 / 96.0 + 1.0e-6;
    p.currentBin = 10;
    // This is the phase advance per sample with the unprepared defaults (120 bpm at 44100 Hz and a
    // one-beat cycle), about 4.535e-5. So one slice of 1/96 lasts about 229.7 samples.
    const double step = (120.0 / (44100.0 * 60.0 * 1.0));
    // Starting 1e-6 past the slice start, ceil((1/96 - 1e-6) / step) = ceil(229.67) = 230 samples
    // remain in slice 10, so index 230 is the first sample of slice 11.
    const int samplesLeftInSlice = (int) std::ceil ((11.0 / 96.0 - p.phase) / step);

    juce::AudioBuffer<float> b (2, samplesLeftInSlice + 1);
    b.clear();
    b.setSample (0, 0, 0.25f);
    b.setSample (1, 1, -0.5f);
    b.setSample (0, samplesLeftInSlice, 0.9f);
    process (p, b);

    EXPECT_EQ (p.currentBin, 11);
    // Entering slice 11 commits slice 10's peak into the history. That peak is the largest
    // magnitude over both channels, 0.5 from the -0.5 sample, and with gain 1 the output peak
    // matches it.
    EXPECT_EQ (p.inputPeaks[10].load(), 0.5f);
    EXPECT_EQ (p.outputPeaks[10].load(), 0.5f);
    // The 0.9 sample belongs to slice 11 and is held pending, not yet written to inputPeaks[11].
    EXPECT_EQ (p.binPeakIn, 0.9f);
    EXPECT_EQ (p.inputPeaks[11].load(), 0.0f);

    // The wrap from slice 95 to 0 commits slice 95.
    p.phase = 1.0 - step / 2.0;
    p.currentBin = 95;
    // Pending peaks are cleared, so slice 95's committed value comes only from the 0.75 sample.
    p.binPeakIn = p.binPeakOut = 0.0f;
    juce::AudioBuffer<float> wrap (2, 2);
    wrap.clear();
    wrap.setSample (1, 0, 0.75f);
    wrap.setSample (0, 1, 0.1f);
    process (p, wrap);

    EXPECT_EQ (p.currentBin, 0);
    EXPECT_EQ (p.inputPeaks[95].load(), 0.75f);
    EXPECT_EQ (p.outputPeaks[95].load(), 0.75f);
    EXPECT_EQ (p.binPeakIn, 0.1f);
}

TEST (Engine, SwitchingOffGlidesBackToUnity)
{
    TamberlowAudioProcessor p;
    TestPlayHead head;
    p.setPlayHead (&head);
    setRaw (p, ParamIDs::attack, 20.0f);
    // With depth 1 the floor of the gain, 1 - depth, is 0.
    setRaw (p, ParamIDs::depth, 1.0f);
    p.prepareToPlay (48000.0, 512);

    // Sit at the bottom of the dip long enough for the smoother to settle there.
    head.ppq = 0.2;
    head.playing = true;
    // Resetting the position before every 32-sample block stops the phase from moving on; 40
    // blocks are 1280 samples.
    for (int i = 0; i < 40; ++i)
    {
        head.ppq = 0.2 - 0.0000001;
        auto b = constantBuffer (1, 32, 1.0f);
        process (p, b);
    }

    const float start = p.smoothedGain;
    EXPECT_LT (start, 0.05f);

    // Switching off and stopping together make the target gain 1, and the smoother glides towards
    // it.
    setRaw (p, ParamIDs::on, 0.0f);
    head.playing = false;
    // 96 samples are 2 ms at 48 kHz.
    const int twoMs = 96;
    auto b = constantBuffer (2, twoMs * 5, 1.0f);
    process (p, b);

    const float* out = b.getReadPointer (0);
    EXPECT_FLOAT_EQ (out[0], (1.0f - start) * p.smoothingCoeff + start); // one smoother step, not a jump
    // smoothingCoeff is 1 - exp(-1 / 96) at 48 kHz, a one-pole smoother with a 2 ms time constant.
    // After 96 samples the remaining distance to 1 has therefore shrunk by a factor of e.
    EXPECT_NEAR (out[twoMs - 1], 1.0f - (1.0f - start) * std::exp (-1.0f), 0.01f);
    for (int i = 1; i < b.getNumSamples(); ++i)
        ASSERT_GE (out[i], out[i - 1]);
    EXPECT_GT (out[twoMs * 5 - 1], 0.99f);

    // Off still runs the phase and the history.
    EXPECT_GT (p.phase, 0.0);
    EXPECT_GT (p.binPeakIn, 0.0f);
}

TEST (Engine, PassesThroughBeforeFirstPrepare)
{
    TamberlowAudioProcessor p;
    // The coefficient stays 0 until prepareToPlay, so the smoothed gain never leaves 1 and every
    // sample passes unchanged.
    EXPECT_EQ (p.smoothingCoeff, 0.0f);

    auto b = constantBuffer (2, 44100, 0.5f);
    process (p, b);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < b.getNumSamples(); ++i)
            ASSERT_EQ (b.getSample (ch, i), 0.5f);

    EXPECT_NEAR (p.phase, 0.0, 1.0e-9); // two whole cycles of 0.5 s
    // Even unprepared, the slice history is recorded; slice 50 lies within the processed cycles.
    EXPECT_GT (p.inputPeaks[50].load(), 0.0f);
}

TEST (Engine, PrepareRestartsSmootherAndKeepsPhase)
{
    TamberlowAudioProcessor p;
    p.prepareToPlay (44100.0, 512);
    // The coefficient is 1 - exp(-1 / (0.002 * sampleRate)). That is 1 - exp(-1 / 88.2), about
    // 0.011274, at 44100 Hz, and 1 - exp(-1 / 96), about 0.010363, at 48000 Hz.
    EXPECT_NEAR (p.smoothingCoeff, 0.011274f, 1.0e-6f);
    processSilence (p, 3000);

    const double phaseBefore = p.phase;
    const int binBefore = p.currentBin;
    p.prepareToPlay (48000.0, 64);

    EXPECT_NEAR (p.smoothingCoeff, 0.010363f, 1.0e-6f);
    // Prepare puts the smoother back at 1 and drops the pending slice peaks, but leaves the phase
    // and the slice where they were.
    EXPECT_EQ (p.smoothedGain, 1.0f);
    EXPECT_EQ (p.binPeakIn, 0.0f);
    EXPECT_EQ (p.binPeakOut, 0.0f);
    EXPECT_EQ (p.phase, phaseBefore);
    EXPECT_EQ (p.currentBin, binBefore);
    EXPECT_EQ (p.currentSampleRate, 48000.0);
}

TEST (Engine, ChannelsBeyondInputsAreSilentAndAddNoPeaks)
{
    TamberlowAudioProcessor p;
    // A mono layout with a three-channel buffer: channels 1 and 2 lie beyond the input and must
    // come out silent.
    ASSERT_TRUE (p.setBusesLayout ({ { juce::AudioChannelSet::mono() }, { juce::AudioChannelSet::mono() } }));
    p.prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> b (3, 2000);
    b.clear();
    for (int i = 0; i < 2000; ++i)
    {
        b.setSample (0, i, 0.1f);
        b.setSample (1, i, 0.9f);
        b.setSample (2, i, -0.9f);
    }
    process (p, b);

    EXPECT_EQ (b.getMagnitude (1, 0, 2000), 0.0f);
    EXPECT_EQ (b.getMagnitude (2, 0, 2000), 0.0f);
    EXPECT_GT (b.getMagnitude (0, 0, 2000), 0.0f);
    // Slice 0's peak is 0.1 from channel 0 alone, so the 0.9 values on the extra channels were not
    // counted.
    EXPECT_EQ (p.inputPeaks[0].load(), 0.1f);
}

TEST (Engine, NoInputChannelsScalesNothingAndRecordsZeroPeaks)
{
    TamberlowAudioProcessor p;
    p.prepareToPlay (48000.0, 512);
    // The preset 0.5 shows that slices passed with no input channel are committed as peaks of 0
    // rather than left alone.
    p.inputPeaks[0] = 0.5f;

    juce::AudioBuffer<float> none (0, 2000);
    process (p, none);

    EXPECT_EQ (p.inputPeaks[0].load(), 0.0f);
    EXPECT_EQ (p.outputPeaks[0].load(), 0.0f);
}

TEST (Engine, TransportReports)
{
    struct Case
    {
        const char* what;
        bool hasHead, hasPosition;
        juce::Optional<double> bpm;
        bool playing;
        juce::Optional<double> ppq;
        double expectedBpm;
        bool expectedPlaying, synced;
    };

    // lastBpm starts at 77 and the phase at 0.125 in every case. The tempo is taken whenever the
    // position reports one, and playing needs a position. The phase syncs only while playing with
    // a ppq: 0.25 beats with a one-beat cycle gives phase 0.25.
    const Case cases[] = {
        { "no play head", false, false, 100.0, true, 1.0, 77.0, false, false },
        { "no position", true, false, 100.0, true, 1.0, 77.0, false, false },
        { "position without tempo", true, true, {}, true, 0.25, 77.0, true, true },
        { "playing without position", true, true, 100.0, true, {}, 100.0, true, false },
        { "stopped", true, true, 100.0, false, 0.25, 100.0, false, false },
        { "playing", true, true, 100.0, true, 0.25, 100.0, true, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TamberlowAudioProcessor p;
        TestPlayHead head;
        head.hasPosition = c.hasPosition;
        head.bpm = c.bpm;
        head.playing = c.playing;
        head.ppq = c.ppq;
        p.setPlayHead (c.hasHead ? &head : nullptr);
        p.lastBpm = 77.0;
        p.phase = 0.125;

        juce::AudioBuffer<float> empty (2, 0);
        process (p, empty);

        EXPECT_EQ (p.lastBpm, c.expectedBpm);
        EXPECT_EQ (p.uiIsPlaying.load(), c.expectedPlaying);
        EXPECT_EQ (p.phase, c.synced ? 0.25 : 0.125);
    }
}

TEST (Engine, ZeroTempoStandsStill)
{
    TamberlowAudioProcessor p;
    TestPlayHead head;
    // At tempo 0 with the position at 0.5 beats, the phase stays at 0.5 both when synced while
    // playing and when free-running at 0 bpm after the stop.
    head.bpm = 0.0;
    head.ppq = 0.5;
    p.setPlayHead (&head);
    p.prepareToPlay (48000.0, 512);

    processSilence (p, 1000);
    EXPECT_EQ (p.phase, 0.5);

    head.playing = false;
    processSilence (p, 1000);
    EXPECT_EQ (p.phase, 0.5);
}

TEST (Engine, StandaloneRunsAtItsOwnTempoAndIgnoresRestores)
{
    // The wrapper type is global, so it is set only around the processor's construction and
    // restored at once, leaving later tests unaffected.
    const auto previous = juce::PluginHostType::jucePlugInClientCurrentWrapperType;
    // As JUCE's standalone client creates its processor.
    juce::PluginHostType::jucePlugInClientCurrentWrapperType = juce::AudioProcessor::wrapperType_Standalone;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Standalone);
    TamberlowAudioProcessor p;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    juce::PluginHostType::jucePlugInClientCurrentWrapperType = previous;
    ASSERT_EQ (p.wrapperType, juce::AudioProcessor::wrapperType_Standalone);

    TestPlayHead head; // ignored in the standalone wrapper
    head.bpm = 60.0;
    head.ppq = 0.5;
    p.setPlayHead (&head);
    p.prepareToPlay (48000.0, 512);

    // 6000 samples at 48 kHz, 120 bpm and a one-beat cycle give 6000 / 24000 = 0.25, counted from
    // phase 0 with the host position ignored.
    processSilence (p, 6000);
    EXPECT_TRUE (p.uiIsPlaying.load());
    EXPECT_EQ (p.lastBpm, 120.0);
    EXPECT_NEAR (p.phase, 0.25, 1.0e-9);

    // A saved state (with depth 0.3) from a plug-in instance is not applied in the standalone wrapper,
    // though saving works as anywhere else.
    TamberlowAudioProcessor other;
    setRaw (other, ParamIDs::depth, 0.3f);
    juce::MemoryBlock state;
    other.getStateInformation (state);
    p.setStateInformation (state.getData(), (int) state.getSize());
    // Depth stays at 0.8 instead of taking the saved 0.3.
    EXPECT_NEAR (p.depthParam->load(), 0.8f, 1.0e-6f);

    juce::MemoryBlock own;
    p.getStateInformation (own);
    // Saving still produces state data of more than 9 bytes.
    EXPECT_GT (own.getSize(), 9u);
}

TEST (Engine, HostileHostValuesKeepPhaseAndOutputSane)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const float finf = std::numeric_limits<float>::infinity();
    const float fnan = std::numeric_limits<float>::quiet_NaN();

    struct Case
    {
        const char* what;
        double sampleRate;
        double bpm;
        bool playing;
        double ppq;
        int blockSize;
        float input;
    };
    // Each case makes one input out of range (the tempo, position, sample rate, block size or
    // sample values) and keeps the rest ordinary.
    const Case cases[] = {
        { "tempo NaN", 48000.0, nan, false, 0.0, 512, 0.5f },
        { "tempo +inf", 48000.0, inf, false, 0.0, 512, 0.5f },
        { "tempo -inf", 48000.0, -inf, false, 0.0, 512, 0.5f },
        { "tempo negative", 48000.0, -120.0, false, 0.0, 512, 0.5f },
        { "tempo 0", 48000.0, 0.0, false, 0.0, 512, 0.5f },
        { "tempo 1e9", 48000.0, 1.0e9, false, 0.0, 512, 0.5f },
        { "position NaN", 48000.0, 120.0, true, nan, 512, 0.5f },
        { "position +inf", 48000.0, 120.0, true, inf, 512, 0.5f },
        { "position -inf", 48000.0, 120.0, true, -inf, 512, 0.5f },
        { "position 1e15", 48000.0, 120.0, true, 1.0e15, 512, 0.5f },
        { "position -1e15", 48000.0, 120.0, true, -1.0e15, 512, 0.5f },
        { "sample rate 0", 0.0, 120.0, false, 0.0, 512, 0.5f },
        { "sample rate 1", 1.0, 120.0, false, 0.0, 512, 0.5f },
        { "sample rate 768000", 768000.0, 120.0, false, 0.0, 512, 0.5f },
        { "block of 0", 48000.0, 120.0, true, 0.3, 0, 0.5f },
        { "block of 1", 48000.0, 120.0, true, 0.3, 1, 0.5f },
        { "block larger than prepared", 48000.0, 120.0, true, 0.3, 8192, 0.5f },
        { "NaN input", 48000.0, 120.0, false, 0.0, 512, fnan },
        { "+inf input", 48000.0, 120.0, false, 0.0, 512, finf },
        { "-inf input", 48000.0, 120.0, false, 0.0, 512, -finf },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TamberlowAudioProcessor p;
        TestPlayHead head;
        head.bpm = c.bpm;
        head.playing = c.playing;
        head.ppq = c.ppq;
        p.setPlayHead (&head);
        // The processor is prepared with the case's own sample rate, including 0.
        p.prepareToPlay (c.sampleRate, 512);

        const bool finiteInput = std::isfinite (c.input);

        // 8 blocks of 512 at 48 kHz cover most of a cycle: many slices get committed.
        for (int block = 0; block < 8; ++block)
        {
            auto b = constantBuffer (2, c.blockSize, c.input);
            process (p, b);

            // After every block the phase stays within 0 to 1 and the slice within 0 to 95, and
            // the UI values and the tempo stay finite.
            ASSERT_GE (p.phase, 0.0);
            ASSERT_LE (p.phase, 1.0);
            ASSERT_GE (p.currentBin, 0);
            ASSERT_LE (p.currentBin, 95);
            ASSERT_TRUE (std::isfinite (p.uiPhase.load()));
            ASSERT_TRUE (std::isfinite (p.uiGain.load()));
            ASSERT_TRUE (std::isfinite (p.lastBpm));

            // A NaN sample never wins the peak maximum. An infinite one is a peak of infinity by the
            // maximum rule (the view clamps what it draws); finite input keeps every peak finite.
            for (int bin = 0; bin < numPeakBins; ++bin)
            {
                const float in = p.inputPeaks[(size_t) bin].load();
                const float out = p.outputPeaks[(size_t) bin].load();
                ASSERT_FALSE (std::isnan (in) || std::isnan (out)) << "slice " << bin;
                if (finiteInput)
                {
                    ASSERT_TRUE (std::isfinite (in) && std::isfinite (out)) << "slice " << bin;
                }
            }

            if (finiteInput)
            {
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < c.blockSize; ++i)
                        ASSERT_TRUE (std::isfinite (b.getSample (ch, i)));
            }
        }

        // The next ordinary block, without a fresh prepare unless the sample rate changes (as a host
        // does it), is processed as usual: in sync with the host and scaled by a gain within range.
        head.bpm = 120.0;
        head.playing = true;
        head.ppq = 1.25;
        // Only a changed sample rate gets a fresh prepare, so the other cases carry their state
        // over from the out-of-range blocks.
        if (c.sampleRate != 48000.0)
            p.prepareToPlay (48000.0, 512);
        auto b = constantBuffer (2, 256, 1.0f);
        process (p, b);
        // ppq 1.25 with a one-beat cycle gives phase 0.25. Then 256 samples at 2 cycles a second
        // and 48 kHz add 256 * 2 / 48000, about 0.0107.
        EXPECT_NEAR (p.phase, 0.25 + 256.0 * 2.0 / 48000.0, 1.0e-12);
        EXPECT_EQ (p.lastBpm, 120.0);
        // The gain stays between 1 - depth, the dip's floor, and 1, so with constant input 1 every
        // output sample must lie in that range.
        const float lowest = 1.0f - p.depthParam->load();
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 256; ++i)
            {
                ASSERT_GE (b.getSample (ch, i), lowest);
                ASSERT_LE (b.getSample (ch, i), 1.0f);
            }
        EXPECT_GE (p.uiGain.load(), lowest);
        EXPECT_LE (p.uiGain.load(), 1.0f);
    }
}
