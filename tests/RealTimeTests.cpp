/*
 * Checks that the processor never allocates or frees on the audio thread, using a per-thread
 * allocation counter around each prepareToPlay or processBlock. A reusable Rig owns the processor,
 * a test play head, and buffers sized once at the largest block. Each test then drives many blocks
 * under varied transport, tempo and parameter conditions. The counter is itself checked first, so
 * a counter that sees nothing cannot make the later tests pass.
 */
#include "AllocationCounter.h"
#include "SetRawParameter.h"
#include "TestPlayHead.h"
#include "processor/PluginProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// The audio thread must not touch the heap: every processBlock (and prepareToPlay, which a host may
// call from its real-time context too) runs with the calling thread's allocations counted.

namespace
{
    // Buffers are made once, outside the counted region, at the largest block size.
    struct Rig
    {
        // The largest block any test asks for, which is also the capacity the buffer is made with.
        static constexpr int maxBlock = 1024;

        TamberlowAudioProcessor processor;
        TestPlayHead head;
        juce::AudioBuffer<float> buffer { 2, maxBlock };
        juce::MidiBuffer midi;
        // A fixed seed keeps block sizes, samples and parameter values the same on every run.
        juce::Random random { 7 };

        AllocationCounter::Counts processBlockOf (int numSamples)
        {
            // The last argument, avoidReallocating, lets the buffer shrink or grow within its
            // 1024-sample capacity without touching the heap, and the buffer is filled before
            // counting starts.
            buffer.setSize (2, numSamples, false, false, true);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < numSamples; ++i)
                    buffer.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

            // Only processBlock itself falls inside the counted region.
            AllocationCounter::start();
            processor.processBlock (buffer, midi);
            return AllocationCounter::stop();
        }
    };
}

TEST (RealTime, CounterSeesThisThreadsAllocations)
{
    // Assigning through a volatile static keeps the compiler from eliding the new/delete and
    // malloc/free pairs.
    static void* volatile sink = nullptr;

    AllocationCounter::start();
    sink = new int (3);
    delete static_cast<int*> (sink);
    sink = std::malloc (10);
    std::free (sink);
    const auto counts = AllocationCounter::stop();

    // One allocation each from new and malloc, and one free each from delete and free.
    EXPECT_EQ (counts.allocations, 2u);
    EXPECT_EQ (counts.frees, 2u);
}

TEST (RealTime, ProcessBlockAllocatesNothingInAnyTransportSituation)
{
    struct Situation
    {
        const char* what;
        // Runs before every block to set up that situation's transport or parameters.
        std::function<void (Rig&, int block)> beforeBlock;
    };

    const Situation situations[] = {
        { "playing",
          [] (Rig& r, int block)
          {
              r.head.playing = true;
              // ppq advances 0.37 per block, whatever the block's length.
              r.head.ppq = block * 0.37;
          } },
        { "stopped", [] (Rig& r, int) { r.head.playing = false; } },
        { "no play head", [] (Rig& r, int) { r.processor.setPlayHead (nullptr); } },
        { "play head without position", [] (Rig& r, int) { r.head.hasPosition = false; } },
        { "playing without position", [] (Rig& r, int) { r.head.ppq = {}; } },
        { "no tempo", [] (Rig& r, int) { r.head.bpm = {}; } },
        { "tempo changes",
          [] (Rig& r, int block)
          {
              // The tempo cycles through 40 to 299 bpm in steps of 37 mod 260, with ppq moving by
              // half a beat per block.
              r.head.bpm = 40.0 + (block * 37) % 260;
              r.head.ppq = block * 0.5;
          } },
        { "rate changes", [] (Rig& r, int block) { setRaw (r.processor, ParamIDs::rate, (float) (block % 5)); } },
        { "every parameter changes",
          [] (Rig& r, int block)
          {
              setRaw (r.processor, ParamIDs::depth, r.random.nextFloat());
              setRaw (r.processor, ParamIDs::attack, 0.5f + 19.5f * r.random.nextFloat());
              setRaw (r.processor, ParamIDs::release, 5.0f + 90.0f * r.random.nextFloat());
              setRaw (r.processor, ParamIDs::shape, r.random.nextFloat() * 2.0f - 1.0f);
              setRaw (r.processor, ParamIDs::on, (float) (block % 2));
          } },
        { "effect off", [] (Rig& r, int) { setRaw (r.processor, ParamIDs::on, 0.0f); } },
        { "hostile transport",
          [] (Rig& r, int block)
          {
              // NaN, infinities, negative, zero and huge values; the offset of 3 pairs each tempo
              // with a different position.
              const double odd[] = { std::nan (""), HUGE_VAL, -HUGE_VAL, -120.0, 0.0, 1.0e9, 1.0e15, -1.0e15 };
              r.head.bpm = odd[block % 8];
              r.head.ppq = odd[(block + 3) % 8];
          } },
    };

    for (const auto& situation : situations)
    {
        SCOPED_TRACE (situation.what);
        // A fresh rig per situation, so state left by one situation cannot hide or cause an
        // allocation in the next.
        Rig rig;
        rig.processor.setPlayHead (&rig.head);
        rig.processor.prepareToPlay (48000.0, Rig::maxBlock);

        for (int block = 0; block < 200; ++block)
        {
            situation.beforeBlock (rig, block);
            // Every seventh block is empty; the others are 1 to 1024 samples long, since
            // nextInt(1024) returns 0 to 1023.
            const int numSamples = block % 7 == 0 ? 0 : 1 + rig.random.nextInt (Rig::maxBlock);
            const auto counts = rig.processBlockOf (numSamples);
            // An assert, so the first block that allocates ends the situation with its block
            // number.
            ASSERT_EQ (counts.allocations, 0u) << "block " << block;
            ASSERT_EQ (counts.frees, 0u) << "block " << block;
        }
    }
}

