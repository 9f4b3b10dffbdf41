/*
 * Runs the document's lifecycle around the subclass's LoadContents and StoreContents. Opening
 * reads through LoadFile, which turns thrown failures into messages sent through the report hook.
 * Saving and the autosave copy both go through WriteContents, which commits a QSaveFile only when
 * storing succeeded. Title and modified-flag changes call the state hook, and views are refreshed
 * over a snapshot of the view list.
 */
#include "framework/Document.h"

#include "framework/ArchiveException.h"
#include "framework/FileException.h"
#include "framework/View.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <new>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CDocument", text);
}

bool IsFormatFailure(const CArchiveException& e)
{
    // Truncated or malformed data counts as a format failure; readOnly, writeOnly and generic
    // causes get the plain open-failure text.
    return e.m_cause == CArchiveException::endOfFile || e.m_cause == CArchiveException::badIndex ||
           e.m_cause == CArchiveException::badClass || e.m_cause == CArchiveException::badSchema;
}

QString OpenFailureMessage(const QString& path)
{
    // Reads errno as the failed open left it, so this must be called straight after that open.
    return CFileException::FromErrno(errno, path).GetErrorMessage();
}

}  // namespace

CDocument::CDocument() : m_strTitle(Tr("Untitled")) {}

CDocument::~CDocument() = default;

void CDocument::AddView(CView* pView)
{
    m_viewList.push_back(pView);
}

void CDocument::RemoveView(CView* pView)
{
    m_viewList.erase(std::remove(m_viewList.begin(), m_viewList.end(), pView), m_viewList.end());
}

void CDocument::UpdateAllViews(CView* pSender)
{
    // A view may add or remove views while it refreshes: walk a copy.
    const std::vector<CView*> views = m_viewList;
    for (CView* pView : views)
        if (pView != pSender)
            pView->OnUpdate(pSender);
}

void CDocument::SendInitialUpdate()
{
    const std::vector<CView*> views = m_viewList;
    for (CView* pView : views)
        pView->OnInitialUpdate();
}

void CDocument::SetTitle(const QString& title)
{
    m_strTitle = title;
    NotifyStateChanged();
}

void CDocument::SetPathName(const QString& path)
{
    m_strPathName = path;
    // The title is the name without folder or last suffix: "/lists/week.orvex" gives "week", and
    // an empty path gives an empty title.
    SetTitle(QFileInfo(path).completeBaseName());
}

void CDocument::NotifyStateChanged() const
{
    if (m_stateChanged)
        m_stateChanged();
}

void CDocument::SetModifiedFlag(bool bModified)
{
    // An unchanged flag sends no notification, so the hook fires only on real transitions.
    if (m_bModified == bModified)
        return;
    m_bModified = bModified;
    NotifyStateChanged();
}

bool CDocument::NewDocument()
{
    SetTitle(Tr("Untitled"));
    if (!OnNewDocument())
        return false;
    SendInitialUpdate();
    return true;
}

bool CDocument::OpenDocumentFile(const QString& path)
{
    // Reset so that a failure before the old contents were deleted leaves the current document
    // untouched.
    m_bContentsDeleted = false;
    if (OnOpenDocument(path)) {
        SetPathName(path);
        SendInitialUpdate();
        return true;
    }
    // The old list is gone once loading began: leave the user an empty new list, not a fragment.
    if (m_bContentsDeleted)
        NewDocument();
    return false;
}

bool CDocument::SaveDocumentFile(const QString& path)
{
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path);
    return true;
}

bool CDocument::SaveCopy(const QString& path)
{
    return WriteContents(path) == WriteResult::written;
}

// Written beside the old file and renamed over it, so a failure never leaves half a list.
CDocument::WriteResult CDocument::WriteContents(const QString& path)
{
    QSaveFile file(path);
    // Cleared so that a stale errno is not reported when the open fails without setting one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return WriteResult::notCreated;
    try {
        StoreContents(file, path);
    } catch (const std::exception&) {
        // Drops the temporary file, leaving any existing file at path unchanged.
        file.cancelWriting();
        return WriteResult::failed;
    }
    return file.commit() ? WriteResult::written : WriteResult::failed;
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        ReportError(OpenFailureMessage(path));
        return false;
    }
    DeleteContents();
    // From here on the old contents are gone.
    m_bContentsDeleted = true;
    SetModifiedFlag(true);
    if (!LoadFile(file, path)) {
        DeleteContents();
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::LoadFile(QIODevice& file, const QString& path)
{
    try {
        // A zero-byte file skips LoadContents and opens as an empty, unmodified document.
        if (file.size() > 0)  // an empty file is an empty document
            LoadContents(file, path);
        return true;
    } catch (const CArchiveException& e) {
        ReportError(IsFormatFailure(e) ? Tr("Unexpected file format.") : Tr("Failed to open document."));
    } catch (const std::bad_alloc&) {
        ReportError(Tr("Out of memory."));
    } catch (const CException&) {
        ReportError(Tr("Failed to open document."));
    }
    return false;
}

bool CDocument::OnSaveDocument(const QString& path)
{
    switch (WriteContents(path)) {
    case WriteResult::notCreated:
        ReportError(OpenFailureMessage(path));
        return false;
    case WriteResult::failed:
        ReportError(Tr("Failed to save document."));
        return false;
    case WriteResult::written:
        break;
    }
    // Only a committed write clears the modified flag; SaveCopy skips this step and leaves the
    // flag as it was.
    SetModifiedFlag(false);
    return true;
}

void CDocument::ReportError(const QString& message) const
{
    if (m_reportError)
        m_reportError(message);
    else
        qWarning("%s", qUtf8Printable(message));
}

void CDocument::PostCommand(int id) const
{
    if (m_postCommand)
        m_postCommand(id);
}
