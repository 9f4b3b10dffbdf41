#include "CorpusGenerator.h"
#include "rules/SpellingRules.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using PairList = std::vector<std::pair<std::u16string, std::u16string>>;

// The word list is ASCII, so widening each byte gives the UTF-16 text.
std::u16string Widen(const std::string& text)
{
    return {text.begin(), text.end()};
}

const PairList& Corpus()
{
    static const PairList corpus = [] {
        PairList pairs;
        CCorpusGenerator generator(CCorpusGenerator::ReadWords(ORVEX_WORDS), 1);
        for (const SWordPair& pair : generator.Generate(30000))
            pairs.emplace_back(Widen(pair.strWord), Widen(pair.strMisspelling));
        return pairs;
    }();
    return corpus;
}

// One pair per iteration: items per second is pairs per second.
void BM_GetSpellingErrors(benchmark::State& state)
{
    const PairList& corpus = Corpus();
    CSpellingRules rules;
    std::size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(rules.GetSpellingErrors(corpus[i].first, corpus[i].second));
        i = i + 1 == corpus.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetSpellingErrors);

// The whole corpus per iteration: the time to compare orvex-analyse with.
void BM_AnalyseCorpus(benchmark::State& state)
{
    const PairList& corpus = Corpus();
    CSpellingRules rules;
    for (auto _ : state)
    {
        for (const auto& [word, misspelling] : corpus)
            benchmark::DoNotOptimize(rules.GetSpellingErrors(word, misspelling));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(corpus.size()));
}
BENCHMARK(BM_AnalyseCorpus)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
