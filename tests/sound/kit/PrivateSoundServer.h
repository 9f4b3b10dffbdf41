#pragma once

#include "kit/ScopedVariable.h"

#include <QString>

#include <list>

// A second private sound server, for as long as the object lives, that this process uses instead of
// the shared one: for the cases the shared server does not have, such as no microphone at all.
class CPrivateSoundServer
{
public:
    // Extra arguments for scripts/sound-server start.
    explicit CPrivateSoundServer(const QString& strOptions);
    ~CPrivateSoundServer();
    CPrivateSoundServer(const CPrivateSoundServer&) = delete;
    CPrivateSoundServer& operator=(const CPrivateSoundServer&) = delete;

    bool IsRunning() const { return !m_strFolder.isEmpty(); }

private:
    QString m_strFolder;
    std::list<CScopedVariable> m_environment;
};
