/*
 * Maps points and areas of the 662 x 458 design onto a view's pixels, and samples a rendered view
 * at fixed design points. Both mappings go through mappingFor, which picks the largest uniform
 * scale that fits the view and centres the scaled content horizontally, leaving any spare height
 * below it. describeFills uses toPixel to read each fill's colour and toPixels to bound the strip
 * area it scans for text.
 */
#include "EditorDesign.h"

#include "ViewPixels.h"

#include <cmath>

namespace EditorDesign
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

        // Zero-sized views are clamped to one pixel so the scale stays positive. Example: a 1324 x
        // 916 view gives min(2.0, 2.0) = 2.0 and offset 0, while a 1000 x 458 view gives scale
        // 1.0, content 662 wide and offset (1000 - 662) / 2 = 169.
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
        // Flooring picks the pixel whose area contains the scaled point.
        return { (int) std::floor (designPoint.x * m.scale + (float) m.xOffset),
                 (int) std::floor (designPoint.y * m.scale) };
    }

    juce::Rectangle<int> toPixels (juce::Rectangle<float> designArea, juce::Rectangle<int> view)
    {
        const auto m = mappingFor (view);
        // Left and top are rounded up and right and bottom down, so edge pixels that lie only
        // partly inside the area are left out.
        const auto left = (int) std::ceil (designArea.getX() * m.scale + (float) m.xOffset);
        const auto top = (int) std::ceil (designArea.getY() * m.scale);
        const auto right = (int) std::floor (designArea.getRight() * m.scale + (float) m.xOffset);
        const auto bottom = (int) std::floor (designArea.getBottom() * m.scale);
        return juce::Rectangle<int>::leftTopRightBottom (left, top, right, bottom);
    }

    juce::String describeFills (const juce::Image& view)
    {
        struct Fill
        {
            const char* what;
            juce::Point<float> designPoint;
        };

        // The panels lie at (16, 16) (curve view), (406, 16) (controls) and (16, 406) (message strip);
        // the depth knob's centre is at (473, 125).
        const Fill fills[] = {
            { "window background", { 8.0f, 8.0f } },   { "curve view panel", { 22.0f, 200.0f } },
            { "controls panel", { 420.0f, 70.0f } },   { "message strip", { 600.0f, 424.0f } },
            { "depth knob body", { 473.0f, 125.0f } },
        };

        // The image's own bounds stand in for the view, so the mapping matches the size the view
        // was captured at.
        const auto colourAt = [&view] (juce::Point<float> designPoint)
        {
            const auto pixel = toPixel (designPoint, view.getBounds());
            return view.getPixelAt (pixel.x, pixel.y);
        };

        juce::StringArray lines;

        // toDisplayString (false) leaves out alpha, so each line is the fill's name, a '#' and six
        // lowercase hex digits.
        for (const auto& fill : fills)
            lines.add (juce::String (fill.what) + " #"
                       + colourAt (fill.designPoint).toDisplayString (false).toLowerCase());

        // Inside the strip, clear of its outline and rounded corners, anything but its own fill is text.
        const auto textPixels = ViewPixels::countOtherThan (
            view, colourAt (fills[3].designPoint), toPixels ({ 22.0f, 408.0f, 618.0f, 32.0f }, view.getBounds()), 8);
        // The reference colour is the one sampled at fills[3], the message strip's point, so
        // reordering the table changes what counts as text.
        lines.add ("message strip text "
                   + (textPixels == 0 ? juce::String ("none") : juce::String (textPixels) + " pixels"));
        return lines.joinIntoString ("\n");
    }
}
