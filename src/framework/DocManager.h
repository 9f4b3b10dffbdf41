#pragma once

#include "framework/RecentFileList.h"

#include <QString>

class CDocument;
class QWidget;

// The standard handling of the one document: New, Open, Save, Save As and the recent files, with
// the save question and the file dialogs.
class CDocManager
{
public:
    CDocManager(CDocument& document, QWidget* pMainWnd);

    // Asks "Save changes to %1?" for a modified document; false when the user cancelled (or the
    // save asked for failed).
    bool SaveModified();
    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnOpenRecentFile(int nIndex);
    // Opens a list by path; the list already open is only brought to the front.
    bool OpenDocumentFile(const QString& path);

    CRecentFileList m_recentFiles;

private:
    QString PromptFileName(bool bOpen) const;
    bool DoSave(const QString& path);

    CDocument& m_document;
    QWidget* m_pMainWnd;
};
