#include "processor/PluginProcessor.h"

#include <array>
#include <cmath>

namespace
{
    int sliceOf (double cyclePhase) noexcept
    {
        return std::min (static_cast<int> (cyclePhase * 96.0), numPeakBins - 1);
    }

    int rateIndexOf (float rawRate) noexcept
    {
        // Clamped before the truncation so that no value (not even NaN) converts out of range.
        if (! (rawRate > 0.0f))
            return 0;

        return rawRate < 4.0f ? static_cast<int> (rawRate) : 4;
    }
}

void TamberlowAudioProcessor::prepareToPlay (double sampleRate, int)
{
    currentSampleRate = sampleRate;
    smoothingCoeff = 1.0f - ::expf (-1.0f / (static_cast<float> (sampleRate) * 0.002f));
    smoothedGain = 1.0f;
    binPeakOut = 0.0f;
    binPeakIn = 0.0f;
}

void TamberlowAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    const int numSamples = buffer.getNumSamples();
    const int numChannels = std::min (getTotalNumInputChannels(), buffer.getNumChannels());

    // Transport. Host values that would break the phase are treated as missing: a tempo that is not
    // finite or is negative counts as no tempo (the last one is kept), and a position that is not
    // finite counts as no position (the block runs free).
    double tempo = lastBpm;
    bool playing = false;
    bool synchronised = false;
    double ppq = 0.0;

    if (wrapperType == wrapperType_Standalone)
    {
        tempo = standaloneBpm.load (std::memory_order_acquire);
        playing = true;
    }
    else if (auto* head = getPlayHead())
    {
        if (const auto position = head->getPosition())
        {
            if (const auto bpm = position->getBpm(); bpm.hasValue() && std::isfinite (*bpm) && *bpm >= 0.0)
                tempo = *bpm;

            playing = position->getIsPlaying();

            if (const auto hostPpq = position->getPpqPosition();
                playing && hostPpq.hasValue() && std::isfinite (*hostPpq))
            {
                ppq = *hostPpq;
                synchronised = true;
            }
        }
    }

    lastBpm = tempo;

    const int rateIndex = rateIndexOf (rateParam->load (std::memory_order_acquire));
    const float depth = depthParam->load (std::memory_order_acquire);
    const float attack = attackParam->load (std::memory_order_acquire);
    const float release = releaseParam->load (std::memory_order_acquire);
    const float shape = shapeParam->load (std::memory_order_acquire);
    const bool isOn = onParam->load (std::memory_order_acquire) >= 0.5f;

    const double beats = beatsPerCycle[static_cast<size_t> (rateIndex)];

    if (synchronised)
    {
        phase = std::fmod (ppq / beats, 1.0);

        if (phase < 0.0)
            phase += 1.0;
    }

    if (numSamples > 0)
    {
        // The curve's per-block work (floors, cap, exponent) once here rather than per sample.
        const DuckGainCurve curve (depth, attack * 0.01f, release * 0.01f, shape);

        // A sample rate of 0 (or a broken one) would make the step infinite or NaN: the phase then
        // stands still, as it does at a tempo of 0.
        double increment = tempo / ((currentSampleRate * 60.0) * beats);

        if (! (std::isfinite (increment) && increment >= 0.0))
            increment = 0.0;

        auto* const* channels = buffer.getArrayOfWritePointers();

        // The loop works on local copies: the samples are floats too, so with the members the
        // compiler would have to store and reload them around every sample written.
        const float coeff = smoothingCoeff;
        float gain = smoothedGain;
        double cyclePhase = phase;
        int bin = currentBin;
        float peakOut = binPeakOut;
        float peakIn = binPeakIn;

        // Samples go in short chunks of two passes: first the phase walk (each sample's target gain
        // and slice), then the smoother, the channels and the peaks. Kept apart, the curve's library
        // calls no longer push the smoother's values out of registers around every call; the results
        // are the same, sample for sample, as one pass doing everything.
        constexpr int chunkSize = 64;
        std::array<float, chunkSize> targets;
        std::array<int, chunkSize> slices;

        for (int chunkStart = 0; chunkStart < numSamples; chunkStart += chunkSize)
        {
            const int count = std::min (chunkSize, numSamples - chunkStart);

            for (int j = 0; j < count; ++j)
            {
                targets[static_cast<size_t> (j)] = isOn ? curve.gainAt (static_cast<float> (cyclePhase)) : 1.0f;
                slices[static_cast<size_t> (j)] = sliceOf (cyclePhase);

                cyclePhase += increment;

                if (cyclePhase >= 1.0)
                {
                    cyclePhase -= 1.0;

                    // Only a step of a whole cycle or more per sample (an absurd host tempo) gets here.
                    if (cyclePhase >= 1.0)
                        cyclePhase = std::fmod (cyclePhase, 1.0);
                }
            }

            for (int j = 0; j < count; ++j)
            {
                const int i = chunkStart + j;

                const float step = (targets[static_cast<size_t> (j)] - gain) * coeff;
                gain = step + gain;

                float inPeak = 0.0f;
                float outPeak = 0.0f;

                for (int ch = 0; ch < numChannels; ++ch)
                {
                    const float v = channels[ch][i];
                    inPeak = std::max (inPeak, std::abs (v));
                    const float y = v * gain;
                    channels[ch][i] = y;
                    outPeak = std::max (outPeak, std::abs (y));
                }

                if (const int sampleSlice = slices[static_cast<size_t> (j)]; sampleSlice != bin)
                {
                    outputPeaks[static_cast<size_t> (bin)].store (peakOut, std::memory_order_release);
                    inputPeaks[static_cast<size_t> (bin)].store (peakIn, std::memory_order_release);
                    bin = sampleSlice;
                    peakOut = 0.0f;
                    peakIn = 0.0f;
                }

                peakOut = std::max (peakOut, outPeak);
                peakIn = std::max (peakIn, inPeak);
            }
        }

        smoothedGain = gain;
        phase = cyclePhase;
        currentBin = bin;
        binPeakOut = peakOut;
        binPeakIn = peakIn;
    }

    uiPhase.store (static_cast<float> (phase), std::memory_order_release);
    uiGain.store (smoothedGain, std::memory_order_release);
    uiIsPlaying.store (playing, std::memory_order_release);

    for (int ch = numChannels; ch < buffer.getNumChannels(); ++ch)
        buffer.clear (ch, 0, numSamples);
}
