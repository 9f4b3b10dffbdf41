/*
 * Compares a correct word with a learner's misspelling and names the spelling rules the mistake
 * breaks, as one joined label. GetSpellingErrors copies both strings into members and precomputes
 * their lengths, pair bits and recognised suffixes. It then runs a fixed table of checks in order;
 * each check reads only that shared state and returns a label or an empty string. Checks flagged
 * bOnlyIfEmpty are skipped once any label exists, so those general checks fire only when no
 * earlier rule explained the mistake. "?" means no check fired. The members hold one analysis
 * until the next call, so the checks depend on GetSpellingErrors having set them.
 */
#include "rules/SpellingRules.h"

#include "rules/UpperCase.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <utility>

namespace
{

using namespace std::string_view_literals;

// The "not found" result of find on the string views.
constexpr auto kNone = std::u16string_view::npos;

// FindSuffix tries the four-letter table first, then the three-letter one, then the two-letter
// one. It measures each table by its first entry, so every entry in a table must have that table's
// length.
constexpr std::array kFourLetterSuffixes{u"ness"sv, u"ence"sv, u"ship"sv, u"ment"sv, u"ency"sv, u"hood"sv,
                                         u"ance"sv, u"able"sv, u"less"sv, u"ible"sv, u"lent"sv, u"tion"sv};
constexpr std::array kThreeLetterSuffixes{u"ery"sv, u"ist"sv, u"ion"sv, u"dom"sv, u"ism"sv, u"ize"sv, u"ify"sv,
                                          u"ate"sv, u"ial"sv, u"ful"sv, u"ous"sv, u"ish"sv, u"ive"sv, u"ing"sv};
constexpr std::array kTwoLetterSuffixes{u"er"sv, u"or"sv, u"en"sv, u"ic"sv, u"al"sv, u"ly"sv, u"es"sv, u"ed"sv};

struct SSwap
{
    char16_t chA;
    char16_t chB;
    std::u16string_view strLabel;
};
// Each swap is symmetric: either letter in the word against the other letter in the misspelling,
// at the same position.
constexpr std::array<SSwap, 4> kLetterSwaps{{
    {u's', u'z', u"s/z"},
    {u'd', u't', u"d/t"},
    {u'g', u'j', u"g/j"},
    {u'c', u's', u"c/s"},
}};

struct SPattern
{
    char16_t chLetter;
    std::u16string_view strGroup;
    std::u16string_view strLabel;
};
// Each entry pairs a single letter with a two-letter group that can spell the same sound. g
// appears twice because it has two such groups.
constexpr std::array<SPattern, 7> kSpellingPatterns{{
    {u'f', u"ph", u"f/ph"},
    {u'p', u"ph", u"p/ph"},
    {u'w', u"wh", u"w/wh"},
    {u'g', u"dg", u"g/dg"},
    {u's', u"sc", u"s/sc"},
    {u'u', u"oo", u"u/oo"},
    {u'g', u"gu", u"g/gu"},
}};

// An empty label adds nothing, not even a separator, so a check that found nothing leaves the
// result unchanged.
void AppendLabel(std::u16string& result, std::u16string_view label, std::u16string_view separator)
{
    if (label.empty())
        return;
    if (!result.empty())
        result += separator;
    result += label;
}

// The labels of the table entries for which the test holds, in table order, joined by ", ".
template <typename Table, typename Test>
std::u16string JoinLabelsThatHold(const Table& table, Test holds)
{
    std::u16string label;
    for (const auto& entry : table)
    {
        if (holds(entry))
            AppendLabel(label, entry.strLabel, u", ");
    }
    return label;
}

std::u16string Concat(std::u16string_view first, std::u16string_view second)
{
    std::u16string text(first);
    text += second;
    return text;
}

// Whether the code unit at i is the second half of a surrogate pair, so no character starts there.
bool IsTrailingHalf(std::u16string_view s, std::size_t i)
{
    const auto IsHigh = [](char16_t ch) { return ch >= 0xD800 && ch <= 0xDBFF; };
    const auto IsLow = [](char16_t ch) { return ch >= 0xDC00 && ch <= 0xDFFF; };
    return i > 0 && i < s.size() && IsLow(s[i]) && IsHigh(s[i - 1]);
}

// The character starting at i: one code unit, or two for a surrogate pair.
std::u16string_view CharacterAt(std::u16string_view s, std::size_t i)
{
    // The test is made at i + 1, not i: when a high half sits at i, the unit after it is a
    // trailing half, so two units are taken.
    return s.substr(i, IsTrailingHalf(s, i + 1) ? 2 : 1);
}

// Whether s has the two-letter group at position i (which has a letter after it).
bool HasPairAt(std::u16string_view s, std::size_t i, std::u16string_view group)
{
    // No bounds check is made here; callers keep i + 1 inside s.
    return s[i] == group[0] && s[i + 1] == group[1];
}

// Whether s has the two-letter group at some position where other has the letter.
bool HasGroupOverLetter(std::u16string_view s, std::u16string_view other, std::u16string_view group, char16_t letter)
{
    // s.size() - 1 stops one short of the end, so s[i + 1] exists. Callers reach this only after
    // counting the group in s, so s holds at least two units.
    const std::size_t nPositions = std::min(s.size() - 1, other.size());
    for (std::size_t i = 0; i < nPositions; ++i)
    {
        if (other[i] == letter && HasPairAt(s, i, group))
            return true;
    }
    return false;
}

// Whether at some position a has the two-letter group groupA and b has groupB.
bool HasGroupsAt(std::u16string_view a, std::u16string_view groupA, std::u16string_view b, std::u16string_view groupB)
{
    const std::size_t nLength = std::min(a.size(), b.size());
    // i + 1 < nLength keeps both pairs inside the shorter string; for lengths 5 and 3, only i = 0
    // and i = 1 are tested.
    for (std::size_t i = 0; i + 1 < nLength; ++i)
    {
        if (HasPairAt(a, i, groupA) && HasPairAt(b, i, groupB))
            return true;
    }
    return false;
}

// Whether correct ends in the ending, typed does not, and typed ends in the replacement instead (an
// empty replacement asks only that typed lacks the ending).
bool EndsInsteadWith(std::u16string_view correct, std::u16string_view typed, std::u16string_view ending,
                     std::u16string_view replacement = {})
{
    // GetEnding is empty unless the string is strictly longer than n, so a word that is just the
    // ending, such as "tch", never matches. GetEnding(typed, 0) is always empty, which makes an
    // empty replacement always pass.
    return CSpellingRules::GetEnding(correct, ending.size()) == ending &&
           CSpellingRules::GetEnding(typed, ending.size()) != ending &&
           CSpellingRules::GetEnding(typed, replacement.size()) == replacement;
}

bool IsCapital(char16_t ch)
{
    // A character counts as capital when ToUpperCase leaves it unchanged.
    return ToUpperCase(ch) == ch;
}

}  // namespace

