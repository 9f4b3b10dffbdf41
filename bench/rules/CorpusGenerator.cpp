/*
 * Turns a word list into word and misspelling pairs that repeat exactly for a given seed. Generate
 * draws words uniformly with replacement and hands each to Misspell, which applies one or two
 * random slips, falling back to a deletion when no sound-alike group fits. All randomness goes
 * through Pick and the one mt19937 engine, so the same words, seed and order of calls give the
 * same pairs.
 */
#include "CorpusGenerator.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace
{

struct SSoundAlike
{
    std::string_view strFrom;
    std::string_view strTo;
};

// Each entry swaps the first occurrence of strFrom for strTo; an empty strTo deletes the group, so
// "night" with {"gh", ""} becomes "nit".
constexpr std::array<SSoundAlike, 40> kSoundAlikes{{
    {"ph", "f"},   {"f", "ph"},   {"c", "k"},    {"k", "c"},   {"ck", "k"},  {"s", "z"},   {"z", "s"},
    {"ie", "ei"},  {"ei", "ie"},  {"tion", "shun"}, {"ee", "ea"}, {"ea", "ee"}, {"y", "i"}, {"i", "y"},
    {"tch", "ch"}, {"dge", "j"},  {"ve", "v"},   {"le", "el"}, {"al", "le"}, {"ou", "ow"}, {"ai", "ay"},
    {"wh", "w"},   {"kn", "n"},   {"wr", "r"},   {"gh", ""},   {"mb", "m"},  {"er", "or"}, {"ly", "ley"},
    {"ed", "t"},   {"es", "s"},   {"d", "t"},    {"g", "j"},   {"ci", "sh"}, {"ti", "sh"}, {"ss", "sh"},
    {"sc", "s"},   {"qu", "kw"},  {"oo", "u"},   {"e", ""},    {"x", "ks"},
}};

}  // namespace

CCorpusGenerator::CCorpusGenerator(std::vector<std::string> words, unsigned nSeed)
    : m_words(std::move(words)), m_engine(nSeed)
{
    // Refused here because Generate picks with Pick(m_words.size()), which needs a count of at
    // least one.
    if (m_words.empty())
        throw std::invalid_argument("no words to misspell");
}

std::vector<std::string> CCorpusGenerator::ReadWords(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open the word list " + path);
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);)
    {
        // Only a # in the very first column marks a comment; a line that starts with spaces and
        // then # is read as words, the first being "#..." itself.
        if (line.starts_with("#"))
            continue;
        std::istringstream fields(line);
        for (std::string word; fields >> word;)
            words.push_back(word);
    }
    return words;
}

std::vector<SWordPair> CCorpusGenerator::Generate(std::size_t nCount)
{
    std::vector<SWordPair> pairs;
    pairs.reserve(nCount);
    // A word can be picked more than once, and a count of 0 returns an empty vector.
    while (pairs.size() < nCount)
    {
        const std::string& word = m_words[Pick(m_words.size())];
        pairs.push_back({word, Misspell(word)});
    }
    return pairs;
}

std::string CCorpusGenerator::Misspell(const std::string& word)
{
    std::string text = word;
    // Most misspellings have one slip, some have two.
    const int nSlips = Pick(5) == 0 ? 2 : 1;
    // The length test stops slipping at one letter, so a one-letter word comes back unchanged and
    // the swap below always has two letters to work on.
    for (int n = 0; n < nSlips && text.size() > 1; ++n)
    {
        const std::size_t i = Pick(text.size());
        switch (Pick(4))
        {
        case 0:
            text.erase(i, 1);
            break;
        case 1:
            text.insert(i, 1, text[i]);
            break;
        case 2:
            // The min clamps keep both positions inside the text: for "cat" with i = 2 it swaps
            // positions 1 and 2, giving "cta".
            std::swap(text[std::min(i, text.size() - 2)], text[std::min(i + 1, text.size() - 1)]);
            break;
        default:
            // When no group occurs in the text, a deletion at i is used instead, so this slip
            // still changes the word.
            if (!ReplaceSoundAlike(text))
                text.erase(i, 1);
            break;
        }
    }
    return text;
}

bool CCorpusGenerator::ReplaceSoundAlike(std::string& text)
{
    // Tries the replacements from a random starting point, so every group gets its turn.
    const std::size_t nStart = Pick(kSoundAlikes.size());
    for (std::size_t n = 0; n < kSoundAlikes.size(); ++n)
    {
        const SSoundAlike& alike = kSoundAlikes[(nStart + n) % kSoundAlikes.size()];
        // Only the first occurrence is replaced, and the first table entry found from nStart
        // onward wins.
        const std::size_t nAt = text.find(alike.strFrom);
        if (nAt != std::string::npos)
        {
            text.replace(nAt, alike.strFrom.size(), alike.strTo);
            return true;
        }
    }
    return false;
}

std::size_t CCorpusGenerator::Pick(std::size_t nCount)
{
    // Bounds are inclusive, so Pick(4) returns 0 to 3.
    return std::uniform_int_distribution<std::size_t>(0, nCount - 1)(m_engine);
}
