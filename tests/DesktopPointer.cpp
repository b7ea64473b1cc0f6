#include "DesktopPointer.h"

#include "GuiTestDisplay.h"
#include "MessagePump.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace
{
    // Generous: under a sanitizer on a loaded machine events can take seconds; a pass returns at once.
    constexpr int eventTimeoutMs = 10000;

    void fakeButton (bool down)
    {
        XTestFakeButtonEvent (guiTestDisplay(), 1, down ? True : False, CurrentTime);
        XFlush (guiTestDisplay());
    }
}

DesktopPointer::DesktopPointer() { juce::Desktop::getInstance().addGlobalMouseListener (this); }

DesktopPointer::~DesktopPointer()
{
    // A test that stopped half-way through a drag must not leave the button down for the next one.
    if (buttonHeld)
        fakeButton (false);

    juce::Desktop::getInstance().removeGlobalMouseListener (this);
}

bool DesktopPointer::moveTo (juce::Point<int> screenPosition, const juce::Component* expectedUnder)
{
    position = screenPosition;
    auto source = juce::Desktop::getInstance().getMainMouseSource();

    // A warp that lands while a new window is still being mapped can go unreported; one more warp
    // (via a neighbouring pixel, so that it is a real motion) then gets through.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        events.clear();

        if (attempt > 0)
        {
            source.setScreenPosition ((screenPosition + juce::Point<int> (1, 1)).toFloat());
            pumpMessages (20);
        }

        source.setScreenPosition (screenPosition.toFloat());

        // A move without the button arrives as a move (or an enter), with the button held as a drag.
        if (waitFor ({ Kind::move, Kind::drag, Kind::enter }, position))
            return expectedUnder == nullptr
                   || pumpMessagesUntil ([&] { return source.getComponentUnderMouse() == expectedUnder; },
                                         eventTimeoutMs);
    }

    return false;
}

void DesktopPointer::park (juce::Point<int> screenPosition)
{
    position = screenPosition;
    juce::Desktop::getInstance().getMainMouseSource().setScreenPosition (screenPosition.toFloat());
    pumpMessages (50);
}

bool DesktopPointer::press()
{
    events.clear();
    buttonHeld = true;
    fakeButton (true);
    return waitFor ({ Kind::down }, position);
}

bool DesktopPointer::release()
{
    events.clear();
    buttonHeld = false;
    fakeButton (false);
    return waitFor ({ Kind::up }, position);
}

bool DesktopPointer::waitFor (std::initializer_list<Kind> kinds, juce::Point<int> where)
{
    return pumpMessagesUntil (
        [&]
        {
            for (const auto& e : events)
                for (auto kind : kinds)
                    if (e.first == kind && e.second.getDistanceFrom (where) <= 1)
                        return true;
            return false;
        },
        eventTimeoutMs);
}

void DesktopPointer::note (Kind kind, const juce::MouseEvent& e) { events.add ({ kind, e.getScreenPosition() }); }