std::span<const CSpellingRules::SCheck> CSpellingRules::GetChecks()
{
    // Order matters: a bOnlyIfEmpty check sees only the labels of the checks listed above it, so
    // moving an entry changes when the general checks run. The array size must equal the number of
    // entries.
    static constexpr std::array<SCheck, 24> kChecks{{
        {"ie/ei", &CSpellingRules::CheckIeEi, false},
        {"y final", &CSpellingRules::CheckYFinal, false},
        {"e final", &CSpellingRules::CheckEFinal, false},
        {"ie/y", &CSpellingRules::CheckIeToY, false},
        {"i/ee/y/ey", &CSpellingRules::CheckIEeYEy, true},
        {"plurals", &CSpellingRules::CheckPlurals, false},
        {"ch/tch", &CSpellingRules::CheckChTch, false},
        {"j/dge", &CSpellingRules::CheckJDge, false},
        {"v final", &CSpellingRules::CheckVFinal, false},
        {"z final", &CSpellingRules::CheckZFinal, false},
        {"capital letter", &CSpellingRules::CheckCapitalize, false},
        {"al/el/le", &CSpellingRules::CheckAlElLe, false},
        {"letter swap", &CSpellingRules::CheckLetterSwaps, false},
        {"spelling pattern", &CSpellingRules::CheckSpellingPatterns, false},
        {"c/k/ck", &CSpellingRules::CheckCKCk, false},
        {"sh sound", &CSpellingRules::CheckShSound, true},
        {"doubling", &CSpellingRules::CheckDouble, false},
        {"suffix", &CSpellingRules::CheckSuffix, true},
        {"letter group", &CSpellingRules::CheckLetterGroups, false},
        {"blend", &CSpellingRules::CheckBlends, false},
        {"ending e", &CSpellingRules::CheckEndingE, true},
        {"letter by letter", &CSpellingRules::CheckLetterByLetter, true},
        {"missing letter", &CSpellingRules::CheckMissingLetters, true},
        {"extra letter", &CSpellingRules::CheckExtraLetters, true},
    }};
    return kChecks;
}

