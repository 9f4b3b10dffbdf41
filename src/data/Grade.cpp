#include "data/Grade.h"

#include "data/Archive.h"

const CRuntimeClass CGrade::s_class{"CGrade", 0, 0, &CGrade::CreateObject};

// Stored numbers first, then the texts in the reverse of their declaration order.
void CGrade::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_nCorrect << m_nWords << m_strDate << m_strListName;
    else
        ar >> m_nCorrect >> m_nWords >> m_strDate >> m_strListName;
}
