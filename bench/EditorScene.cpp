/*
 * Sets up the state an editor benchmark starts from: a theme written to the per-user properties,
 * and a processor whose peak history, playhead phase, gain and playing flag look as they do while
 * a host plays. Both are done before the editor is built, which reads them.
 */
#include "EditorScene.h"

#include "editor/ThemeSetting.h"
#include "processor/PluginProcessor.h"

void storeTheme (int themeValue)
{
    juce::ApplicationProperties properties;
    properties.setStorageParameters (ThemeSetting::storageOptions());
    ThemeSetting::store (properties, themeValue);
}

void showPlayingCycle (TamberlowAudioProcessor& processor)
{
    // The curve uses the same raw values the engine reads; attack and release are percentages, so
    // 0.01 turns them into shares.
    const DuckGainCurve curve (processor.depthParam->load(), processor.attackParam->load() * 0.01f,
                               processor.releaseParam->load() * 0.01f, processor.shapeParam->load());

    // Levels between -10 and 0 dBFS, the same every run; every slice draws both of its bars where
    // the curve ducks.
    juce::Random random (7);

    for (size_t bin = 0; bin < (size_t) numPeakBins; ++bin)
    {
        const float in = 0.3f + 0.7f * random.nextFloat();
        // Each bin is taken at its centre, so bin 0 sits at 0.5 / numPeakBins of the cycle.
        const float middle = ((float) bin + 0.5f) / (float) numPeakBins;
        processor.inputPeaks[bin].store (in);
        processor.outputPeaks[bin].store (in * curve.gainAt (middle));
    }

    const float phase = 0.3f;
    processor.uiPhase.store (phase);
    processor.uiGain.store (curve.gainAt (phase));
    processor.uiIsPlaying.store (true);
}
