/*
 * Moves data one way between a QIODevice and memory, the direction fixed at construction. Numbers
 * go little-endian, strings carry a length prefix and are always written as UTF-16, counts take
 * two or six bytes, and records go as class tags followed by their own Serialize output. All bytes
 * pass through m_buffer unless a block is at least a buffer long, and a storing archive needs
 * Flush or Close before it is dropped. Stored classes and objects share one index sequence from 1
 * in m_storeMap; loading rebuilds the same sequence in m_loadArray, so a later tag can name an
 * earlier class or object.
 */
#include "data/Archive.h"

#include "data/ClassTable.h"
#include "data/Object.h"
#include "data/RuntimeClass.h"
#include "framework/ArchiveException.h"
#include "framework/FileException.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr quint32 maxIndex = 0x3FFFFFFD;
// A record's leading word: 0xFFFF introduces a new class and 0x7FFF says a 32-bit tag follows.
// Otherwise the top bit marks a class index and the low 15 bits hold the index.
constexpr quint16 newClassTag = 0xFFFF;
constexpr quint16 bigTag = 0x7FFF;
constexpr quint32 classTagBit = 0x80000000;
// A class name must be shorter than this, so at most 63 bytes.
constexpr int maxClassNameLength = 64;
constexpr qint64 firstGrowthStep = 64 * 1024;

// Windows-1252, the code page of the systems that wrote narrow strings; 0x80-0x9F differ from
// Latin-1, and its five unassigned bytes map to the control character of the same value.
const char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Maps each byte to one UTF-16 unit: 0x80-0x9F go through cp1252High and every other byte keeps
// its value. So byte 0x41 becomes U+0041 and 0xE9 becomes U+00E9.
QString DecodeNarrow(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out[i] = (byte >= 0x80 && byte < 0xA0) ? cp1252High[byte - 0x80] : char16_t(byte);
    }
    return text;
}

// Stored wide text is little-endian. On a big-endian host each unit is byte-swapped; on a
// little-endian host this does nothing. The same swap serves reading and writing.
void SwapToLittleEndian(QString& text)
{
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
        for (QChar& c : text)
            c = QChar(qbswap(c.unicode()));
}

// A small file needs no more buffer than its own size.
qsizetype BufferSizeFor(const QIODevice& file, CArchive::Mode mode, int bufferSize)
{
    qsizetype size = std::max(bufferSize, 16);
    // Loading a seekable file: a 100-byte file read from position 0 with the default size gets 101
    // bytes. The clamp keeps the result between 16 and the requested size; sequential devices and
    // storing keep the requested size.
    if (mode == CArchive::load && !file.isSequential())
        size = std::clamp<qsizetype>(file.size() - file.pos() + 1, 16, size);
    return size;
}

}  // namespace

CArchive::CArchive(QIODevice& file, Mode mode, const QString& path, int bufferSize)
    : m_file(file), m_mode(mode), m_strPath(path), m_nBufSize(BufferSizeFor(file, mode, bufferSize))
{
    // The buffer is left uninitialised; m_nBufEnd (loading) and m_nBufPos (storing) say which
    // bytes are valid.
    m_buffer = std::make_unique_for_overwrite<char[]>(m_nBufSize);
    if (m_mode == load)
        m_loadArray.push_back({nullptr, nullptr, 0});  // index 0 stands for null
}

CArchive::~CArchive() = default;

void CArchive::Close()
{
    if (IsStoring())
        Flush();
    m_buffer.reset();
    m_nBufSize = 0;
}

void CArchive::Flush()
{
    if (IsStoring() && m_nBufPos > 0) {
        WriteToFile(m_buffer.get(), m_nBufPos);
        m_nBufPos = 0;
    }
}

void CArchive::Fail(int cause) const
{
    const auto archiveCause = static_cast<CArchiveException::Cause>(cause);
    // End-of-file and generic failures carry an empty path; every other cause names the file.
    const bool carriesPath = archiveCause != CArchiveException::endOfFile && archiveCause != CArchiveException::genericException;
    throw CArchiveException(archiveCause, carriesPath ? m_strPath : QString());
}

void CArchive::CheckStoring() const
{
    // Writing into a loading archive fails with readOnly; reading from a storing one fails with
    // writeOnly below.
    if (!IsStoring())
        Fail(CArchiveException::readOnly);
}

void CArchive::CheckLoading() const
{
    if (!IsLoading())
        Fail(CArchiveException::writeOnly);
}

// ---- raw bytes

void CArchive::WriteToFile(const char* data, qint64 size)
{
    // A device that sets no errno reports EIO.
    errno = 0;
    while (size > 0) {
        // Short writes loop until every byte is out; a zero or negative result throws.
        const qint64 written = m_file.write(data, size);
        if (written <= 0)
            CFileException::ThrowErrno(errno ? errno : EIO, m_strPath);
        data += written;
        size -= written;
    }
}

