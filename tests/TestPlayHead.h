#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A host play head whose report the test sets; `hasPosition` false reports no position at all.
struct TestPlayHead final : juce::AudioPlayHead
{
    bool hasPosition = true;
    juce::Optional<double> bpm { 120.0 };
    bool playing = true;
    juce::Optional<double> ppq { 0.0 };

    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! hasPosition)
            return {};

        PositionInfo info;
        info.setBpm (bpm);
        info.setIsPlaying (playing);
        info.setPpqPosition (ppq);
        return info;
    }
};
