/*
 * Cuts a buffer into consecutive slices that alias its channels and passes each slice to
 * processBlock. processBlock runs the plug-in with an empty MIDI buffer and then advances the play
 * head by the slice's length.
 */
#include "BlockRenderer.h"

namespace BlockRenderer
{
    void processBlock (juce::AudioPluginInstance& plugin, HostPlayHead& playHead, juce::AudioBuffer<float>& block)
    {
        juce::MidiBuffer midi;
        plugin.processBlock (block, midi);
        playHead.advance (block.getNumSamples(), plugin.getSampleRate());
    }

    void render (juce::AudioPluginInstance& plugin, HostPlayHead& playHead, juce::AudioBuffer<float>& audio,
                 int blockSize)
    {
        const int total = audio.getNumSamples();

        // With 1000 samples and blockSize 512 the slices are 512 and 488 samples.
        for (int start = 0; start < total; start += blockSize)
        {
            // A view onto the slice: the plug-in writes straight into `audio`.
            juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                            std::min (blockSize, total - start));
            processBlock (plugin, playHead, block);
        }
    }
}
