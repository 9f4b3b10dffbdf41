#pragma once

#include <memory>

class CArchive;
struct CRuntimeClass;

// Base of every stored record: one Serialize writes or reads its fields in a fixed order.
class CObject
{
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass& GetRuntimeClass() const = 0;
    virtual void Serialize(CArchive& ar) = 0;
    // A stream may refer to a record twice; each list entry then gets a copy of its own.
    virtual std::unique_ptr<CObject> Clone() const = 0;
};
