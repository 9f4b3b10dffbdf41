/*
 * Replays one input through each stored-file reader in turn, each time from a new read-only buffer
 * at the first byte, so one reader's failure or partial read never affects the next. Only
 * CException is caught; any other exception reaches the fuzzer.
 */
#include "ReadStoredFile.h"

#include "data/Archive.h"
#include "data/Grade.h"
#include "data/Missed.h"
#include "data/TypedPtrList.h"
#include "data/User.h"
#include "data/Vocabulary.h"
#include "data/Word.h"
#include "framework/Exception.h"

#include <QBuffer>

namespace {

template <class T>
void ReadAs(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CTypedPtrList<T> list;
    try {
        CArchive ar(buffer, CArchive::load, QStringLiteral("fuzz"));
        list.Serialize(ar);
    } catch (const CException&) {
        // the expected end of a damaged file
    }
}

}  // namespace

void ReadStoredFile(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    ReadAs<CWord>(bytes);
    ReadAs<CUser>(bytes);
    ReadAs<CGrade>(bytes);
    ReadAs<CMissed>(bytes);
    ReadAs<CVocabulary>(bytes);
}
