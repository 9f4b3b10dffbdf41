#pragma once

#include "sound/GstPtr.h"

#include <QString>

#include <cstdint>
#include <functional>

// Plays one sound file to its end: any Windows Media Audio file in ASF (v1, v2, whatever encoder
// made it), and anything else GStreamer can decode. Each playing builds, runs and releases its own
// pipeline; nothing is kept between calls.
class CSoundPlayer
{
public:
    enum Status : int32_t {
        statusPlayed = 0,       // also when the file could not be played: that is not reported
        statusNoFramework = 2,  // GStreamer or its player cannot be set up
    };

    // Shows the player's one message; the application sets its own message box. By default a
    // QMessageBox when a QApplication exists, else a warning on the log.
    using MessageHook = std::function<void(const QString& strText)>;
    static void SetMessageHook(MessageHook hook);

    CSoundPlayer() = default;
    ~CSoundPlayer();
    CSoundPlayer(const CSoundPlayer&) = delete;
    CSoundPlayer& operator=(const CSoundPlayer&) = delete;

    int32_t CreateGraph();
    bool RenderFile(const QString& strPath);
    bool Run();
    // Returns at the end of the sound, or when playing failed. On a thread with an event loop it
    // keeps the loop running, without user input, so the window repaints meanwhile.
    void WaitForCompletion();

    static void ShowMessage(const QString& strText);

private:
    void WaitInEventLoop();
    bool TakeEndMessage();

    static MessageHook& Hook();

    GstPtr<GstElement> m_pGraph;
    GstPtr<GstBus> m_pMediaEvent;
};

// Plays the file to its end and then returns. An empty path returns at once; a file that cannot be
// played returns without sound and without a message. Returns 0, or the failure status when the
// player cannot be set up at all (after showing "ERROR - Could not create the Filter Graph Manager.").
int32_t PlaySoundFile(const QString& strPath);
