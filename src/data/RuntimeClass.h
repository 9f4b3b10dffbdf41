#pragma once

#include <QtGlobal>

#include <memory>

class CObject;

// What the archive knows of a stored record class: its name and schema in the stream, and how to
// make an empty record of it while reading.
struct CRuntimeClass
{
    const char* m_lpszClassName;
    quint16 m_wSchema;        // written in every new-class tag
    quint16 m_wOldestSchema;  // the earliest schema that is still read
    std::unique_ptr<CObject> (*m_pfnCreateObject)();  // null for a class that is never read

    bool ReadsSchema(quint16 schema) const { return schema >= m_wOldestSchema && schema <= m_wSchema; }
};
