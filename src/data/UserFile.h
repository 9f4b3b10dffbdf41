#pragma once

#include "data/TypedPtrList.h"
#include "data/PasswordHash.h"
#include "data/User.h"
#include "framework/ExclusiveFile.h"

#include <chrono>
#include <functional>

// One use of the shared user file by a user dialog: the users read from it and the file itself,
// held locked against the other copies of the program from OpenUserFile until WriteUsers (or
// destruction) releases it.
class CUserFile
{
public:
    static constexpr const char* fileName = "Orvex.lgn";

    struct CWaitPolicy
    {
        int m_nAttempts = 36;  // 36 attempts 5 seconds apart: 3 minutes
        std::chrono::milliseconds m_delay{5000};
    };

    static QString UserFilePath(const QString& folder);

    // Opens the file with no sharing, creating it empty when missing. While another copy holds it,
    // waits between attempts behind the wait window. False when it never opened (no message).
    bool OpenUserFile(const QString& folder);
    // Reads every user into m_userList; false when there is nothing to read. A file that does not
    // decode throws, keeping the users read before the failure.
    bool ReadUsers();
    // Rewrites the file from m_userList and releases it; throws CFileException when the file is
    // not held or cannot be written (the old content is then put back).
    bool WriteUsers();

    CUser* FindUser(const QString& name);
    static bool PasswordMatches(const CUser& user, const QString& typed);
    QString HashPassword(const QString& password) const;

    // The changes a dialog makes; each marks the list for writing.
    CUser* AddUser(const QString& name, const QString& password);
    void RemoveUser(CUser* pUser);
    void SetPassword(CUser& user, const QString& password);

    CTypedPtrList<CUser> m_userList;
    int m_nHashIterations = CPasswordHash::defaultIterations;
    CExclusiveFile m_userFile;
    bool m_bUsersChanged = false;

    // Set by the user interface: the wait window, and how to pass the time between attempts.
    CWaitPolicy m_waitPolicy;
    std::function<void()> m_showWaitWindow;
    std::function<void()> m_closeWaitWindow;
    std::function<void(std::chrono::milliseconds)> m_waitBetweenAttempts;

private:
    bool OpenWaiting(const QString& path);
    void RecoverInterruptedWrite();
    void ConvertEarlierPasswords();
    void WriteList();
    QString BackupPath() const;

    QString m_strFolder;
};