TEST (RealTime, PrepareToPlayAndTheBlocksAfterItAllocateNothing)
{
    Rig rig;
    rig.processor.setPlayHead (&rig.head);

    // The same rig is prepared again at each rate, so re-preparing a processor that is already
    // prepared is also counted.
    for (const double sampleRate : { 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        SCOPED_TRACE (sampleRate);
        AllocationCounter::start();
        rig.processor.prepareToPlay (sampleRate, Rig::maxBlock);
        const auto prepareCounts = AllocationCounter::stop();
        EXPECT_EQ (prepareCounts.allocations, 0u);
        EXPECT_EQ (prepareCounts.frees, 0u);

        for (int block = 0; block < 50; ++block)
        {
            rig.head.ppq = block * 0.25;
            const auto counts = rig.processBlockOf (Rig::maxBlock);
            ASSERT_EQ (counts.allocations, 0u);
            ASSERT_EQ (counts.frees, 0u);
        }
    }
}

// With an editor open, audio blocks still must not allocate, and rendering the editor must leave
// the engine's private state and published phase unchanged.
TEST (RealTime, AnOpenEditorLeavesTheAudioSideAlone)
{
    Rig rig;
    rig.head.playing = true;
    rig.processor.setPlayHead (&rig.head);
    rig.processor.prepareToPlay (48000.0, Rig::maxBlock);

    std::unique_ptr<juce::AudioProcessorEditor> editor (rig.processor.createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);

    for (int round = 0; round < 20; ++round)
    {
        rig.head.ppq = round * 0.3;
        const auto counts = rig.processBlockOf (Rig::maxBlock);
        ASSERT_EQ (counts.allocations, 0u) << "round " << round;
        ASSERT_EQ (counts.frees, 0u) << "round " << round;

        // A repaint only reads what the engine published: the engine's own state stays as it was.
        const auto& p = rig.processor;
        // Takes a snapshot of the engine fields before painting, to compare after it.
        const auto phase = p.phase;
        const auto gain = p.smoothedGain;
        const auto bin = p.currentBin;
        const auto peakIn = p.binPeakIn;
        const auto uiPhase = p.uiPhase.load();

        // Paints the whole editor into an image off screen.
        editor->createComponentSnapshot (editor->getLocalBounds());

        EXPECT_EQ (p.phase, phase);
        EXPECT_EQ (p.smoothedGain, gain);
        EXPECT_EQ (p.currentBin, bin);
        EXPECT_EQ (p.binPeakIn, peakIn);
        EXPECT_EQ (p.uiPhase.load(), uiPhase);
    }

    // Tells the processor its editor is going away, before the unique_ptr deletes the editor at
    // scope end.
    rig.processor.editorBeingDeleted (editor.get());
}
