#pragma once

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
