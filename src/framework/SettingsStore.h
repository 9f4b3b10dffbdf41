#pragma once

#include <QString>

// The per-user settings of the program, in the section "Settings" of QSettings("Velmora",
// "Orvex"): on Linux ~/.config/Velmora/Orvex.conf. Writes say whether they reached the store.
class CSettingsStore
{
public:
    static QString ReadString(const QString& name, const QString& defaultValue = QString());
    static bool WriteString(const QString& name, const QString& value);
    static int ReadInt(const QString& name, int defaultValue);
    static bool WriteInt(const QString& name, int value);
};
