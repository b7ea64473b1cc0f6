#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

// Parameter IDs: they name the parameters in the saved state and key the controls' help texts.
namespace ParamIDs
{
    inline constexpr const char* rate = "duckrate";
    inline constexpr const char* depth = "duckdepth";
    inline constexpr const char* attack = "duckattack";
    inline constexpr const char* release = "duckrelease";
    inline constexpr const char* shape = "duckshape";
    inline constexpr const char* on = "duckon";
}

// The rate texts: the rate parameter's choices and the rate box's items, in index order.
inline constexpr std::array<const char*, 5> rateChoices { "1/1", "1/2", "1/4", "1/8", "1/16" };

// Length of one duck cycle in quarter-note beats, by rate index.
inline constexpr std::array<double, 5> beatsPerCycle { 4.0, 2.0, 1.0, 0.5, 0.25 };
