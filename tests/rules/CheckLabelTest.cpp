/*
 * Tests each spelling check of CSpellingRules on its own. Every row gives a word, a misspelling, a
 * pointer to one check member, and the label that check must return. The test runs
 * GetSpellingErrors on the pair first and then calls the check through the pointer, so the check
 * reports on what that run left in the object. An empty expected label means the check must find
 * nothing for the pair. The rows are grouped as word endings, capitals beyond ASCII, letter checks
 * and other characters.
 */
#include "rules/SpellingRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace
{

struct SCheckCase
{
    // The correctly spelled word.
    std::u16string strWord;
    // The attempt analysed against strWord, and it may be empty.
    std::u16string strMisspelling;
    // A member of CSpellingRules that takes no arguments and returns the label, called on the
    // instance that analysed the pair.
    CSpellingRules::Check pfnCheck;
    // Empty when the check must find nothing.
    std::u16string strLabel;

    friend void PrintTo(const SCheckCase& c, std::ostream* os)
    {
        // Finds the check by pointer in GetChecks so a row prints with its check's name; a pointer
        // not in that list prints as "unlisted".
        const auto checks = CSpellingRules::GetChecks();
        const auto it = std::find_if(checks.begin(), checks.end(),
                                     [&c](const CSpellingRules::SCheck& check) { return check.pfnCheck == c.pfnCheck; });
        *os << testing::PrintToString(c.strWord) << " / " << testing::PrintToString(c.strMisspelling) << " by the "
            << (it != checks.end() ? it->strName : "unlisted") << " check";
    }
};

// Parameterised on SCheckCase, with one test instance per row.
class CheckLabelTest : public testing::TestWithParam<SCheckCase>
{
};

TEST_P(CheckLabelTest, GivesItsOwnLabelForTheStoredPair)
{
    const SCheckCase& c = GetParam();
    CSpellingRules rules;
    // Has to come first, since the checks take no arguments and work only on what this call left
    // behind.
    rules.GetSpellingErrors(c.strWord, c.strMisspelling);
    // Calls the chosen member on this instance through the member pointer.
    EXPECT_EQ((rules.*c.pfnCheck)(), c.strLabel);
}

using R = CSpellingRules;

// The ie/ei label gives the direction when the pair swaps the letters, as "believe"/"beleive"
// giving "ei to ie". A dropped pair gives just "ie/ei:  ie", even against an empty misspelling.
// Pairs whose error lies elsewhere, such as "eight"/"eiht", give nothing. The double check names
// each letter it finds, so "committee"/"comitee" gives "double t m" and "aaa"/"a" names a twice.
// Plurals tell the kinds apart: a missing s, an es where s belongs, an extra s on a singular, and
// f or fe to ve.
INSTANTIATE_TEST_SUITE_P(WordEndingRules, CheckLabelTest, testing::Values(
    SCheckCase{u"believe", u"beleive", &R::CheckIeEi, u"ie/ei:  ei to ie"},
    SCheckCase{u"friend", u"frend", &R::CheckIeEi, u"ie/ei:  ie"},
    SCheckCase{u"friend", u"", &R::CheckIeEi, u"ie/ei:  ie"},
    SCheckCase{u"receive", u"recieve", &R::CheckIeEi, u"ie/ei:  ie to ei"},
    SCheckCase{u"their", u"ther", &R::CheckIeEi, u"ie/ei:  ei"},
    SCheckCase{u"eight", u"eiht", &R::CheckIeEi, u""},
    SCheckCase{u"babies", u"babeis", &R::CheckIeEi, u""},
    SCheckCase{u"happiness", u"happyness", &R::CheckYFinal, u"y final:  y to i"},
    SCheckCase{u"carrying", u"carring", &R::CheckYFinal, u"y final:  keep y"},
    SCheckCase{u"tried", u"tryed", &R::CheckYFinal, u"y final:  y to i"},
    SCheckCase{u"dying", u"dieing", &R::CheckYFinal, u""},
    SCheckCase{u"dying", u"dyeing", &R::CheckEFinal, u""},
    SCheckCase{u"hoping", u"hopeing", &R::CheckEFinal, u"e final:  drop e"},
    SCheckCase{u"useful", u"usful", &R::CheckEFinal, u"e final:  keep e"},
    SCheckCase{u"maker", u"makeer", &R::CheckEFinal, u""},
    SCheckCase{u"lying", u"lieing", &R::CheckIeToY, u"ie/y:  ie to y"},
    SCheckCase{u"wolves", u"wolfs", &R::CheckPlurals, u"plurals:  f/fe to ve"},
    SCheckCase{u"knives", u"knifes", &R::CheckPlurals, u"plurals:  f/fe to ve"},
    SCheckCase{u"boxes", u"boxs", &R::CheckPlurals, u"plurals:  s to es"},
    SCheckCase{u"boxes", u"boxez", &R::CheckPlurals, u"plurals:  end es"},
    SCheckCase{u"cats", u"cat", &R::CheckPlurals, u"plurals:  end s"},
    SCheckCase{u"cats", u"cates", &R::CheckPlurals, u"plurals:  es to s"},
    SCheckCase{u"cat", u"cats", &R::CheckPlurals, u"plurals:  no s"},
    SCheckCase{u"is", u"iz", &R::CheckPlurals, u""},
    SCheckCase{u"catch", u"cach", &R::CheckChTch, u"ch/tch:  ch to tch"},
    SCheckCase{u"much", u"mutch", &R::CheckChTch, u"ch/tch:  tch to ch"},
    SCheckCase{u"edge", u"ej", &R::CheckJDge, u"j/dge:  j to dge"},
    SCheckCase{u"have", u"hav", &R::CheckVFinal, u"v final:  v to ve"},
    SCheckCase{u"freeze", u"frees", &R::CheckZFinal, u"z final:  end ze"},
    SCheckCase{u"maze", u"mz", &R::CheckZFinal, u"z final:  end ze"},
    SCheckCase{u"maze", u"", &R::CheckZFinal, u""},
    SCheckCase{u"Monday", u"monday", &R::CheckCapitalize, u"capitalize"},
    SCheckCase{u"apple", u"Apple", &R::CheckCapitalize, u"capitalize: do not capitalize first letter"},
    SCheckCase{u"3rd", u"third", &R::CheckCapitalize, u"capitalize"},
    SCheckCase{u"committee", u"comitee", &R::CheckDouble, u"double t m"},
    SCheckCase{u"tomorrow", u"tommorow", &R::CheckDouble, u"double r m"},
    SCheckCase{u"mississippi", u"misisipi", &R::CheckDouble, u"double p s s"},
    SCheckCase{u"coffee", u"cofee", &R::CheckDouble, u"double f"},
    SCheckCase{u"sad", u"sadd", &R::CheckDouble, u"double d"},
    SCheckCase{u"enjoying", u"enjoiing", &R::CheckDouble, u"double i"},
    SCheckCase{u"balloon", u"balon", &R::CheckDouble, u"double l"},
    SCheckCase{u"aaa", u"a", &R::CheckDouble, u"double a a"},
    SCheckCase{u"teacher", u"teachor", &R::CheckSuffix, u"suffix or to er"},
    SCheckCase{u"dollar", u"doller", &R::CheckSuffix, u"suffix er"},
    SCheckCase{u"quickly", u"quickley", &R::CheckSuffix, u"suffix ly"},
    SCheckCase{u"laughed", u"laft", &R::CheckSuffix, u"suffix ed"},
    SCheckCase{u"between", u"betwen", &R::CheckSuffix, u""},
    SCheckCase{u"stone", u"stoneing", &R::CheckSuffix, u""}));

// Capitals follow Unicode case beyond ASCII: Latin letters with marks, Greek including final
// sigma, Cyrillic, capital sharp s and a letter outside the BMP all count. Chinese characters have
// no case and give nothing, and so does an empty word.
INSTANTIATE_TEST_SUITE_P(CapitalsBeyondAscii, CheckLabelTest, testing::Values(
    SCheckCase{u"Élan", u"élan", &R::CheckCapitalize, u"capitalize"},
    SCheckCase{u"école", u"École", &R::CheckCapitalize, u"capitalize: do not capitalize first letter"},
    SCheckCase{u"Łódź", u"łódź", &R::CheckCapitalize, u"capitalize"},
    SCheckCase{u"Ωmega", u"ωmega", &R::CheckCapitalize, u"capitalize"},
    SCheckCase{u"Σ", u"ς", &R::CheckCapitalize, u"capitalize"},
    SCheckCase{u"Москва", u"москва", &R::CheckCapitalize, u"capitalize"},
    SCheckCase{u"Ёлка", u"ёлка", &R::CheckCapitalize, u"capitalize"},
    SCheckCase{u"Ước", u"ước", &R::CheckCapitalize, u"capitalize"},
    SCheckCase{u"ẞ", u"ß", &R::CheckCapitalize, u"capitalize"},
    SCheckCase{u"東京", u"东京", &R::CheckCapitalize, u""},
    SCheckCase{u"𝐀pple", u"apple", &R::CheckCapitalize, u"capitalize"},
    SCheckCase{u"", u"Apple", &R::CheckCapitalize, u""}));

// Findings inside one check are joined in different ways: the letter-group and blend checks
// separate them with spaces ("gh kn", "cr sp"), the letter swaps with ", ", and the
// letter-by-letter, missing and extra checks with " , ". Missing letters are named once per
// absence, as "letter"/"leter" naming t twice, while extra letters collapse repeats, as
// "hat"/"hatss" naming s once.
INSTANTIATE_TEST_SUITE_P(LetterChecks, CheckLabelTest, testing::Values(
    SCheckCase{u"gym", u"jim", &R::CheckIEeYEy, u"i/ee/y/ey"},
    SCheckCase{u"key", u"kee", &R::CheckIEeYEy, u"i/ee/y/ey"},
    SCheckCase{u"money", u"moni", &R::CheckIEeYEy, u"i/ee/y/ey"},
    SCheckCase{u"city", u"citee", &R::CheckIEeYEy, u"i/ee/y/ey"},
    SCheckCase{u"sweet", u"swiet", &R::CheckIEeYEy, u""},
    SCheckCase{u"bottle", u"bottel", &R::CheckAlElLe, u"al/el/le"},
    SCheckCase{u"hospital", u"hospitle", &R::CheckAlElLe, u"al/el/le"},
    SCheckCase{u"table", u"tabel", &R::CheckAlElLe, u"al/el/le"},
    SCheckCase{u"table", u"tabl", &R::CheckAlElLe, u""},
    SCheckCase{u"lazy", u"lasy", &R::CheckLetterSwaps, u"s/z"},
    SCheckCase{u"dozen", u"tosen", &R::CheckLetterSwaps, u"s/z, d/t"},
    SCheckCase{u"dice", u"tise", &R::CheckLetterSwaps, u"d/t, c/s"},
    SCheckCase{u"jam", u"gam", &R::CheckLetterSwaps, u"g/j"},
    SCheckCase{u"phone", u"fone", &R::CheckSpellingPatterns, u"f/ph"},
    SCheckCase{u"phone", u"pone", &R::CheckSpellingPatterns, u"p/ph"},
    SCheckCase{u"wheel", u"weel", &R::CheckSpellingPatterns, u"w/wh"},
    SCheckCase{u"judge", u"jugde", &R::CheckSpellingPatterns, u"g/dg"},
    SCheckCase{u"school", u"skool", &R::CheckSpellingPatterns, u"s/sc"},
    SCheckCase{u"put", u"poot", &R::CheckSpellingPatterns, u"u/oo"},
    SCheckCase{u"book", u"buk", &R::CheckSpellingPatterns, u""},
    SCheckCase{u"guess", u"gess", &R::CheckSpellingPatterns, u"g/gu"},
    SCheckCase{u"cat", u"kat", &R::CheckCKCk, u"c/k/ck"},
    SCheckCase{u"back", u"bak", &R::CheckCKCk, u"c/k/ck"},
    SCheckCase{u"kit", u"cit", &R::CheckCKCk, u"c/k/ck"},
    SCheckCase{u"nation", u"nashun", &R::CheckShSound, u"sh"},
    SCheckCase{u"station", u"stasion", &R::CheckShSound, u"sh"},
    SCheckCase{u"mission", u"mishon", &R::CheckShSound, u"sh"},
    SCheckCase{u"special", u"speshal", &R::CheckShSound, u"sh"},
    SCheckCase{u"sugar", u"shugar", &R::CheckShSound, u""},
    SCheckCase{u"rain", u"ran", &R::CheckLetterGroups, u"ai"},
    SCheckCase{u"write", u"rite", &R::CheckLetterGroups, u"wr"},
    SCheckCase{u"thumb", u"thum", &R::CheckLetterGroups, u"mb"},
    SCheckCase{u"night", u"nite", &R::CheckLetterGroups, u"gh"},
    SCheckCase{u"laugh", u"laf", &R::CheckLetterGroups, u"gh"},
    SCheckCase{u"knight", u"nite", &R::CheckLetterGroups, u"gh kn"},
    SCheckCase{u"scream", u"sream", &R::CheckBlends, u"scr"},
    SCheckCase{u"stream", u"steam", &R::CheckBlends, u"str"},
    SCheckCase{u"stop", u"sop", &R::CheckBlends, u"st"},
    SCheckCase{u"tree", u"tee", &R::CheckBlends, u"tr"},
    SCheckCase{u"queen", u"qeen", &R::CheckBlends, u"qu"},
    SCheckCase{u"because", u"becuz", &R::CheckBlends, u"au"},
    SCheckCase{u"crisp", u"kis", &R::CheckBlends, u"cr sp"},
    SCheckCase{u"stone", u"ston", &R::CheckEndingE, u"ending e"},
    SCheckCase{u"baby", u"babie", &R::CheckEndingE, u"ending e"},
    SCheckCase{u"fine", u"finee", &R::CheckEndingE, u""},
    SCheckCase{u"e", u"a", &R::CheckEndingE, u""},
    SCheckCase{u"cot", u"cat", &R::CheckLetterByLetter, u"o not a"},
    SCheckCase{u"abcd", u"abdc", &R::CheckLetterByLetter, u"c not d , d not c"},
    SCheckCase{u"cat", u"cat", &R::CheckLetterByLetter, u""},
    SCheckCase{u"kitchen", u"kichen", &R::CheckMissingLetters, u"missing letter t"},
    SCheckCase{u"letter", u"leter", &R::CheckMissingLetters, u"missing letter t , t"},
    SCheckCase{u"banana", u"bnna", &R::CheckMissingLetters, u"missing letter a , a , a"},
    SCheckCase{u"ab", u"abc", &R::CheckExtraLetters, u"extra letter c"},
    SCheckCase{u"sugar", u"shugar", &R::CheckExtraLetters, u"extra letter h"},
    SCheckCase{u"hat", u"hatss", &R::CheckExtraLetters, u"extra letter s"}));

// Spaces, punctuation and characters beyond the BMP are characters like any other; a surrogate pair
// is named whole.
INSTANTIATE_TEST_SUITE_P(OtherCharacters, CheckLabelTest, testing::Values(
    SCheckCase{u"ice-cream", u"ice cream", &R::CheckLetterByLetter, u"- not  "},
    SCheckCase{u"😀a", u"😁a", &R::CheckLetterByLetter, u"😀 not 😁"},
    SCheckCase{u"😀b", u"xyc", &R::CheckLetterByLetter, u"😀 not xy , b not c"},
    SCheckCase{u"it's", u"its", &R::CheckMissingLetters, u"missing letter '"},
    SCheckCase{u"a😀b😀", u"ab", &R::CheckMissingLetters, u"missing letter 😀 , 😀"},
    SCheckCase{u"a", u"a😀😀", &R::CheckExtraLetters, u"extra letter 😀"},
    // Each extra character is named once, commas and spaces included.
    SCheckCase{u"ab", u"axy,b,", &R::CheckExtraLetters, u"extra letter x , y , ,"},
    SCheckCase{u"ab", u"axy b ", &R::CheckExtraLetters, u"extra letter x , y ,  "}));

}  // namespace
