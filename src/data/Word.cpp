/*
 * Moves a spelling-list word through the archive, and copies its recording to and from a sound
 * file as raw bytes.
 */
#include "data/Word.h"

#include "data/Archive.h"
#include "framework/FileException.h"

#include <QFile>

#include <cerrno>

const CRuntimeClass CWord::s_class{"CWord", 0, 0, &CWord::CreateObject};

void CWord::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nIndex << m_strCreator << m_strWord << m_nSoundKind;
        ar.WriteByteArray(m_sound);
        return;
    }
    qint32 soundKind = 0;
    ar >> m_nIndex >> m_strCreator >> m_strWord >> soundKind;
    // A stored kind other than 0 or 1 (for example 7) is read as 2, so the rest of the program
    // only ever sees the kinds 0, 1 and 2.
    m_nSoundKind = (soundKind == 0 || soundKind == 1) ? soundKind : 2;
    ar.ReadByteArray(m_sound);
}

void CWord::ReadSoundFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    QByteArray bytes = file.readAll();
    // After a read error the old recording is kept, rather than a partial copy.
    if (file.error() == QFileDevice::NoError)
        m_sound = std::move(bytes);
}

void CWord::WriteSoundFile(const QString& path) const
{
    QFile file(path);
    // Cleared so that the errno passed to the exception comes from this open or write, not from an
    // earlier call.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        CFileException::ThrowErrno(errno, path);
    if (file.write(m_sound) != m_sound.size())
        CFileException::ThrowErrno(errno, path);
}
