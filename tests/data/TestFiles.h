#pragma once

#include <QByteArray>
#include <QString>

class CObList;

// Bytes written out by hand in a test, as hex pairs with any spacing: "FF FE FF 03 61 00".
QByteArray Hex(const char* pairs);

QByteArray Int32(qint32 value);

// The UTF-16LE bytes of a text, for the characters of a string in an expected stream.
QByteArray Utf16(const QString& text);

QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);

// Stores a list as its file bytes, or reads bytes back into a list (any class accepted).
QByteArray StoreList(CObList& list);
void LoadList(const QByteArray& bytes, CObList& list);
