/*
 * Compares pixels of captured images: two colours are close when red, green and blue each differ
 * by at most the tolerance, with alpha ignored, and the counters tally the pixels in an area that
 * fail that test.
 */
#include "ViewPixels.h"

#include <cstdlib>

namespace ViewPixels
{
    bool isClose (juce::Colour a, juce::Colour b, int tolerance)
    {
        // With tolerance 2, (10,20,30) and (12,20,28) are close; with tolerance 0 only equal RGB
        // values are.
        return std::abs ((int) a.getRed() - (int) b.getRed()) <= tolerance
               && std::abs ((int) a.getGreen() - (int) b.getGreen()) <= tolerance
               && std::abs ((int) a.getBlue() - (int) b.getBlue()) <= tolerance;
    }

    int countDifferences (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area, int tolerance)
    {
        int count = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (! isClose (a.getPixelAt (x, y), b.getPixelAt (x, y), tolerance))
                    ++count;

        return count;
    }

    int countOtherThan (const juce::Image& image, juce::Colour colour, juce::Rectangle<int> area, int tolerance)
    {
        int count = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (! isClose (image.getPixelAt (x, y), colour, tolerance))
                    ++count;

        return count;
    }
}
