#pragma once

// The upper-case form of one UTF-16 code unit: the small letters of Latin (accented ones and ß
// included), Greek, Cyrillic, Armenian and the full-width Latin letters map to their capitals; every
// other code unit, including the halves of a surrogate pair, is its own upper-case form.
char16_t ToUpperCase(char16_t ch);
