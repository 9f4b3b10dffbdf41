/*
 * Maps POSIX errno values to file-failure causes and turns a cause and a file path into a
 * translated message for the user. CauseFromErrno is the single table from errno to cause.
 * FromErrno and ThrowErrno build on it and keep the raw errno in the exception, so the exact code
 * stays available beside the coarser cause. GetErrorMessage picks an untranslated template by
 * cause, translates it in the CFileException context and fills %1 with the displayed path.
 */
#include "framework/FileException.h"

#include <QCoreApplication>

#include <cerrno>

CFileException::CFileException(Cause cause, const QString& path, int osError)
    : m_cause(cause), m_strFileName(path), m_lOsError(osError)
{
}

// Several errno values fold into one cause: ENOTDIR, ENAMETOOLONG, ELOOP and EINVAL all become
// badPath. Any value not listed falls to genericException.
CFileException::Cause CFileException::CauseFromErrno(int error)
{
    switch (error) {
    // Here 0 maps to none. FromErrno then lifts none to genericException, so an exception built
    // from errno never carries none.
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY: return removeCurrentDir;
    case EMLINK: return directoryFull;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    // EAGAIN is what the exclusive-file open reports when another process holds the lock, so that
    // case reaches the user as a sharing violation.
    case EAGAIN:
    case ETXTBSY: return sharingViolation;
    case EDEADLK:
    case ENOLCK: return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    default: return genericException;
    }
}

CFileException CFileException::FromErrno(int error, const QString& path)
{
    const Cause cause = CauseFromErrno(error);
    return CFileException(cause == none ? genericException : cause, path, error);
}

void CFileException::ThrowErrno(int error, const QString& path)
{
    throw FromErrno(error, path);
}

QString CFileException::GetErrorMessage() const
{
    // QT_TRANSLATE_NOOP only marks each literal for the translation tools; the lookup happens
    // once, at the end. Every enumerator has a case, so text is set for any valid cause.
    const char* text = nullptr;
    switch (m_cause) {
    case fileNotFound: text = QT_TRANSLATE_NOOP("CFileException", "%1 was not found."); break;
    case badPath: text = QT_TRANSLATE_NOOP("CFileException", "%1 contains an invalid path."); break;
    case tooManyOpenFiles:
        text = QT_TRANSLATE_NOOP("CFileException", "%1 could not be opened because there are too many open files.");
        break;
    case accessDenied: text = QT_TRANSLATE_NOOP("CFileException", "Access to %1 was denied."); break;
    case invalidFile:
        text = QT_TRANSLATE_NOOP("CFileException", "An invalid file handle was associated with %1.");
        break;
    case removeCurrentDir:
        text = QT_TRANSLATE_NOOP("CFileException", "%1 could not be removed because it is the current directory.");
        break;
    case directoryFull:
        text = QT_TRANSLATE_NOOP("CFileException", "%1 could not be created because the directory is full.");
        break;
    case badSeek: text = QT_TRANSLATE_NOOP("CFileException", "Seek failed on %1"); break;
    case hardIO:
        text = QT_TRANSLATE_NOOP("CFileException", "A hardware I/O error was reported while accessing %1.");
        break;
    case sharingViolation:
        text = QT_TRANSLATE_NOOP("CFileException", "Encountered a sharing violation while accessing %1.");
        break;
    case lockViolation:
        text = QT_TRANSLATE_NOOP("CFileException", "Encountered a locking violation while accessing %1.");
        break;
    case diskFull: text = QT_TRANSLATE_NOOP("CFileException", "Disk full while accessing %1."); break;
    case endOfFile: text = QT_TRANSLATE_NOOP("CFileException", "Attempted to access %1 past its end."); break;
    case none:
    case genericException:
        text = QT_TRANSLATE_NOOP("CFileException", "An unknown error occurred while accessing %1.");
        break;
    }
    // The context string must match the one used in QT_TRANSLATE_NOOP, or the lookup finds nothing
    // and the English template is shown.
    return QCoreApplication::translate("CFileException", text).arg(DisplayPath(m_strFileName));
}
