#pragma once

#include "editor/HelpText.h"
#include "processor/PluginProcessor.h"

// A message as the strip shows it with its help text.
inline juce::String withHelp (const juce::String& message, const char* key)
{
    return message + " - " + lookupHelpText (key);
}

// A parameter change as a host makes it, in the parameter's own units.
inline void setFromHost (TamberlowAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.apvts.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}
