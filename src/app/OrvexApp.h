#pragma once

#include "data/UserSettings.h"

#include <QStringList>

#include <memory>

class CDataRecoveryHandler;
class CMainFrame;
class COrvexDoc;

// The application: starts the run, owns the settings, the user folder, the document and the main
// window, and logs users in.
class COrvexApp : public CUserSettings
{
public:
    COrvexApp();
    ~COrvexApp();

    // Start-up with the program's arguments; false when the run must end at once.
    bool InitInstance(const QStringList& arguments);

    QString LogInAtStart();
    QString LogInAgain();

    COrvexDoc* GetDocument() const { return m_pDocument.get(); }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    CDataRecoveryHandler* GetDataRecoveryHandler() const { return m_pDataRecovery.get(); }
    // Where the copies of unsaved lists are kept while the program runs.
    static QString RecoveryFolder();

    bool m_bHiColorIcons = true;

private:
    static void SetUpApplication();
    // Runs the log-in dialog: true on OK, with the name and whether automatic log-in was ticked.
    bool RunLogInDialog(QString& name, bool& bAutomatically);
    void OpenOrCreateList(const QString& path);
    void OfferRecovery();

    // The document outlives the window: the pages are its views.
    std::unique_ptr<COrvexDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<CDataRecoveryHandler> m_pDataRecovery;
};
