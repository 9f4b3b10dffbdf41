#pragma once

#include <QFile>
#include <QString>

// A file opened and locked against the other copies of the program: an OFD lock over the whole
// file, taken at open and held until Close. Writers take an exclusive lock; readers a shared one,
// so that they exclude writers without needing write access to the folder.
class CExclusiveFile
{
public:
    enum OpenMode {
        modeRead,       // existing file, read only, shared lock
        modeReadWrite,  // existing file, read and write, exclusive lock
        modeCreate,     // read and write, created when missing, exclusive lock
    };

    CExclusiveFile() = default;
    ~CExclusiveFile();
    CExclusiveFile(const CExclusiveFile&) = delete;
    CExclusiveFile& operator=(const CExclusiveFile&) = delete;

    // Opens and locks; on failure returns false with the errno value in *error (EAGAIN when
    // another process holds the lock).
    bool Open(const QString& path, OpenMode mode, int* error = nullptr);
    void Close();

    bool IsOpen() const { return m_fd >= 0; }
    const QString& GetFilePath() const { return m_strPath; }
    // The open file as an unbuffered device: the archive does its own buffering.
    QFile& File() { return m_file; }

private:
    int m_fd = -1;
    QFile m_file;
    QString m_strPath;
};
