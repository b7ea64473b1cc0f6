#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Loads a VST3 bundle the way a DAW does: opens the module, lists the classes its factory offers and
// creates instances through JUCE's VST3 hosting. The plug-in's code is never linked in.
class PluginLoader
{
public:
    // The bundle this build tree produced.
    static juce::File builtBundle();

    // Opens the bundle (or the module inside it) and reads the first audio effect or instrument class it offers. Returns false,
    // with a one-line reason in `error`, when the bundle is missing or offers no class.
    bool scan (const juce::File& bundle, juce::String& error);

    // Valid after a successful scan: what the host learned from the factory.
    const juce::PluginDescription& getDescription() const noexcept { return description; }

    // A new instance of the scanned class, or null with a one-line reason in `error`.
    std::unique_ptr<juce::AudioPluginInstance> createInstance (double sampleRate, int blockSize, juce::String& error);

    // Both steps: scans the bundle and creates an instance, or gives null with the reason in `error`.
    std::unique_ptr<juce::AudioPluginInstance> load (const juce::File& bundle, double sampleRate, int blockSize,
                                                     juce::String& error);

private:
    juce::VST3PluginFormat format;
    juce::PluginDescription description;
    bool scanned = false;
};
