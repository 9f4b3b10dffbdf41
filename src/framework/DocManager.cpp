/*
 * Handles the file commands for one document. New and Open first ask to save unsaved changes.
 * Paths are prompted with a non-native file dialog. Loading and saving are left to the document,
 * and each path that loaded or saved is added to the recent-file list.
 */
#include "framework/DocManager.h"

#include "framework/Document.h"
#include "framework/MessageBox.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CDocManager", text);
}

bool IsSameFile(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a missing file, so an unsaved document with an empty path
    // never matches.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

}  // namespace

CDocManager::CDocManager(CDocument& document, QWidget* pMainWnd) : m_document(document), m_pMainWnd(pMainWnd) {}

bool CDocManager::SaveModified()
{
    if (!m_document.IsModified())
        return true;
    const auto answer = CMessageBox::Show(m_pMainWnd, Tr("Save changes to %1?").arg(m_document.GetTitle()),
                                          QMessageBox::Question,
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel || answer == QMessageBox::NoButton)
        return false;
    // Yes saves to the current path, or prompts for one when there is none; a failed or cancelled
    // save also returns false.
    return answer == QMessageBox::No || OnFileSave();
}

void CDocManager::OnFileNew()
{
    if (SaveModified())
        m_document.NewDocument();
}

void CDocManager::OnFileOpen()
{
    const QString path = PromptFileName(true);
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CDocManager::OpenDocumentFile(const QString& path)
{
    // Reopening the open file would drop unsaved edits, so it only brings the window to the front.
    if (IsSameFile(path, m_document.GetPathName())) {
        m_pMainWnd->raise();
        m_pMainWnd->activateWindow();
        return true;
    }
    if (!SaveModified())
        return false;
    if (!m_document.OpenDocumentFile(path))
        return false;
    m_recentFiles.Add(path);
    return true;
}

void CDocManager::OnOpenRecentFile(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_recentFiles.Files().size())
        return;
    const QString path = m_recentFiles.Files()[nIndex];
    // A failed open removes the entry only when the file no longer exists, so a present but
    // unreadable file stays listed.
    if (!OpenDocumentFile(path) && !QFileInfo::exists(path))
        m_recentFiles.Remove(nIndex);
}

bool CDocManager::OnFileSave()
{
    return DoSave(m_document.GetPathName());
}

bool CDocManager::OnFileSaveAs()
{
    return DoSave(QString());
}

bool CDocManager::DoSave(const QString& path)
{
    // An empty path, from Save As or a never-saved document, asks for one. Cancelling the prompt
    // returns false without a message.
    const QString target = path.isEmpty() ? PromptFileName(false) : path;
    if (target.isEmpty())
        return false;
    if (!m_document.SaveDocumentFile(target))
        return false;
    m_recentFiles.Add(target);
    return true;
}

QString CDocManager::PromptFileName(bool bOpen) const
{
    QFileDialog dialog(m_pMainWnd, bOpen ? Tr("Open") : Tr("Save As"));
    dialog.setNameFilters({Tr("Orvex Files (*.orvex)"), Tr("All Files (*.*)")});
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (bOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("orvex"));
        // The title is suggested as the name, and the default suffix adds .orvex when the user
        // types none.
        dialog.selectFile(m_document.GetTitle());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}