std::u16string CSpellingRules::GetSpellingErrors(std::u16string_view word, std::u16string_view misspelling)
{
    // Every check reads these members, so all of them must be set before the loop runs. The
    // strings are copied, so they stay valid for the whole analysis.
    m_strWord.assign(word);
    m_strMisspelling.assign(misspelling);
    m_nWordLength = m_strWord.size();
    m_nMisspellingLength = m_strMisspelling.size();
    m_nWordPairs = GetPairSet(m_strWord);
    m_nMisspellingPairs = GetPairSet(m_strMisspelling);
    // FindSuffix returns a view into the constant suffix tables, not into the strings, so the
    // suffix outlives any reassignment of the word.
    m_strWordSuffix = FindSuffix(m_strWord);
    m_strMisspellingSuffix = FindSuffix(m_strMisspelling);

    std::u16string result;
    for (const SCheck& check : GetChecks())
    {
        // For example, once "plurals:  end s" is in result, the "i/ee/y/ey" check is skipped, but
        // the later plain checks still run and add their labels.
        if (check.bOnlyIfEmpty && !result.empty())
            continue;
        std::u16string label = (this->*check.pfnCheck)();
        if (result.empty())
            result = std::move(label);  // most results have one label: keep it without a copy
        else
            AppendLabel(result, label, u", ");
    }
    // "?" marks a pair for which no rule gave a label, including identical or empty strings.
    if (result.empty())
        result = u"?";
    return result;
}

// ---- Shared operations ----

std::u16string_view CSpellingRules::GetEnding(std::u16string_view s, std::size_t n)
{
    // GetEnding(u"ies", 3) is empty because the string must be longer than n; GetEnding(s, 0) is
    // empty for any s.
    return s.size() > n ? s.substr(s.size() - n) : std::u16string_view();
}

std::size_t CSpellingRules::CountGroup(std::u16string_view group, std::u16string_view text)
{
    // A plain scan: groups are a few letters and texts a word long, too short for a search algorithm
    // to pay off, and this runs over a hundred times per analysis.
    if (group.empty() || text.size() < group.size())
        return 0;
    std::size_t nCount = 0;
    const std::size_t nLastStart = text.size() - group.size();
    for (std::size_t i = 0; i <= nLastStart;)
    {
        std::size_t nMatched = 0;
        while (nMatched < group.size() && text[i + nMatched] == group[nMatched])
            ++nMatched;
        if (nMatched == group.size())
        {
            ++nCount;
            // Matches do not overlap: after a match the scan jumps past it, so "ss" counts once in
            // "sss".
            i += group.size();
        }
        else
            ++i;
    }
    return nCount;
}

std::u16string_view CSpellingRules::FindSuffix(std::u16string_view s)
{
    // Strings of four units or fewer never get a suffix, so a found suffix always leaves at least
    // one unit before it; FindLettersBeforeSuffix relies on this.
    if (s.size() <= 4)
        return {};
    for (const auto& suffixes : {std::span<const std::u16string_view>(kFourLetterSuffixes),
                                 std::span<const std::u16string_view>(kThreeLetterSuffixes),
                                 std::span<const std::u16string_view>(kTwoLetterSuffixes)})
    {
        // s has at least five units here, so the ending is never empty and back() is valid.
        const std::u16string_view ending = GetEnding(s, suffixes.front().size());
        // Comparing the last letters first turns most entries away at once.
        const auto it = std::find_if(suffixes.begin(), suffixes.end(), [ending](std::u16string_view suffix) {
            // The first table with a match wins: "nation" gets "tion", not "ion".
            return suffix.back() == ending.back() && suffix == ending;
        });
        if (it != suffixes.end())
            return *it;
    }
    return {};
}

bool CSpellingRules::IsLetterSwapped(char16_t a, char16_t b) const
{
    // Only letters at the same position are compared, and only when the lengths are equal. So
    // "cat" against "kat" is a swap, while "cat" against "katt" is not.
    if (m_nWordLength == 0 || m_nWordLength != m_nMisspellingLength)
        return false;
    for (std::size_t i = 0; i < m_nWordLength; ++i)
    {
        const char16_t w = m_strWord[i];
        const char16_t m = m_strMisspelling[i];
        if ((w == a && m == b) || (w == b && m == a))
            return true;
    }
    return false;
}

