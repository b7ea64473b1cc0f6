/*
 * Turns the command-line arguments of render and describe into a RenderOptions. One table maps
 * each flag to a function that checks its value and stores it. number and parameter build
 * range-checked entries, and file resolves paths against the working directory. parseOptions walks
 * the arguments as flag-value pairs and allows only the flags the calling command accepts. Each
 * command parses into a fresh RenderOptions, which replaces the caller's only when everything
 * succeeded.
 */
#include "RenderOptions.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace
{
    // The only values --rate accepts; the same list appears in its error and in the help text.
    const juce::StringArray rateTexts { "1/1", "1/2", "1/4", "1/8", "1/16" };

    bool parseNumber (const juce::String& text, double& result)
    {
        const auto utf8 = text.toStdString();
        char* end = nullptr;
        result = std::strtod (utf8.c_str(), &end);
        // The whole string must be consumed and the result must be finite: "12" passes, while "",
        // "12abc", "inf" and "nan" fail.
        return ! utf8.empty() && end == utf8.c_str() + utf8.size() && std::isfinite (result);
    }

    juce::String numberText (double value) { return juce::String (value, 0, false); }

    using Apply = std::function<bool (const juce::String& value, RenderOptions&, juce::String& error)>;

    // A number in [low, high], checked here so that the message can name the option.
    Apply number (const char* flag, double low, double high,
                  std::function<void (RenderOptions&, const juce::String&, double)> store)
    {
        // The closure copies the flag, the bounds and store, so it can live on inside the static
        // table after this call returns.
        return [=] (const juce::String& value, RenderOptions& options, juce::String& error)
        {
            double parsed = 0.0;

            if (! parseNumber (value, parsed) || parsed < low || parsed > high)
            {
                error = juce::String (flag) + " must be a number from " + numberText (low) + " to " + numberText (high)
                        + " (got '" + value + "')";
                return false;
            }

            // store receives both the original text and the parsed number; each caller keeps one
            // of them.
            store (options, value, parsed);
            return true;
        };
    }

    Apply parameter (const char* flag, const char* name, double low, double high)
    {
        // The plug-in gets the text as typed, not the parsed number, under the parameter's host
        // name; a repeated flag adds a second entry instead of replacing the first.
        return number (flag, low, high,
                       [name] (RenderOptions& options, const juce::String& text, double)
                       { options.parameterTexts.emplace_back (name, text); });
    }

    Apply file (juce::File RenderOptions::*member)
    {
        return [member] (const juce::String& value, RenderOptions& options, juce::String&)
        {
            // A relative path such as "out.wav" resolves inside the current working directory; a
            // later use of the same flag overwrites the earlier file.
            options.*member = juce::File::getCurrentWorkingDirectory().getChildFile (value);
            return true;
        };
    }

    struct Option
    {
        const char* flag;
        Apply apply;
    };

    const std::vector<Option>& options()
    {
        // Built on the first call and kept for the rest of the program, together with the lambdas
        // made by number, parameter and file.
        static const std::vector<Option> table {
            { "--in", file (&RenderOptions::input) },
            { "--out", file (&RenderOptions::output) },
            { "--plugin", file (&RenderOptions::plugin) },
            { "--load-state", file (&RenderOptions::loadState) },
            { "--save-state", file (&RenderOptions::saveState) },
            { "--bpm",
              number ("--bpm", 1.0, 999.0, [] (RenderOptions& o, const juce::String&, double v) { o.bpm = v; }) },
            { "--seconds", number ("--seconds", 0.1, 3600.0,
                                   [] (RenderOptions& o, const juce::String&, double v) { o.seconds = v; }) },
            { "--rate",
              [] (const juce::String& value, RenderOptions& o, juce::String& error)
              {
                  if (! rateTexts.contains (value))
                  {
                      error = "--rate must be one of " + rateTexts.joinIntoString (", ") + " (got '" + value + "')";
                      return false;
                  }

                  // The text is stored unchanged under "Rate" for the plug-in to interpret, like
                  // the other parameter flags.
                  o.parameterTexts.emplace_back ("Rate", value);
                  return true;
              } },
            { "--depth", parameter ("--depth", "Depth", 0.0, 1.0) },
            { "--attack", parameter ("--attack", "Attack", 0.5, 20.0) },
            { "--release", parameter ("--release", "Release", 5.0, 95.0) },
            { "--shape", parameter ("--shape", "Shape", -1.0, 1.0) },
        };

        return table;
    }

    // Flags that set plug-in parameters, accepted by both render and describe.
    const juce::StringArray parameterFlags { "--rate", "--depth", "--attack", "--release", "--shape" };

    // Parses the options in `accepted`; others are unknown to the command.
    bool parseOptions (const juce::StringArray& args, const juce::StringArray& accepted, RenderOptions& parsed,
                       juce::String& error)
    {
        // Arguments come in flag-value pairs, so i steps by two and i + 1 is the value.
        for (int i = 0; i < args.size(); i += 2)
        {
            const auto& flag = args[i];
            const auto& table = options();
            const auto option = std::find_if (table.begin(), table.end(),
                                              [&] (const Option& o) { return flag == o.flag; });

            // A flag that is in the table but not accepted by this command, such as --load-state
            // under render, is reported as unknown, just like a misspelled one.
            if (option == table.end() || ! accepted.contains (flag))
            {
                error = "unknown option '" + flag + "' (see tamberlow-host --help)";
                return false;
            }

            if (i + 1 >= args.size())
            {
                error = "option " + flag + " needs a value";
                return false;
            }

            // Parsing stops at the first bad value with that entry's error; whatever was already
            // stored in parsed is dropped by the callers.
            if (! option->apply (args[i + 1], parsed, error))
                return false;
        }

        return true;
    }
}

