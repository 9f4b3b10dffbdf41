#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

class QIODevice;
class CObject;
struct CRuntimeClass;

// Writes or reads one stored file: little-endian numbers, length-prefixed strings, counts, byte
// arrays and class-tagged records, through a buffer so the file is touched once per buffer.
// Nothing read from the file is trusted: memory grows with the bytes that actually arrive.
class CArchive
{
public:
    enum Mode { store, load };
    // The block size of cat and cp: large recordings move in few system calls.
    static constexpr int defaultBufferSize = 128 * 1024;

    CArchive(QIODevice& file, Mode mode, const QString& path, int bufferSize = defaultBufferSize);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }
    const QString& GetFilePath() const { return m_strPath; }

    // Storing: writes what is buffered. Without Close a storing archive drops its buffer.
    void Close();
    void Flush();

    CArchive& operator<<(quint8 value);
    CArchive& operator<<(quint16 value);
    CArchive& operator<<(qint32 value);
    CArchive& operator<<(quint32 value);
    CArchive& operator<<(quint64 value);
    CArchive& operator<<(const QString& text);
    CArchive& operator>>(quint8& value);
    CArchive& operator>>(quint16& value);
    CArchive& operator>>(qint32& value);
    CArchive& operator>>(quint32& value);
    CArchive& operator>>(quint64& value);
    CArchive& operator>>(QString& text);

    void WriteCount(quint32 count);
    quint32 ReadCount();
    void WriteByteArray(const QByteArray& bytes);
    void ReadByteArray(QByteArray& bytes);

    void Write(const void* data, qint64 size);
    // Reads up to size bytes; fewer only at the end of the file.
    qint64 Read(void* data, qint64 size);

    void WriteObject(CObject* pObject);
    // Reads one record slot: null for a null slot. A record of another class than pRequired
    // (when given) is an unexpected object.
    std::unique_ptr<CObject> ReadObject(const CRuntimeClass* pRequired);
    // The schema of the class of the record being read, for records with more than one form.
    quint16 GetObjectSchema() const { return m_nObjectSchema; }

private:
    struct LoadEntry
    {
        const CRuntimeClass* pClass;
        CObject* pObject;  // null for a class entry
        quint16 schema;    // of a class entry: the schema its tag named
    };

    template <class T> void WriteValue(T value);
    template <class T> T ReadValue();
    void CheckStoring() const;
    void CheckLoading() const;
    void ReadExactly(void* data, qint64 size);
    qint64 ReadFromFile(char* data, qint64 size);
    void WriteToFile(const char* data, qint64 size);
    template <class Container> void ReadGrowing(Container& target, qint64 elements, int elementSize);
    qint64 ReadStringLength(bool& wide);
    quint32 NextStoreIndex();
    quint32 NextLoadIndex();
    void WriteTagIndex(quint16 shortTag, quint32 longTag, quint32 index);
    void WriteClassTag(const CRuntimeClass& runtimeClass);
    const LoadEntry& ReadNewClass();
    std::unique_ptr<CObject> ReadReference(quint32 index, const CRuntimeClass* pRequired);
    const LoadEntry& ClassAt(quint32 index) const;
    [[noreturn]] void Fail(int cause) const;

    QIODevice& m_file;
    Mode m_mode;
    QString m_strPath;
    std::unique_ptr<char[]> m_buffer;
    qsizetype m_nBufSize;
    qsizetype m_nBufPos = 0;  // storing: bytes buffered; loading: next byte to hand out
    qsizetype m_nBufEnd = 0;  // loading: bytes held in the buffer
    std::unordered_map<const void*, quint32> m_storeMap;
    quint32 m_nStoreCount = 1;
    std::vector<LoadEntry> m_loadArray;
    quint16 m_nObjectSchema = 0;
};
