#include "EditorScreen.h"

#include "XDisplay.h"

#include <cmath>

namespace EditorScreen
{
    namespace
    {
        constexpr float designWidth = 662.0f;
        constexpr float designHeight = 458.0f;

        struct Mapping
        {
            float scale;
            int xOffset;
        };

        Mapping mappingFor (juce::Rectangle<int> view)
        {
            const int w = juce::jmax (view.getWidth(), 1);
            const int h = juce::jmax (view.getHeight(), 1);
            const float scale = juce::jmin ((float) w / designWidth, (float) h / designHeight);
            const int contentWidth = juce::roundToInt (scale * designWidth);
            return { scale, juce::jmax ((w - contentWidth) / 2, 0) };
        }
    }

    juce::Point<int> toPixel (juce::Point<float> designPoint, juce::Rectangle<int> view)
    {
        const auto m = mappingFor (view);
        return { (int) std::floor (designPoint.x * m.scale + (float) m.xOffset), (int) std::floor (designPoint.y * m.scale) };
    }

    juce::Rectangle<int> toPixels (juce::Rectangle<float> designArea, juce::Rectangle<int> view)
    {
        const auto m = mappingFor (view);
        const auto left = (int) std::ceil (designArea.getX() * m.scale + (float) m.xOffset);
        const auto top = (int) std::ceil (designArea.getY() * m.scale);
        const auto right = (int) std::floor (designArea.getRight() * m.scale + (float) m.xOffset);
        const auto bottom = (int) std::floor (designArea.getBottom() * m.scale);
        return juce::Rectangle<int>::leftTopRightBottom (left, top, right, bottom);
    }

    juce::Image capture (EditorWindow& window, int settleMilliseconds)
    {
        EditorWindow::runMessagesFor (settleMilliseconds);
        return XDisplay::capture (window.getViewScreenBounds());
    }

    juce::Image captureWhen (EditorWindow& window, const std::function<bool (const juce::Image&)>& condition,
                             int timeoutMilliseconds)
    {
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

        for (;;)
        {
            auto screen = capture (window, 50);

            if (condition (screen) || juce::Time::getMillisecondCounter() > deadline)
                return screen;
        }
    }

    bool isClose (juce::Colour a, juce::Colour b, int tolerance)
    {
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
