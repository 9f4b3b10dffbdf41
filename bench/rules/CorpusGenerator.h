#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

struct SWordPair
{
    std::string strWord;
    std::string strMisspelling;
};

// Makes learner-like misspellings of words by the usual slips: a letter dropped, doubled or swapped
// with its neighbour, or a group replaced by one that sounds alike. The same seed gives the same corpus.
class CCorpusGenerator
{
public:
    CCorpusGenerator(std::vector<std::string> words, unsigned nSeed);

    // The words of a list file: whitespace-separated, lines starting with # left out.
    static std::vector<std::string> ReadWords(const std::string& path);

    std::vector<SWordPair> Generate(std::size_t nCount);

private:
    std::string Misspell(const std::string& word);
    bool ReplaceSoundAlike(std::string& text);
    std::size_t Pick(std::size_t nCount);

    std::vector<std::string> m_words;
    std::mt19937 m_engine;
};
