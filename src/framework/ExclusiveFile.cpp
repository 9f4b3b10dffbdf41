/*
 * Opens a file by POSIX descriptor and holds a whole-file OFD lock while it stays open, shared for
 * modeRead and exclusive otherwise. A lock held elsewhere makes Open fail with EAGAIN. The
 * descriptor is wrapped in a QFile that does not own it, so Close shuts the QFile before the
 * descriptor.
 */
#include "framework/ExclusiveFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

int OpenFlags(CExclusiveFile::OpenMode mode)
{
    switch (mode) {
    case CExclusiveFile::modeRead: return O_RDONLY;
    case CExclusiveFile::modeReadWrite: return O_RDWR;
    case CExclusiveFile::modeCreate: return O_RDWR | O_CREAT;
    }
    return O_RDONLY;
}

bool LockWholeFile(int fd, bool exclusive)
{
    struct flock lock = {};
    lock.l_type = exclusive ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // to the end, however long the file grows
    // F_OFD_SETLK does not wait. It fails at once on a conflicting lock, even one taken through
    // another open of the same file in this process.
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

}  // namespace

CExclusiveFile::~CExclusiveFile()
{
    Close();
}

bool CExclusiveFile::Open(const QString& path, OpenMode mode, int* error)
{
    // Reopening releases any lock this object held before.
    Close();
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), OpenFlags(mode) | O_CLOEXEC, 0666);
    int failure = fd < 0 ? errno : 0;
    if (fd >= 0 && !LockWholeFile(fd, mode != modeRead)) {
        // EACCES and EAGAIN both mean another holder and are reported as EAGAIN; errno is read
        // before close can change it.
        failure = (errno == EACCES || errno == EAGAIN) ? EAGAIN : errno;
        ::close(fd);
    }
    if (failure != 0) {
        if (error)
            *error = failure;
        return false;
    }
    m_fd = fd;
    m_strPath = path;
    const QIODevice::OpenMode qtMode = mode == modeRead ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    m_file.open(m_fd, qtMode | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    return true;
}

void CExclusiveFile::Close()
{
    if (m_fd < 0)
        return;
    m_file.close();
    ::close(m_fd);  // closing the descriptor releases its OFD lock
    m_fd = -1;
}
