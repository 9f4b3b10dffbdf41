/*
 * Checks the string helpers of CSpellingRules through parameter tables. GetEnding, CountGroup and
 * FindSuffix are called as statics on the row's input. The pair operations and GetMissingGroup
 * instead read state that an earlier GetSpellingErrors call leaves in a CSpellingRules object.
 * Each row holds its inputs and expected result, and the PrintTo beside it gives gtest a readable
 * name for the row in failure output.
 */
#include "rules/SpellingRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace
{

// One GetEnding row. The last n code units are expected only when the text is strictly longer than
// n, so "be",1 gives "e" while "e",1, "ab",2 and "ab",5 give empty. An n of 0 gives empty too.
struct SEndingCase
{
    std::u16string strText;
    std::size_t n;
    std::u16string strEnding;

    // Prints only the inputs, since EXPECT_EQ already shows the expected ending on failure.
    friend void PrintTo(const SEndingCase& c, std::ostream* os) { *os << testing::PrintToString(c.strText) << ", " << c.n; }
};

class GetEndingTest : public testing::TestWithParam<SEndingCase>
{
};

TEST_P(GetEndingTest, GivesTheEndingOnlyOfLongerStrings)
{
    const SEndingCase& c = GetParam();
    EXPECT_EQ(CSpellingRules::GetEnding(c.strText, c.n), c.strEnding);
}

INSTANTIATE_TEST_SUITE_P(Examples, GetEndingTest,
                         testing::Values(SEndingCase{u"be", 1, u"e"}, SEndingCase{u"e", 1, u""},
                                         SEndingCase{u"", 1, u""}, SEndingCase{u"cats", 2, u"ts"},
                                         SEndingCase{u"ab", 2, u""}, SEndingCase{u"ab", 5, u""},
                                         SEndingCase{u"abc", 0, u""}));

// One CountGroup row. Matches do not overlap and are taken from the left, so "ll" counts 2 in
// "llll" and 1 in "lll". An empty group, or one longer than the text, counts 0. The emoji group is
// two code units, and the rows expect it found twice in "a😀b😀".
struct SCountCase
{
    std::u16string strGroup;
    std::u16string strText;
    std::size_t nCount;

    friend void PrintTo(const SCountCase& c, std::ostream* os)
    {
        *os << testing::PrintToString(c.strGroup) << " in " << testing::PrintToString(c.strText);
    }
};

class CountGroupTest : public testing::TestWithParam<SCountCase>
{
};

TEST_P(CountGroupTest, CountsNonOverlappingOccurrencesFromTheLeft)
{
    const SCountCase& c = GetParam();
    EXPECT_EQ(CSpellingRules::CountGroup(c.strGroup, c.strText), c.nCount);
}

INSTANTIATE_TEST_SUITE_P(Examples, CountGroupTest,
                         testing::Values(SCountCase{u"ll", u"lll", 1}, SCountCase{u"ee", u"eee", 1},
                                         SCountCase{u"cr", u"accross", 1}, SCountCase{u"ie", u"iie", 1},
                                         SCountCase{u"ll", u"llll", 2}, SCountCase{u"ss", u"mississippi", 2},
                                         SCountCase{u"s", u"mississippi", 4}, SCountCase{u"ab", u"", 0},
                                         SCountCase{u"", u"abc", 0}, SCountCase{u"abc", u"ab", 0},
                                         SCountCase{u"😀", u"a😀b😀", 2}));

// One FindSuffix row, with the suffix expected back or empty. The rows expect "tion" for both
// "nation" and "ation", and "ing" for both "running" and "hopeing". They expect empty for "sing",
// "dollar" and the empty string.
struct SSuffixCase
{
    std::u16string strText;
    std::u16string strSuffix;

    friend void PrintTo(const SSuffixCase& c, std::ostream* os) { *os << testing::PrintToString(c.strText); }
};

class FindSuffixTest : public testing::TestWithParam<SSuffixCase>
{
};

TEST_P(FindSuffixTest, PrefersTheLongestListedSuffix)
{
    const SSuffixCase& c = GetParam();
    EXPECT_EQ(CSpellingRules::FindSuffix(c.strText), c.strSuffix);
}

INSTANTIATE_TEST_SUITE_P(Examples, FindSuffixTest,
                         testing::Values(SSuffixCase{u"nation", u"tion"}, SSuffixCase{u"sing", u""},
                                         SSuffixCase{u"happiness", u"ness"}, SSuffixCase{u"hopeing", u"ing"},
                                         SSuffixCase{u"running", u"ing"}, SSuffixCase{u"dollar", u""},
                                         SSuffixCase{u"cried", u"ed"}, SSuffixCase{u"teacher", u"er"},
                                         SSuffixCase{u"ation", u"tion"}, SSuffixCase{u"", u""}));

// The pair operations read the stored pair, so each case analyses it first.
struct SQuestion
{
    // Printed with the row, so a failure names the operation and its arguments.
    std::string strText;
    // Run against the rules object after it has analysed the row's pair.
    std::function<bool(const CSpellingRules&)> ask;
};

// The lambda captures both letters by value, so the question stays valid after this call returns.
SQuestion LetterSwapped(char16_t a, char16_t b)
{
    return {"IsLetterSwapped " + testing::PrintToString(std::u16string{a, u' ', b}),
            [a, b](const CSpellingRules& rules) { return rules.IsLetterSwapped(a, b); }};
}

// The group is copied into the lambda, so the question owns it for as long as the parameter table
// lives.
SQuestion GroupForLetter(char16_t letter, std::u16string group)
{
    return {"IsGroupForLetter " + testing::PrintToString(std::u16string{letter}) + " " + testing::PrintToString(group),
            [letter, group](const CSpellingRules& rules) { return rules.IsGroupForLetter(letter, group); }};
}

SQuestion PairSwapped(std::u16string first, std::u16string second)
{
    return {"IsPairSwapped " + testing::PrintToString(first) + " " + testing::PrintToString(second),
            [first, second](const CSpellingRules& rules) { return rules.IsPairSwapped(first, second); }};
}

struct SPairCase
{
    std::u16string strWord;
    std::u16string strMisspelling;
    SQuestion question;
    bool bExpected;

    friend void PrintTo(const SPairCase& c, std::ostream* os)
    {
        *os << testing::PrintToString(c.strWord) << " / " << testing::PrintToString(c.strMisspelling) << " "
            << c.question.strText;
    }
};

class PairOperationTest : public testing::TestWithParam<SPairCase>
{
};

// The result of GetSpellingErrors is discarded, because only the pair it stores matters here. A
// new rules object per row means no earlier row's pair is ever read.
TEST_P(PairOperationTest, ComparesTheStringsPositionByPosition)
{
    const SPairCase& c = GetParam();
    CSpellingRules rules;
    rules.GetSpellingErrors(c.strWord, c.strMisspelling);
    EXPECT_EQ(c.question.ask(rules), c.bExpected);
}

// Letter swaps hold in either order of the letters and of word and misspelling. Equal strings,
// strings of different length and empty strings give false.
INSTANTIATE_TEST_SUITE_P(LetterSwaps, PairOperationTest, testing::Values(
    SPairCase{u"gym", u"jim", LetterSwapped(u'g', u'j'), true},
    SPairCase{u"gym", u"jim", LetterSwapped(u'j', u'g'), true},
    SPairCase{u"lazy", u"lasy", LetterSwapped(u's', u'z'), true},
    SPairCase{u"lasy", u"lazy", LetterSwapped(u's', u'z'), true},
    SPairCase{u"lazy", u"lazy", LetterSwapped(u's', u'z'), false},
    SPairCase{u"gym", u"jims", LetterSwapped(u'g', u'j'), false},
    SPairCase{u"", u"", LetterSwapped(u's', u'z'), false}));

// A letter against a group holds whichever string carries the group, but the remaining letters
// must line up. So "fne" against "phone" gives false, as does the extra f in "phfone". The wrong
// letter p gives false, and so does the one-letter group "p".
INSTANTIATE_TEST_SUITE_P(GroupsForLetters, PairOperationTest, testing::Values(
    SPairCase{u"phone", u"fone", GroupForLetter(u'f', u"ph"), true},
    SPairCase{u"fone", u"phone", GroupForLetter(u'f', u"ph"), true},
    SPairCase{u"elephant", u"elefant", GroupForLetter(u'f', u"ph"), true},
    SPairCase{u"phone", u"fone", GroupForLetter(u'p', u"ph"), false},
    SPairCase{u"phone", u"fne", GroupForLetter(u'f', u"ph"), false},
    SPairCase{u"fne", u"phone", GroupForLetter(u'f', u"ph"), false},
    SPairCase{u"phone", u"phfone", GroupForLetter(u'f', u"ph"), false},
    SPairCase{u"put", u"poot", GroupForLetter(u'u', u"oo"), true},
    SPairCase{u"book", u"buk", GroupForLetter(u'u', u"oo"), false},
    SPairCase{u"sweet", u"swiet", GroupForLetter(u'i', u"ee"), false},
    SPairCase{u"swiet", u"sweet", GroupForLetter(u'i', u"ee"), false},
    SPairCase{u"phone", u"fone", GroupForLetter(u'f', u"p"), false},
    SPairCase{u"phone", u"", GroupForLetter(u'f', u"ph"), false}));

// Pair swaps hold in both directions, and still hold with an extra trailing "s" on either side.
// They do not hold for the extra "y" of "keey", for groups of different length, or against an
// empty misspelling.
INSTANTIATE_TEST_SUITE_P(PairSwaps, PairOperationTest, testing::Values(
    SPairCase{u"key", u"kee", PairSwapped(u"ee", u"ey"), true},
    SPairCase{u"kee", u"key", PairSwapped(u"ee", u"ey"), true},
    SPairCase{u"kee", u"keys", PairSwapped(u"ee", u"ey"), true},
    SPairCase{u"keey", u"kee", PairSwapped(u"ee", u"ey"), false},
    SPairCase{u"keys", u"kee", PairSwapped(u"ee", u"ey"), true},
    SPairCase{u"key", u"kee", PairSwapped(u"e", u"ey"), false},
    SPairCase{u"key", u"", PairSwapped(u"ee", u"ey"), false}));

// One GetMissingGroup row. The group comes back once when the word holds more of it than the
// misspelling, so "aiai" against "ai" still gives a single "ai". It comes back empty when the
// counts are equal, when the misspelling has more, or when the group is empty.
struct SMissingGroupCase
{
    std::u16string strWord;
    std::u16string strMisspelling;
    std::u16string strGroup;
    std::u16string strExpected;

    friend void PrintTo(const SMissingGroupCase& c, std::ostream* os)
    {
        *os << testing::PrintToString(c.strWord) << " / " << testing::PrintToString(c.strMisspelling) << ", "
            << testing::PrintToString(c.strGroup);
    }
};

class GetMissingGroupTest : public testing::TestWithParam<SMissingGroupCase>
{
};

TEST_P(GetMissingGroupTest, GivesTheGroupTheWordHasMoreOf)
{
    const SMissingGroupCase& c = GetParam();
    CSpellingRules rules;
    rules.GetSpellingErrors(c.strWord, c.strMisspelling);
    EXPECT_EQ(rules.GetMissingGroup(c.strGroup), c.strExpected);
}

INSTANTIATE_TEST_SUITE_P(Examples, GetMissingGroupTest,
                         testing::Values(SMissingGroupCase{u"rain", u"ran", u"ai", u"ai"},
                                         SMissingGroupCase{u"ran", u"rain", u"ai", u""},
                                         SMissingGroupCase{u"aiai", u"ai", u"ai", u"ai"},
                                         SMissingGroupCase{u"rain", u"rain", u"ai", u""},
                                         SMissingGroupCase{u"rain", u"ran", u"", u""}));

}  // namespace
