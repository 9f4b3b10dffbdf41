/*
 * Reads or writes one result file while holding an exclusive lock on it. Load reads straight from
 * the locked file; Save keeps the old file locked, writes a QSaveFile beside it and commits it
 * over the old one. The caller's Serializer does the field work.
 */
#include "data/ResultFile.h"

#include "data/Archive.h"
#include "framework/ExclusiveFile.h"
#include "framework/FileException.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

// Another copy holds a result file only for the length of one read or write: wait that long
// rather than skip the file.
bool OpenLocked(CExclusiveFile& file, const QString& path, CExclusiveFile::OpenMode mode)
{
    constexpr int attempts = 40;
    for (int attempt = 1;; ++attempt) {
        int error = 0;
        if (file.Open(path, mode, &error))
            return true;
        // Only EAGAIN means busy: 40 attempts with 39 pauses of 25 ms wait just under a second.
        if (error != EAGAIN || attempt == attempts)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

}  // namespace

bool CResultFile::Load(const QString& path, const Serializer& read)
{
    CExclusiveFile file;
    if (!OpenLocked(file, path, CExclusiveFile::modeRead))
        return false;
    CArchive ar(file.File(), CArchive::load, path);
    read(ar);
    ar.Close();
    return true;
}

bool CResultFile::Save(const QString& path, const Serializer& write)
{
    CExclusiveFile lock;
    // A missing file needs no lock, since no other copy can be reading it.
    if (QFileInfo::exists(path) && !OpenLocked(lock, path, CExclusiveFile::modeReadWrite))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    CArchive ar(file, CArchive::store, path);
    write(ar);
    ar.Close();
    errno = 0;
    // errno is cleared first, so a commit that fails without setting it reports EIO.
    if (!file.commit())
        CFileException::ThrowErrno(errno ? errno : EIO, path);
    return true;
}
