#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Painting without a window: a component and its children drawn into an image by JUCE's software
// renderer, as a repaint of the whole component would draw them.
inline void paintInto (juce::Image& frame, juce::Component& component)
{
    juce::Graphics g (frame);
    component.paintEntireComponent (g, true);
}

inline juce::Image frameFor (const juce::Component& component)
{
    return { juce::Image::ARGB, component.getWidth(), component.getHeight(), true };
}

// The same with the component scaled, as a parent's transform (or a display's scale) draws it.
inline void paintScaledInto (juce::Image& frame, juce::Component& component, float scale)
{
    juce::Graphics g (frame);
    g.addTransform (juce::AffineTransform::scale (scale));
    component.paintEntireComponent (g, true);
}

inline juce::Image scaledFrameFor (const juce::Component& component, float scale)
{
    return { juce::Image::ARGB, juce::roundToInt ((float) component.getWidth() * scale),
             juce::roundToInt ((float) component.getHeight() * scale), true };
}

// JUCE's floor for a frame: a component that fills itself with one colour.
struct FilledComponent final : juce::Component
{
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
};
