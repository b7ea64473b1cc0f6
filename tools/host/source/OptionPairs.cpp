/*
 * Walks the arguments two at a time as name and value, stopping at the first pair that fails.
 */
#include "OptionPairs.h"

bool parseOptionPairs (const juce::StringArray& args, const juce::String& command, const ApplyOption& apply,
                       juce::String& error)
{
    for (int i = 0; i < args.size(); i += 2)
    {
        const auto& name = args[i];

        // An odd count leaves the last name without a value, as with "--plugin" alone.
        if (i + 1 >= args.size())
        {
            error = "option '" + name + "' needs a value";
            return false;
        }

        // Cleared so that an empty error after a refusal means an unknown option, not a stale
        // message.
        error.clear();

        if (! apply (name, args[i + 1], error))
        {
            if (error.isEmpty())
                error = "unknown option '" + name + "' (see tamberlow-host " + command + " --help)";

            return false;
        }
    }

    return true;
}
