#pragma once

#include <QByteArrayView>

struct CRuntimeClass;

// The record classes a stream may name; anything else is an unexpected object.
class CClassTable
{
public:
    static const CRuntimeClass* Find(QByteArrayView name);
};
