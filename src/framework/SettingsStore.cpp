/*
 * Reads and writes named values under the Settings/ prefix of the program's per-user QSettings
 * store. A fresh QSettings object is opened for each call, so no object is kept between calls.
 */
#include "framework/SettingsStore.h"

#include <QSettings>

namespace {

const QString section = QStringLiteral("Settings/");

bool Write(const QString& name, const QVariant& value)
{
    QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Orvex"));
    settings.setValue(section + name, value);
    // sync writes now, so status reports whether this write reached the store.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QVariant Read(const QString& name, const QVariant& defaultValue)
{
    return QSettings(QStringLiteral("Velmora"), QStringLiteral("Orvex")).value(section + name, defaultValue);
}

}  // namespace

QString CSettingsStore::ReadString(const QString& name, const QString& defaultValue)
{
    return Read(name, defaultValue).toString();
}

bool CSettingsStore::WriteString(const QString& name, const QString& value)
{
    return Write(name, value);
}

int CSettingsStore::ReadInt(const QString& name, int defaultValue)
{
    bool ok = false;
    const int value = Read(name, defaultValue).toInt(&ok);
    // A stored value that is not a number, such as "abc", fails toInt and gives defaultValue
    // rather than 0.
    return ok ? value : defaultValue;
}

bool CSettingsStore::WriteInt(const QString& name, int value)
{
    return Write(name, value);
}
