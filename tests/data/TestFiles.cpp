/*
 * Builds and reads the byte streams the data tests compare: hex text, little-endian integers,
 * UTF-16 characters, whole files, and lists stored to or loaded from memory through CArchive.
 */
#include "TestFiles.h"

#include "data/Archive.h"
#include "data/ObList.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

QByteArray Hex(const char* pairs)
{
    // Spaces and bars are removed before decoding, so expected bytes can be grouped freely.
    return QByteArray::fromHex(QByteArray(pairs).replace(' ', "").replace('|', ""));
}

QByteArray Int32(qint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Utf16(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    // A failed open is only an expectation failure, so an unreadable file yields empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // An ASSERT in a void helper returns only from the helper; the calling test goes on running.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray StoreList(CObList& list)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(buffer, CArchive::store, QString());
    list.Serialize(ar, nullptr);
    ar.Close();
    return buffer.data();
}

void LoadList(const QByteArray& bytes, CObList& list)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(buffer, CArchive::load, QStringLiteral("test.bin"));
    list.Serialize(ar, nullptr);
}
