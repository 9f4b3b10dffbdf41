/*
 * Tests PlaySoundFile. It must return at once for an empty path, and within five seconds without a
 * message for empty, text, truncated or missing files. It must also block until a file has played,
 * both while the Qt event loop keeps running and on a plain thread. PlayerTest counts messages
 * through CSoundPlayer's hook so each case can require none. OtherEncodingTest repeats the playing
 * checks over several WMA encoders, rates and channel counts.
 */
#include "kit/SoundFiles.h"
#include "kit/SoundListener.h"
#include "SoundTest.h"

#include "sound/SoundPlayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <thread>

namespace {

bool WriteFile(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    // Succeeds only when the whole array is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Plays the file and tells how long that took, in milliseconds.
qint64 TimePlaying(const QString& strPath)
{
    QElapsedTimer playing;
    playing.start();
    // Each call expects PlaySoundFile to return 0, whatever the file.
    EXPECT_EQ(PlaySoundFile(strPath), 0);
    return playing.elapsed();
}

}  // namespace

// Counts the player's messages, which only a missing media framework may cause.
template <typename Base>
class PlayerTest : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        // The hook captures this, so TearDown removes it before the fixture goes away.
        CSoundPlayer::SetMessageHook([this](const QString&) { ++m_nMessages; });
    }
    void TearDown() override { CSoundPlayer::SetMessageHook(nullptr); }
    int m_nMessages = 0;
};

using UnplayableFileTest = PlayerTest<SoundFilesTest>;
using PlayingTest = PlayerTest<ServerSoundTest>;

TEST(PlaySoundFileTest, EmptyPathReturnsAtOnce)
{
    EXPECT_LT(TimePlaying(QString()), 100);
}

TEST_F(UnplayableFileTest, EmptyFileReturnsWithoutMessage)
{
    ASSERT_TRUE(WriteFile(Path("Temp.wma"), QByteArray()));
    EXPECT_LT(TimePlaying(Path("Temp.wma")), 5000);
    EXPECT_EQ(m_nMessages, 0);
}

TEST_F(UnplayableFileTest, TextFileReturnsWithoutMessage)
{
    ASSERT_TRUE(WriteFile(Path("Temp.wma"), "This is a spelling list, not a sound.\n"));
    EXPECT_LT(TimePlaying(Path("Temp.wma")), 5000);
    EXPECT_EQ(m_nMessages, 0);
}

TEST_F(UnplayableFileTest, DamagedFileReturnsWithoutMessage)
{
    ASSERT_TRUE(CSoundFiles::MakeTone(Path("tone.wma"), 1.0));
    // The first 700 bytes of a valid one-second file make the damaged one.
    ASSERT_TRUE(WriteFile(Path("Temp.wma"), CSoundFiles::Bytes(Path("tone.wma")).left(700)));
    EXPECT_LT(TimePlaying(Path("Temp.wma")), 5000);
    EXPECT_EQ(m_nMessages, 0);
}

TEST_F(UnplayableFileTest, MissingFileReturnsWithoutMessage)
{
    EXPECT_LT(TimePlaying(Path("Temp.wma")), 5000);
    EXPECT_EQ(m_nMessages, 0);
}

TEST_F(PlayingTest, OneSecondFilePlaysToItsEndWhileTheEventLoopRuns)
{
    ASSERT_TRUE(CSoundFiles::MakeTone(Path("Temp.wma"), 1.0));
    CSoundListener listener(CSoundServer::kSpeakerMonitor);
    ASSERT_TRUE(listener.Start()) << listener.Error().toStdString();
    // A 50 ms timer must tick at least 5 times during about a second of playback, which shows the
    // event loop ran while PlaySoundFile blocked.
    int nTicks = 0;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&nTicks] { ++nTicks; });
    repaint.start(50);

    const qint64 nPlayed = TimePlaying(Path("Temp.wma"));
    EXPECT_GE(nPlayed, 950);
    EXPECT_LT(nPlayed, 5000);
    EXPECT_GE(nTicks, 5);
    EXPECT_GT(listener.Meter().Peak(), 0.1);
    EXPECT_EQ(m_nMessages, 0);
}

TEST_F(PlayingTest, PlaysToItsEndOnAThreadWithoutEventLoop)
{
    ASSERT_TRUE(CSoundFiles::MakeTone(Path("Temp.wma"), 0.5));
    qint64 nPlayed = 0;
    // A std::thread has no Qt event loop, so playback must end without one. join completes before
    // the checks read nPlayed.
    std::thread([this, &nPlayed] { nPlayed = TimePlaying(Path("Temp.wma")); }).join();
    EXPECT_GE(nPlayed, 450);
    EXPECT_LT(nPlayed, 5000);
}

struct Encoding
{
    const char* writer;
    int nRate;
    int nChannels;
};

void PrintTo(const Encoding& encoding, std::ostream* pOut)
{
    *pOut << encoding.writer << ", " << encoding.nRate << " Hz, " << encoding.nChannels << " channels";
}

class OtherEncodingTest : public PlayingTest, public testing::WithParamInterface<Encoding>
{
};

TEST_P(OtherEncodingTest, Plays)
{
    const Encoding& encoding = GetParam();
    // writer is a pipeline fragment passed to MakeTone, and the rate and channel count describe
    // the tone it encodes.
    ASSERT_TRUE(CSoundFiles::MakeTone(Path("Temp.wma"), 0.5, encoding.writer, encoding.nRate, encoding.nChannels));
    CSoundListener listener(CSoundServer::kSpeakerMonitor);
    ASSERT_TRUE(listener.Start()) << listener.Error().toStdString();
    EXPECT_GE(TimePlaying(Path("Temp.wma")), 450);
    EXPECT_GT(listener.Meter().Peak(), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Wma, OtherEncodingTest,
                         testing::Values(Encoding{"avenc_wmav1 ! avmux_asf", 22050, 2},
                                         Encoding{"avenc_wmav1 ! avmux_asf", 16000, 1},
                                         Encoding{"avenc_wmav2 bitrate=128000 ! avmux_asf", 44100, 2}),
                         [](const testing::TestParamInfo<Encoding>& info) {
                             return "Encoding" + std::to_string(info.index);
                         });
