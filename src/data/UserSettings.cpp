/*
 * Reads and writes settings through CSettingsStore: the folder holding the user files and the name
 * logged in automatically. With none stored, the user folder is an Orvex folder under Documents,
 * created on the spot. The sound work folder lives under the runtime location and is limited to
 * its owner.
 */
#include "data/UserSettings.h"

#include "framework/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

const QString userFolderKey = QStringLiteral("DefaultUserFolder");
const QString autoKey = QStringLiteral("Auto");

}  // namespace

QString CUserSettings::ReadUserFolder() const
{
    const QString stored = CSettingsStore::ReadString(userFolderKey);
    // A stored folder is returned as it is, with no check that it exists.
    if (!stored.isEmpty())
        return stored;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no Documents location the folder is empty, which CreateFolderPath refuses.
    const QString folder = documents.isEmpty() ? QString() : documents + QStringLiteral("/Orvex");
    CreateFolderPath(folder);
    return folder;
}

bool CUserSettings::WriteUserFolder(const QString& folder)
{
    if (!CSettingsStore::WriteString(userFolderKey, folder))
        return false;
    // m_strUserFolder changes only once the store has accepted the value.
    m_strUserFolder = folder;
    return true;
}

QString CUserSettings::ReadAutoLogInUser() const
{
    return CSettingsStore::ReadString(autoKey);
}

bool CUserSettings::WriteAutoLogInUser(const QString& name)
{
    return CSettingsStore::WriteString(autoKey, name);
}

QString CUserSettings::GetSoundWorkFolder() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/Orvex");
    QDir().mkpath(folder);
    // Owner-only permissions keep other accounts out of the work files.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder + QLatin1Char('/');
}

bool CUserSettings::CreateFolderPath(const QString& path)
{
    // Paths of three characters or fewer, the empty one included, are refused before mkpath.
    if (path.size() <= 3)
        return false;
    return QDir().mkpath(path);
}