bool CSpellingRules::IsGroupForLetter(char16_t letter, std::u16string_view group) const
{
    if (group.size() != 2 || !HasBoth())
        return false;
    const SGroup groupBits(group);
    const std::size_t nInWord = CountInWord(groupBits);
    const std::size_t nInMisspelling = CountInMisspelling(groupBits);
    // An ie or ui on the other side is a vowel team of its own, not a letter standing for the group.
    static constexpr SGroup kIe(u"ie"sv);
    static constexpr SGroup kUi(u"ui"sv);
    if (nInWord != 0)
    {
        // When the word has the group, the misspelling must lack it, must be at most one unit
        // shorter, and must hold no ie or ui. A u letter or the oo group is never reported in this
        // direction.
        if (nInMisspelling != 0 || letter == u'u' || group == u"oo" || m_nWordLength > m_nMisspellingLength + 1 ||
            CountInMisspelling(kIe) != 0 || CountInMisspelling(kUi) != 0)
            return false;
        // For word "phone" and misspelling "fone", "ph" is at position 0 of the word and the
        // misspelling has f there, so the result is true.
        return HasGroupOverLetter(m_strWord, m_strMisspelling, group, letter);
    }
    if (nInMisspelling != 0)
    {
        // Mirror case: the misspelling holds the group, is at most one unit longer than the word,
        // and the word has no ie or ui.
        if (m_nMisspellingLength > m_nWordLength + 1 || CountInWord(kIe) != 0 || CountInWord(kUi) != 0)
            return false;
        return HasGroupOverLetter(m_strMisspelling, m_strWord, group, letter);
    }
    return false;
}

bool CSpellingRules::IsPairSwapped(std::u16string_view first, std::u16string_view second) const
{
    if (first.size() != 2 || second.size() != 2 || !HasBoth())
        return false;
    // The length test picks the direction; equal lengths try both. For "monkey" against "monkee",
    // the word has ey at 4 where the misspelling has ee, so the second test holds.
    if (m_nWordLength <= m_nMisspellingLength && HasGroupsAt(m_strWord, first, m_strMisspelling, second))
        return true;
    return m_nMisspellingLength <= m_nWordLength && HasGroupsAt(m_strWord, second, m_strMisspelling, first);
}

std::u16string_view CSpellingRules::GetMissingGroup(std::u16string_view group) const
{
    return GetMissingGroup(SGroup(group));
}

std::u16string_view CSpellingRules::GetMissingGroup(const SGroup& group) const
{
    const std::size_t nInWord = CountInWord(group);
    // The group is missing only when the misspelling has fewer of it than the word. Two ee in the
    // word against one in the misspelling is reported.
    if (nInWord == 0 || nInWord <= CountInMisspelling(group))
        return {};
    return group.strGroup;
}

// ---- Word-ending and suffix rules ----

std::u16string CSpellingRules::CheckIeEi() const
{
    // A word ending in ies never gets an ie/ei label, whatever the misspelling.
    if (GetEnding(m_strWord, 3) == u"ies")
        return {};
    static constexpr SGroup kIe(u"ie"sv);
    static constexpr SGroup kEi(u"ei"sv);
    const std::size_t nIeInWord = CountInWord(kIe);
    const std::size_t nEiInWord = CountInWord(kEi);
    const std::size_t nIeInMisspelling = CountInMisspelling(kIe);
    const std::size_t nEiInMisspelling = CountInMisspelling(kEi);
    // The ie branch is tried first. For "receive" against "recieve", the word has only ei and the
    // misspelling has ie, so the label is "ie to ei".
    if (nIeInWord != 0)
    {
        if (nEiInMisspelling != 0)
            return u"ie/ei:  ei to ie";
        if (nIeInMisspelling == 0)
            return u"ie/ei:  ie";
    }
    if (nEiInWord != 0)
    {
        if (nIeInMisspelling != 0)
            return u"ie/ei:  ie to ei";
        if (nEiInMisspelling == 0)
            return u"ie/ei:  ei";
    }
    return {};
}

std::u16string CSpellingRules::CheckYFinal() const
{
    SLettersBeforeSuffix letters;
    // Both strings need the same recognised suffix, and only the letter just before it is
    // compared. Misspellings ending in ieing are left to CheckIeToY.
    if (!FindLettersBeforeSuffix(letters) || GetEnding(m_strMisspelling, 5) == u"ieing")
        return {};
    // For "happiness" against "happyness", both have "ness"; the letters before it are i and y,
    // giving "y to i".
    if (letters.chWord == u'i' && letters.chMisspelling != u'i')
        return u"y final:  y to i";
    if (letters.chWord == u'y' && letters.chMisspelling != u'y')
        return u"y final:  keep y";
    return {};
}

