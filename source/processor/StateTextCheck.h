#pragma once

// Whether the text of a saved-state block can be handed to JUCE's XML reader. JUCE 7.0.5's reader
// trusts what it reads: a malformed UTF-8 sequence makes it read past the text, and a processing
// instruction inside an element followed by text makes it loop forever, allocating. Our own blocks
// are valid UTF-8 with one XML declaration at the start, so a block failing this is not ours.
// Blocks that JUCE rejects before reading their text (8 bytes or fewer, a length of 0 or with the
// top bit set) pass: the reader never sees them.
bool stateTextIsSafeToParse (const void* data, int sizeInBytes) noexcept;
