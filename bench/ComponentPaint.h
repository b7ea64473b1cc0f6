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

// JUCE's floor for a frame: a component that fills itself with one colour.
struct FilledComponent final : juce::Component
{
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
};
