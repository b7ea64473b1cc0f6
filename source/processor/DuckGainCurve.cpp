#include "processor/DuckGainCurve.h"

#include <algorithm>
#include <math.h>

float duckGainAtPhase (float phase, float depth, float attackShare, float releaseShare, float shape) noexcept
{
    // The floors keep both divisors away from zero for any argument.
    const float a = std::max (attackShare, 1.0e-4f);
    const float room = 1.0f - a;
    const float r = std::min (std::max (releaseShare, 1.0e-4f), room);

    float envelope = 0.0f;

    if (phase < a)
    {
        envelope = phase / a;
    }
    else
    {
        const float releaseEnd = a + r;

        if (phase < releaseEnd)
        {
            const float t = (phase - a) / r;
            const float exponent = ::expf (-1.6f * shape);
            envelope = 1.0f - ::powf (t, exponent);
        }
    }

    const float drop = envelope * depth;
    return 1.0f - drop;
}
