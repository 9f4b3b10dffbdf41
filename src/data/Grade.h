#pragma once

#include "data/Serializable.h"

#include <QString>

// The result of one test, practice run or game.
class CGrade : public CSerializable<CGrade>
{
public:
    static const CRuntimeClass s_class;

    void Serialize(CArchive& ar) override;

    const QString& GetListName() const { return m_strListName; }
    void SetListName(const QString& name) { m_strListName = name; }
    const QString& GetDate() const { return m_strDate; }
    void SetDate(const QString& date) { m_strDate = date; }

    QString m_strListName;
    QString m_strDate;
    qint32 m_nCorrect = 0;
    qint32 m_nWords = 0;
};
