#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Takes one "--name value" pair of a command's arguments. Returns false to stop: with a reason in
// `error`, or with `error` left empty when it does not know the option.
using ApplyOption = std::function<bool (const juce::String& name, const juce::String& value, juce::String& error)>;

// Hands the arguments to `apply` pair by pair, in order. Returns false with a one-line reason in
// `error` for an option without a value, an option `apply` does not know (pointing to the command's
// help) or a value it refuses.
bool parseOptionPairs (const juce::StringArray& args, const juce::String& command, const ApplyOption& apply,
                       juce::String& error);
