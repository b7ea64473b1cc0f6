#include "processor/DuckGainCurve.h"

#include <algorithm>

namespace
{
    // The floors keep both divisors away from zero for any argument.
    float flooredAttack (float attackShare) noexcept { return std::max (attackShare, 1.0e-4f); }

    float cappedRelease (float releaseShare, float a) noexcept
    {
        const float room = 1.0f - a;
        return std::min (std::max (releaseShare, 1.0e-4f), room);
    }

    float bendExponent (float shape) noexcept { return ::expf (-1.6f * shape); }
}

float duckGainAtPhase (float phase, float depth, float attackShare, float releaseShare, float shape) noexcept
{
    const float a = flooredAttack (attackShare);
    const float r = cappedRelease (releaseShare, a);

    float envelope = 0.0f;

    if (phase < a)
    {
        envelope = phase / a;
    }
    else
    {
        const float releaseEnd = a + r;

        // The exponential only where it is needed: a single call does not pay for it elsewhere.
        if (phase < releaseEnd)
        {
            const float t = (phase - a) / r;
            envelope = 1.0f - ::powf (t, bendExponent (shape));
        }
    }

    const float drop = envelope * depth;
    return 1.0f - drop;
}

DuckGainCurve::DuckGainCurve (float depthToUse, float attackShare, float releaseShare, float shape) noexcept
    : depth (depthToUse),
      attack (flooredAttack (attackShare)),
      release (cappedRelease (releaseShare, attack)),
      releaseEnd (attack + release),
      exponent (bendExponent (shape))
{
}
