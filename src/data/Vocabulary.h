#pragma once

#include "data/Serializable.h"

#include <QString>

// One word skipped in a test.
class CVocabulary : public CSerializable<CVocabulary>
{
public:
    static const CRuntimeClass s_class;

    void Serialize(CArchive& ar) override;

    const QString& GetListName() const { return m_strListName; }
    void SetListName(const QString& name) { m_strListName = name; }
    const QString& GetDate() const { return m_strDate; }
    void SetDate(const QString& date) { m_strDate = date; }
    const QString& GetWord() const { return m_strWord; }
    void SetWord(const QString& word) { m_strWord = word; }
    const QString& GetExtra() const { return m_strExtra; }
    void SetExtra(const QString& extra) { m_strExtra = extra; }

    QString m_strListName;
    QString m_strDate;
    QString m_strWord;
    QString m_strExtra;
};
