/*
 * Starts a private server through the sound-server script and adopts the variables it prints. The
 * folder variable becomes the handle for stopping it, and the others are set in this process until
 * the destructor restores them.
 */
#include "kit/PrivateSoundServer.h"

#include <QProcess>
#include <QRegularExpression>

CPrivateSoundServer::CPrivateSoundServer(const QString& strOptions)
{
    QProcess script;
    script.start(ORVEX_SOUND_SERVER_SCRIPT, {"start", strOptions});
    // On a timeout or a failed start the folder stays empty, so IsRunning is false and the
    // destructor stops nothing.
    if (!script.waitForFinished(10000) || script.exitCode() != 0)
        return;
    // Lines of the form: export NAME=VALUE
    static const QRegularExpression exportLine("^export (\\w+)=(.*)$", QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : exportLine.globalMatch(script.readAllStandardOutput())) {
        if (match.captured(1) == "ORVEX_SOUND_DIR")
            m_strFolder = match.captured(2);
        else
            m_environment.emplace_back(match.captured(1).toUtf8().constData(), match.captured(2).toUtf8());
    }
}

CPrivateSoundServer::~CPrivateSoundServer()
{
    // Puts the earlier variables back first, so this process again points at the shared server
    // before the script stops the private one.
    m_environment.clear();
    if (IsRunning())
        QProcess::execute(ORVEX_SOUND_SERVER_SCRIPT, {"stop", m_strFolder});
}
