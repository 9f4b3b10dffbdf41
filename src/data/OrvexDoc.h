#pragma once

#include "data/Grade.h"
#include "data/Missed.h"
#include "data/TypedPtrList.h"
#include "data/Vocabulary.h"
#include "data/Word.h"
#include "framework/Document.h"

#include <functional>

class CArchive;

// The one document: the open spelling list, the current user and that user's results.
class COrvexDoc : public CDocument
{
public:
    // userFolder names the user folder at the moment of each load or save of the results.
    explicit COrvexDoc(std::function<QString()> userFolder);
    ~COrvexDoc() override;

    // What closing the document does before it is destroyed: the current user's results are
    // written (failures are reported through the error hook).
    void OnCloseDocument();

    // Logs in the user chosen at start-up and loads that user's results; a result file that does
    // not decode throws.
    void LogInAtStart(const QString& userName);

    bool OnNewDocument() override;
    bool OnOpenDocument(const QString& path) override;
    void DeleteContents() override;
    void Serialize(CArchive& ar);

    // The list may be edited by the current user only when it is theirs or nobody's.
    bool CanEditList() const;

    // A user name names result files only when it is one plain file name.
    static bool IsValidFileName(const QString& name);

    bool LoadUserResults();
    bool SaveUserResults();
    // Saves the current user's results, logs in whoever logInAgain returns (empty: nobody) and
    // loads that user's results. A result file that does not decode is reported by a throw once
    // the switch is complete; the records read before the failure are kept.
    void SwitchUser(const std::function<QString()>& logInAgain);

    CTypedPtrList<CWord> m_wordList;
    CTypedPtrList<CGrade> m_gradeList;
    CTypedPtrList<CMissed> m_missedList;
    CTypedPtrList<CVocabulary> m_vocabularyList;
    QString m_strUserName;
    QString m_strListCreator;
    bool m_bActivityRunning = false;
    bool m_bResultsChanged = false;
    bool m_bFirstNew = true;

    // Shown while the results are written, when the user interface sets it.
    std::function<void(bool)> m_waitCursor;
    // The log-in dialog of a user switch: the name to log in, empty for nobody.
    std::function<QString()> m_logInAgain;

protected:
    void LoadContents(QIODevice& file, const QString& path) override;
    void StoreContents(QIODevice& file, const QString& path) override;

private:
    void DeleteResults();
    QString ResultFilePath(const char* extension) const;

    std::function<QString()> m_userFolder;
};
