/*
 * Formats knob values for the message strip; depth is scaled by 100 and rounded, so 0.456 gives
 * 46%.
 */
#include "editor/ValueText.h"

juce::String formatDepthPercent (double value) { return juce::String (juce::roundToInt (value * 100.0)) + "%"; }

juce::String formatPercentOneDecimal (double value) { return juce::String (value, 1) + "%"; }

juce::String formatTwoDecimals (double value) { return juce::String (value, 2); }
