#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The strip along the bottom of the window; the editor puts its messages into `messageLabel`.
class MessageStrip : public juce::Component
{
public:
    MessageStrip();
    ~MessageStrip() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Label messageLabel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MessageStrip)
};
