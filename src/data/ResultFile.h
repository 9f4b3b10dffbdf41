#pragma once

#include <QString>

#include <functional>

class CArchive;

// One read or write of a per-user result file, locked against the other copies of the program
// for its length. A write goes to a temporary file renamed over the old one, so a crash or a full
// disk never leaves half a file.
class CResultFile
{
public:
    using Serializer = std::function<void(CArchive&)>;

    // False when the file does not exist or cannot be opened; a file that does not decode throws.
    static bool Load(const QString& path, const Serializer& read);
    // False when the file cannot be created; a failure while writing throws and keeps the old file.
    static bool Save(const QString& path, const Serializer& write);
};
