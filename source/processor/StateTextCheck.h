#pragma once

// Whether the text of a saved-state block may be handed to JUCE's XML reader. JUCE 7.0.5's reader
// trusts what it reads: a malformed UTF-8 sequence or an unterminated character reference at the end
// makes it read past the text, and a processing instruction inside an element followed by text makes
// it loop forever, allocating. So only the XML our states are written in reaches it: valid UTF-8, one
// XML declaration at the start, elements, attributes and text, and the five named entities; no
// comments, CDATA sections, DOCTYPE, other processing instructions or numeric character references.
// A block failing this is not one of ours. Blocks that JUCE rejects before reading their text (8 bytes
// or fewer, a length of 0 or with the top bit set) pass: the reader never sees them.
bool stateTextIsSafeToParse (const void* data, int sizeInBytes) noexcept;
