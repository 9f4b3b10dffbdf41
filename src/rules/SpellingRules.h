#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Names the spelling rules and letter errors behind a learner's misspelling of a word, as one line
// of text for the misspelled-words report ("ie/ei:  ei to ie" for believe typed as beleive).
//
// A plain class rather than a CObject: the object base lives in data/, which depends on this
// library, and no file or caller ever stores an analyser.
//
// Text is UTF-16 and compared code unit by code unit; the checks that name single characters keep a
// surrogate pair together, so a result is well-formed whenever its inputs are.
class CSpellingRules
{
public:
    using Check = std::u16string (CSpellingRules::*)() const;

    struct SCheck
    {
        std::string_view strName;
        Check pfnCheck;
        bool bOnlyIfEmpty;  // run only while no earlier check has given a label
    };

    // Every check, in the order their labels are joined.
    static std::span<const SCheck> GetChecks();

    // The analysis of the pair: the labels of the checks joined by ", ", or "?" when none applies.
    // The pair stays stored, so the single checks below can be asked about it afterwards.
    std::u16string GetSpellingErrors(std::u16string_view word, std::u16string_view misspelling);

    // The last n characters of s when s is longer than n, else empty.
    static std::u16string_view GetEnding(std::u16string_view s, std::size_t n);
    // Non-overlapping occurrences of the group in the text, found from the left.
    static std::size_t CountGroup(std::u16string_view group, std::u16string_view text);
    // The listed suffix that s ends with (longest list first), or empty.
    static std::u16string_view FindSuffix(std::u16string_view s);

    bool IsLetterSwapped(char16_t a, char16_t b) const;
    bool IsGroupForLetter(char16_t letter, std::u16string_view group) const;
    bool IsPairSwapped(std::u16string_view first, std::u16string_view second) const;
    // The group when the word has more of it than the misspelling, else empty.
    std::u16string_view GetMissingGroup(std::u16string_view group) const;

    // Word-ending and suffix rules.
    std::u16string CheckIeEi() const;
    std::u16string CheckYFinal() const;
    std::u16string CheckEFinal() const;
    std::u16string CheckIeToY() const;
    std::u16string CheckPlurals() const;
    std::u16string CheckChTch() const;
    std::u16string CheckJDge() const;
    std::u16string CheckVFinal() const;
    std::u16string CheckZFinal() const;
    std::u16string CheckCapitalize() const;
    std::u16string CheckDouble() const;
    std::u16string CheckSuffix() const;

    // Letter and sound-alike checks.
    std::u16string CheckIEeYEy() const;
    std::u16string CheckAlElLe() const;
    std::u16string CheckLetterSwaps() const;
    std::u16string CheckSpellingPatterns() const;
    std::u16string CheckCKCk() const;
    std::u16string CheckShSound() const;
    std::u16string CheckLetterGroups() const;
    std::u16string CheckBlends() const;
    std::u16string CheckEndingE() const;
    std::u16string CheckLetterByLetter() const;
    std::u16string CheckMissingLetters() const;
    std::u16string CheckExtraLetters() const;

private:
    // One of 64 bits for each pair of neighbouring characters in the text (pairs share bits).
    static constexpr std::uint64_t GetPairSet(std::u16string_view text)
    {
        std::uint64_t nPairs = 0;
        for (std::size_t i = 1; i < text.size(); ++i)
            nPairs |= std::uint64_t{1} << ((text[i - 1] * 31u + text[i]) % 64u);
        return nPairs;
    }

    // A letter group with the pair bits a text needs to hold it; worked out at compile time for the
    // fixed groups of the checks.
    struct SGroup
    {
        constexpr SGroup(std::u16string_view group) : strGroup(group), nPairs(GetPairSet(group)) {}

        std::u16string_view strGroup;
        std::uint64_t nPairs;
    };

    // The letters standing just before a suffix that the word and the misspelling share.
    struct SLettersBeforeSuffix
    {
        std::u16string_view strSuffix;
        char16_t chWord;
        char16_t chMisspelling;
    };

    bool HasBoth() const;
    std::size_t CountInWord(const SGroup& group) const;
    std::size_t CountInMisspelling(const SGroup& group) const;
    std::u16string_view GetMissingGroup(const SGroup& group) const;
    bool FindLettersBeforeSuffix(SLettersBeforeSuffix& letters) const;
    bool IsGroupReplacedInFamily(std::span<const SGroup> family) const;
    void AppendMissingGroups(std::u16string& label, std::span<const SGroup> groups) const;
    static void NameDoubledLetters(std::u16string& letters, std::u16string_view s, std::u16string_view other,
                                   bool bOnlyIfAbsent);
    static std::u16string NameCommonerCharacters(std::u16string_view prefix, std::u16string_view s,
                                                 std::u16string_view other, bool bOnce);

    std::u16string m_strWord;
    std::u16string m_strMisspelling;
    // Lengths in code units; std::size_t so that no length, however long, is cut short.
    std::size_t m_nWordLength = 0;
    std::size_t m_nMisspellingLength = 0;

    // Found once per pair, since many checks ask: the pair bits of each string, and its suffix.
    std::uint64_t m_nWordPairs = 0;
    std::uint64_t m_nMisspellingPairs = 0;
    std::u16string_view m_strWordSuffix;
    std::u16string_view m_strMisspellingSuffix;
};
