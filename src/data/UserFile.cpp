/*
 * Guards the shared user file: it is held with no sharing while open, read into m_userList, then
 * rewritten in place and released. OpenUserFile creates a missing file or retries under the wait
 * window while another copy holds it. ReadUsers first restores content left by an interrupted
 * write. WriteUsers converts passwords still in the earlier form, then WriteList saves the old
 * content to a backup, rewrites and syncs the file and deletes the backup. AddUser, RemoveUser and
 * SetPassword change only memory and set m_bUsersChanged.
 */
#include "data/UserFile.h"

#include "data/Archive.h"
#include "framework/FileException.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <thread>
#include <unistd.h>

namespace {

void FlushToDisk(QFile& file)
{
    // fdatasync puts the data on disk before the caller goes on, such as removing the backup.
    if (!file.flush() || ::fdatasync(file.handle()) != 0)
        CFileException::ThrowErrno(errno ? errno : EIO, file.fileName());
}

void ReplaceContent(QFile& file, const QByteArray& content)
{
    errno = 0;
    // Truncating first means shorter content leaves no stale tail of the old.
    if (!file.resize(0) || !file.seek(0) || file.write(content) != content.size())
        CFileException::ThrowErrno(errno ? errno : EIO, file.fileName());
    FlushToDisk(file);
}

}  // namespace

QString CUserFile::UserFilePath(const QString& folder)
{
    return folder + QLatin1Char('/') + QLatin1String(fileName);
}

QString CUserFile::BackupPath() const
{
    return UserFilePath(m_strFolder) + QLatin1String(".bak");
}

bool CUserFile::OpenUserFile(const QString& folder)
{
    m_strFolder = folder;
    const QString path = UserFilePath(folder);
    if (!QFileInfo::exists(path)) {
        int error = 0;
        if (m_userFile.Open(path, CExclusiveFile::modeCreate, &error))
            return true;
        if (error != EAGAIN)  // another copy may have created it a moment ago: wait for it then
            return false;
    }
    // The wait window is shown both when the file exists and when creating it failed with EAGAIN.
    if (m_showWaitWindow)
        m_showWaitWindow();
    const bool opened = OpenWaiting(path);
    if (m_closeWaitWindow)
        m_closeWaitWindow();
    return opened;
}

bool CUserFile::OpenWaiting(const QString& path)
{
    // With the default policy there are 36 attempts and 35 pauses of 5 seconds, about 175 seconds
    // in all.
    for (int attempt = 1; attempt <= m_waitPolicy.m_nAttempts; ++attempt) {
        if (m_userFile.Open(path, CExclusiveFile::modeReadWrite))
            return true;
        if (attempt == m_waitPolicy.m_nAttempts)
            break;
        // A set hook replaces the plain sleep.
        if (m_waitBetweenAttempts)
            m_waitBetweenAttempts(m_waitPolicy.m_delay);
        else
            std::this_thread::sleep_for(m_waitPolicy.m_delay);
    }
    return false;
}

// A backup left beside the file means a copy stopped while rewriting it: its old content is the
// last complete one.
void CUserFile::RecoverInterruptedWrite()
{
    QFile backup(BackupPath());
    // No backup, or one that cannot be opened, means there is no interrupted write to undo.
    if (!backup.open(QIODevice::ReadOnly))
        return;
    ReplaceContent(m_userFile.File(), backup.readAll());
    // ReplaceContent throws on failure, so the backup is removed only after a complete restore and
    // stays for the next read otherwise.
    backup.remove();
}

bool CUserFile::ReadUsers()
{
    m_userList.RemoveAll();
    if (m_strFolder.isEmpty() || !m_userFile.IsOpen())
        return false;
    RecoverInterruptedWrite();
    QFile& file = m_userFile.File();
    // A file created empty by OpenUserFile yields no users.
    if (file.size() == 0)
        return false;
    // The position is reset because the recovery may have moved it.
    file.seek(0);
    CArchive ar(file, CArchive::load, m_userFile.GetFilePath());
    m_userList.Serialize(ar);
    ar.Close();
    return true;
}

bool CUserFile::WriteUsers()
{
    if (m_strFolder.isEmpty())
        return false;
    // An empty folder returns false, but a folder set with no held file throws.
    if (!m_userFile.IsOpen())
        throw CFileException(CFileException::invalidFile, UserFilePath(m_strFolder));
    ConvertEarlierPasswords();
    WriteList();
    // Closing releases the lock so a waiting copy can open the file.
    m_userFile.Close();
    m_bUsersChanged = false;
    return true;
}

// Rewritten in place, because the other copies wait on this very file; the old content stays
// in a backup until the new one is on disk.
void CUserFile::WriteList()
{
    QFile& file = m_userFile.File();
    file.seek(0);
    const QByteArray oldContent = file.readAll();
    QSaveFile backup(BackupPath());
    // The backup is committed before the file is truncated, so a stop mid-write leaves it for
    // RecoverInterruptedWrite.
    if (!backup.open(QIODevice::WriteOnly) || backup.write(oldContent) != oldContent.size() || !backup.commit())
        CFileException::ThrowErrno(errno ? errno : EIO, BackupPath());
    try {
        errno = 0;
        if (!file.resize(0) || !file.seek(0))
            CFileException::ThrowErrno(errno ? errno : EIO, m_userFile.GetFilePath());
        CArchive ar(file, CArchive::store, m_userFile.GetFilePath());
        m_userList.Serialize(ar);
        ar.Close();
        FlushToDisk(file);
    } catch (...) {
        // If putting the old content back also throws, that exception replaces the first and the
        // backup stays.
        ReplaceContent(file, oldContent);
        QFile::remove(BackupPath());
        throw;
    }
    QFile::remove(BackupPath());
}

CUser* CUserFile::FindUser(const QString& name)
{
    for (CUser& user : m_userList)
        if (user.m_strName == name)
            return &user;
    return nullptr;
}

bool CUserFile::PasswordMatches(const CUser& user, const QString& typed)
{
    // An earlier-form password is held in clear until written, so it is compared as text.
    if (user.m_nPasswordForm == CUser::earlier)
        return user.m_strPassword == typed;
    return CPasswordHash::Matches(user.m_strPassword, typed);
}

QString CUserFile::HashPassword(const QString& password) const
{
    return CPasswordHash::HashPassword(password, m_nHashIterations);
}

void CUserFile::ConvertEarlierPasswords()
{
    for (CUser& user : m_userList)
        if (user.m_nPasswordForm == CUser::earlier)
            SetPassword(user, user.m_strPassword);
}

CUser* CUserFile::AddUser(const QString& name, const QString& password)
{
    auto pUser = std::make_unique<CUser>();
    pUser->m_strName = name;
    pUser->m_strPassword = HashPassword(password);
    m_bUsersChanged = true;
    // The returned record keeps its address while other users are added or removed.
    return m_userList.AddTail(std::move(pUser));
}

void CUserFile::RemoveUser(CUser* pUser)
{
    // A pointer not in the list changes nothing, the flag included.
    if (m_userList.Remove(pUser))
        m_bUsersChanged = true;
}

void CUserFile::SetPassword(CUser& user, const QString& password)
{
    user.m_strPassword = HashPassword(password);
    user.m_nPasswordForm = CUser::oneWay;
    m_bUsersChanged = true;
}
