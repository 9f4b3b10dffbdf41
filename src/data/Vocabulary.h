/*
 * Declares the record of a skipped word: the archive stores its list name and date (members of the
 * base) and then its word and extra text.
 */
#pragma once

#include "data/ResultRecord.h"

#include <QString>

// One word skipped in a test.
class CVocabulary : public CResultRecord<CVocabulary>
{
public:
    static const CRuntimeClass s_class;

    void Serialize(CArchive& ar) override;

    const QString& GetWord() const { return m_strWord; }
    void SetWord(const QString& word) { m_strWord = word; }
    const QString& GetExtra() const { return m_strExtra; }
    void SetExtra(const QString& extra) { m_strExtra = extra; }

    QString m_strWord;
    QString m_strExtra;
};
