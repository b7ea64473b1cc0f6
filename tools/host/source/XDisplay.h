#pragma once

#include <juce_graphics/juce_graphics.h>

// The few things the host does on the X server directly, on a connection of its own that stays open
// until the process ends.
namespace XDisplay
{
    // Whether an X display can be opened ($DISPLAY).
    bool isAvailable();

    // JUCE looks up some window-manager atoms only if they already exist and then uses them; on a bare
    // X server (no window manager) they do not, which aborts with BadAtom. Creating them first makes
    // any server look like one with a window manager. Call before the first window opens.
    void prepareServer();

    // Moves the pointer to a point of the screen, e.g. away from the windows under test.
    void movePointerTo (juce::Point<int> screenPosition);

    // What the screen shows in the area: every window drawn there, whichever process owns it (a
    // hosted editor is a window of the plug-in's own toolkit). Opaque RGB; invalid if no display.
    juce::Image capture (juce::Rectangle<int> screenArea);
}
