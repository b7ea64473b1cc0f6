#include "HostedTamberlow.h"
#include "ReferenceEngine.h"

#include <gtest/gtest.h>

namespace
{
    constexpr float probeLevel = 0.25f;   // channel 0 holds this constant, so output / input is the gain
    constexpr int samplesPerBeat = 24000; // 120 bpm at 48 kHz
    constexpr int oneSecond = 48000;

    // Block sizes cycle through these, as a DAW's may vary; none divides a beat.
    constexpr int blockSizes[] = { 512, 300, 17, 480, 511 };

    // Drives a hosted instance and the reference engine side by side, block by block, and checks that
    // the plug-in's output is the reference's to the bit.
    struct Session
    {
        explicit Session (const juce::AudioChannelSet& channels = juce::AudioChannelSet::stereo())
            : numChannels (channels.size())
        {
            plugin = HostedTamberlow::createPrepared (playHead, channels);
            reference.prepare (HostedTamberlow::sampleRate);

            // The defaults as the processor holds them (range-snapped: depth is 0.79999995f).
            if (plugin != nullptr)
            {
                const auto saved = HostedTamberlow::savedValues (*plugin);
                params.rate = (int) saved.at ("duckrate");
                params.depth = saved.at ("duckdepth");
                params.attack = saved.at ("duckattack");
                params.release = saved.at ("duckrelease");
                params.shape = saved.at ("duckshape");
                params.on = saved.at ("duckon") >= 0.5f;
            }
        }

        // Renders `numSamples` samples. While `engineRuns` is false the reference does nothing, so
        // the output must equal the input.
        void run (int numSamples, bool engineRuns = true)
        {
            for (int done = 0; done < numSamples;)
            {
                const int n = std::min (blockSizes[blocksDone++ % std::size (blockSizes)], numSamples - done);
                done += n;
                juce::AudioBuffer<float> block (numChannels, n);
                std::vector<std::vector<float>> expected ((size_t) numChannels, std::vector<float> ((size_t) n));

                for (int i = 0; i < n; ++i)
                {
                    const auto t = (double) (samplesDone + i) / HostedTamberlow::sampleRate;
                    const float sine = (float) (0.5 * std::sin (juce::MathConstants<double>::twoPi * 441.0 * t));

                    for (int ch = 0; ch < numChannels; ++ch)
                    {
                        const float v = ch == 0 ? probeLevel : sine;
                        block.setSample (ch, i, v);
                        expected[(size_t) ch][(size_t) i] = v;
                    }
                }

                const double bpm = playHead.bpm;
                const bool playing = playHead.playing;
                const double ppq = playHead.ppq;

                BlockRenderer::processBlock (*plugin, playHead, block);

                if (engineRuns)
                    reference.process (expected, n, params, bpm, playing, ppq);

                for (int i = 0; i < n; ++i)
                {
                    for (int ch = 0; ch < numChannels; ++ch)
                    {
                        const float got = block.getSample (ch, i);
                        const float want = expected[(size_t) ch][(size_t) i];

                        if (got != want && mismatches++ == 0)
                            firstMismatch = "sample " + juce::String (samplesDone + i) + ", channel "
                                            + juce::String (ch) + ": " + juce::String (got, 9) + " instead of "
                                            + juce::String (want, 9);
                    }

                    gain.push_back (block.getSample (0, i) / probeLevel);
                }

                samplesDone += n;
            }
        }

        // Checks that a dip starts at `start`: unity just before, well down soon after, back by mid-beat.
        void expectDipAt (int start) const
        {
            SCOPED_TRACE ("dip at sample " + std::to_string (start));
            ASSERT_LT ((size_t) (start + samplesPerBeat / 2), gain.size());

            if (start > 0)
            {
                EXPECT_GT (gain[(size_t) start - 1], 0.999f);
            }

            const auto first = gain.begin() + start;
            const auto lowest = std::min_element (first, first + samplesPerBeat / 10);
            EXPECT_LT (*lowest, 0.5f);
            EXPECT_GT (lowest - first, 300); // the gain falls over the attack: 2 % of a beat, 480 samples
            EXPECT_LT (lowest - first, 1200);
            EXPECT_GT (gain[(size_t) (start + samplesPerBeat / 2)], 0.999f);
        }

        void expectMatchesReference() const { EXPECT_EQ (mismatches, 0) << "first: " << firstMismatch; }

        HostPlayHead playHead;
        std::unique_ptr<juce::AudioPluginInstance> plugin;
        ReferenceEngine reference;
        ReferenceEngine::Params params;
        const int numChannels;
        juce::int64 samplesDone = 0;
        size_t blocksDone = 0;
        std::vector<float> gain;
        int mismatches = 0;
        juce::String firstMismatch;
    };
}

TEST (HostAudio, EveryBeatStartsADipLockedToTheHostPosition)
{
    for (const auto& channels : { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono() })
    {
        SCOPED_TRACE (channels.getDescription());
        Session s (channels);
        ASSERT_NE (s.plugin, nullptr);

        s.run (2 * oneSecond);
        s.expectMatchesReference();

        for (int beat = 0; beat < 3; ++beat)
            s.expectDipAt (beat * samplesPerBeat);
    }
}

TEST (HostAudio, RunsFreeAtTheLastTempoWhenTheTransportStops)
{
    Session s;
    ASSERT_NE (s.plugin, nullptr);

    s.run (oneSecond + 1000);
    s.playHead.playing = false; // the host still reports 120 bpm and its frozen position
    s.run (2 * oneSecond);
    s.expectMatchesReference();

    // The cycle carries on where it was, so the dips keep falling on the beat grid.
    for (int beat = 2; beat < 5; ++beat)
        s.expectDipAt (beat * samplesPerBeat);
}

TEST (HostAudio, BypassPassesAudioThroughAndDuckingResumesAfterIt)
{
    Session s;
    ASSERT_NE (s.plugin, nullptr);
    auto* bypass = s.plugin->getBypassParameter();
    ASSERT_NE (bypass, nullptr);

    s.run (oneSecond / 2 + 1000);
    bypass->setValueNotifyingHost (1.0f);
    s.run (oneSecond / 2, false);
    bypass->setValueNotifyingHost (0.0f);
    s.run (oneSecond);
    s.expectMatchesReference();

    s.expectDipAt (0);
    s.expectDipAt (3 * samplesPerBeat);
}
