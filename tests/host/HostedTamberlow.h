#pragma once

#include "BlockRenderer.h"
#include "HostPlayHead.h"
#include "PluginLoader.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The built bundle as the end-to-end tests meet it: scanned once per test program, then any number of
// fresh instances, each created as a DAW creates one.
namespace HostedTamberlow
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;

    // The bundle's description as the host read it from the factory (empty name if it failed).
    const juce::PluginDescription& description();

    // A new instance, not yet prepared; null (with a test failure) if it cannot be created.
    std::unique_ptr<juce::AudioPluginInstance> create();

    // A new instance with the given main bus layout (same set in and out), prepared at 48 kHz with
    // blocks of up to 512 samples and driven by `playHead`.
    std::unique_ptr<juce::AudioPluginInstance>
    createPrepared (HostPlayHead& playHead, const juce::AudioChannelSet& channels = juce::AudioChannelSet::stereo());

    // JUCE's hosts wrap each VST3 state stream in an XML block of their own. These reach the stream
    // that the plug-in's component writes and reads (the processor's block plus the wrapper's trailer).
    juce::MemoryBlock componentState (juce::AudioPluginInstance& plugin);
    void setComponentState (juce::AudioPluginInstance& plugin, const juce::MemoryBlock& componentState);

    // The processor's saved parameter values, by parameter ID, read from the component state.
    std::map<juce::String, float> savedValues (juce::AudioPluginInstance& plugin);
}
