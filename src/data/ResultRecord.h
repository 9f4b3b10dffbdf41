#pragma once

#include "data/Serializable.h"

#include <QString>

// What every result record has: the list it came from and when.
template <class T>
class CResultRecord : public CSerializable<T>
{
public:
    const QString& GetListName() const { return m_strListName; }
    void SetListName(const QString& name) { m_strListName = name; }
    const QString& GetDate() const { return m_strDate; }
    void SetDate(const QString& date) { m_strDate = date; }

    QString m_strListName;
    QString m_strDate;
};
