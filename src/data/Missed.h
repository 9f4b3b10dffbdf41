#pragma once

#include "data/ResultRecord.h"

#include <QString>

// One word misspelled in a test.
class CMissed : public CResultRecord<CMissed>
{
public:
    static const CRuntimeClass s_class;

    void Serialize(CArchive& ar) override;

    const QString& GetWord() const { return m_strWord; }
    void SetWord(const QString& word) { m_strWord = word; }
    const QString& GetMisspelling() const { return m_strMisspelling; }
    void SetMisspelling(const QString& misspelling) { m_strMisspelling = misspelling; }
    const QString& GetErrors() const { return m_strErrors; }
    void SetErrors(const QString& errors) { m_strErrors = errors; }

    QString m_strWord;
    QString m_strMisspelling;
    QString m_strErrors;  // the analysis, worked out when shown; never stored
};
