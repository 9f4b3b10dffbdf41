/*
 * Pins the exact output of CSpellingRules::GetSpellingErrors for a word and its misspelling, then
 * stresses it with random text. The tables give one string per pair: the labels of the checks that
 * fire, joined by ", " in a fixed order, or "?" for rows such as equal strings. Two property tests
 * draw random pairs from CRandomText. They require that no pair throws or gives an empty result,
 * and that a reused object answers like a new one. They also require that input without broken
 * surrogate pairs gives output without them.
 */
#include "rules/SpellingRules.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <random>
#include <string>

namespace
{

// One table row. strResult must match character for character, including the two spaces after a
// colon in labels such as "plurals:  end s".
struct SResultCase
{
    std::u16string strWord;
    std::u16string strMisspelling;
    std::u16string strResult;

    friend void PrintTo(const SResultCase& c, std::ostream* os)
    {
        *os << testing::PrintToString(c.strWord) << " / " << testing::PrintToString(c.strMisspelling);
    }
};

class SpellingErrorsTest : public testing::TestWithParam<SResultCase>
{
};

// Each row gets a new object, so the tables test single calls; reuse of one object is covered by
// the property test below.
TEST_P(SpellingErrorsTest, JoinsTheLabelsOfTheChecksInOrder)
{
    const SResultCase& c = GetParam();
    CSpellingRules rules;
    EXPECT_EQ(rules.GetSpellingErrors(c.strWord, c.strMisspelling), c.strResult);
}

// Basic rows. An empty word or misspelling gives "?" for "cat" but labels for "rain" and
// "balloon", so some checks fire on the word alone. Labels keep their order: "dogs" / "dogz" gives
// "plurals:  end s" before "s/z".
INSTANTIATE_TEST_SUITE_P(Analyser, SpellingErrorsTest, testing::Values(
    SResultCase{u"cat", u"cat", u"?"},
    SResultCase{u"cat", u"", u"?"},
    SResultCase{u"", u"cat", u"?"},
    SResultCase{u"", u"", u"?"},
    SResultCase{u"rain", u"", u"ai"},
    SResultCase{u"balloon", u"", u"double l, oo"},
    SResultCase{u"science", u"sience", u"sh"},
    SResultCase{u"special", u"speshal", u"c/s"},
    SResultCase{u"dogs", u"dogz", u"plurals:  end s, s/z"},
    SResultCase{u"tomatoes", u"tomatos", u"plurals:  s to es, oe"},
    SResultCase{u"fish", u"fiss", u"plurals:  no s, double s, sh"},
    SResultCase{u"gym", u"jim", u"i/ee/y/ey, g/j"},
    SResultCase{u"balloon", u"balon", u"double l, oo"},
    SResultCase{u"laughed", u"laft", u"suffix ed, gh, au"},
    SResultCase{u"Monday", u"monday", u"capitalize"},
    SResultCase{u"cot", u"cat", u"o not a"},
    SResultCase{u"form", u"from", u"o not r , r not o"},
    SResultCase{u"abc", u"ab", u"missing letter c"}));

// Rules tied to word endings and doubled letters. Labelled groups carry a sub-label after a colon
// and two spaces. A doubling label may name several letters, as "mississippi" / "misisipi" gives
// "double p s s".
INSTANTIATE_TEST_SUITE_P(WordEndingRules, SpellingErrorsTest, testing::Values(
    SResultCase{u"believe", u"beleive", u"ie/ei:  ei to ie"},
    SResultCase{u"friend", u"frend", u"ie/ei:  ie"},
    SResultCase{u"receive", u"recieve", u"ie/ei:  ie to ei"},
    SResultCase{u"their", u"ther", u"ie/ei:  ei"},
    SResultCase{u"eight", u"eiht", u"gh"},
    SResultCase{u"babies", u"babeis", u"plurals:  s to es"},
    SResultCase{u"happiness", u"happyness", u"y final:  y to i"},
    SResultCase{u"carrying", u"carring", u"y final:  keep y"},
    SResultCase{u"tried", u"tryed", u"ie/ei:  ie, y final:  y to i"},
    SResultCase{u"dying", u"dieing", u"ie/y:  ie to y"},
    SResultCase{u"dying", u"dyeing", u"y final:  keep y"},
    SResultCase{u"hoping", u"hopeing", u"e final:  drop e"},
    SResultCase{u"useful", u"usful", u"e final:  keep e"},
    SResultCase{u"maker", u"makeer", u"extra letter e"},
    SResultCase{u"lying", u"lieing", u"ie/y:  ie to y"},
    SResultCase{u"wolves", u"wolfs", u"plurals:  f/fe to ve"},
    SResultCase{u"knives", u"knifes", u"plurals:  f/fe to ve"},
    SResultCase{u"boxes", u"boxs", u"plurals:  s to es"},
    SResultCase{u"boxes", u"boxez", u"plurals:  end es, s/z"},
    SResultCase{u"cats", u"cat", u"plurals:  end s"},
    SResultCase{u"cats", u"cates", u"plurals:  es to s"},
    SResultCase{u"cat", u"cats", u"plurals:  no s"},
    SResultCase{u"is", u"iz", u"s/z"},
    SResultCase{u"catch", u"cach", u"ch/tch:  ch to tch"},
    SResultCase{u"much", u"mutch", u"ch/tch:  tch to ch"},
    SResultCase{u"edge", u"ej", u"j/dge:  j to dge"},
    SResultCase{u"have", u"hav", u"v final:  v to ve"},
    SResultCase{u"freeze", u"frees", u"plurals:  no s, z final:  end ze"},
    SResultCase{u"maze", u"mz", u"z final:  end ze"},
    SResultCase{u"apple", u"Apple", u"capitalize: do not capitalize first letter"},
    SResultCase{u"3rd", u"third", u"capitalize"},
    SResultCase{u"committee", u"comitee", u"double t m"},
    SResultCase{u"tomorrow", u"tommorow", u"double r m"},
    SResultCase{u"mississippi", u"misisipi", u"sh, double p s s"},
    SResultCase{u"coffee", u"cofee", u"double f"},
    SResultCase{u"sad", u"sadd", u"double d"},
    SResultCase{u"enjoying", u"enjoiing", u"y final:  keep y, double i"},
    SResultCase{u"teacher", u"teachor", u"suffix or to er"},
    SResultCase{u"dollar", u"doller", u"suffix er"},
    SResultCase{u"quickly", u"quickley", u"suffix ly"},
    SResultCase{u"between", u"betwen", u"e final:  keep e, ee"},
    SResultCase{u"stone", u"stoneing", u"ending e"}));

// Letter and letter-group checks. A transposition lists each changed position as "c not d", joined
// by " , ", so "abcd" / "abdc" gives "c not d , d not c".
INSTANTIATE_TEST_SUITE_P(LetterChecks, SpellingErrorsTest, testing::Values(
    SResultCase{u"key", u"kee", u"i/ee/y/ey"},
    SResultCase{u"money", u"moni", u"i/ee/y/ey"},
    SResultCase{u"city", u"citee", u"i/ee/y/ey"},
    SResultCase{u"sweet", u"swiet", u"ee"},
    SResultCase{u"bottle", u"bottel", u"al/el/le"},
    SResultCase{u"hospital", u"hospitle", u"al/el/le"},
    SResultCase{u"table", u"tabel", u"al/el/le, bl"},
    SResultCase{u"lazy", u"lasy", u"s/z"},
    SResultCase{u"dozen", u"tosen", u"s/z, d/t"},
    SResultCase{u"dice", u"tise", u"d/t, c/s"},
    SResultCase{u"jam", u"gam", u"g/j"},
    SResultCase{u"phone", u"fone", u"f/ph"},
    SResultCase{u"phone", u"pone", u"p/ph"},
    SResultCase{u"wheel", u"weel", u"w/wh"},
    SResultCase{u"judge", u"jugde", u"g/dg"},
    SResultCase{u"school", u"skool", u"s/sc, ch"},
    SResultCase{u"put", u"poot", u"u/oo"},
    SResultCase{u"book", u"buk", u"oo"},
    SResultCase{u"guess", u"gess", u"g/gu, gue"},
    SResultCase{u"cat", u"kat", u"c/k/ck"},
    SResultCase{u"back", u"bak", u"c/k/ck"},
    SResultCase{u"kit", u"cit", u"c/k/ck"},
    SResultCase{u"nation", u"nashun", u"sh"},
    SResultCase{u"station", u"stasion", u"sh"},
    SResultCase{u"mission", u"mishon", u"sh, double s"},
    SResultCase{u"sugar", u"shugar", u"extra letter h"},
    SResultCase{u"rain", u"ran", u"ai"},
    SResultCase{u"write", u"rite", u"wr"},
    SResultCase{u"thumb", u"thum", u"mb"},
    SResultCase{u"night", u"nite", u"gh"},
    SResultCase{u"laugh", u"laf", u"gh, au"},
    SResultCase{u"scream", u"sream", u"s/sc, scr"},
    SResultCase{u"stream", u"steam", u"str"},
    SResultCase{u"stop", u"sop", u"st"},
    SResultCase{u"tree", u"tee", u"tr"},
    SResultCase{u"queen", u"qeen", u"qu"},
    SResultCase{u"because", u"becuz", u"au"},
    SResultCase{u"stone", u"ston", u"ending e"},
    SResultCase{u"baby", u"babie", u"ending e"},
    SResultCase{u"fine", u"finee", u"extra letter e"},
    SResultCase{u"abcd", u"abdc", u"c not d , d not c"},
    SResultCase{u"kitchen", u"kichen", u"missing letter t"},
    SResultCase{u"letter", u"leter", u"double t"},
    SResultCase{u"banana", u"bnna", u"double n"},
    SResultCase{u"ab", u"abc", u"extra letter c"},
    SResultCase{u"hat", u"hatss", u"plurals:  no s, double s"}));

// Edge rows. An accented capital against its small letter gives "capitalize", and CJK letters,
// spaces and hyphens appear in "x not y" labels. A surrogate pair shows up whole, as in "missing
// letter 😀". A repeated extra is listed once: "a😀😀" names one 😀, and "axy,b," names the comma
// once.
INSTANTIATE_TEST_SUITE_P(EdgeCases, SpellingErrorsTest, testing::Values(
    SResultCase{u"a", u"a", u"?"},
    SResultCase{u"a", u"", u"?"},
    SResultCase{u"", u"a", u"?"},
    SResultCase{u"a", u"b", u"a not b"},
    SResultCase{u"e", u"a", u"e not a"},
    SResultCase{u"I", u"i", u"capitalize"},
    SResultCase{u"s", u"z", u"s/z"},
    SResultCase{u"x", u"xx", u"double x"},
    SResultCase{u"maze", u"", u"?"},
    SResultCase{u"friend", u"", u"ie/ei:  ie, fr nd"},
    SResultCase{u"ice-cream", u"ice cream", u"- not  "},
    SResultCase{u"ice cream", u"ice creem", u"ea"},
    SResultCase{u"it's", u"its", u"missing letter '"},
    SResultCase{u"ab", u"axy,b,", u"extra letter x , y , ,"},
    SResultCase{u"Élan", u"élan", u"capitalize"},
    SResultCase{u"東京", u"东京", u"東 not 东"},
    SResultCase{u"a😀", u"a", u"missing letter 😀"},
    SResultCase{u"a", u"a😀😀", u"extra letter 😀"},
    SResultCase{u"😀a", u"😁a", u"😀 not 😁"}));

// Random text from letters the checks look for, spaces, punctuation, accented and CJK letters,
// surrogate pairs and, when asked, lone surrogate halves.
class CRandomText
{
public:
    explicit CRandomText(unsigned nSeed) : m_engine(nSeed) {}

