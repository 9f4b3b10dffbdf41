/*
 * Keeps the most-recently-used file list in memory and mirrors it to the numbered keys File1 to
 * FileN of the settings after every change. The constructor reads those keys and skips empty ones,
 * so gaps close up. Add and Remove edit the list and then rewrite all N keys.
 */
#include "framework/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString section = QStringLiteral("Recent File List/File%1");

}  // namespace

CRecentFileList::CRecentFileList(int nSize) : m_nSize(nSize)
{
    const QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Orvex"));
    for (int i = 1; i <= m_nSize; ++i) {
        const QString path = settings.value(section.arg(i)).toString();
        if (!path.isEmpty())
            m_files << path;
    }
}

void CRecentFileList::Add(const QString& path)
{
    // Paths are made absolute before the comparison, so the same file reached through two relative
    // paths appears once and moves to the front.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > m_nSize)
        m_files.removeLast();
    WriteList();
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_files.size())
        return;
    m_files.removeAt(nIndex);
    WriteList();
}

void CRecentFileList::WriteList() const
{
    QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Orvex"));
    // Keys beyond the list's length are removed, so a shortened list leaves no stale entry to be
    // read back next time.
    for (int i = 1; i <= m_nSize; ++i) {
        if (i <= m_files.size())
            settings.setValue(section.arg(i), m_files[i - 1]);
        else
            settings.remove(section.arg(i));
    }
}
