/*
 * Computes the expected ducked output in plain doubles and floats: prepare sets a one-pole
 * smoothing coefficient for the sample rate, and process advances a cycle phase by tempo, looks up
 * the target gain from duckGainAtPhase, smooths toward it and scales every channel. State (gain,
 * cyclePhase) persists across process calls, so blocks must be fed in order after one prepare.
 */
#pragma once

// An independent model of the ducking engine, written from the behaviour rather than from the
// processor's code, so tests can compare rendered audio sample by sample.

#include "processor/DuckGainCurve.h"

#include <cmath>
#include <math.h>
#include <vector>

struct ReferenceEngine
{
    struct Params
    {
        int rate = 2;
        float depth = 0.8f, attack = 2.0f, release = 45.0f, shape = -0.4f;
        bool on = true;
    };

    double sampleRate = 44100.0;
    float coeff = 0.0f;
    float gain = 1.0f;
    double cyclePhase = 0.0;
    double bpm = 120.0;

    void prepare (double rate)
    {
        sampleRate = rate;
        // Gives a 2 ms time constant: at 44100 Hz, product = 88.2 and coeff = 1 - e^(-1/88.2),
        // about 0.0113. Each volatile forces a rounding to float at every step.
        volatile float product = (float) rate * 0.002f;
        volatile float quotient = -1.0f / product;
        coeff = 1.0f - expf (quotient);
        gain = 1.0f;
    }

    // Processes one block in place; hostPpq < 0 with `synced` false means free-running.
    void process (std::vector<std::vector<float>>& channels, int numSamples, const Params& p, double tempo, bool synced,
                  double ppq)
    {
        // Beats per cycle, chosen by rate index; index 2 gives one beat.
        static constexpr double beatsTable[] = { 4.0, 2.0, 1.0, 0.5, 0.25 };
        bpm = tempo;
        const double beats = beatsTable[p.rate];

        if (synced)
        {
            // A synced call restarts the phase from the host position and wraps negatives into
            // 0..1; for example ppq -0.5 with 1 beat gives 0.5.
            cyclePhase = std::fmod (ppq / beats, 1.0);
            if (cyclePhase < 0.0)
                cyclePhase += 1.0;
        }

        // The phase advance per sample: at 120 bpm, 44100 Hz and 1 beat it is 120 / 2646000, so
        // one cycle lasts 22050 samples.
        const double step = bpm / (sampleRate * 60.0 * beats);
        volatile float a = p.attack * 0.01f;
        volatile float r = p.release * 0.01f;

        for (int i = 0; i < numSamples; ++i)
        {
            // When off, the target is unity, but the gain still glides there through the smoother
            // instead of jumping.
            const float target = p.on ? duckGainAtPhase ((float) cyclePhase, p.depth, a, r, p.shape) : 1.0f;
            volatile float diff = target - gain;
            volatile float scaled = diff * coeff;
            gain = scaled + gain;

            for (auto& ch : channels)
            {
                volatile float y = ch[(size_t) i] * gain;
                ch[(size_t) i] = y;
            }

            // The phase moves after the sample is scaled, so sample i uses the phase it started
            // with.
            cyclePhase += step;
            if (cyclePhase >= 1.0)
                cyclePhase -= 1.0;
        }
    }
};
