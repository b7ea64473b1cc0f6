#pragma once

#include "RenderOptions.h"

// Renders audio through the plug-in, loaded from its bundle as a DAW loads it, with the transport
// playing from position 0. The result is written beside the target and moved into place only when
// the whole render has succeeded, so a failure leaves no file behind. Returns false with a one-line
// reason in `error`; on success `summary` says what was written.
bool renderThroughPlugin (const RenderOptions& options, juce::String& summary, juce::String& error);
