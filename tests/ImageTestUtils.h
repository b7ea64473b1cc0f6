#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdlib>
#include <string>

// Largest per-channel difference between two colours (alpha included).
inline int colourDistance (juce::Colour a, juce::Colour b)
{
    const int d[] = { std::abs ((int) a.getAlpha() - (int) b.getAlpha()),
                      std::abs ((int) a.getRed() - (int) b.getRed()),
                      std::abs ((int) a.getGreen() - (int) b.getGreen()),
                      std::abs ((int) a.getBlue() - (int) b.getBlue()) };
    return juce::jmax (d[0], d[1], d[2], d[3]);
}

inline std::string argbText (juce::Colour c) { return c.toDisplayString (true).toStdString(); }

// A blank ARGB image (all pixels transparent black).
inline juce::Image blankImage (int w, int h) { return juce::Image (juce::Image::ARGB, w, h, true); }
