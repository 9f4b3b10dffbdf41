// Load and save of a large spelling list and of a large grades file, beside the plain tools
// that read and copy the same bytes (cat, cp), which the program should stay close to.

#include "data/Archive.h"
#include "data/OrvexDoc.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int listWords = 1000;
constexpr int recordingBytes = 40 * 1024;
constexpr int gradeRecords = 100000;

struct Fixture
{
    Fixture()
    {
        COrvexDoc doc([this] { return dir.path(); });
        for (int i = 0; i < listWords; ++i) {
            auto pWord = std::make_unique<CWord>();
            pWord->m_nIndex = i;
            pWord->m_strCreator = QStringLiteral("Teacher");
            pWord->m_strWord = QStringLiteral("word%1").arg(i);
            pWord->m_nSoundKind = 1;
            pWord->m_sound = QByteArray(recordingBytes, char(i));
            doc.m_wordList.AddTail(std::move(pWord));
        }
        doc.SaveDocumentFile(ListPath());
        doc.m_strUserName = QStringLiteral("Ann");
        doc.m_bResultsChanged = true;
        for (int i = 0; i < gradeRecords; ++i) {
            CGrade* pGrade = doc.m_gradeList.AddTail(std::make_unique<CGrade>());
            pGrade->m_nCorrect = i % 20;
            pGrade->m_nWords = 20;
            pGrade->m_strDate = QStringLiteral("12/15/26, 09:30 AM");
            pGrade->m_strListName = QStringLiteral("Week %1--Practice").arg(i % 40);
        }
        doc.SaveUserResults();
    }

    QString ListPath() const { return dir.filePath(QStringLiteral("big.orvex")); }

    QTemporaryDir dir;
};

Fixture& Files()
{
    static Fixture fixture;
    return fixture;
}

void Shell(benchmark::State& state, const QString& command)
{
    const QByteArray line = command.toLocal8Bit();
    for (auto _ : state)
        if (std::system(line.constData()) != 0)
            state.SkipWithError("command failed");
}

void CatList(benchmark::State& state)
{
    Shell(state, QStringLiteral("cat '%1' >/dev/null").arg(Files().ListPath()));
}

void CpList(benchmark::State& state)
{
    Shell(state, QStringLiteral("cp '%1' '%2'").arg(Files().ListPath(), Files().dir.filePath(QStringLiteral("cp.orvex"))));
}

// Saving ends with a flush to disk, so that a power cut never loses the list; cp does not
// flush. This is cp with the same flush, for a like-for-like figure.
void CpSyncList(benchmark::State& state)
{
    const QString copy = Files().dir.filePath(QStringLiteral("cp.orvex"));
    Shell(state, QStringLiteral("cp '%1' '%2' && sync '%2'").arg(Files().ListPath(), copy));
}

void LoadList(benchmark::State& state)
{
    COrvexDoc doc([] { return Files().dir.path(); });
    for (auto _ : state) {
        doc.OpenDocumentFile(Files().ListPath());
        benchmark::DoNotOptimize(doc.m_wordList.GetCount());
    }
    state.SetBytesProcessed(state.iterations() * QFile(Files().ListPath()).size());
}

void SaveList(benchmark::State& state)
{
    COrvexDoc doc([] { return Files().dir.path(); });
    doc.OpenDocumentFile(Files().ListPath());
    const QString target = Files().dir.filePath(QStringLiteral("saved.orvex"));
    for (auto _ : state)
        doc.SaveDocumentFile(target);
    state.SetBytesProcessed(state.iterations() * QFile(target).size());
}

// The same save into a plain file without the final flush to disk, for the comparison with cp.
void SaveListUnflushed(benchmark::State& state)
{
    COrvexDoc doc([] { return Files().dir.path(); });
    doc.OpenDocumentFile(Files().ListPath());
    QFile target(Files().dir.filePath(QStringLiteral("unflushed.orvex")));
    for (auto _ : state) {
        target.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
        CArchive ar(target, CArchive::store, target.fileName());
        doc.Serialize(ar);
        ar.Close();
        target.close();
    }
}

void LoadGrades(benchmark::State& state)
{
    for (auto _ : state) {
        COrvexDoc doc([] { return Files().dir.path(); });
        doc.LogInAtStart(QStringLiteral("Ann"));
        benchmark::DoNotOptimize(doc.m_gradeList.GetCount());
    }
}

void SaveGrades(benchmark::State& state)
{
    COrvexDoc doc([] { return Files().dir.path(); });
    doc.LogInAtStart(QStringLiteral("Ann"));
    doc.m_strUserName = QStringLiteral("Bob");  // writes Bob's files, leaving Ann's for LoadGrades
    doc.m_bResultsChanged = true;
    for (auto _ : state)
        doc.SaveUserResults();
}

}  // namespace

BENCHMARK(CatList)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadList)->Unit(benchmark::kMillisecond);
BENCHMARK(CpList)->Unit(benchmark::kMillisecond);
BENCHMARK(CpSyncList)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveList)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveListUnflushed)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadGrades)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveGrades)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
