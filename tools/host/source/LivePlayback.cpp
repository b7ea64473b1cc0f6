/*
 * Runs the plug-in on its own thread from construction to destruction. Each pass clears a block,
 * fills it from the source at the play head's current sample and processes it through
 * BlockRenderer with the shared play head, then sleeps until the next block is due.
 */
#include "LivePlayback.h"

#include "BlockRenderer.h"

LivePlayback::LivePlayback (juce::AudioPluginInstance& pluginToPlay, HostPlayHead& playHeadToUse, int numChannels,
                            int blockSize, Source sourceToUse)
    : juce::Thread ("Host audio"),
      plugin (pluginToPlay),
      playHead (playHeadToUse),
      block (numChannels, blockSize),
      source (std::move (sourceToUse))
{
    // Set before the thread starts, so the first block already sees a playing transport.
    playHead.playing = true;
    startThread();
}

// Waits up to 2 s for the loop to notice threadShouldExit.
LivePlayback::~LivePlayback() { stopThread (2000); }

void LivePlayback::run()
{
    const double sampleRate = plugin.getSampleRate();
    // Example: 512 samples at 48 kHz gives 10.667 ms per block.
    const double blockMs = 1000.0 * (double) block.getNumSamples() / sampleRate;
    const double start = juce::Time::getMillisecondCounterHiRes();
    juce::int64 blocksDone = 0;

    while (! threadShouldExit())
    {
        block.clear();
        source (block, playHead.timeInSamples);
        BlockRenderer::processBlock (plugin, playHead, block);
        ++blocksDone;

        // Keep to real time: the next block is due when the previous one would have finished playing.
        const double due = start + (double) blocksDone * blockMs;
        // Due times count from the start and the number of blocks done, so small sleep errors do
        // not add up; when the loop is behind, the next block starts at once.
        const double wait = due - juce::Time::getMillisecondCounterHiRes();

        if (wait > 0.0)
            Thread::wait (juce::jmax (1, (int) wait));
    }
}
