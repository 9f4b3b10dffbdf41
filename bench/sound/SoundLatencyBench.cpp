// The first use in the process is measured on its own: the program loads the media framework in the
// background at start-up, and the first Listen to Word must be as quick as the later ones.
#include "kit/SoundListener.h"
#include "kit/SoundServer.h"

#include "sound/AudioRecorder.h"
#include "sound/SoundFramework.h"
#include "sound/SoundPlayer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <thread>

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

QString g_strTone;            // a file that is loud from its first sample
CSoundListener* g_pSpeaker;   // the virtual speaker's monitor
// The single recording target, set in main to a file in a temporary folder before any benchmark
// runs.
QString g_strRecording;

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Measures from the PlaySoundFile call to the first loud sound the speaker monitor hears;
// resetting the meter first keeps sound from an earlier iteration out of the figure. The first
// silent iteration ends the whole benchmark.
void BM_PlaySoundFileToSpeaker(benchmark::State& state)
{
    for (auto _ : state) {
        g_pSpeaker->Meter().Reset();
        const Clock::time_point called = Clock::now();
        PlaySoundFile(g_strTone);
        const std::optional<Clock::time_point> heard = g_pSpeaker->Meter().FirstLoud();
        if (!heard) {
            state.SkipWithError("no sound reached the speaker");
            return;
        }
        state.SetIterationTime(Seconds(*heard - called));
    }
}

// Times StartRecording up to the first captured audio, with a new recorder each iteration; the
// wait is polled every 200 microseconds and gives up after 5 seconds.
void BM_StartRecordingToFirstSample(benchmark::State& state)
{
    for (auto _ : state) {
        CAudioRecorder recorder;
        const Clock::time_point called = Clock::now();
        if (recorder.StartRecording(g_strRecording, 1.0) != 0) {
            state.SkipWithError("recording did not start");
            return;
        }
        while (!recorder.HasCapturedAudio() && Clock::now() - called < 5s)
            std::this_thread::sleep_for(200us);
        const Clock::time_point captured = Clock::now();
        recorder.StopRecording();
        state.SetIterationTime(Seconds(captured - called));
    }
}

// Manual time makes the report use the SetIterationTime values instead of the loop's wall time,
// and the fixed count keeps each first_use entry at exactly one iteration.
void Register(const char* name, void (*function)(benchmark::State&), int iterations)
{
    benchmark::RegisterBenchmark(name, function)->Iterations(iterations)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv)
{
    // Taken before anything else so the printed load time counts from start-up.
    const Clock::time_point started = Clock::now();
    CSoundFramework::LoadInBackground();  // as the program does first thing
    QCoreApplication app(argc, argv);
    // Initialize removes the options it recognises from argc and argv, so a count of 2 means only
    // the tone file is left.
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [benchmark options] TONE.wma\n", argv[0]);
        return 2;
    }
    // A non-empty result is printed and ends the run with status 1 before anything is measured.
    const QString strMissing = CSoundServer::Missing();
    if (!strMissing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(strMissing));
        return 1;
    }
    g_strTone = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir folder;
    g_strRecording = folder.filePath("Temp.wma");

    // The printed load time is read only after EnsureLoaded has returned.
    CSoundFramework::EnsureLoaded();
    std::printf("Media framework loaded in the background %.0f ms after start-up\n", 1000 * Seconds(Clock::now() - started));
    // speaker lives until main returns, so g_pSpeaker stays valid through RunSpecifiedBenchmarks.
    CSoundListener speaker(CSoundServer::kSpeakerMonitor);
    if (!speaker.Start()) {
        std::fprintf(stderr, "cannot listen to the speaker: %s\n", qPrintable(speaker.Error()));
        return 1;
    }
    g_pSpeaker = &speaker;

    // Benchmarks run in the order registered, so the single-iteration first_use entries are the
    // first playback and recording in the process and the later_uses entries come after them.
    Register("PlaySoundFile_to_speaker/first_use", &BM_PlaySoundFileToSpeaker, 1);
    Register("StartRecording_to_first_sample/first_use", &BM_StartRecordingToFirstSample, 1);
    Register("PlaySoundFile_to_speaker/later_uses", &BM_PlaySoundFileToSpeaker, 10);
    Register("StartRecording_to_first_sample/later_uses", &BM_StartRecordingToFirstSample, 10);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
