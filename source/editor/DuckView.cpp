#include "editor/DuckView.h"

#include "editor/DuckPalette.h"
#include "editor/PanelDrawing.h"
#include "processor/PluginProcessor.h"

#include <cmath>

DuckView::DuckView (TamberlowAudioProcessor& processor) : audioProcessor (processor)
{
    // Purely a display: clicks go to whatever lies beneath.
    setInterceptsMouseClicks (false, false);
    startTimerHz (30);
}

DuckView::~DuckView() { stopTimer(); }

void DuckView::timerCallback() { repaint(); }

void DuckView::paint (juce::Graphics& g)
{
    const auto& palette = *currentPalette;
    const auto bounds = getLocalBounds().toFloat();
    drawPanel (g, bounds, palette);

    const auto plot = bounds.reduced (12.0f);
    const float left = plot.getX();
    const float top = plot.getY();
    const float plotW = plot.getWidth();
    const float plotH = plot.getHeight();
    const float bottom = top + plotH;

    // Looked up every paint: no cached pointers to outlive a parameter tree.
    auto& apvts = audioProcessor.apvts;
    const float depth = apvts.getRawParameterValue (ParamIDs::depth)->load();
    const float attackShare = apvts.getRawParameterValue (ParamIDs::attack)->load() * 0.01f;
    const float releaseShare = apvts.getRawParameterValue (ParamIDs::release)->load() * 0.01f;
    const float shape = apvts.getRawParameterValue (ParamIDs::shape)->load();

    g.setColour (palette.gridColour.withAlpha (0.3f));
    for (int i = 1; i <= 3; ++i)
        g.drawVerticalLine ((int) ((float) i * plotW * 0.25f + left), top, bottom);

    const float barW = plotW / (float) numPeakBins;
    const auto inputColour = palette.barColour.darker (0.6f);
    const auto outputColour = palette.barColour.withAlpha (0.75f);

    for (int i = 0; i < numPeakBins; ++i)
    {
        float in = audioProcessor.inputPeaks[(size_t) i].load();
        if (in < 0.0f)
            continue;

        in = juce::jmin (in, 1.0f);
        if (in <= 0.001f)
            continue;

        const float out = juce::jlimit (0.0f, 1.0f, audioProcessor.outputPeaks[(size_t) i].load());
        const float hOut = std::sqrt (out) * plotH;
        const float hIn = std::sqrt (in) * plotH;
        const float x = (float) i * barW + left;

        // The part of the input bar that rises above the output bar, then the output bar below it.
        if (hIn > hOut)
        {
            g.setColour (inputColour);
            g.fillRect (x, bottom - hIn, barW, hIn - hOut);
        }

        if (hOut > 0.0f)
        {
            g.setColour (outputColour);
            g.fillRect (x, bottom - hOut, barW, hOut);
        }
    }

    // The same function and float arguments as the engine, so the curve is exactly its target gain.
    juce::Path curve;
    for (int j = 0; j <= 256; ++j)
    {
        const float p = (float) j * 0.00390625f;
        const float gain = duckGainAtPhase (p, depth, attackShare, releaseShare, shape);
        const juce::Point<float> point (p * plotW + left, (1.0f - gain) * plotH + top);

        if (j == 0)
            curve.startNewSubPath (point);
        else
            curve.lineTo (point);
    }

    g.setColour (palette.accentColour);
    g.strokePath (curve, juce::PathStrokeType (2.0f), juce::AffineTransform());

    if (audioProcessor.uiIsPlaying.load())
    {
        // Published values may stray outside 0..1; keep the playhead inside the plot.
        const float ph = juce::jlimit (0.0f, 1.0f, audioProcessor.uiPhase.load());
        const float gain = juce::jlimit (0.0f, 1.0f, audioProcessor.uiGain.load());
        const float x = ph * plotW + left;

        g.setColour (palette.playheadColour.withAlpha (0.55f));
        g.fillRect (x - 0.75f, top, 1.5f, plotH);

        g.setColour (palette.playheadColour);
        g.fillEllipse (x - 4.0f, (1.0f - gain) * plotH + top - 4.0f, 8.0f, 8.0f);
    }
}
