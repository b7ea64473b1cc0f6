/*
 * Prints a plug-in's identity and parameters. It loads the plug-in at 48 kHz with 512-sample
 * blocks and prepares it on a stopped play head. It then restores an optional state file and
 * applies parameter texts. One silent block is processed so those changes reach the processor
 * before an optional state save and the report. Any failure fills error and returns false.
 */
#include "DescribeCommand.h"

#include "BlockRenderer.h"
#include "HostPlayHead.h"
#include "ParameterTexts.h"
#include "PluginLoader.h"

#include <cstring>

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;

    juce::String quoted (const juce::String& text) { return "\"" + text + "\""; }

    // Fixed-point digits for people, the bits for comparing.
    juce::String exact (float value)
    {
        juce::uint32 bits = 0;
        // Copies the float's bits unchanged; 1.0f reads as 0x3f800000.
        std::memcpy (&bits, &value, sizeof (bits));
        // Seven decimal places for reading, zero-padded eight-digit hex so exact values can be
        // compared.
        return juce::String (value, 7) + " (0x" + juce::String::toHexString ((int) bits).paddedLeft ('0', 8) + ")";
    }

    juce::String identity (const juce::PluginDescription& d, const juce::AudioPluginInstance& plugin)
    {
        juce::StringArray lines;
        lines.add ("format " + d.pluginFormatName);
        lines.add ("name " + quoted (d.name));
        lines.add ("manufacturer " + quoted (d.manufacturerName));
        lines.add ("version " + d.version);
        lines.add ("category " + quoted (d.category));
        lines.add ("instrument " + juce::String (d.isInstrument ? "yes" : "no"));
        lines.add ("channels in " + juce::String (d.numInputChannels) + " out " + juce::String (d.numOutputChannels));
        lines.add ("uid 0x" + juce::String::toHexString (d.uniqueId).paddedLeft ('0', 8));
        lines.add ("instance " + quoted (plugin.getName()) + " latency " + juce::String (plugin.getLatencySamples())
                   + " midi in " + (plugin.acceptsMidi() ? "yes" : "no") + " out "
                   + (plugin.producesMidi() ? "yes" : "no"));
        return lines.joinIntoString ("\n");
    }

    juce::String parameters (const juce::AudioPluginInstance& plugin)
    {
        const auto& params = plugin.getParameters();
        juce::StringArray lines;
        lines.add ("parameters " + juce::String (params.size()));

        // One line per parameter with its name cut to 64 characters, current and default values in
        // both forms, and step count.
        for (auto* p : params)
            lines.add ("parameter " + juce::String (p->getParameterIndex()) + " " + quoted (p->getName (64)) + " value "
                       + exact (p->getValue()) + " text " + quoted (p->getCurrentValueAsText()) + " default "
                       + exact (p->getDefaultValue()) + " steps " + juce::String (p->getNumSteps()));

        return lines.joinIntoString ("\n");
    }
}

bool describePlugin (const RenderOptions& options, juce::String& report, juce::String& error)
{
    PluginLoader loader;
    auto plugin = loader.load (options.plugin, sampleRate, blockSize, error);

    if (plugin == nullptr)
        return false;

    HostPlayHead playHead;
    // Stopped transport, so the plug-in sees no playback position moving except through the block
    // below.
    playHead.playing = false;
    plugin->setPlayHead (&playHead);
    plugin->prepareToPlay (sampleRate, blockSize);

    // A default File means no state file was given.
    if (options.loadState != juce::File())
    {
        juce::MemoryBlock state;

        // An empty file counts as unreadable, so no zero-length state is passed on.
        if (! options.loadState.loadFileAsData (state) || state.isEmpty())
        {
            error = "cannot read the state '" + options.loadState.getFullPathName() + "'";
            return false;
        }

        plugin->setStateInformation (state.getData(), (int) state.getSize());
    }

    if (! applyParameterTexts (*plugin, options.parameterTexts, error))
        return false;

    // Parameter changes reach the processor with the next block, as in a DAW; its state follows then.
    juce::AudioBuffer<float> silence (plugin->getTotalNumInputChannels(), blockSize);
    silence.clear();
    // Also advances the play head by 512 samples.
    BlockRenderer::processBlock (*plugin, playHead, silence);

    if (options.saveState != juce::File())
    {
        juce::MemoryBlock state;
        plugin->getStateInformation (state);

        // A failed write is reported instead of a partial state file being accepted.
        if (! options.saveState.replaceWithData (state.getData(), state.getSize()))
        {
            error = "cannot write the state '" + options.saveState.getFullPathName() + "'";
            return false;
        }
    }

    // Identity lines first, then parameter lines, all joined by newlines.
    report = identity (loader.getDescription(), *plugin) + "\n" + parameters (*plugin);
    plugin->releaseResources();
    return true;
}
