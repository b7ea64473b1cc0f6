#include "DesktopPointer.h"

#include "GuiTestDisplay.h"
#include "MessagePump.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace
{
    constexpr int eventTimeoutMs = 3000;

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
    events.clear();
    position = screenPosition;
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    source.setScreenPosition (screenPosition.toFloat());

    // A move without the button arrives as a move (or an enter), with the button held as a drag.
    return waitFor ({ Kind::move, Kind::drag, Kind::enter }, position)
        && (expectedUnder == nullptr
            || pumpMessagesUntil ([&] { return source.getComponentUnderMouse() == expectedUnder; }, eventTimeoutMs));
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
    return pumpMessagesUntil ([&]
    {
        for (const auto& e : events)
            for (auto kind : kinds)
                if (e.first == kind && e.second.getDistanceFrom (where) <= 1)
                    return true;
        return false;
    }, eventTimeoutMs);
}

void DesktopPointer::note (Kind kind, const juce::MouseEvent& e)
{
    events.add ({ kind, e.getScreenPosition() });
}
