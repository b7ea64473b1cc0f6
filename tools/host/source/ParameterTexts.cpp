/*
 * Applies the name and text pairs in order and stops at the first unknown name; pairs already
 * applied stay set.
 */
#include "ParameterTexts.h"

bool applyParameterTexts (juce::AudioPluginInstance& plugin,
                          const std::vector<std::pair<juce::String, juce::String>>& parameterTexts, juce::String& error)
{
    for (const auto& [name, text] : parameterTexts)
    {
        const auto& params = plugin.getParameters();
        // Names are compared as the host lists them, cut to 64 characters, and the first match is
        // used.
        const auto found = std::find_if (params.begin(), params.end(),
                                         [&name = name] (auto* p) { return p->getName (64) == name; });

        if (found == params.end())
        {
            error = "the plug-in has no parameter named '" + name + "'";
            return false;
        }

        (*found)->setValueNotifyingHost ((*found)->getValueForText (text));
    }

    return true;
}
