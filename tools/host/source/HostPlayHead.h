#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The host's transport as the plug-in sees it. The owner sets the tempo, the playing flag and the
// position; `advance` moves the position on after each block while playing, as a DAW's transport does.
// A stopped transport still reports its tempo and (frozen) position.
class HostPlayHead final : public juce::AudioPlayHead
{
public:
    double bpm = 120.0;
    bool playing = true;
    double ppq = 0.0;
    juce::int64 timeInSamples = 0;

    juce::Optional<PositionInfo> getPosition() const override;

    void advance (int numSamples, double sampleRate) noexcept;
};