std::u16string CSpellingRules::CheckEFinal() const
{
    SLettersBeforeSuffix letters;
    // Words ending in ying and the er suffix get no e-final label.
    if (!FindLettersBeforeSuffix(letters) || GetEnding(m_strWord, 4) == u"ying" || letters.strSuffix == u"er")
        return {};
    const bool bWordHasE = letters.chWord == u'e';
    const bool bMisspellingHasE = letters.chMisspelling == u'e';
    if (bWordHasE && !bMisspellingHasE)
        return u"e final:  keep e";
    if (!bWordHasE && bMisspellingHasE)
        return u"e final:  drop e";
    return {};
}

std::u16string CSpellingRules::CheckIeToY() const
{
    if (GetEnding(m_strWord, 4) == u"ying" && GetEnding(m_strMisspelling, 5) == u"ieing")
        return u"ie/y:  ie to y";
    return {};
}

std::u16string CSpellingRules::CheckPlurals() const
{
    // For "knives" against "knifes", the word ends in ves, the misspelling does not, and f is in
    // its last three units.
    if (EndsInsteadWith(m_strWord, m_strMisspelling, u"ves") &&
        GetEnding(m_strMisspelling, 3).find(u'f') != kNone)
        return u"plurals:  f/fe to ve";

    const std::u16string_view wordEnding = GetEnding(m_strWord, 2);
    const std::u16string_view misspellingEnding = GetEnding(m_strMisspelling, 2);
    // GetEnding(s, 2) is empty for strings of two units or fewer, so either word that short gets
    // no plural label.
    if (wordEnding.empty() || misspellingEnding.empty())
        return {};
    const bool bWordEndsInEs = wordEnding == u"es";
    const bool bMisspellingEndsInEs = misspellingEnding == u"es";
    const bool bWordEndsInS = wordEnding.back() == u's';
    const bool bMisspellingEndsInS = misspellingEnding.back() == u's';
    // For "boxes" against "boxs", the word ends in es and the misspelling ends in s only, giving
    // "s to es".
    if (bWordEndsInEs && !bMisspellingEndsInEs)
        return bMisspellingEndsInS ? u"plurals:  s to es" : u"plurals:  end es";
    // The tests are ordered, so es-to-s is judged before the plain s tests and a pair gets at most
    // one plural label.
    if (bWordEndsInS && !bWordEndsInEs && bMisspellingEndsInEs)
        return u"plurals:  es to s";
    if (bWordEndsInS && !bMisspellingEndsInS)
        return u"plurals:  end s";
    if (!bWordEndsInS && bMisspellingEndsInS)
        return u"plurals:  no s";
    return {};
}

std::u16string CSpellingRules::CheckChTch() const
{
    // For "catch" against "cach", the word ends in tch and the misspelling in ch; the next line
    // tests the same with the roles reversed.
    if (EndsInsteadWith(m_strWord, m_strMisspelling, u"tch", u"ch"))
        return u"ch/tch:  ch to tch";
    if (EndsInsteadWith(m_strMisspelling, m_strWord, u"tch", u"ch"))
        return u"ch/tch:  tch to ch";
    return {};
}

std::u16string CSpellingRules::CheckJDge() const
{
    // For "bridge" against "brij", the label is "j to dge".
    if (EndsInsteadWith(m_strWord, m_strMisspelling, u"dge", u"j"))
        return u"j/dge:  j to dge";
    return {};
}

std::u16string CSpellingRules::CheckVFinal() const
{
    // For "give" against "giv", the label is "v to ve".
    if (EndsInsteadWith(m_strWord, m_strMisspelling, u"ve", u"v"))
        return u"v final:  v to ve";
    return {};
}

std::u16string CSpellingRules::CheckZFinal() const
{
    // For "size" against "siz", only the lack of ze in the misspelling is required.
    if (HasBoth() && EndsInsteadWith(m_strWord, m_strMisspelling, u"ze"))
        return u"z final:  end ze";
    return {};
}

std::u16string CSpellingRules::CheckCapitalize() const
{
    if (!HasBoth())
        return {};
    // front() needs non-empty strings, which HasBoth ensures.
    const bool bWordCapital = IsCapital(m_strWord.front());
    const bool bMisspellingCapital = IsCapital(m_strMisspelling.front());
    if (bWordCapital && !bMisspellingCapital)
        return u"capitalize";
    if (!bWordCapital && bMisspellingCapital)
        return u"capitalize: do not capitalize first letter";
    return {};
}

