#pragma once

#include "data/Object.h"

#include <QtGlobal>

#include <list>
#include <memory>

class CArchive;
struct CRuntimeClass;

// A list that owns its records. Node-based, so a pointer to a record stays valid while others
// are added or removed.
class CObList
{
public:
    using Nodes = std::list<std::unique_ptr<CObject>>;

    CObList() = default;
    CObList(CObList&&) = default;
    CObList& operator=(CObList&&) = default;

    qsizetype GetCount() const { return static_cast<qsizetype>(m_nodes.size()); }
    bool IsEmpty() const { return m_nodes.empty(); }
    void RemoveAll() { m_nodes.clear(); }
    const Nodes& GetNodes() const { return m_nodes; }
    void AddTail(std::unique_ptr<CObject> pObject) { m_nodes.push_back(std::move(pObject)); }

    // Storing writes the count and one record slot per element; loading appends the records
    // read. Null slots are skipped: no owner of a list expects an empty element.
    void Serialize(CArchive& ar, const CRuntimeClass* pRequired);

protected:
    Nodes m_nodes;
};
