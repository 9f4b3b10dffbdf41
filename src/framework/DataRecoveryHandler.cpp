/*
 * Each run owns a slot in the recovery folder, made of a copy file, a .path file holding the
 * original path, and a .lock file kept locked from construction to destruction. A timer autosaves
 * every five minutes. A later run scans for lock files it can lock, meaning their owner has ended.
 * It offers back the copy beside such a lock through RecoverDocument, or drops it with
 * DiscardCopy.
 */
#include "framework/DataRecoveryHandler.h"

#include "framework/Document.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString copySuffix = QStringLiteral(".orvex");
const QString pathSuffix = QStringLiteral(".path");
const QString lockSuffix = QStringLiteral(".lock");

// Swaps the copy suffix for another: "f/12-9.orvex" with ".lock" gives "f/12-9.lock". copyPath
// must end in copySuffix.
QString WithSuffix(const QString& copyPath, const QString& suffix)
{
    return copyPath.left(copyPath.size() - copySuffix.size()) + suffix;
}

void WriteText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}

}  // namespace

CDataRecoveryHandler::CDataRecoveryHandler(CDocument& document, const QString& folder)
    : m_document(document), m_strFolder(folder)
{
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_strCopyPath = QStringLiteral("%1/%2-%3%4")
                        .arg(folder)
                        .arg(QCoreApplication::applicationPid())
                        .arg(QDateTime::currentMSecsSinceEpoch())
                        .arg(copySuffix);
    // The lock is taken before any copy is written, so a scan by another run never takes this slot
    // for abandoned.
    m_slotLock.Open(WithSuffix(m_strCopyPath, lockSuffix), CExclusiveFile::modeCreate);
    connect(&m_timer, &QTimer::timeout, this, &CDataRecoveryHandler::AutosaveDocument);
    m_timer.start(autosaveIntervalMs);
}

CDataRecoveryHandler::~CDataRecoveryHandler()
{
    m_slotLock.Close();
    DiscardCopy(m_strCopyPath);
}

void CDataRecoveryHandler::AutosaveDocument()
{
    // With nothing unsaved, or a failed write, the copy and its path file are removed so no stale
    // copy is offered back. The lock stays held.
    if (!m_document.IsModified() || !m_document.SaveCopy(m_strCopyPath)) {
        RemoveCopyFiles(m_strCopyPath);
        return;
    }
    WriteText(WithSuffix(m_strCopyPath, pathSuffix), m_document.GetPathName());
}

QString CDataRecoveryHandler::FindAbandonedCopy() const
{
    const QDir folder(m_strFolder);
    for (const QString& name : folder.entryList({QStringLiteral("*") + lockSuffix}, QDir::Files)) {
        CExclusiveFile owner;  // lockable only when the copy of the program that made it is gone
        // A failed lock means a running program still owns this slot.
        if (!owner.Open(folder.filePath(name), CExclusiveFile::modeReadWrite))
            continue;
        const QString abandoned = folder.filePath(name.left(name.size() - lockSuffix.size()) + copySuffix);
        if (QFile::exists(abandoned))
            return abandoned;
        owner.Close();
        QFile::remove(folder.filePath(name));  // it ended with nothing unsaved
    }
    return QString();
}

QString CDataRecoveryHandler::OriginalPath(const QString& copyPath)
{
    QFile file(WithSuffix(copyPath, pathSuffix));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool CDataRecoveryHandler::RecoverDocument(const QString& copyPath)
{
    // The original path is read before the discard below removes its file. The copy is discarded
    // even when loading it failed.
    const QString original = OriginalPath(copyPath);
    const bool recovered = m_document.OpenDocumentFile(copyPath);
    if (recovered) {
        // SetPathName titles the document with the original's base name, and an empty original
        // gives an empty title, hence the Untitled title set next.
        m_document.SetPathName(original);
        if (original.isEmpty())
            m_document.SetTitle(QCoreApplication::translate("CDocument", "Untitled"));
        m_document.SetModifiedFlag(true);
    }
    DiscardCopy(copyPath);
    return recovered;
}

void CDataRecoveryHandler::DiscardCopy(const QString& copyPath)
{
    RemoveCopyFiles(copyPath);
    QFile::remove(WithSuffix(copyPath, lockSuffix));
}

void CDataRecoveryHandler::RemoveCopyFiles(const QString& copyPath)
{
    QFile::remove(copyPath);
    QFile::remove(WithSuffix(copyPath, pathSuffix));
}
