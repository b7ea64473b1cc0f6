#pragma once

#include <juce_core/juce_core.h>

// Texts of the knob messages in the strip (the knobs themselves show no text).
juce::String formatDepthPercent (double value);      // 0.8 -> "80%"
juce::String formatPercentOneDecimal (double value); // 2 -> "2.0%"
juce::String formatTwoDecimals (double value);       // -0.4 -> "-0.40"
