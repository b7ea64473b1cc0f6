#include "TestSignalReader.h"

#include <array>
#include <cmath>

namespace
{
    // A2, E3, A3, C4, E4: partial frequencies in Hz, each with its level.
    struct Partial
    {
        double hz;
        float level;
    };
    constexpr std::array<Partial, 5> chord {
        { { 110.0, 0.16f }, { 164.81, 0.12f }, { 220.0, 0.10f }, { 261.63, 0.08f }, { 329.63, 0.06f } }
    };

    // The right channel is detuned by this factor for a little width.
    constexpr double rightDetune = 1.003;

    float chordSample (double seconds, double detune)
    {
        double sum = 0.0;

        for (const auto& p : chord)
            sum += p.level * std::sin (juce::MathConstants<double>::twoPi * p.hz * detune * seconds);

        return (float) sum;
    }
}

TestSignalReader::TestSignalReader (double rate, juce::int64 length) : juce::AudioFormatReader (nullptr, "Test signal")
{
    sampleRate = rate;
    bitsPerSample = 32;
    lengthInSamples = length;
    numChannels = 2;
    usesFloatingPointData = true;
}

bool TestSignalReader::readSamples (int* const* destChannels, int numDestChannels, int startOffsetInDestBuffer,
                                    juce::int64 startSampleInFile, int numSamples)
{
    for (int ch = 0; ch < numDestChannels; ++ch)
    {
        if (destChannels[ch] == nullptr)
            continue;

        // With floating-point data the reader's int buffers hold floats.
        auto* dest = reinterpret_cast<float*> (destChannels[ch]) + startOffsetInDestBuffer;
        const double detune = ch == 0 ? 1.0 : rightDetune;

        for (int i = 0; i < numSamples; ++i)
        {
            const auto index = startSampleInFile + i;
            dest[i] = index < lengthInSamples ? chordSample ((double) index / sampleRate, detune) : 0.0f;
        }
    }

    return true;
}
