/*
 * Checks sound with GStreamer running but unable to play or record: playing a file fails and sends
 * exactly one message to the hook, an empty path returns zero without any message, and recording
 * fails to start while stopping still returns zero.
 */
#include "SoundTest.h"

#include "sound/AudioRecorder.h"
#include "sound/SoundPlayer.h"

// Run with GStreamer's plug-in paths pointing at an empty folder: GStreamer starts, but can neither
// play nor record.
TEST_F(SoundFilesTest, PlayingShowsTheFilterGraphMessage)
{
    QStringList messages;
    CSoundPlayer::SetMessageHook([&messages](const QString& strText) { messages << strText; });
    EXPECT_NE(PlaySoundFile(Path("Temp.wma")), 0);
    EXPECT_EQ(messages, QStringList{"ERROR - Could not create the Filter Graph Manager."});
    // Clears the hook, since its lambda captures a local list by reference.
    CSoundPlayer::SetMessageHook(nullptr);
}

TEST_F(SoundFilesTest, PlayingAnEmptyPathShowsNothing)
{
    int nMessages = 0;
    CSoundPlayer::SetMessageHook([&nMessages](const QString&) { ++nMessages; });
    EXPECT_EQ(PlaySoundFile(QString()), 0);
    EXPECT_EQ(nMessages, 0);
    CSoundPlayer::SetMessageHook(nullptr);
}

TEST_F(SoundFilesTest, RecordingFails)
{
    CAudioRecorder recorder;
    EXPECT_NE(recorder.StartRecording(Path("Temp.wma"), 1.0), 0);
    EXPECT_EQ(recorder.StopRecording(), 0);
}
