/*
 * Tests CAudioRecorder against the test sound server. A spoken phrase plays into the virtual
 * microphone while the recorder writes a file. The file is then checked for format, length and
 * loudness, and for sound when it is played back. Other cases cover the mix level, fake inputs
 * that must not supply the sound, and the status for an unwritable path, a server without
 * microphone and no server at all. StopRecording is expected to return 0 each time, including
 * twice in a row or with nothing started.
 */
#include "FakeInputDevices.h"
#include "kit/PrivateSoundServer.h"
#include "kit/ScopedVariable.h"
#include "kit/SoundFiles.h"
#include "kit/SoundListener.h"
#include "SoundTest.h"

#include "sound/AudioRecorder.h"
#include "sound/SoundFramework.h"
#include "sound/SoundPlayer.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <thread>

using namespace std::chrono_literals;

namespace {

// Records for the given time while the file plays into the virtual microphone.
void RecordWhilePlaying(CAudioRecorder& recorder, const QString& strPath, double dMixLevel,
                        const QString& strPlayed, std::chrono::milliseconds length)
{
    // This ASSERT leaves only the helper, so the calling test still goes on to its own checks on
    // the file.
    ASSERT_EQ(recorder.StartRecording(strPath, dMixLevel), CAudioRecorder::statusStarted);
    // Recording starts before playback and stops before the player is killed, so the played sound
    // falls inside the recorded span.
    QProcess player;
    CSoundServer::PlayIntoMicrophone(player, strPlayed);
    std::this_thread::sleep_for(length);
    EXPECT_EQ(recorder.StopRecording(), 0);
    player.kill();
    // Waits for the killed process so no player outlives the call.
    player.waitForFinished();
}

}  // namespace

class RecordingTest : public ServerSoundTest
{
protected:
    void SetUp() override
    {
        ServerSoundTest::SetUp();
        // Every test in this fixture plays this file, so it is made before each one.
        ASSERT_TRUE(CSoundFiles::MakeSpeech(Path("speech.wav"), "Necessary. Beautiful. Rhythm. Separate."));
    }
    CAudioRecorder m_recorder;
};

TEST_F(RecordingTest, SpeechIntoTheMicrophoneMakesAWmaFileThatPlaysBack)
{
    const QString strPath = Path("Temp.wma");
    RecordWhilePlaying(m_recorder, strPath, 1.0, Path("speech.wav"), 2s);

    // The file must begin with exactly these bytes. The format, rate, channel and length checks
    // below read the stored stream.
    const QByteArray asfHeader = QByteArray::fromHex("3026b2758e66cf11a6d900aa0062ce6c");
    EXPECT_TRUE(CSoundFiles::Bytes(strPath).startsWith(asfHeader));
    const QString strFormat = CSoundFiles::StoredFormat(strPath);
    EXPECT_TRUE(strFormat.startsWith("audio/x-wma")) << strFormat.toStdString();
    EXPECT_TRUE(strFormat.contains("wmaversion=(int)2")) << strFormat.toStdString();
    EXPECT_TRUE(strFormat.contains("bitrate=(int)64000")) << strFormat.toStdString();
    const CSoundFiles::Analysis analysis = CSoundFiles::Analyse(strPath);
    ASSERT_TRUE(analysis.bDecoded);
    EXPECT_EQ(analysis.nRate, 22050);
    EXPECT_EQ(analysis.nChannels, 2);
    // Two seconds of recording is expected, within 0.4 s either side.
    EXPECT_NEAR(analysis.dSeconds, 2.0, 0.4);
    EXPECT_GT(analysis.dPeak, 0.05);

    // Playing the recording back must reach the speaker monitor with a peak above 0.05.
    CSoundListener listener(CSoundServer::kSpeakerMonitor);
    ASSERT_TRUE(listener.Start()) << listener.Error().toStdString();
    EXPECT_EQ(PlaySoundFile(strPath), 0);
    EXPECT_GT(listener.Meter().Peak(), 0.05);
}

TEST_F(RecordingTest, MixLevelZeroRecordsSilence)
{
    const QString strPath = Path("Temp.wma");
    RecordWhilePlaying(m_recorder, strPath, 0.0, Path("speech.wav"), 1500ms);
    const CSoundFiles::Analysis analysis = CSoundFiles::Analyse(strPath);
    ASSERT_TRUE(analysis.bDecoded);
    EXPECT_GT(analysis.dSeconds, 1.0);
    EXPECT_LT(analysis.dPeak, 0.001);
}

