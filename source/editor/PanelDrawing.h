#pragma once

#include "editor/DuckPalette.h"

#include <juce_graphics/juce_graphics.h>

// The rounded panel shared by the curve view, the controls panel and the message strip: a fill in the
// panel colour and a one-unit outline half a unit inside the bounds.
void drawPanel (juce::Graphics& g, juce::Rectangle<float> bounds, const DuckPalette& palette);
