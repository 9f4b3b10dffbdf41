#pragma once

#include <QString>

// The user folder and the settings that the application, the log-in and the options page share.
class CUserSettings
{
public:
    // "DefaultUserFolder", or the default folder (created on disk, not written back).
    QString ReadUserFolder() const;
    // Stores the folder and, when that worked, makes it the user folder.
    bool WriteUserFolder(const QString& folder);
    QString ReadAutoLogInUser() const;
    bool WriteAutoLogInUser(const QString& name);
    // A private folder of this user for the temporary recording, with a trailing slash: a
    // recording in a folder that everybody can write could be replaced by another user's.
    QString GetSoundWorkFolder() const;
    // Creates every missing folder along the path; false for a path of three characters or less.
    static bool CreateFolderPath(const QString& path);

    QString m_strUserFolder;  // without a trailing slash
};
