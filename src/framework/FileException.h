#pragma once

#include "framework/Exception.h"

// A failure of the underlying file: it cannot be opened or created, the disk is full, and so on.
class CFileException : public CException
{
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    CFileException(Cause cause, const QString& path, int osError = 0);

    // The cause that matches an errno value, for the messages the user sees.
    static Cause CauseFromErrno(int error);
    // The failure for an errno value; 0 or an unknown value gives the generic cause.
    static CFileException FromErrno(int error, const QString& path);
    [[noreturn]] static void ThrowErrno(int error, const QString& path);

    QString GetErrorMessage() const override;

    Cause m_cause;
    QString m_strFileName;
    int m_lOsError;
};
