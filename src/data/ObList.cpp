#include "data/ObList.h"

#include "data/Archive.h"

void CObList::Serialize(CArchive& ar, const CRuntimeClass* pRequired)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<quint32>(m_nodes.size()));
        for (const std::unique_ptr<CObject>& pObject : m_nodes)
            ar.WriteObject(pObject.get());
        return;
    }
    // The count is not trusted: each slot must come from the file, so a false count ends at
    // the end of the file instead of reserving room for it.
    const quint32 count = ar.ReadCount();
    for (quint32 i = 0; i < count; ++i) {
        std::unique_ptr<CObject> pObject = ar.ReadObject(pRequired);
        if (pObject)
            m_nodes.push_back(std::move(pObject));
    }
}
