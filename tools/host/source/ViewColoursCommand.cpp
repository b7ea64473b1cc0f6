/*
 * Parses a screen rectangle from the command line, waits until the view inside it stops changing
 * on the X screen, and reports its fills. The view counts as stable when two captures taken 200 ms
 * apart match in every pixel.
 */
#include "ViewColoursCommand.h"

#include "EditorDesign.h"
#include "ViewPixels.h"
#include "XDisplay.h"

namespace
{
    constexpr int stableMilliseconds = 200;
    constexpr int timeoutMilliseconds = 10000;
}

bool parseViewColoursOptions (const juce::StringArray& args, juce::Rectangle<int>& area, juce::String& error)
{
    if (args.size() != 2 || args[0] != "--area")
    {
        error = "expected --area \"X Y WIDTH HEIGHT\" (see tamberlow-host view-colours --help)";
        return false;
    }

    // "10 20 300 200" and "10,20,300,200" both give x 10, y 20, width 300, height 200; minus signs
    // are allowed in the text.
    const auto numbers = juce::StringArray::fromTokens (args[1], " ,", "");

    if (numbers.size() != 4 || ! args[1].containsOnly ("0123456789-, "))
    {
        error = "--area needs four whole numbers, not '" + args[1] + "'";
        return false;
    }

    area = { numbers[0].getIntValue(), numbers[1].getIntValue(), numbers[2].getIntValue(), numbers[3].getIntValue() };

    // A width or height of zero or less makes the area empty.
    if (area.isEmpty())
    {
        error = "--area is empty: '" + args[1] + "'";
        return false;
    }

    return true;
}

juce::String viewColoursUsage()
{
    return "Usage: tamberlow-host view-colours --area \"X Y WIDTH HEIGHT\"\n"
           "\n"
           "Reads a Tamberlow editor's view off the X screen at the given area, whichever process shows it,\n"
           "and prints the colours of its window background, panels and a knob body, and whether the\n"
           "message strip shows text. Needs an X display.\n";
}

bool reportViewColours (juce::Rectangle<int> area, juce::String& report, juce::String& error)
{
    // A view still painting changes between two readings; a settled one does not.
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;
    auto screen = XDisplay::capture (area);

    for (;;)
    {
        juce::Thread::sleep (stableMilliseconds);
        auto again = XDisplay::capture (area);

        if (! again.isValid())
        {
            error = "cannot read the area " + area.toString() + " off the screen";
            return false;
        }

        // Needs a valid earlier capture and every pixel identical; an invalid first capture costs
        // just one more round.
        const bool settled = screen.isValid()
                             && ViewPixels::countDifferences (screen, again, again.getBounds(), 0) == 0;
        screen = again;

        // After 10 seconds the latest capture is reported, even if it is still changing.
        if (settled || juce::Time::getMillisecondCounter() > deadline)
            break;
    }

    report = EditorDesign::describeFills (screen);
    return true;
}
