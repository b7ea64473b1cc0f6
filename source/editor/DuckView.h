#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class TamberlowAudioProcessor;

// Live picture of one duck cycle: grid, per-slice level bars, the duck curve and, while the transport
// plays, the playhead with the current gain. Repaints itself 30 times a second; draws only.
class DuckView : public juce::Component, public juce::Timer
{
public:
    explicit DuckView (TamberlowAudioProcessor& processor);
    ~DuckView() override;

    void paint (juce::Graphics& g) override;

private:
    void timerCallback() override;

    TamberlowAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuckView)
};
