#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's message strip showing a text, drawn here (with the editor's own strip component and look
// and feel, in the dark theme) into an image the size of a view, at the place and scale where the
// editor shows it. Comparing it with the screen tells which text the hosted editor shows.
juce::Image renderReferenceStrip (juce::Rectangle<int> view, const juce::String& text);

// The strip's text with the help text of a key appended, as the editor shows a control's message.
juce::String withHelp (const juce::String& message, const char* helpKey);

// The part of the design where the strip's text is drawn (inside the label's border).
juce::Rectangle<float> stripTextArea();
