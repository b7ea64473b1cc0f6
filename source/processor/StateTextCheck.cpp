/*
 * Scans a saved-state block before it reaches the XML reader. It reads the length stored at byte
 * offset 4, then rejects invalid UTF-8, any '<!', any '<?' other than a leading declaration, and
 * any '&' that does not begin one of the five named entities.
 */
#include "processor/StateTextCheck.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace
{
    // `rest` follows an ampersand.
    bool startsWithNamedEntity (std::string_view rest) noexcept
    {
        for (const std::string_view entity : { "amp;", "quot;", "apos;", "lt;", "gt;" })
            if (rest.substr (0, entity.size()) == entity)
                return true;

        return false;
    }
}

bool stateTextIsSafeToParse (const void* data, int sizeInBytes) noexcept
{
    if (sizeInBytes <= 8)
        return true;

    if (data == nullptr)
        return false;

    // A length field of 0x80000000 becomes a negative int here and returns true below.
    const auto length = static_cast<int> (juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4)));

    if (length <= 0)
        return true;

    // The reader sees at most this many bytes, and stops at the first zero byte.
    const auto* text = static_cast<const char*> (data) + 8;
    const auto available = static_cast<size_t> (std::min (sizeInBytes - 8, length));

    if (! juce::CharPointer_UTF8::isValidString (text, static_cast<int> (available)))
        return false;

    const std::string_view view (text, ::strnlen (text, available));
    // declaration is the index of the first non-whitespace character, and '<?' is allowed only
    // there; for "  <?xml" it is 2.
    const auto declaration = view.find_first_not_of (" \t\r\n");

    for (size_t i = 0; i < view.size(); ++i)
    {
        if (view[i] == '<' && i + 1 < view.size())
        {
            if (view[i + 1] == '!')
                return false;

            if (view[i + 1] == '?' && i != declaration)
                return false;
        }
        else if (view[i] == '&' && ! startsWithNamedEntity (view.substr (i + 1)))
        {
            return false;
        }
    }

    return true;
}
