#pragma once

#include "data/Object.h"
#include "data/RuntimeClass.h"

// The parts of a record class that only depend on the class itself. A record class T derives
// from CSerializable<T> and defines `static const CRuntimeClass s_class`.
template <class T>
class CSerializable : public CObject
{
public:
    const CRuntimeClass& GetRuntimeClass() const override { return T::s_class; }
    std::unique_ptr<CObject> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
    static std::unique_ptr<CObject> CreateObject() { return std::make_unique<T>(); }
};