std::u16string CSpellingRules::CheckDouble() const
{
    // Each letter is appended after a space, the first one right after the word.
    constexpr std::u16string_view kDouble = u"double";
    // label starts as the word and is never empty, so AppendLabel puts a space before the first
    // letter. An unchanged length means no letter was named.
    std::u16string label(kDouble);
    NameDoubledLetters(label, m_strWord, m_strMisspelling, false);
    // The first pass names pairs the word has more of than the misspelling; the second names pairs
    // in the misspelling that the word lacks. For "running" against "runing", the result is
    // "double n".
    NameDoubledLetters(label, m_strMisspelling, m_strWord, true);
    if (label.size() == kDouble.size())
        return {};
    return label;
}

std::u16string CSpellingRules::CheckSuffix() const
{
    const std::u16string_view wordSuffix = m_strWordSuffix;
    const std::u16string_view misspellingSuffix = m_strMisspellingSuffix;
    // A final e without a suffix is the ending-e check's business; "een" is a word ending, not "en".
    if ((wordSuffix.empty() && GetEnding(m_strWord, 1) == u"e") ||
        (misspellingSuffix.empty() && GetEnding(m_strMisspelling, 1) == u"e") ||
        GetEnding(m_strWord, 3) == u"een" || GetEnding(m_strMisspelling, 3) == u"een" ||
        wordSuffix == misspellingSuffix)
        return {};
    // For "quickly" against "quickley", the misspelling has no recognised suffix, giving "suffix
    // ly". When both have one, the label reads "suffix <typed> to <correct>".
    if (wordSuffix.empty())
        return Concat(u"suffix ", misspellingSuffix);
    if (misspellingSuffix.empty())
        return Concat(u"suffix ", wordSuffix);
    return Concat(Concat(u"suffix ", misspellingSuffix), Concat(u" to ", wordSuffix));
}

// ---- Letter and sound-alike checks ----

std::u16string CSpellingRules::CheckIEeYEy() const
{
    // Any one test gives the single label. For "happi" against "happy", the i/y swap at the last
    // position is enough.
    if (IsLetterSwapped(u'i', u'y') || IsGroupForLetter(u'i', u"ee") || IsGroupForLetter(u'i', u"ey") ||
        IsGroupForLetter(u'y', u"ee") || IsGroupForLetter(u'y', u"ey") || IsPairSwapped(u"ee", u"ey"))
        return u"i/ee/y/ey";
    return {};
}

std::u16string CSpellingRules::CheckAlElLe() const
{
    static constexpr std::array<SGroup, 3> kAlElLe{{u"al"sv, u"el"sv, u"le"sv}};
    // For "table" against "tabel", the misspelling has fewer le than the word and does have el, so
    // the label is given.
    if (IsGroupReplacedInFamily(kAlElLe))
        return u"al/el/le";
    return {};
}

std::u16string CSpellingRules::CheckLetterSwaps() const
{
    // Several swaps can hold at once; their labels are joined in table order.
    return JoinLabelsThatHold(kLetterSwaps, [this](const SSwap& swap) { return IsLetterSwapped(swap.chA, swap.chB); });
}

std::u16string CSpellingRules::CheckSpellingPatterns() const
{
    return JoinLabelsThatHold(kSpellingPatterns, [this](const SPattern& pattern) {
        return IsGroupForLetter(pattern.chLetter, pattern.strGroup);
    });
}

std::u16string CSpellingRules::CheckCKCk() const
{
    // For "back" against "bak", the word has ck where the misspelling has k.
    if (IsLetterSwapped(u'c', u'k') || IsGroupForLetter(u'c', u"ck") || IsGroupForLetter(u'k', u"ck"))
        return u"c/k/ck";
    return {};
}

std::u16string CSpellingRules::CheckShSound() const
{
    // The four spellings of the sh sound besides sh itself.
    static constexpr std::array<SGroup, 4> kShSpellings{{u"ci"sv, u"si"sv, u"ss"sv, u"ti"sv}};
    static constexpr SGroup kSh(u"sh"sv);
    // For "nation" against "nashon", the misspelling has sh and the word has ti.
    const bool bWroteShForAnother =
        CountInMisspelling(kSh) != 0 &&
        std::any_of(kShSpellings.begin(), kShSpellings.end(),
                    [this](const SGroup& group) { return CountInWord(group) != 0; });
    if (bWroteShForAnother || IsGroupReplacedInFamily(kShSpellings))
        return u"sh";
    return {};
}

