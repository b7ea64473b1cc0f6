#pragma once

#include "HostPlayHead.h"

#include <juce_audio_processors/juce_audio_processors.h>

// Runs audio through a hosted plug-in the way a DAW's engine does: block by block, in place, with the
// transport moving on after every block.
namespace BlockRenderer
{
    // Processes one block and advances the play head past it.
    void processBlock (juce::AudioPluginInstance& plugin, HostPlayHead& playHead, juce::AudioBuffer<float>& block);

    // Processes the whole buffer in blocks of at most `blockSize` samples.
    void render (juce::AudioPluginInstance& plugin, HostPlayHead& playHead, juce::AudioBuffer<float>& audio,
                 int blockSize);
}