TEST_F(RecordingTest, MixLevelScalesTheInputLinearly)
{
    ASSERT_TRUE(CSoundFiles::MakeTone(Path("tone.wav"), 2.0, "wavenc"));
    const QString strPath = Path("Temp.wma");
    // The tone is at half scale and the mix level is 0.5, so the expected peak is 0.5 × 0.5 =
    // 0.25, within 0.05.
    RecordWhilePlaying(m_recorder, strPath, 0.5, Path("tone.wav"), 1500ms);
    // The tone is at half scale.
    EXPECT_NEAR(CSoundFiles::Analyse(strPath).dPeak, 0.25, 0.05);
}

TEST_F(RecordingTest, SkipsInputsWithoutNameAndMonitors)
{
    // Adds an input with an empty name and a monitor input; the recording must still carry the
    // speech.
    CFakeInputDevices devices({{"", false}, {"Monitor of Fake output", true}});
    const QString strPath = Path("Temp.wma");
    RecordWhilePlaying(m_recorder, strPath, 1.0, Path("speech.wav"), 1500ms);
    // Only the virtual microphone hears the speech; the fake inputs deliver nothing.
    EXPECT_GT(CSoundFiles::Analyse(strPath).dPeak, 0.05);
}

TEST_F(RecordingTest, StartsAfresh)
{
    // A failed start on this object must not block the next recording, which must keep at least
    // 0.8 s of its 1 s.
    EXPECT_NE(m_recorder.StartRecording(Path("missing/Temp.wma"), 1.0), 0);
    const QString strPath = Path("Temp.wma");
    RecordWhilePlaying(m_recorder, strPath, 1.0, Path("speech.wav"), 1s);
    EXPECT_GT(CSoundFiles::Analyse(strPath).dSeconds, 0.8);
}

TEST_F(ServerSoundTest, StoppedBeforeAnyAudioArrivedLeavesAnEmptyFile)
{
    // The only fake input never delivers, so nothing is captured. Stop must return within 2 s and
    // leave a file of 0 bytes.
    CFakeInputDevices devices({{"Silent microphone", false}});
    CAudioRecorder recorder;
    const QString strPath = Path("Temp.wma");
    ASSERT_EQ(recorder.StartRecording(strPath, 1.0), CAudioRecorder::statusStarted);
    std::this_thread::sleep_for(200ms);
    QElapsedTimer stopping;
    stopping.start();
    EXPECT_EQ(recorder.StopRecording(), 0);
    EXPECT_LT(stopping.elapsed(), 2000);
    EXPECT_FALSE(recorder.HasCapturedAudio());
    EXPECT_EQ(QFileInfo(strPath).size(), 0);
}

TEST_F(ServerSoundTest, UnwritablePathFailsAndStopReleases)
{
    CAudioRecorder recorder;
    EXPECT_EQ(recorder.StartRecording(Path("missing/Temp.wma"), 1.0), CAudioRecorder::statusNotRunning);
    EXPECT_EQ(recorder.StopRecording(), 0);
    EXPECT_EQ(recorder.StopRecording(), 0);
}

TEST_F(ServerSoundTest, NoInputDeviceButMonitorsGivesStatusOne)
{
    // A private server started with --no-microphone offers only monitors, which gives
    // statusNoInputDevice.
    CPrivateSoundServer server("--no-microphone");
    ASSERT_TRUE(server.IsRunning());
    CAudioRecorder recorder;
    EXPECT_EQ(recorder.StartRecording(Path("Temp.wma"), 1.0), CAudioRecorder::statusNoInputDevice);
    EXPECT_EQ(recorder.StopRecording(), 0);
}

TEST(AudioRecorderTest, StopWithNothingHeldReturnsZero)
{
    CAudioRecorder recorder;
    EXPECT_EQ(recorder.StopRecording(), 0);
    EXPECT_EQ(recorder.StopRecording(), 0);
}

TEST_F(SoundFilesTest, WithoutSoundServerRecordingFailsWithinASecond)
{
    ASSERT_TRUE(CSoundFramework::EnsureLoaded());  // as the program does at start-up
    // PULSE_SERVER is set to a socket under a directory that does not exist. Start must fail, and
    // do so within 1000 ms.
    CScopedVariable noServer("PULSE_SERVER", "unix:/nonexistent/orvex/native");
    CAudioRecorder recorder;
    QElapsedTimer starting;
    starting.start();
    EXPECT_NE(recorder.StartRecording(Path("Temp.wma"), 1.0), 0);
    EXPECT_LT(starting.elapsed(), 1000);
    EXPECT_EQ(recorder.StopRecording(), 0);
}
