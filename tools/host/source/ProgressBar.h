#pragma once

#include <juce_core/juce_core.h>

// A one-line progress bar on stderr, redrawn in place. Draws nothing when hidden (output not a
// terminal, or a render too short to need one).
class ProgressBar
{
public:
    explicit ProgressBar (bool visible);

    // Redraws when the shown percentage changes; fraction runs from 0 to 1.
    void update (double fraction);

    // Ends the bar's line.
    void finish();

    // Whether stderr is a terminal.
    static bool stderrIsTerminal();

private:
    bool visible;
    int shownPercent = -1;
};
