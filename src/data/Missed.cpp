/*
 * Gives CMissed its class record and stores or reads its four texts in one fixed order.
 */
#include "data/Missed.h"

#include "data/Archive.h"

const CRuntimeClass CMissed::s_class{"CMissed", 0, 0, &CMissed::CreateObject};

void CMissed::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strListName << m_strDate << m_strWord << m_strMisspelling;
        return;
    }
    ar >> m_strListName >> m_strDate >> m_strWord >> m_strMisspelling;
    // m_strErrors is never stored; loading clears it.
    m_strErrors.clear();
}
