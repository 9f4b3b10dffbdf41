#pragma once

#include "framework/Exception.h"

// A stored file whose bytes do not decode, or an archive used in the wrong direction.
class CArchiveException : public CException
{
public:
    enum Cause {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
    };

    explicit CArchiveException(Cause cause, const QString& path = QString());

    QString GetErrorMessage() const override;

    Cause m_cause;
    QString m_strFileName;
};
