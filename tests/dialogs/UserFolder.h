#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

class CUserFile;

// The hashing cost for tests: the stored text carries its own count, so nothing tested depends
// on the full one.
constexpr int quickHash = 1000;

// A temporary user folder and its user file, read and written the way the dialogs do.
class CUserFolder
{
public:
    // Users given as "name=password"; none leaves the folder without a user file.
    explicit CUserFolder(const QStringList& users = {});

    QString Path() const { return m_dir.path(); }
    QStringList Names() const;
    bool PasswordMatches(const QString& name, const QString& typed) const;
    QByteArray Content() const;

private:
    bool Read(CUserFile& file) const;

    QTemporaryDir m_dir;
};

// A dialog on a test folder with quick password hashes.
template <class Dialog>
void PrepareUserDialog(Dialog& dialog, const QString& folder)
{
    dialog.m_strFolder = folder;
    dialog.m_users.m_nHashIterations = quickHash;
}
