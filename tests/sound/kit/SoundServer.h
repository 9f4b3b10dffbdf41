#pragma once

#include <QProcess>
#include <QString>

// The private PulseAudio server that scripts/sound-server starts for the tests: a virtual microphone
// fed from a virtual output, and a virtual speaker with its monitor.
class CSoundServer
{
public:
    static inline const QString kSpeakerMonitor = "orvex_speaker.monitor";
    static inline const QString kMicrophoneFeed = "orvex_mic_feed";

    // Why the server cannot be used; empty when it can.
    static QString Missing();
    // Starts playing the file into the virtual microphone.
    static void PlayIntoMicrophone(QProcess& player, const QString& strFile);
};
