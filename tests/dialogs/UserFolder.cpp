#include "UserFolder.h"

#include "data/UserFile.h"

#include <QFile>

CUserFolder::CUserFolder(const QStringList& users)
{
    if (users.isEmpty())
        return;  // no user file yet: the first dialog creates it
    CUserFile file;
    file.m_nHashIterations = quickHash;
    if (!file.OpenUserFile(Path()))
        qFatal("cannot create the user file in %s", qPrintable(Path()));
    for (const QString& user : users)
        file.AddUser(user.section(QLatin1Char('='), 0, 0), user.section(QLatin1Char('='), 1));
    file.WriteUsers();
}

// A file still held by a dialog is a test's mistake: say so at once instead of waiting.
bool CUserFolder::Read(CUserFile& file) const
{
    file.m_waitPolicy.m_nAttempts = 1;
    if (!file.OpenUserFile(Path()))
        qWarning("the user file in %s is held", qPrintable(Path()));
    return file.ReadUsers();
}

QStringList CUserFolder::Names() const
{
    CUserFile file;
    QStringList names;
    if (Read(file))
        for (const CUser& user : file.m_userList)
            names << user.m_strName;
    return names;
}

bool CUserFolder::PasswordMatches(const QString& name, const QString& typed) const
{
    CUserFile file;
    if (!Read(file))
        return false;
    const CUser* pUser = file.FindUser(name);
    return pUser && CUserFile::PasswordMatches(*pUser, typed);
}

QByteArray CUserFolder::Content() const
{
    QFile file(CUserFile::UserFilePath(Path()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