std::u16string CSpellingRules::CheckLetterGroups() const
{
    // Silent letters and vowel teams a learner tends to leave out.
    static constexpr std::array<SGroup, 21> kLetterGroups{{
        u"ai"sv, u"ay"sv, u"ch"sv, u"ea"sv, u"ee"sv, u"gh"sv, u"gn"sv, u"kn"sv, u"mb"sv, u"mn"sv, u"ng"sv,
        u"nk"sv, u"oa"sv, u"oe"sv, u"oo"sv, u"ou"sv, u"ow"sv, u"sh"sv, u"th"sv, u"ui"sv, u"wr"sv}};
    std::u16string label;
    // Each group the misspelling has fewer of is added, separated by spaces.
    AppendMissingGroups(label, kLetterGroups);
    return label;
}

std::u16string CSpellingRules::CheckBlends() const
{
    static constexpr std::array<SGroup, 28> kBlends{{
        u"au"sv, u"aw"sv, u"bl"sv, u"br"sv, u"cl"sv, u"dr"sv, u"eo"sv, u"eu"sv, u"fl"sv, u"fr"sv,
        u"ft"sv, u"gl"sv, u"gr"sv, u"gue"sv, u"ld"sv, u"lt"sv, u"mp"sv, u"nd"sv, u"nt"sv, u"pl"sv,
        u"pr"sv, u"qu"sv, u"sk"sv, u"sl"sv, u"sn"sv, u"sp"sv, u"sw"sv, u"tw"sv}};
    static constexpr SGroup kScr(u"scr"sv), kCr(u"cr"sv), kStr(u"str"sv), kSt(u"st"sv), kTr(u"tr"sv);
    // scr and str are reported alone; cr, st and tr only when the longer blend was not missing.
    std::u16string label;
    // For "scratch" against "sratch", scr is reported and cr is not tried. st and tr are tried
    // only when none of scr, cr and str was reported.
    AppendLabel(label, GetMissingGroup(kScr), u" ");
    if (label.empty())
        AppendLabel(label, GetMissingGroup(kCr), u" ");
    AppendLabel(label, GetMissingGroup(kStr), u" ");
    if (label.empty())
    {
        AppendLabel(label, GetMissingGroup(kSt), u" ");
        AppendLabel(label, GetMissingGroup(kTr), u" ");
    }
    // The general blends are appended after the special ones; "gue" is the one three-letter group
    // among them.
    AppendMissingGroups(label, kBlends);
    return label;
}

std::u16string CSpellingRules::CheckEndingE() const
{
    // The label is given when a final e is present on exactly one side.
    if (HasBoth() && (GetEnding(m_strWord, 1) == u"e") != (GetEnding(m_strMisspelling, 1) == u"e"))
        return u"ending e";
    return {};
}

std::u16string CSpellingRules::CheckLetterByLetter() const
{
    if (m_nWordLength == 0 || m_nWordLength != m_nMisspellingLength)
        return {};
    std::u16string label;
    std::size_t nEnd = 0;
    for (std::size_t i = 0; i < m_nWordLength; i = nEnd)
    {
        // Widen the step to whole characters on both sides, so no surrogate pair is split.
        nEnd = i + 1;
        // When either string has a surrogate pair at this point, the step widens so both views
        // hold whole characters. For "cat" against "cot", the label is "a not o".
        while (IsTrailingHalf(m_strWord, nEnd) || IsTrailingHalf(m_strMisspelling, nEnd))
            ++nEnd;
        const std::u16string_view wordPart = std::u16string_view(m_strWord).substr(i, nEnd - i);
        const std::u16string_view misspellingPart = std::u16string_view(m_strMisspelling).substr(i, nEnd - i);
        if (wordPart != misspellingPart)
            AppendLabel(label, Concat(Concat(wordPart, u" not "), misspellingPart), u" , ");
    }
    return label;
}

std::u16string CSpellingRules::CheckMissingLetters() const
{
    if (!HasBoth() || m_nWordLength <= m_nMisspellingLength)
        return {};
    // Each position counts: "happy" against "hapy" names p at both of its positions, giving
    // "missing letter p , p".
    return NameCommonerCharacters(u"missing letter ", m_strWord, m_strMisspelling, false);
}

std::u16string CSpellingRules::CheckExtraLetters() const
{
    if (!HasBoth() || m_nMisspellingLength <= m_nWordLength)
        return {};
    // bOnce names each character once: "happpy" against "happy" gives "extra letter p".
    return NameCommonerCharacters(u"extra letter ", m_strMisspelling, m_strWord, true);
}

// ---- Helpers ----

bool CSpellingRules::HasBoth() const
{
    return m_nWordLength != 0 && m_nMisspellingLength != 0;
}