void CArchive::Write(const void* data, qint64 size)
{
    CheckStoring();
    const char* bytes = static_cast<const char*>(data);
    const auto capacity = qint64(m_nBufSize);
    // Buffered bytes go out first to keep their order. With capacity 16 and 10 buffered, writing 8
    // flushes the 10 and buffers the 8, while writing 20 flushes and then writes the 20 directly.
    if (m_nBufPos + size > capacity) {
        Flush();
        if (size >= capacity) {  // large blocks go straight to the file
            WriteToFile(bytes, size);
            return;
        }
    }
    std::memcpy(m_buffer.get() + m_nBufPos, bytes, size);
    m_nBufPos += size;
}

qint64 CArchive::ReadFromFile(char* data, qint64 size)
{
    qint64 total = 0;
    while (total < size) {
        errno = 0;
        const qint64 got = m_file.read(data + total, size - total);
        if (got < 0)
            CFileException::ThrowErrno(errno ? errno : EIO, m_strPath);
        // A zero result is the end of the device, so the total may fall short of size.
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

qint64 CArchive::Read(void* data, qint64 size)
{
    CheckLoading();
    char* out = static_cast<char*>(data);
    const qint64 buffered = std::min<qint64>(size, m_nBufEnd - m_nBufPos);
    std::memcpy(out, m_buffer.get() + m_nBufPos, buffered);
    m_nBufPos += buffered;
    qint64 done = buffered;
    if (done == size)
        return done;
    // Example with buffer size 16, 3 bytes buffered and 10 requested: 3 come from the buffer, it
    // is refilled with up to 16 bytes, and 7 of those are copied out.
    if (size - done >= qint64(m_nBufSize))  // large blocks come straight from the file
        return done + ReadFromFile(out + done, size - done);
    m_nBufEnd = ReadFromFile(m_buffer.get(), m_nBufSize);
    // Near the end of the file the refill brings fewer bytes, so the result can be short.
    m_nBufPos = std::min<qint64>(size - done, m_nBufEnd);
    std::memcpy(out + done, m_buffer.get(), m_nBufPos);
    return done + m_nBufPos;
}

void CArchive::ReadExactly(void* data, qint64 size)
{
    // A short read means the stream ended inside a value.
    if (Read(data, size) < size)
        Fail(CArchiveException::endOfFile);
}

// Fills target with `elements` elements, growing it only as fast as bytes arrive, so a length
// field that claims gigabytes costs no more memory than the file really holds.
template <class Container>
void CArchive::ReadGrowing(Container& target, qint64 elements, int elementSize)
{
    CheckLoading();
    target.clear();
    qint64 have = 0;
    while (have < elements) {
        // With 2-byte elements the first step is 32768 elements, and then each step matches what
        // is held: 32768, 65536 and so on. A 10-byte file claiming a billion characters costs one
        // 64 KB allocation before ReadExactly throws endOfFile.
        const qint64 step = std::min(elements - have, std::max(firstGrowthStep / elementSize, have));
        target.resize(have + step);
        char* at = reinterpret_cast<char*>(target.data()) + have * elementSize;
        ReadExactly(at, step * elementSize);
        have += step;
    }
}

// ---- numbers

template <class T>
void CArchive::WriteValue(T value)
{
    CheckStoring();
    const T little = qToLittleEndian(value);
    Write(&little, sizeof little);
}

template <class T>
T CArchive::ReadValue()
{
    CheckLoading();
    T little;
    // Otherwise ReadExactly refills the buffer and throws endOfFile if the value is cut off.
    if (m_nBufEnd - m_nBufPos >= qsizetype(sizeof little)) {  // the common case, kept short
        std::memcpy(&little, m_buffer.get() + m_nBufPos, sizeof little);
        m_nBufPos += sizeof little;
    } else {
        ReadExactly(&little, sizeof little);
    }
    return qFromLittleEndian(little);
}

CArchive& CArchive::operator<<(quint8 value) { WriteValue(value); return *this; }
CArchive& CArchive::operator<<(quint16 value) { WriteValue(value); return *this; }
CArchive& CArchive::operator<<(qint32 value) { WriteValue(value); return *this; }
CArchive& CArchive::operator<<(quint32 value) { WriteValue(value); return *this; }
CArchive& CArchive::operator<<(quint64 value) { WriteValue(value); return *this; }
CArchive& CArchive::operator>>(quint8& value) { value = ReadValue<quint8>(); return *this; }
CArchive& CArchive::operator>>(quint16& value) { value = ReadValue<quint16>(); return *this; }
CArchive& CArchive::operator>>(qint32& value) { value = ReadValue<qint32>(); return *this; }
CArchive& CArchive::operator>>(quint32& value) { value = ReadValue<quint32>(); return *this; }
CArchive& CArchive::operator>>(quint64& value) { value = ReadValue<quint64>(); return *this; }

// ---- strings

CArchive& CArchive::operator<<(const QString& text)
{
    CheckStoring();
    *this << quint8(0xFF) << quint16(0xFFFE);
    const auto length = static_cast<quint64>(text.size());
    // Examples: "abc" gives bytes FF FE FF 03 and then 6 bytes of text; a 300-character string
    // gives FF FE FF FF 2C 01.
    if (length < 0xFF) {
        *this << quint8(length);
    } else if (length < 0xFFFE) {
        *this << quint8(0xFF) << quint16(length);
    } else if (length < 0xFFFFFFFF) {
        *this << quint8(0xFF) << quint16(0xFFFF) << quint32(length);
    } else {
        *this << quint8(0xFF) << quint16(0xFFFF) << quint32(0xFFFFFFFF) << length;
    }
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
        QString little = text;
        SwapToLittleEndian(little);
        Write(little.constData(), little.size() * 2);
    } else {
        Write(text.constData(), text.size() * 2);
    }
    return *this;
}

// A first byte below 0xFF is a narrow length, so bytes 05 give a 5-byte narrow string. After 0xFF,
// a 0xFFFE word marks wide text and restarts the prefix. Each escape value 0xFF, 0xFFFF and
// 0xFFFFFFFF makes the next field wider.
qint64 CArchive::ReadStringLength(bool& wide)
{
    wide = false;
    const quint8 first = ReadValue<quint8>();
    if (first < 0xFF)
        return first;
    quint16 word = ReadValue<quint16>();
    if (word == 0xFFFE) {
        wide = true;
        const quint8 wideFirst = ReadValue<quint8>();
        if (wideFirst < 0xFF)
            return wideFirst;
        word = ReadValue<quint16>();
    }
    if (word < 0xFFFF)
        return word;
    const quint32 dword = ReadValue<quint32>();
    if (dword < 0xFFFFFFFF) {
        if (dword >= 0x80000000u)  // the length would overflow a signed count
            Fail(CArchiveException::genericException);
        return dword;
    }
    const quint64 qword = ReadValue<quint64>();
    if (qword > 0x7FFFFFFF)
        Fail(CArchiveException::genericException);
    return static_cast<qint64>(qword);
}

CArchive& CArchive::operator>>(QString& text)
{
    CheckLoading();
    bool wide = false;
    const qint64 length = ReadStringLength(wide);
    if (wide) {
        // Wide units are read raw into the QString as little-endian bytes, then put into host
        // order.
        ReadGrowing(text, length, 2);
        SwapToLittleEndian(text);
    } else {
        QByteArray narrow;
        ReadGrowing(narrow, length, 1);
        text = DecodeNarrow(narrow);
    }
    return *this;
}

// ---- counts and byte arrays

void CArchive::WriteCount(quint32 count)
{
    // Examples: 5 gives 05 00; 70000 gives FF FF 70 11 01 00.
    if (count < 0xFFFF) {
        *this << quint16(count);
    } else {
        *this << quint16(0xFFFF) << count;
    }
}

quint32 CArchive::ReadCount()
{
    const quint16 word = ReadValue<quint16>();
    return word != 0xFFFF ? word : ReadValue<quint32>();
}

void CArchive::WriteByteArray(const QByteArray& bytes)
{
    // The count is followed by the raw bytes, with no terminator.
    WriteCount(static_cast<quint32>(bytes.size()));
    Write(bytes.constData(), bytes.size());
}

void CArchive::ReadByteArray(QByteArray& bytes)
{
    ReadGrowing(bytes, ReadCount(), 1);
}

// ---- records

quint32 CArchive::NextStoreIndex()
{
    // Classes and objects draw from this one counter, which starts at 1 because index 0 means
    // null.
    if (m_nStoreCount > maxIndex)
        Fail(CArchiveException::badIndex);
    return m_nStoreCount++;
}

quint32 CArchive::NextLoadIndex()
{
    // Returns the slot the next push_back fills; it only checks, so callers must push right after
    // it.
    if (m_loadArray.size() > maxIndex)
        Fail(CArchiveException::badIndex);
    return static_cast<quint32>(m_loadArray.size());
}

void CArchive::WriteTagIndex(quint16 shortTag, quint32 longTag, quint32 index)
{
    // Examples: class index 3 gives 0x8003. Index 40000 gives 0x7FFF followed by 0x80009C40 for a
    // class or 0x00009C40 for an object.
    if (index < bigTag) {
        *this << quint16(shortTag | index);
    } else {
        *this << bigTag << quint32(longTag | index);
    }
}

void CArchive::WriteClassTag(const CRuntimeClass& runtimeClass)
{
    const auto known = m_storeMap.find(&runtimeClass);
    if (known != m_storeMap.end()) {
        WriteTagIndex(0x8000, classTagBit, known->second);
        return;
    }
    // A new class is written as 0xFFFF, its schema, its name length and its name bytes without a
    // terminator. Its index is taken before the object's, the same order in which ReadObject
    // pushes them.
    const auto nameLength = static_cast<quint16>(std::strlen(runtimeClass.m_lpszClassName));
    *this << newClassTag << runtimeClass.m_wSchema << nameLength;
    Write(runtimeClass.m_lpszClassName, nameLength);
    m_storeMap.emplace(&runtimeClass, NextStoreIndex());
}

void CArchive::WriteObject(CObject* pObject)
{
    CheckStoring();
    if (!pObject) {
        *this << quint16(0);
        return;
    }
    // An object already stored in this archive is written only as a back-reference to its index.
    const auto known = m_storeMap.find(pObject);
    if (known != m_storeMap.end()) {
        WriteTagIndex(0, 0, known->second);
        return;
    }
    WriteClassTag(pObject->GetRuntimeClass());
    // The object is registered before Serialize, so nested records written there take later
    // indices, in the order ReadObject pushes them.
    m_storeMap.emplace(pObject, NextStoreIndex());
    pObject->Serialize(*this);
}

const CArchive::LoadEntry& CArchive::ReadNewClass()
{
    const quint16 schema = ReadValue<quint16>();
    const quint16 nameLength = ReadValue<quint16>();
    if (nameLength >= maxClassNameLength)
        Fail(CArchiveException::badClass);
    char name[maxClassNameLength];
    if (Read(name, nameLength) < nameLength)
        Fail(CArchiveException::badClass);
    // An unknown name fails with badClass, and a schema that ReadsSchema rejects fails with
    // badSchema.
    const CRuntimeClass* pClass = CClassTable::Find(QByteArrayView(name, nameLength));
    if (!pClass)
        Fail(CArchiveException::badClass);
    if (!pClass->ReadsSchema(schema))
        Fail(CArchiveException::badSchema);
    NextLoadIndex();
    return m_loadArray.emplace_back(LoadEntry{pClass, nullptr, schema});
}

const CArchive::LoadEntry& CArchive::ClassAt(quint32 index) const
{
    // Index 0 and object entries are not classes.
    if (index == 0 || index >= m_loadArray.size() || m_loadArray[index].pObject)
        Fail(CArchiveException::badIndex);
    return m_loadArray[index];
}

std::unique_ptr<CObject> CArchive::ReadReference(quint32 index, const CRuntimeClass* pRequired)
{
    if (index == 0)
        return nullptr;
    // A reference must name an object entry already read; class entries and unseen indices fail.
    if (index >= m_loadArray.size() || !m_loadArray[index].pObject)
        Fail(CArchiveException::badIndex);
    if (pRequired && m_loadArray[index].pClass != pRequired)
        Fail(CArchiveException::badClass);
    // m_loadArray holds only a raw pointer, and the record returned earlier belongs to its caller;
    // this call returns whatever that object's Clone gives.
    return m_loadArray[index].pObject->Clone();
}

std::unique_ptr<CObject> CArchive::ReadObject(const CRuntimeClass* pRequired)
{
    CheckLoading();
    const quint16 word = ReadValue<quint16>();
    // Examples: word 0x8003 becomes tag 0x80000003, which is class index 3. Word 0x0005 is a
    // reference to object index 5, and word 0x7FFF means a 32-bit tag follows.
    const quint32 tag = word == bigTag ? ReadValue<quint32>() : (quint32(word & 0x8000) << 16) | (word & 0x7FFF);
    if (!(tag & classTagBit))
        return ReadReference(tag, pRequired);

    // Copied by value because the push_back below can reallocate m_loadArray and leave a reference
    // dangling.
    const LoadEntry classEntry = word == newClassTag ? ReadNewClass() : ClassAt(tag & ~classTagBit);
    const CRuntimeClass* pClass = classEntry.pClass;
    // A class registered without a factory cannot be created here and fails with badClass.
    if ((pRequired && pClass != pRequired) || !pClass->m_pfnCreateObject)
        Fail(CArchiveException::badClass);
    std::unique_ptr<CObject> pObject = pClass->m_pfnCreateObject();
    NextLoadIndex();
    // Pushed before Serialize, as WriteObject registers, so nested records get matching indices.
    m_loadArray.push_back({pClass, pObject.get(), classEntry.schema});
    // Nested ReadObject calls inside Serialize overwrite this value, so Serialize must take the
    // schema before reading nested records.
    m_nObjectSchema = classEntry.schema;
    pObject->Serialize(*this);
    return pObject;
}
