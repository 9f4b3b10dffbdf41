/*
 * Reads or writes the four text fields of a skipped word through the archive, always in the same
 * order.
 */
#include "data/Vocabulary.h"

#include "data/Archive.h"

const CRuntimeClass CVocabulary::s_class{"CVocabulary", 1, 1, &CVocabulary::CreateObject};

void CVocabulary::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strListName << m_strDate << m_strWord << m_strExtra;
    else
        ar >> m_strListName >> m_strDate >> m_strWord >> m_strExtra;
}
