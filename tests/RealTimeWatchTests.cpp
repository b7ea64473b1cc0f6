/*
 * Checks the RealTimeWatch first, then runs processBlock under it through several parameter and
 * transport cases, requiring zero allocations and zero mutex locks. Each case builds its
 * processor, play head and buffer before the watch opens, so only the block loop is watched.
 */
#include "RealTimeWatch.h"
#include "SetRawParameter.h"
#include "TestPlayHead.h"
#include "processor/PluginProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Without this the test below would pass for a watch that sees nothing.
TEST (RealTimeLocks, WatchSeesAllocationsAndLocks)
{
    juce::CriticalSection section;
    int allocations = 0;
    int locks = 0;

    {
        const RealTimeWatch watch;
        // At least two allocations, the vector object and its 512-float storage.
        auto block = std::make_unique<std::vector<float>> (512);
        // juce::ScopedLock on a CriticalSection goes through pthread_mutex_lock exactly once.
        const juce::ScopedLock lock (section);
        // Read while the watch is still open, before the lock and the vector are released.
        allocations = watch.allocations();
        locks = watch.locks();
    }

    EXPECT_GE (allocations, 2);
    EXPECT_EQ (locks, 1);
}

TEST (RealTimeLocks, ProcessBlockAllocatesAndLocksNothing)
{
    struct Case
    {
        const char* what;
        float attack, release, on;
        bool withPlayHead, playing;
        int numChannels;
    };

    const Case cases[] = {
        { "defaults, playing", 2.0f, 45.0f, 1.0f, true, true, 2 },
        { "every sample in a dip", 20.0f, 95.0f, 1.0f, true, true, 2 },
        { "effect off", 2.0f, 45.0f, 0.0f, true, true, 2 },
        { "stopped, free-running", 2.0f, 45.0f, 1.0f, true, false, 2 },
        { "no play head", 2.0f, 45.0f, 1.0f, false, false, 2 },
        { "extra output channel to clear", 2.0f, 45.0f, 1.0f, true, true, 3 },
    };

    for (const auto& c : cases)
    {
        TamberlowAudioProcessor p;
        TestPlayHead head;
        head.playing = c.playing;
        setRaw (p, ParamIDs::attack, c.attack);
        setRaw (p, ParamIDs::release, c.release);
        setRaw (p, ParamIDs::on, c.on);

        if (c.withPlayHead)
            p.setPlayHead (&head);

        p.prepareToPlay (48000.0, 512);

        juce::AudioBuffer<float> buffer (c.numChannels, 512);
        juce::Random random (7);

        for (int ch = 0; ch < c.numChannels; ++ch)
            for (int i = 0; i < 512; ++i)
                buffer.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

        juce::MidiBuffer midi;
        // Includes 0 and 1 alongside full blocks; one round of five totals 1325 samples, so 100
        // blocks give 26500 samples.
        const int blockSizes[] = { 512, 1, 0, 300, 512 };

        // Opened after all setup, so building the processor and the buffer is not counted.
        const RealTimeWatch watch;

        // Over more than a whole cycle (24000 samples at 120 bpm), so every segment and slice is passed.
        for (int block = 0; block < 100; ++block)
        {
            // A block of the host's buffer, as the wrapper passes it: no copy, no allocation.
            juce::AudioBuffer<float> hostBlock (buffer.getArrayOfWritePointers(), c.numChannels, blockSizes[block % 5]);
            // ppq advances 0.02 beats per block, independent of the block's size.
            head.ppq = block * 0.02;
            p.processBlock (hostBlock, midi);
        }

        EXPECT_EQ (watch.allocations(), 0) << c.what;
        EXPECT_EQ (watch.locks(), 0) << c.what;
    }
}