    // Appends 0 to 40 pieces. A one-letter piece adds that letter, and a longer piece inside the
    // BMP adds one of its letters at random. The two pieces that are a surrogate pair add both
    // units, or one random half when bWithLoneHalves is set. So a text holds at most 80 code
    // units, when all 40 draws are pairs.
    std::u16string Make(bool bWithLoneHalves)
    {
        // Every piece is non-empty, as Pick requires, because it draws from 0 to nCount - 1.
        static constexpr std::array<std::u16string_view, 14> kPieces{
            u"e", u"i", u"s", u"y", u"t", u"c", u"h", u"l", u"abdfgjkmnopqruvwxz", u" ,.'-",
            u"ÉéßΣçё東", u"😀", u"\U00010428", u"ESTY"};
        const std::size_t nLength = std::uniform_int_distribution<std::size_t>(0, 40)(m_engine);
        std::u16string text;
        for (std::size_t n = 0; n < nLength; ++n)
        {
            const std::u16string_view piece = kPieces[Pick(kPieces.size())];
            // Masking with 0xFC00 keeps the top six bits, and 0xD800 then marks a high surrogate
            // (D800 to DBFF). So only the emoji and U+10428 pieces take this branch.
            if (piece.size() == 2 && (piece[0] & 0xFC00) == 0xD800)
                text += bWithLoneHalves ? piece.substr(Pick(2), 1) : piece;  // keep pairs whole unless asked
            else
                text += piece[Pick(piece.size())];
        }
        return text;
    }

private:
    // Every draw uses the one engine, so a seed fixes the whole sequence of texts.
    std::size_t Pick(std::size_t nCount) { return std::uniform_int_distribution<std::size_t>(0, nCount - 1)(m_engine); }

