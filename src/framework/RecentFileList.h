#pragma once

#include <QStringList>

// The most recently used list files, newest first, kept in the settings ("Recent File List").
class CRecentFileList
{
public:
    explicit CRecentFileList(int nSize = 5);

    void Add(const QString& path);
    void Remove(int nIndex);
    const QStringList& Files() const { return m_files; }

private:
    void WriteList() const;

    int m_nSize;
    QStringList m_files;
};
