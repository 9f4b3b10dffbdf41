#pragma once

#include "framework/ExclusiveFile.h"

#include <QObject>
#include <QString>
#include <QTimer>

class CDocument;

// Keeps a copy of a modified document in a private folder while the program runs, so that the
// changes survive a crash or a power cut: the next start finds the copy and offers it back.
// Each running copy of the program has its own slot, held by a lock for as long as it runs; a slot
// whose lock nobody holds belongs to a copy that ended without tidying up.
class CDataRecoveryHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr int autosaveIntervalMs = 5 * 60 * 1000;

    CDataRecoveryHandler(CDocument& document, const QString& folder);
    // A clean end: the copy is no longer needed.
    ~CDataRecoveryHandler() override;

    // Writes the document's copy when it is modified, and drops the copy when it is not.
    void AutosaveDocument();
    // The copy left by a copy of the program that did not end cleanly; empty when there is none.
    QString FindAbandonedCopy() const;
    // The file the abandoned copy was made from (empty for a list never saved).
    static QString OriginalPath(const QString& copyPath);
    // Loads the copy into the document as the unsaved changes to its original, then drops it.
    bool RecoverDocument(const QString& copyPath);
    static void DiscardCopy(const QString& copyPath);

private:
    static void RemoveCopyFiles(const QString& copyPath);

    CDocument& m_document;
    QString m_strFolder;
    QString m_strCopyPath;  // this run's slot: unique even when a process id comes round again
    CExclusiveFile m_slotLock;
    QTimer m_timer;
};
