#pragma once

#include "data/Serializable.h"

#include <QByteArray>
#include <QString>

// One entry of a spelling list: the word, who added it, and its recording.
class CWord : public CSerializable<CWord>
{
public:
    static const CRuntimeClass s_class;

    void Serialize(CArchive& ar) override;

    // Makes the recording a copy of the whole file; a file that cannot be read leaves it as it is.
    void ReadSoundFile(const QString& path);
    // Creates (or empties) the file and writes the recording into it; throws CFileException.
    void WriteSoundFile(const QString& path) const;

    qint32 m_nIndex = 0;
    QString m_strCreator;
    QString m_strWord;
    qint32 m_nSoundKind = 0;
    QByteArray m_sound;
};