    std::mt19937 m_engine;
};

// Checks UTF-16 pairing. A low half on its own fails, and a high half must be followed by a low
// one, which ++i then skips. For example, "a" followed by a lone D83D fails because the high half
// ends the text.
bool IsWellFormed(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const bool bHigh = (text[i] & 0xFC00) == 0xD800;
        const bool bLow = (text[i] & 0xFC00) == 0xDC00;
        if (bLow)
            return false;
        if (bHigh && (i + 1 == text.size() || (text[++i] & 0xFC00) != 0xDC00))
            return false;
    }
    return true;
}

// The seed is fixed so a failing pair reproduces. Lone halves are allowed here. Each result from
// the reused object must be non-empty and equal to what a new object gives for the same pair.
TEST(SpellingErrorsProperty, AnyPairGivesAResultThatDoesNotDependOnEarlierCalls)
{
    CRandomText random(20240611);
    CSpellingRules reused;
    for (int n = 0; n < 20000; ++n)
    {
        const std::u16string word = random.Make(true);
        const std::u16string misspelling = random.Make(true);
        std::u16string result;
        ASSERT_NO_THROW(result = reused.GetSpellingErrors(word, misspelling));
        ASSERT_FALSE(result.empty()) << testing::PrintToString(word) << " / " << testing::PrintToString(misspelling);
        ASSERT_EQ(result, CSpellingRules().GetSpellingErrors(word, misspelling));
    }
}

// Input here keeps every pair whole, so a lone half in the result could only come from the rules
// splitting a pair.
TEST(SpellingErrorsProperty, WellFormedPairsGiveWellFormedResults)
{
    CRandomText random(7);
    CSpellingRules rules;
    for (int n = 0; n < 20000; ++n)
    {
        const std::u16string word = random.Make(false);
        const std::u16string misspelling = random.Make(false);
        const std::u16string result = rules.GetSpellingErrors(word, misspelling);
        ASSERT_TRUE(IsWellFormed(result)) << testing::PrintToString(word) << " / " << testing::PrintToString(misspelling);
    }
}

}  // namespace
