/*
 * Checks that the private server's variables are set and that pactl reaches the server within
 * three seconds, returning the reason with a start hint when either fails. Also starts a file
 * playing into the virtual microphone's feed without waiting for it.
 */
#include "kit/SoundServer.h"

QString CSoundServer::Missing()
{
    const QString strHint = " (scripts/test starts it; by hand: eval \"$(scripts/sound-server start)\")";
    if (qEnvironmentVariableIsEmpty("ORVEX_SOUND_DIR") || qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return "no private sound server is set up" + strHint;
    QProcess pactl;
    pactl.start("pactl", {"info"});
    if (!pactl.waitForFinished(3000) || pactl.exitCode() != 0)
        return "the private sound server at " + qEnvironmentVariable("PULSE_SERVER") + " does not answer" + strHint;
    return QString();
}

void CSoundServer::PlayIntoMicrophone(QProcess& player, const QString& strFile)
{
    player.start("paplay", {"--latency-msec=20", "-d", kMicrophoneFeed, strFile});
}
