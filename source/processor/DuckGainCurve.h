#pragma once

#include <math.h>

// The shape of one duck cycle: the gain at a position in the cycle.
//
// phase        position in the cycle, 0 to 1
// depth        how far the gain falls, 0 to 1
// attackShare  length of the falling segment as a fraction of the cycle
// releaseShare length of the rising segment as a fraction of the cycle
// shape        bend of the rising segment, -1 to 1
//
// Every step is a single-precision operation in a fixed order, so the engine and the curve view get
// bit-identical values for the same arguments. Pure: safe on any thread at the same time.
float duckGainAtPhase (float phase, float depth, float attackShare, float releaseShare, float shape) noexcept;

// The same curve for many phases with fixed arguments (one audio block, one paint): the work that
// depends on the arguments alone, the exponential included, is done once by the constructor.
// gainAt (phase) is bit for bit duckGainAtPhase (phase, depth, attackShare, releaseShare, shape).
class DuckGainCurve
{
public:
    DuckGainCurve (float depthToUse, float attackShare, float releaseShare, float shape) noexcept;

    // Inline so the engine's per-sample loop keeps it next to its own arithmetic.
    float gainAt (float phase) const noexcept
    {
        float envelope = 0.0f;

        if (phase < attack)
        {
            envelope = phase / attack;
        }
        else if (phase < releaseEnd)
        {
            const float t = (phase - attack) / release;
            envelope = 1.0f - ::powf (t, exponent);
        }

        const float drop = envelope * depth;
        return 1.0f - drop;
    }

private:
    float depth;
    float attack;
    float release;
    float releaseEnd;
    float exponent;
};
