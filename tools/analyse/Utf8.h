#pragma once

#include <string>
#include <string_view>

// Strict UTF-8 (no overlong forms, no encoded surrogates, nothing beyond U+10FFFF) to UTF-16 and
// back. Written here rather than taken from Qt: loading Qt's libraries would cost orvex-analyse more
// time than analysing a whole class's results.

// Replaces text with the decoded bytes; false when they are not UTF-8.
bool DecodeUtf8(std::string_view bytes, std::u16string& text);

// Appends the UTF-8 form of text; a surrogate half without its partner becomes U+FFFD.
void AppendUtf8(std::u16string_view text, std::string& bytes);
