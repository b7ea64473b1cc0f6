/*
 * Loads the built bundle once per test program through a lazily scanned loader and makes instances
 * from it, either bare or prepared with a bus layout and a play head. componentState and
 * setComponentState unwrap and wrap the host's XML block around the component's stream.
 * savedValues reads parameter values from that stream's XML, so every state check goes through
 * getStateInformation.
 */
#include "HostedTamberlow.h"

#include <gtest/gtest.h>

namespace HostedTamberlow
{
    namespace
    {
        PluginLoader& loader()
        {
            static PluginLoader instance;
            // A static initialiser runs the scan once, on the first call; a failed scan is
            // reported as a failed expectation, not an exception, and the same loader is returned
            // anyway.
            static const bool scanned = [&]
            {
                juce::String error;
                const bool ok = instance.scan (PluginLoader::builtBundle(), error);
                EXPECT_TRUE (ok) << error;
                return ok;
            }();

            juce::ignoreUnused (scanned);
            return instance;
        }
    }

    const juce::PluginDescription& description() { return loader().getDescription(); }

    std::unique_ptr<juce::AudioPluginInstance> create()
    {
        juce::String error;
        auto plugin = loader().createInstance (sampleRate, blockSize, error);
        EXPECT_NE (plugin, nullptr) << error;
        return plugin;
    }

    std::unique_ptr<juce::AudioPluginInstance> createPrepared (HostPlayHead& playHead,
                                                               const juce::AudioChannelSet& channels)
    {
        auto plugin = create();

        if (plugin == nullptr)
            return nullptr;

        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (channels);
        layout.outputBuses.add (channels);
        // The layout is applied before prepareToPlay, so the instance is prepared for the chosen
        // channel count; a refused layout fails the test, but the instance is still prepared and
        // returned.
        EXPECT_TRUE (plugin->setBusesLayout (layout));

        plugin->setPlayHead (&playHead);
        plugin->prepareToPlay (sampleRate, blockSize);
        return plugin;
    }

    juce::MemoryBlock componentState (juce::AudioPluginInstance& plugin)
    {
        juce::MemoryBlock hostBlock;
        plugin.getStateInformation (hostBlock);

        juce::MemoryBlock stream;

        // The host's data yields an empty block if it is not XML or has no IComponent child; that
        // child's text is the component stream in base64.
        if (auto xml = juce::AudioProcessor::getXmlFromBinary (hostBlock.getData(), (int) hostBlock.getSize()))
            if (auto* component = xml->getChildByName ("IComponent"))
                stream.fromBase64Encoding (component->getAllSubText());

        return stream;
    }

    void setComponentState (juce::AudioPluginInstance& plugin, const juce::MemoryBlock& state)
    {
        // Builds the same shape that componentState reads: a root with an IComponent child holding
        // the stream as base64.
        juce::XmlElement xml ("VST3PluginState");
        xml.createNewChildElement ("IComponent")->addTextElement (state.toBase64Encoding());

        juce::MemoryBlock hostBlock;
        juce::AudioProcessor::copyXmlToBinary (xml, hostBlock);
        plugin.setStateInformation (hostBlock.getData(), (int) hostBlock.getSize());
    }

    std::map<juce::String, float> savedValues (juce::AudioPluginInstance& plugin)
    {
        const auto state = componentState (plugin);
        std::map<juce::String, float> values;

        // An unreadable stream gives an empty map, and a repeated id keeps the last value seen.
        if (auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize()))
            for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
                values[param->getStringAttribute ("id")] = (float) param->getDoubleAttribute ("value");

        return values;
    }
}
