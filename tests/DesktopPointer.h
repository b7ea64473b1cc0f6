#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Real pointer input for windows on the test display. JUCE's main mouse source moves the X pointer, the
// XTest extension presses and releases the button, and the X server delivers the resulting events to the
// windows as it would for a user. Each step waits (bounded) until JUCE has dispatched its event.
class DesktopPointer : private juce::MouseListener
{
public:
    DesktopPointer();
    ~DesktopPointer() override;

    // Moves the pointer and waits until JUCE has seen it arrive there and, where given, found the
    // component that should now be under it (during a drag: the component the drag started on).
    bool moveTo (juce::Point<int> screenPosition, const juce::Component* expectedUnder = nullptr);
    // Moves the pointer somewhere no window of the test is, without waiting for any event.
    void park (juce::Point<int> screenPosition);

    bool press();
    bool release();

private:
    enum class Kind { none, move, enter, exit, down, drag, up };

    bool waitFor (std::initializer_list<Kind> kinds, juce::Point<int> where);
    void note (Kind kind, const juce::MouseEvent& e);

    void mouseMove (const juce::MouseEvent& e) override { note (Kind::move, e); }
    void mouseEnter (const juce::MouseEvent& e) override { note (Kind::enter, e); }
    void mouseExit (const juce::MouseEvent& e) override { note (Kind::exit, e); }
    void mouseDown (const juce::MouseEvent& e) override { note (Kind::down, e); }
    void mouseDrag (const juce::MouseEvent& e) override { note (Kind::drag, e); }
    void mouseUp (const juce::MouseEvent& e) override { note (Kind::up, e); }

    juce::Array<std::pair<Kind, juce::Point<int>>> events;
    juce::Point<int> position;
    bool buttonHeld = false;
};
