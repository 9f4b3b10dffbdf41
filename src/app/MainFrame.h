#pragma once

#include "framework/CommandTable.h"
#include "framework/DocManager.h"

#include <QMainWindow>

#include <array>

class CFormView;
class COrvexDoc;
class COrvexView;
class CUserSettings;
class QLabel;
class QMenu;
class QStackedWidget;

// The one main window: menu bar, toolbar and status bar around the page shown. Pages are made on
// first use and kept; every command runs only while its enable rule holds.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    CMainFrame(COrvexDoc& doc, CUserSettings& settings);
    ~CMainFrame() override;

    bool ShowPage(int nPage);
    CFormView* GetPage(int nPage) const { return m_pages.at(nPage); }
    COrvexView* GetStartPage() const;
    // Brings the commands, the title and the user pane in line with the document.
    void OnIdle();

    int m_nCurrentPage = 1;
    CCommandTable m_commands;
    CDocManager m_docManager;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct PageCommand
    {
        int id;
        int nPage;
        const char* menuText;
        const char* prompt;
        const char* icon;
    };
    static const std::array<PageCommand, 8> pageCommands;

    void AddFileCommands();
    void AddPageCommands();
    void AddHelpCommands();
    bool PageRule(int nPage) const;
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void FillRecentFiles();
    void ConnectDocument();
    CFormView* CreatePage(int nPage);
    void OnHelpFinder();
    void OnAppAbout();

    COrvexDoc& m_doc;
    CUserSettings& m_settings;
    QStackedWidget* m_pPageStack = nullptr;
    std::array<CFormView*, 9> m_pages{};
    QLabel* m_pUserPane = nullptr;
    QMenu* m_pFileMenu = nullptr;
    QAction* m_pRecentSeparator = nullptr;
    QList<QAction*> m_recentActions;
    QWidget* m_pHelpWindow = nullptr;
};
