/*
 * Sets an environment variable on construction and, on destruction, restores the saved value, or
 * unsets the variable when the saved value is null.
 */
#include "kit/ScopedVariable.h"

#include <QtGlobal>

CScopedVariable::CScopedVariable(const char* name, const QByteArray& value)
    : m_name(name), m_saved(qgetenv(name))
{
    qputenv(name, value);
}

CScopedVariable::~CScopedVariable()
{
    if (m_saved.isNull())
        qunsetenv(m_name.constData());
    else
        qputenv(m_name.constData(), m_saved);
}
