#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <utility>
#include <vector>

// Sets parameters by the name the host lists them under, each from a text that the plug-in turns into
// a value itself, as it does for a DAW's text entry. Returns false with a one-line reason in `error`
// when the plug-in has no parameter of a given name.
bool applyParameterTexts (juce::AudioPluginInstance& plugin,
                          const std::vector<std::pair<juce::String, juce::String>>& parameterTexts,
                          juce::String& error);
