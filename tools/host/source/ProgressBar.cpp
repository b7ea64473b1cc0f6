/*
 * Draws a 40-cell bar on stderr, redrawing the same line through a carriage return only when the
 * whole percentage changes; finish ends that line only if a bar was drawn.
 */
#include "ProgressBar.h"

#include <cstdio>
#include <unistd.h>

namespace
{
    constexpr int barWidth = 40;
}

ProgressBar::ProgressBar (bool shouldShow) : visible (shouldShow) {}

bool ProgressBar::stderrIsTerminal() { return isatty (STDERR_FILENO) != 0; }

void ProgressBar::update (double fraction)
{
    // Truncates and clamps, so 0.999 shows 99; at 50, twenty cells are '#' and twenty are '-'.
    const int percent = juce::jlimit (0, 100, (int) (fraction * 100.0));

    if (! visible || percent == shownPercent)
        return;

    shownPercent = percent;
    const int filled = percent * barWidth / 100;

    std::fprintf (stderr, "\rRendering [%s%s] %3d%%", juce::String::repeatedString ("#", filled).toRawUTF8(),
                  juce::String::repeatedString ("-", barWidth - filled).toRawUTF8(), percent);
    std::fflush (stderr);
}

void ProgressBar::finish()
{
    if (visible && shownPercent >= 0)
        std::fputc ('\n', stderr);
}