// A text whose pair bits lack one of the group's cannot hold the group: most groups asked about are
// absent, and this settles nearly all of them without a scan.
std::size_t CSpellingRules::CountInWord(const SGroup& group) const
{
    // The precomputed pair bits of the word must contain all of the group's bits before the text
    // is scanned.
    return (m_nWordPairs & group.nPairs) == group.nPairs ? CountGroup(group.strGroup, m_strWord) : 0;
}

std::size_t CSpellingRules::CountInMisspelling(const SGroup& group) const
{
    return (m_nMisspellingPairs & group.nPairs) == group.nPairs ? CountGroup(group.strGroup, m_strMisspelling) : 0;
}

bool CSpellingRules::FindLettersBeforeSuffix(SLettersBeforeSuffix& letters) const
{
    const std::u16string_view suffix = m_strWordSuffix;
    if (suffix.empty() || suffix != m_strMisspellingSuffix)
        return false;
    // Both strings are longer than any suffix, so both letters exist.
    letters.strSuffix = suffix;
    // The suffix is the same in both strings, so each index points just before it in its own
    // string.
    letters.chWord = m_strWord[m_nWordLength - suffix.size() - 1];
    letters.chMisspelling = m_strMisspelling[m_nMisspellingLength - suffix.size() - 1];
    return true;
}

bool CSpellingRules::IsGroupReplacedInFamily(std::span<const SGroup> family) const
{
    // True when the misspelling has fewer of one group than the word and has some other group of the
    // family: one spelling of a sound written as another.
    std::array<std::size_t, 4> nInMisspelling{};
    // The count array holds four entries, so a family may have at most four groups.
    assert(family.size() <= nInMisspelling.size());
    std::size_t nGroupsInMisspelling = 0;
    for (std::size_t i = 0; i < family.size(); ++i)
    {
        nInMisspelling[i] = CountInMisspelling(family[i]);
        nGroupsInMisspelling += nInMisspelling[i] != 0 ? 1 : 0;
    }
    for (std::size_t i = 0; i < family.size(); ++i)
    {
        // Group i itself is excluded, so the test asks whether the misspelling has some other
        // spelling of the family.
        const std::size_t nOtherGroups = nGroupsInMisspelling - (nInMisspelling[i] != 0 ? 1 : 0);
        if (nOtherGroups != 0 && nInMisspelling[i] < CountInWord(family[i]))
            return true;
    }
    return false;
}

void CSpellingRules::AppendMissingGroups(std::u16string& label, std::span<const SGroup> groups) const
{
    // A group with a bit the word lacks cannot be missing, so the call is skipped.
    for (const SGroup& group : groups)
    {
        // Most groups are not in the word at all; settle those here, before any call.
        if ((m_nWordPairs & group.nPairs) == group.nPairs)
            AppendLabel(label, GetMissingGroup(group), u" ");
    }
}

void CSpellingRules::NameDoubledLetters(std::u16string& letters, std::u16string_view s, std::u16string_view other,
                                        bool bOnlyIfAbsent)
{
    // From the last pair to the first; a pair is named once for every position it stands at.
    for (std::size_t i = s.size(); i-- > 1;)
    {
        // The loop runs i from size - 1 down to 1, comparing each unit with the one before it.
        if (s[i - 1] != s[i] || s[i] == u'e' || s[i] == u'o')  // ee and oo are vowel teams, not doubling
            continue;
        const std::u16string_view pair = s.substr(i - 1, 2);
        const std::size_t nInOther = CountGroup(pair, other);
        // In the first pass a pair is named when s has more of it than other; in the second only
        // when other has none.
        if (bOnlyIfAbsent ? nInOther == 0 : CountGroup(pair, s) > nInOther)
            AppendLabel(letters, pair.substr(0, 1), u" ");
    }
}

std::u16string CSpellingRules::NameCommonerCharacters(std::u16string_view prefix, std::u16string_view s,
                                                      std::u16string_view other, bool bOnce)
{
    // Names each character of s, at each position (or only at its first, bOnce), that s has more of
    // than other.
    std::u16string label(prefix);
    bool bNamed = false;
    for (std::size_t i = 0; i < s.size();)
    {
        const std::u16string_view ch = CharacterAt(s, i);
        // With bOnce, a character already seen earlier in s is skipped, so each character is named
        // at most once.
        const bool bNamedBefore = bOnce && s.substr(0, i).find(ch) != kNone;
        if (!bNamedBefore && CountGroup(ch, s) > CountGroup(ch, other))
        {
            if (bNamed)
                label += u" , ";
            label += ch;
            bNamed = true;
        }
        i += ch.size();
    }
    if (!bNamed)
        return {};
    return label;
}
