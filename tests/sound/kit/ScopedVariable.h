#pragma once

#include <QByteArray>

// An environment variable set for as long as the object lives, then put back as it was.
class CScopedVariable
{
public:
    CScopedVariable(const char* name, const QByteArray& value);
    ~CScopedVariable();
    CScopedVariable(const CScopedVariable&) = delete;
    CScopedVariable& operator=(const CScopedVariable&) = delete;

private:
    QByteArray m_name;
    QByteArray m_saved;
};
