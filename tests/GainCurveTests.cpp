/*
 * Checks the ducking gain curve in two ways: fixed edge cases with exact expected values, and a
 * bit-for-bit sweep over a grid of parameters and phases against a reference evaluation. Every
 * case is run through both duckGainAtPhase and a DuckGainCurve built once and queried with gainAt.
 * The reference spells out the curve: a linear fall over the attack share, then a power-law rise
 * over the release share with exponent exp(-1.6 * shape), then unity up to phase 1.
 */
#include "processor/DuckGainCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <math.h>

namespace
{
    // An independent step-by-step evaluation: every intermediate stored in a volatile float so each
    // step is rounded to single precision in the written order.
    float referenceGain (float phase, float depth, float attackShare, float releaseShare, float shape)
    {
        // The attack is floored at 1e-4 so that phase / a never divides by zero; an attack of 0
        // puts the bottom of the duck at phase 1e-4.
        volatile float a = attackShare > 1.0e-4f ? attackShare : 1.0e-4f;
        volatile float room = 1.0f - a;
        volatile float r = releaseShare > 1.0e-4f ? releaseShare : 1.0e-4f;
        // The release is capped to what the attack leaves, so a + r never passes 1: attack 0.2
        // with release 0.95 gives r = 0.8, and the rise ends exactly at phase 1.
        r = r < room ? r : room;
        volatile float e = 0.0f;

        // On the falling segment e runs linearly from 0 to 1, so the gain goes from 1 down to 1 -
        // depth.
        if (phase < a)
        {
            e = phase / a;
        }
        else
        {
            volatile float end = a + r;
            if (phase < end)
            {
                volatile float shifted = phase - a;
                volatile float t = shifted / r;
                volatile float scaledShape = -1.6f * shape;
                // k = exp(-1.6 * shape). Shape 0 gives k = 1, a straight rise. Shape -0.4 gives k
                // = exp(0.64), about 1.9, so t^k stays small until late and the gain comes back
                // late. A positive shape gives k < 1 and an early recovery.
                volatile float k = expf (scaledShape);
                volatile float pw = powf (t, k);
                e = 1.0f - pw;
            }
        }

        volatile float product = e * depth;
        return 1.0f - product;
    }

    // Compares bit patterns instead of using ==, so 0.0 and -0.0 count as different results.
    bool sameBits (float a, float b) { return std::memcmp (&a, &b, sizeof (float)) == 0; }
}

TEST (GainCurve, Edges)
{
    struct Case
    {
        const char* what;
        float phase, depth, attack, release, shape, expected;
    };
    const Case cases[] = {
        { "phase 0 is unity", 0.0f, 0.8f, 0.02f, 0.45f, -0.4f, 1.0f },
        { "phase A is the bottom", 0.02f, 0.8f, 0.02f, 0.45f, -0.4f, 1.0f - 0.8f },
        { "phase A + R is unity", 0.02f + 0.45f, 0.8f, 0.02f, 0.45f, -0.4f, 1.0f },
        { "beyond A + R is unity", 0.9f, 0.8f, 0.02f, 0.45f, 1.0f, 1.0f },
        { "phase 1 is unity", 1.0f, 1.0f, 0.2f, 0.5f, -1.0f, 1.0f },
        { "depth 0 is flat", 0.1f, 0.0f, 0.02f, 0.45f, -0.4f, 1.0f },
        { "depth 1 reaches silence", 0.05f, 1.0f, 0.05f, 0.45f, 0.3f, 0.0f },
        { "attack 0 floors to 1e-4: phase 0", 0.0f, 0.8f, 0.0f, 0.45f, 0.0f, 1.0f },
        { "attack 0 floors to 1e-4: bottom", 1.0e-4f, 0.8f, 0.0f, 0.45f, 0.0f, 1.0f - 0.8f },
        { "release capped at 1 - A ends at phase 1", 1.0f, 0.8f, 0.2f, 0.95f, 0.0f, 1.0f },
        { "shape 0 is a straight line (half way up)", 0.25f + 0.25f, 0.5f, 0.25f, 0.5f, 0.0f, 0.75f },
        { "falling segment is a straight line", 0.1f, 1.0f, 0.2f, 0.5f, 0.0f, 0.5f },
    };

    for (const auto& c : cases)
    {
        // The comparison is exact. Worked case "shape 0": a = 0.25, r = 0.5, phase 0.5 gives t =
        // 0.5 and e = 0.5, so the gain is 1 - 0.5 * 0.5 = 0.75.
        EXPECT_EQ (duckGainAtPhase (c.phase, c.depth, c.attack, c.release, c.shape), c.expected) << c.what;
        EXPECT_EQ (DuckGainCurve (c.depth, c.attack, c.release, c.shape).gainAt (c.phase), c.expected)
            << c.what << " (per block)";
    }

    // With the release capped (20 % + 95 % > 100 %), the rising segment still runs just before phase 1.
    EXPECT_LT (duckGainAtPhase (0.99f, 0.8f, 0.2f, 0.95f, 0.0f), 1.0f);
    // Release floor keeps the divisor non-zero.
    EXPECT_EQ (duckGainAtPhase (0.5f, 0.8f, 0.02f, 0.0f, 0.0f), 1.0f);
}

TEST (GainCurve, BitExactAgainstStepByStepEvaluation)
{
    // Both forms of the curve: the single call and the per-block one the engine uses.
    const float depths[] = { 0.0f, 0.37f, 0.8f, 1.0f };
    // Attack and release are given in percent and scaled by 0.01 below; 20 % with 95 % exercises
    // the release cap.
    const float attacks[] = { 0.5f, 2.0f, 13.7f, 20.0f };
    const float releases[] = { 5.0f, 45.0f, 80.5f, 95.0f };
    const float shapes[] = { -1.0f, -0.4f, 0.0f, 0.33f, 1.0f };

    int mismatches = 0;
    int perBlockMismatches = 0;

    for (float depth : depths)
        for (float attack : attacks)
            for (float release : releases)
                for (float shape : shapes)
                {
                    const float a = attack * 0.01f;
                    const float r = release * 0.01f;
                    const DuckGainCurve curve (depth, a, r, shape);

                    // Covers 1025 grid points, phase 1 included. nextafter toward 2 also yields
                    // values just above 1, which is why the bounds check below is limited to p <=
                    // 1.
                    for (int j = 0; j <= 1024; ++j)
                    {
                        // A grid point and the float just above it, so segment edges are hit from both sides.
                        const float grid = (float) j * (1.0f / 1024.0f);

                        for (float p : { grid, std::nextafter (grid, 2.0f) })
                        {
                            const float want = referenceGain (p, depth, a, r, shape);
                            const float got = duckGainAtPhase (p, depth, a, r, shape);

                            if (! sameBits (got, want))
                                ++mismatches;

                            if (! sameBits (curve.gainAt (p), want))
                                ++perBlockMismatches;

                            if (p <= 1.0f)
                            {
                                EXPECT_GE (got, 1.0f - depth);
                                EXPECT_LE (got, 1.0f);
                            }
                        }
                    }
                }

    EXPECT_EQ (mismatches, 0);
    EXPECT_EQ (perBlockMismatches, 0);
}
