/*
 * Reports the transport fields as a play head position and moves that position on after each block
 * while playing.
 */
#include "HostPlayHead.h"

juce::Optional<juce::AudioPlayHead::PositionInfo> HostPlayHead::getPosition() const
{
    PositionInfo info;
    info.setBpm (bpm);
    info.setIsPlaying (playing);
    info.setPpqPosition (ppq);
    info.setTimeInSamples (timeInSamples);
    // A default time signature is always reported.
    info.setTimeSignature (TimeSignature {});
    return info;
}

void HostPlayHead::advance (int numSamples, double sampleRate) noexcept
{
    if (! playing)
        return;

    timeInSamples += numSamples;
    // Example: 512 samples at 48 kHz and 120 bpm add 512 * 120 / 2,880,000 = 0.0213 quarter notes.
    ppq += (double) numSamples * bpm / (60.0 * sampleRate);
}
