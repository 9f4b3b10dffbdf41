/*
 * Converts between UTF-8 bytes and UTF-16 by hand. Decoding copies ASCII bytes directly and passes
 * every other lead byte to DecodeSequence, which checks the continuation bytes and rejects
 * overlong, surrogate and out-of-range values. Characters above U+FFFF are split into surrogate
 * pairs. Encoding joins adjacent pairs back into one character, replaces lone halves, and writes
 * one to four bytes.
 */
#include "Utf8.h"

#include <cstdint>

namespace
{

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t ch)
{
    return ch >= 0xD800 && ch <= 0xDBFF;
}

bool IsLowSurrogate(char32_t ch)
{
    return ch >= 0xDC00 && ch <= 0xDFFF;
}

// Decodes the multi-byte sequence starting at i and moves i past it; false when it is not valid.
bool DecodeSequence(std::string_view bytes, std::size_t& i, char32_t& ch)
{
    const auto lead = static_cast<std::uint8_t>(bytes[i++]);
    std::size_t nFollowing = 0;
    char32_t chSmallest = 0;  // below this the sequence is an overlong form
    // Lead bytes 0x80 to 0xBF are continuation bytes, and 0xF5 to 0xFF would start values above
    // U+10FFFF, so both fall to the final else.
    if (lead >= 0xC0 && lead < 0xE0)
    {
        ch = lead & 0x1F;
        nFollowing = 1;
        chSmallest = 0x80;
    }
    else if (lead >= 0xE0 && lead < 0xF0)
    {
        ch = lead & 0x0F;
        nFollowing = 2;
        chSmallest = 0x800;
    }
    else if (lead >= 0xF0 && lead < 0xF5)
    {
        ch = lead & 0x07;
        nFollowing = 3;
        chSmallest = 0x10000;
    }
    else
        return false;
    for (; nFollowing > 0; --nFollowing, ++i)
    {
        if (i == bytes.size() || (static_cast<std::uint8_t>(bytes[i]) & 0xC0) != 0x80)
            return false;
        // Each continuation byte adds six bits: for E2 82 AC the value goes 0x2, then 0x82, then
        // 0x20AC.
        ch = (ch << 6) | (static_cast<std::uint8_t>(bytes[i]) & 0x3F);
    }
    // For example, C0 80 decodes to 0, which is below 0x80, so it is rejected as overlong.
    return ch >= chSmallest && ch <= 0x10FFFF && !IsHighSurrogate(ch) && !IsLowSurrogate(ch);
}

// Appends the two to four bytes of a character beyond ASCII.
void AppendEncoded(char32_t ch, std::string& bytes)
{
    if (ch < 0x800)
    {
        bytes += static_cast<char>(0xC0 | (ch >> 6));
    }
    else if (ch < 0x10000)
    {
        bytes += static_cast<char>(0xE0 | (ch >> 12));
        bytes += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    }
    else
    {
        bytes += static_cast<char>(0xF0 | (ch >> 18));
        bytes += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    }
    bytes += static_cast<char>(0x80 | (ch & 0x3F));
}

}  // namespace

bool DecodeUtf8(std::string_view bytes, std::u16string& text)
{
    // Never more code units than bytes; filled by index, since nearly every byte is plain ASCII.
    text.resize(bytes.size());
    std::size_t nUnits = 0;
    for (std::size_t i = 0; i < bytes.size();)
    {
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        if (byte < 0x80)
        {
            text[nUnits++] = byte;
            ++i;
            continue;
        }
        char32_t ch = 0;
        if (!DecodeSequence(bytes, i, ch))
            return false;
        if (ch < 0x10000)
            text[nUnits++] = static_cast<char16_t>(ch);
        else
        {
            // For U+1F600, 0x1F600 - 0x10000 = 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 +
            // 0x200 = 0xDE00. A four-byte sequence yields two units, so the text never outgrows
            // bytes.size().
            text[nUnits++] = static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10));
            text[nUnits++] = static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
        }
    }
    text.resize(nUnits);
    return true;
}

void AppendUtf8(std::u16string_view text, std::string& bytes)
{
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char32_t ch = text[i];
        if (ch < 0x80)
        {
            bytes += static_cast<char>(ch);
            continue;
        }
        if (IsHighSurrogate(ch) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            ch = 0x10000 + ((ch - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (IsHighSurrogate(ch) || IsLowSurrogate(ch))
            ch = kReplacement;
        AppendEncoded(ch, bytes);
    }
}
