#include "rules/UpperCase.h"

#include <array>
#include <cstdint>

namespace
{

// A block of lower-case letters: either one whose capitals lie nDelta code units away, or (bPairs)
// one where capital and small letter alternate, the capital first.
struct SCaseRange
{
    char16_t chFirst;
    char16_t chLast;
    std::int32_t nDelta;
    bool bPairs;
};

constexpr std::array<SCaseRange, 35> kCaseRanges{{
    {u'a', u'z', -32, false},
    {0x00DF, 0x00DF, 0x1E9E - 0x00DF, false},  // ß, whose capital ẞ is a letter of its own
    {0x00E0, 0x00F6, -32, false},  // à to ö
    {0x00F8, 0x00FE, -32, false},  // ø to þ
    {0x00FF, 0x00FF, 0x0178 - 0x00FF, false},  // ÿ
    {0x0100, 0x012F, 0, true},
    {0x0131, 0x0131, u'I' - 0x0131, false},  // dotless ı
    {0x0132, 0x0137, 0, true},
    {0x0139, 0x0148, 0, true},
    {0x014A, 0x0177, 0, true},
    {0x0179, 0x017E, 0, true},
    {0x01A0, 0x01A5, 0, true},
    {0x01AF, 0x01B0, 0, true},
    {0x01CD, 0x01DC, 0, true},
    {0x01DE, 0x01EF, 0, true},
    {0x01F8, 0x021F, 0, true},
    {0x03AC, 0x03AC, 0x0386 - 0x03AC, false},  // Greek letters with tonos
    {0x03AD, 0x03AF, 0x0388 - 0x03AD, false},
    {0x03B1, 0x03C1, -32, false},  // α to ρ
    {0x03C2, 0x03C2, 0x03A3 - 0x03C2, false},  // final sigma
    {0x03C3, 0x03CB, -32, false},  // σ to ϋ
    {0x03CC, 0x03CC, 0x038C - 0x03CC, false},
    {0x03CD, 0x03CE, 0x038E - 0x03CD, false},
    {0x03D8, 0x03EF, 0, true},
    {0x0430, 0x044F, -32, false},  // а to я
    {0x0450, 0x045F, -80, false},  // ѐ to џ
    {0x0460, 0x0481, 0, true},
    {0x048A, 0x04BF, 0, true},
    {0x04C1, 0x04CE, 0, true},
    {0x04CF, 0x04CF, 0x04C0 - 0x04CF, false},
    {0x04D0, 0x052F, 0, true},
    {0x0561, 0x0586, -48, false},  // Armenian
    {0x1E00, 0x1E95, 0, true},  // accented Latin
    {0x1EA0, 0x1EFF, 0, true},  // Vietnamese
    {0xFF41, 0xFF5A, -32, false},  // full-width a to z
}};

}  // namespace

char16_t ToUpperCase(char16_t ch)
{
    for (const SCaseRange& range : kCaseRanges)
    {
        if (ch < range.chFirst || ch > range.chLast)
            continue;
        if (range.bPairs)
            return (ch - range.chFirst) % 2 != 0 ? static_cast<char16_t>(ch - 1) : ch;
        return static_cast<char16_t>(ch + range.nDelta);
    }
    return ch;
}
