#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

// A generated stereo test signal served like a file: a sustained A minor chord, slightly wider on
// the right, so that the ducking is easy to hear. Every sample is a function of its index, so any
// stretch can be read in any order.
class TestSignalReader final : public juce::AudioFormatReader
{
public:
    TestSignalReader (double sampleRate, juce::int64 lengthInSamples);

    bool readSamples (int* const* destChannels, int numDestChannels, int startOffsetInDestBuffer,
                      juce::int64 startSampleInFile, int numSamples) override;
};
