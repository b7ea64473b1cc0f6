#pragma once

#include "HostPlayHead.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

// An audio thread as a DAW runs one: while the object lives it feeds the plug-in block after block at
// the pace of real time, with the transport playing, so that an open editor shows live audio.
class LivePlayback final : private juce::Thread
{
public:
    // Fills a block with the input that starts at the given sample of the timeline.
    using Source = std::function<void (juce::AudioBuffer<float>&, juce::int64 firstSample)>;

    // The plug-in must be prepared for `blockSize` and driven by `playHead`; neither may be touched
    // by anyone else until the playback is destroyed.
    LivePlayback (juce::AudioPluginInstance& plugin, HostPlayHead& playHead, int numChannels, int blockSize,
                  Source source);
    ~LivePlayback() override;

private:
    void run() override;

    juce::AudioPluginInstance& plugin;
    HostPlayHead& playHead;
    juce::AudioBuffer<float> block;
    Source source;

    JUCE_DECLARE_NON_COPYABLE (LivePlayback)
};
