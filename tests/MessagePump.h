#pragma once

#include <juce_events/juce_events.h>

namespace juce
{
    // JUCE's Linux message-queue step. MessageManager::runDispatchLoopUntil is compiled out with modal
    // loops disabled, so the tests drive the queue through this directly.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

// Dispatches messages (posted messages, async updates, window-system events) until done() holds or the
// time runs out; returns done()'s last answer.
template <typename Condition>
bool pumpMessagesUntil (Condition done, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    for (;;)
    {
        if (done())
            return true;

        if (juce::Time::getMillisecondCounter() >= end)
            return done();

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }
}

// Dispatches whatever arrives within the given time.
inline void pumpMessages (int milliseconds)
{
    pumpMessagesUntil ([] { return false; }, milliseconds);
}