bool parseRenderOptions (const juce::StringArray& args, RenderOptions& result, juce::String& error)
{
    RenderOptions parsed;
    // The caller's plug-in path is kept as the default, since a fresh RenderOptions would
    // otherwise leave it empty.
    parsed.plugin = result.plugin;

    auto accepted = parameterFlags;
    accepted.addArray ({ "--in", "--out", "--plugin", "--bpm", "--seconds" });

    if (! parseOptions (args, accepted, parsed, error))
        return false;

    // The output is the only required option for render; input, tempo and parameters have
    // defaults.
    if (parsed.output == juce::File())
    {
        error = "no output file given (--out FILE.wav)";
        return false;
    }

    // result is assigned only here, so a failed parse leaves the caller's options untouched.
    result = std::move (parsed);
    return true;
}

bool parseDescribeOptions (const juce::StringArray& args, RenderOptions& result, juce::String& error)
{
    RenderOptions parsed;
    parsed.plugin = result.plugin;

    auto accepted = parameterFlags;
    accepted.addArray ({ "--plugin", "--load-state", "--save-state" });

    if (! parseOptions (args, accepted, parsed, error))
        return false;

    // Unlike render, describe needs no output, so any set of accepted flags succeeds, even none.
    result = std::move (parsed);
    return true;
}

juce::String renderUsage()
{
    return "Usage: tamberlow-host render --out FILE.wav [options]\n"
           "\n"
           "Renders audio through the Tamberlow VST3 plug-in, with the transport playing from position 0.\n"
           "\n"
           "  --in FILE.wav      mono or stereo WAV to process (default: a generated 48 kHz stereo chord)\n"
           "  --out FILE.wav     where to write the result (same format as the input)\n"
           "  --seconds N        length of the generated signal, 0.1 to 3600 (default 8)\n"
           "  --bpm N            host tempo, 1 to 999 (default 120)\n"
           "  --rate R           one of " + rateTexts.joinIntoString (", ") + " (default 1/4)\n"
           "  --depth N          0 to 1 (default 0.8)\n"
           "  --attack N         percent of a cycle, 0.5 to 20 (default 2)\n"
           "  --release N        percent of a cycle, 5 to 95 (default 45)\n"
           "  --shape N          -1 to 1 (default -0.4)\n"
           "  --plugin DIR       the Tamberlow.vst3 bundle to load (default: the one this build made)\n";
}

juce::String describeUsage()
{
    return "Usage: tamberlow-host describe [options]\n"
           "\n"
           "Prints what a host learns about the Tamberlow VST3 plug-in: its identity and each parameter's\n"
           "value (with its exact bits) and text.\n"
           "\n"
           "  --load-state FILE  restore a state saved by --save-state first\n"
           "  --rate, --depth, --attack, --release, --shape\n"
           "                     then set parameters, as for render\n"
           "  --save-state FILE  save the plug-in's state (as a host stores it) at the end\n"
           "  --plugin PATH      the Tamberlow.vst3 bundle, or the module inside it, to load\n";
}
