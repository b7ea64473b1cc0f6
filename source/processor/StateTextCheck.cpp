#include "processor/StateTextCheck.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstring>
#include <string_view>

bool stateTextIsSafeToParse (const void* data, int sizeInBytes) noexcept
{
    if (sizeInBytes <= 8)
        return true;

    if (data == nullptr)
        return false;

    const auto length = static_cast<int> (juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4)));

    if (length <= 0)
        return true;

    // The reader sees at most this many bytes, and stops at the first zero byte.
    const auto* text = static_cast<const char*> (data) + 8;
    const auto available = static_cast<size_t> (std::min (sizeInBytes - 8, length));

    if (! juce::CharPointer_UTF8::isValidString (text, static_cast<int> (available)))
        return false;

    const std::string_view view (text, ::strnlen (text, available));

    // At most one processing instruction, and only as the first thing: the XML declaration.
    const auto first = view.find ("<?");

    if (first == std::string_view::npos)
        return true;

    if (view.find_first_not_of (" \t\r\n") != first)
        return false;

    return view.find ("<?", first + 2) == std::string_view::npos;
}
