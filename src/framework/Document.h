#pragma once

#include <QString>

#include <functional>
#include <vector>

class QIODevice;
class CView;

// The document base: its views, title, file path and modified flag, and the standard way of
// creating, opening and saving it. The concrete document reads and writes its contents; the
// messages of the standard flow are shown through a hook the user interface sets.
class CDocument
{
public:
    CDocument();
    virtual ~CDocument();
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    void UpdateAllViews(CView* pSender = nullptr);
    void SendInitialUpdate();

    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title);
    const QString& GetPathName() const { return m_strPathName; }
    void SetPathName(const QString& path);
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true);

    // The standard sequences of New, Open and Save (the save question belongs to the caller).
    bool NewDocument();
    bool OpenDocumentFile(const QString& path);
    bool SaveDocumentFile(const QString& path);
    // Writes the contents to another file, leaving the document's file, title and flag alone;
    // false (and no message) when that failed.
    bool SaveCopy(const QString& path);

    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const QString& path);
    virtual bool OnSaveDocument(const QString& path);
    virtual void DeleteContents() {}

    // Hooks of the user interface: a failure message, a command posted to the main window,
    // and a note that the modified flag changed (so commands and the title follow at once).
    std::function<void(const QString&)> m_reportError;
    std::function<void(int)> m_postCommand;
    std::function<void()> m_stateChanged;

    // Sends a command to the main window, to run later under the enable rule that holds then.
    void PostCommand(int id) const;

protected:
    // Reads or writes the whole document through the given file; failures are thrown.
    virtual void LoadContents(QIODevice& file, const QString& path) = 0;
    virtual void StoreContents(QIODevice& file, const QString& path) = 0;

    void ReportError(const QString& message) const;
    void NotifyStateChanged() const;

private:
    enum class WriteResult { written, notCreated, failed };

    bool LoadFile(QIODevice& file, const QString& path);
    WriteResult WriteContents(const QString& path);

    std::vector<CView*> m_viewList;
    QString m_strTitle;
    QString m_strPathName;
    bool m_bModified = false;
    bool m_bContentsDeleted = false;
};
