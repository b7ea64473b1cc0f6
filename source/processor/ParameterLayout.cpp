/*
 * Builds the six parameters the processor exposes, with their ranges, steps and defaults; the
 * engine reads attack and release as percentages of a cycle and rate as an index into the rate
 * tables.
 */
#include "processor/PluginProcessor.h"

juce::AudioProcessorValueTreeState::ParameterLayout TamberlowAudioProcessor::createParameterLayout()
{
    std::vector<std::unique_ptr<juce::RangedAudioParameter>> params;

    juce::StringArray choices;
    for (auto* text : rateChoices)
        choices.add (text);

    // Default index 2 is "1/4", which beatsPerCycle turns into one beat per cycle.
    params.push_back (std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { ParamIDs::rate, 0 }, "Rate",
                                                                    choices, 2));
    params.push_back (
        std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { ParamIDs::depth, 0 }, "Depth",
                                                     juce::NormalisableRange<float> (0.0f, 1.0f, 0.01f, 1.0f), 0.8f));
    params.push_back (
        std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { ParamIDs::attack, 0 }, "Attack",
                                                     juce::NormalisableRange<float> (0.5f, 20.0f, 0.1f, 1.0f), 2.0f));
    // With attack up to 20 and release up to 95 the two can exceed a whole cycle; the gain curve
    // then shortens release to what remains, so 20 and 95 become 0.20 and 0.80.
    params.push_back (
        std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { ParamIDs::release, 0 }, "Release",
                                                     juce::NormalisableRange<float> (5.0f, 95.0f, 0.5f, 1.0f), 45.0f));
    params.push_back (
        std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { ParamIDs::shape, 0 }, "Shape",
                                                     juce::NormalisableRange<float> (-1.0f, 1.0f, 0.01f, 1.0f), -0.4f));
    params.push_back (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { ParamIDs::on, 0 }, "On/Off",
                                                                  true));

    return { params.begin(), params.end() };
}
