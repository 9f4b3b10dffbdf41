// orvex-rules-corpus: writes COUNT lines "word<TAB>misspelling" (default 30,000) for timing
// orvex-analyse on the same kind of pairs as the benchmark.

#include "CorpusGenerator.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char* argv[])
{
    try
    {
        const std::size_t nCount = argc > 1 ? std::stoul(argv[1]) : 30000;
        CCorpusGenerator generator(CCorpusGenerator::ReadWords(ORVEX_WORDS), 1);
        for (const SWordPair& pair : generator.Generate(nCount))
            std::printf("%s\t%s\n", pair.strWord.c_str(), pair.strMisspelling.c_str());
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "orvex-rules-corpus: %s\n", e.what());
        return 1;
    }
}
