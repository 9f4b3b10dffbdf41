/*
 * Builds the main window around one command table: each command is registered in m_commands with
 * its handler and optional enable rule before the menus and toolbar fetch the actions by id. Pages
 * live in a stack indexed 1 to 8; the start page is made at once, the others on their first
 * ShowPage and then kept. OnIdle runs whenever the event loop is about to wait and whenever the
 * document reports a change, refreshing enable states, title and user pane. The document reaches
 * the window only through the callbacks set in ConnectDocument.
 */
#include "app/MainFrame.h"

#include "activities/MissingLettersDlg.h"
#include "activities/PracticeDlg.h"
#include "activities/TestDlg.h"
#include "activities/WordScrambleDlg.h"
#include "activities/WordsDlg.h"
#include "app/OrvexView.h"
#include "data/CommandIds.h"
#include "data/OrvexDoc.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/SplashWnd.h"
#include "framework/MessageBox.h"
#include "reports/ReportsDlg.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

// Listed in View-menu order; nPage is the index into m_pages and the argument to ShowPage and
// PageRule. The texts are only marked for translation here and are translated with tr when the
// actions are made.
const std::array<CMainFrame::PageCommand, 8> CMainFrame::pageCommands{{
    {ID_START, 1, QT_TR_NOOP("Start"), QT_TR_NOOP("Return To The Start Page\nStart"), "start"},
    {ID_WORDS, 2, QT_TR_NOOP("Words"), QT_TR_NOOP("Go To Words Page To Enter and/or Edit Spelling Words\nEdit"), "edit"},
    {ID_TEST, 3, QT_TR_NOOP("Test"), QT_TR_NOOP("Go To Test Page\nTest"), "test"},
    {ID_REPORTS, 4, QT_TR_NOOP("Reports"), QT_TR_NOOP("Go To Reports Page\nReports"), "reports"},
    {ID_OPTIONS, 5, QT_TR_NOOP("Options"), QT_TR_NOOP("Go To Options Page\nOptions"), "options"},
    {ID_WORDSCRAMBLE, 6, QT_TR_NOOP("Word Scramble"), QT_TR_NOOP("Play Word Scramble\nScramble"), "scramble"},
    {ID_MISSINGLETTERS, 7, QT_TR_NOOP("Missing Letters"), QT_TR_NOOP("Play Missing Letters\nMissing"), "missing"},
    {ID_PRACTICE, 8, QT_TR_NOOP("Practice"), QT_TR_NOOP("Practice\nPractice"), "practice"},
}};

namespace {

// Maps a short name to an SVG in the resources, for example "open" to ":/icons/open.svg".
QIcon Icon(const char* name)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

}  // namespace

CMainFrame::CMainFrame(COrvexDoc& doc, CUserSettings& settings)
    : m_docManager(doc, this), m_doc(doc), m_settings(settings)
{
    setWindowIcon(Icon("orvex"));
    setAcceptDrops(true);
    // Commands must exist first, because CreateMenus and CreateToolBar fetch their actions by id
    // from m_commands.
    AddFileCommands();
    AddPageCommands();
    AddHelpCommands();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();

    m_pPageStack = new QStackedWidget(this);
    setCentralWidget(m_pPageStack);
    // Page 1 is made here and never replaced, which GetStartPage relies on; m_nCurrentPage starts
    // at 1 to match.
    m_pages[1] = new COrvexView(&m_doc, m_pPageStack);
    m_pPageStack->addWidget(m_pages[1]);

    ConnectDocument();
    // The enable state shown follows the document whenever the program is idle.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &CMainFrame::OnIdle);
    // Called once now so the states and the title are right before the loop first goes idle.
    OnIdle();
    CSplashWnd::ShowSplashScreen(this);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::ConnectDocument()
{
    // The document never calls the window directly; these four callbacks are how it posts
    // commands, shows warnings, asks for a refresh and toggles the wait cursor.
    m_doc.m_postCommand = [this](int id) { m_commands.Post(id); };
    m_doc.m_reportError = [this](const QString& message) { CMessageBox::Show(this, message, QMessageBox::Warning); };
    m_doc.m_stateChanged = [this] { OnIdle(); };
    // Qt stacks override cursors, so each call with true needs a later call with false to bring
    // the normal cursor back.
    m_doc.m_waitCursor = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
}

void CMainFrame::AddFileCommands()
{
    // Helper for the three commands that have both an icon and a shortcut; Save As is added
    // without either.
    const auto add = [this](int id, const QString& text, const QString& prompt, CCommandTable::Handler run,
                            const char* icon, const QString& shortcut) {
        QAction* pAction = m_commands.Add(id, text, prompt, std::move(run));
        pAction->setIcon(Icon(icon));
        pAction->setShortcut(QKeySequence(shortcut));
        return pAction;
    };
    add(ID_FILE_NEW, tr("&New"), tr("Create a new spelling list\nNew"), [this] { m_docManager.OnFileNew(); }, "new",
        tr("Ctrl+N"));
    add(ID_FILE_OPEN, tr("&Open..."), tr("Open a spelling list\nOpen"), [this] { m_docManager.OnFileOpen(); }, "open",
        tr("Ctrl+O"));
    add(ID_FILE_SAVE, tr("&Save"), tr("Save spelling list\nSave"), [this] { m_docManager.OnFileSave(); }, "save",
        tr("Ctrl+S"));
    m_commands.Add(ID_FILE_SAVE_AS, tr("Save &As..."), tr("Save the active document with a new name\nSave As"),
                   [this] { m_docManager.OnFileSaveAs(); });
    // Exit goes through close and so through closeEvent, and it is disabled while an activity
    // runs.
    QAction* pExit = m_commands.Add(ID_APP_EXIT, tr("E&xit"), tr("Quit the application; prompts to save documents\nExit"),
                                    [this] { close(); }, [this] { return !m_doc.m_bActivityRunning; });
    pExit->setIcon(Icon("exit"));
}

// Worked cases: the current page, and every page while an activity runs, are off; Words needs
// CanEditList, Reports a logged-in user, and Test, the two games and Practice a non-empty word
// list; Start and Options need nothing more.
bool CMainFrame::PageRule(int nPage) const
{
    if (m_nCurrentPage == nPage || m_doc.m_bActivityRunning)
        return false;
    switch (nPage) {
    case 2: return m_doc.CanEditList();
    case 4: return !m_doc.m_strUserName.isEmpty();
    case 3:
    case 6:
    case 7:
    case 8: return !m_doc.m_wordList.IsEmpty();
    default: return true;
    }
}

void CMainFrame::AddPageCommands()
{
    for (const PageCommand& page : pageCommands) {
        const int nPage = page.nPage;
        // nPage is captured by value, so each action keeps its own page number.
        QAction* pAction = m_commands.Add(page.id, tr(page.menuText), tr(page.prompt), [this, nPage] { ShowPage(nPage); },
                                          [this, nPage] { return PageRule(nPage); });
        pAction->setIcon(Icon(page.icon));
    }
}

void CMainFrame::AddHelpCommands()
{
    QAction* pHelp = m_commands.Add(ID_HELP_FINDER, tr("&Help Topics"), tr("List Help topics\nHelp Topics"),
                                    [this] { OnHelpFinder(); });
    // Both F1 and Shift+F1 open help.
    pHelp->setShortcuts({QKeySequence(Qt::Key_F1), QKeySequence(Qt::SHIFT | Qt::Key_F1)});
    m_commands.Add(ID_APP_ABOUT, tr("&About Orvex..."), tr("Display program information\nAbout"), [this] { OnAppAbout(); });
}

void CMainFrame::CreateMenus()
{
    m_pFileMenu = menuBar()->addMenu(tr("&File"));
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS})
        m_pFileMenu->addAction(m_commands.Action(id));
    // Marks where FillRecentFiles inserts its entries: between this separator and the one added
    // next.
    m_pRecentSeparator = m_pFileMenu->addSeparator();
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_commands.Action(ID_APP_EXIT));
    // Rebuilt each time the menu opens, so files opened since show up; also filled once now.
    connect(m_pFileMenu, &QMenu::aboutToShow, this, &CMainFrame::FillRecentFiles);
    FillRecentFiles();

    QMenu* pView = menuBar()->addMenu(tr("&View"));
    for (const PageCommand& page : pageCommands)
        pView->addAction(m_commands.Action(page.id));

    QMenu* pHelp = menuBar()->addMenu(tr("&Help"));
    pHelp->addAction(m_commands.Action(ID_HELP_FINDER));
    pHelp->addSeparator();
    pHelp->addAction(m_commands.Action(ID_APP_ABOUT));
}

void CMainFrame::FillRecentFiles()
{
    // Deleting the old actions also takes them out of the menu.
    qDeleteAll(m_recentActions);
    m_recentActions.clear();
    const QStringList& files = m_docManager.m_recentFiles.Files();
    // Worked out after the deletion, so this is the separator just after the recent block, and the
    // new entries go right before it.
    QAction* pBefore = m_pFileMenu->actions().at(m_pFileMenu->actions().indexOf(m_pRecentSeparator) + 1);
    for (int i = 0; i < files.size(); ++i) {
        // With files a.orvex and b.orvex this gives "&1 a.orvex" and "&2 b.orvex": the number is
        // the access key and only the file name shows, while the full path goes to the status tip.
        // The index i is what OnOpenRecentFile receives.
        auto* pAction = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()), m_pFileMenu);
        pAction->setStatusTip(files[i]);
        connect(pAction, &QAction::triggered, this, [this, i] { m_docManager.OnOpenRecentFile(i); });
        m_recentActions << pAction;
    }
    if (files.isEmpty()) {
        auto* pPlaceholder = new QAction(tr("Recent File"), m_pFileMenu);
        pPlaceholder->setEnabled(false);
        m_recentActions << pPlaceholder;
    }
    m_pFileMenu->insertActions(pBefore, m_recentActions);
}

void CMainFrame::CreateToolBar()
{
    QToolBar* pToolBar = addToolBar(tr("Standard"));
    pToolBar->setObjectName(QStringLiteral("toolBar"));
    pToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    pToolBar->setIconSize(QSize(24, 24));
    // 0 stands for a separator, so a command with id 0 could not be placed in this layout.
    const int layout[] = {ID_FILE_NEW, 0, ID_FILE_OPEN, ID_WORDS, ID_FILE_SAVE, 0, ID_START, 0,
                          ID_WORDSCRAMBLE, ID_MISSINGLETTERS, ID_PRACTICE, ID_TEST, 0, ID_REPORTS, ID_OPTIONS, 0, ID_APP_EXIT};
    for (int id : layout) {
        if (id == 0)
            pToolBar->addSeparator();
        else
            pToolBar->addAction(m_commands.Action(id));
    }
}

void CMainFrame::CreateStatusBar()
{
    // Stretch 1 gives the help text the free width, while the user pane stays at its fixed width
    // at the right.
    statusBar()->addWidget(new QLabel(tr("For Help, press F1"), this), 1);
    m_pUserPane = new QLabel(this);
    m_pUserPane->setObjectName(QStringLiteral("userPane"));
    m_pUserPane->setFixedWidth(200);
    m_pUserPane->setFrameStyle(QFrame::Panel | QFrame::Raised);
    statusBar()->addPermanentWidget(m_pUserPane);
}

void CMainFrame::OnIdle()
{
    // Re-evaluates each enable rule; this is what turns a page command off once its page is
    // showing.
    m_commands.UpdateStates();
    const QString title = m_doc.GetTitle() + tr(" - Orvex");
    if (windowTitle() != title)
        setWindowTitle(title);
    const QString user = m_doc.m_strUserName.isEmpty() ? tr("No User Logged In") : m_doc.m_strUserName;
    if (m_pUserPane->text() != user)
        m_pUserPane->setText(user);
}

COrvexView* CMainFrame::GetStartPage() const
{
    // m_pages[1] always holds the COrvexView made in the constructor.
    return static_cast<COrvexView*>(m_pages[1]);
}

// Only pages 2 to 8 reach here, because ShowPage calls it just for pages not yet made and page 1
// exists from the start.
CFormView* CMainFrame::CreatePage(int nPage)
{
    switch (nPage) {
    case 2: return new CWordsDlg(&m_doc, m_pPageStack);
    case 3: return new CTestDlg(&m_doc, m_pPageStack);
    case 4: return new CReportsDlg(&m_doc, m_pPageStack);
    case 5: return new COptionsDlg(&m_doc, m_settings, m_pPageStack);
    case 6: return new CWordScrambleDlg(&m_doc, m_pPageStack);
    case 7: return new CMissingLettersDlg(&m_doc, m_pPageStack);
    case 8: return new CPracticeDlg(&m_doc, m_pPageStack);
    default: return nullptr;
    }
}

bool CMainFrame::ShowPage(int nPage)
{
    // Only the range and the current page are checked here, not PageRule; the page commands run
    // only while their rule holds.
    if (nPage < 1 || nPage > 8 || m_nCurrentPage == nPage)
        return false;
    // On first show the page is created, added to the stack and given OnInitialUpdate once; later
    // shows reuse it with whatever state it has.
    if (!m_pages[nPage]) {
        m_pages[nPage] = CreatePage(nPage);
        m_pPageStack->addWidget(m_pages[nPage]);
        m_pages[nPage]->OnInitialUpdate();
    }
    m_pPageStack->setCurrentWidget(m_pages[nPage]);
    m_nCurrentPage = nPage;
    // The keyboard starts on the page's first control, as in a dialog.
    QWidget* pFirst = m_pages[nPage]->nextInFocusChain();
    (m_pages[nPage]->isAncestorOf(pFirst) ? pFirst : m_pages[nPage])->setFocus();
    // Refreshes at once so the command for the page just shown is disabled without waiting for the
    // next idle.
    OnIdle();
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // When SaveModified returns false the close is refused and the window stays open.
    if (!m_docManager.SaveModified()) {
        event->ignore();
        return;
    }
    m_doc.OnCloseDocument();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag that carries URLs is accepted here; the check for a local file happens on drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    // Queued, so the open runs from the event loop after the drop handler has returned.
    QMetaObject::invokeMethod(this, [this, path] { m_docManager.OpenDocumentFile(path); }, Qt::QueuedConnection);
}

void CMainFrame::OnHelpFinder()
{
    // Built on first use as a separate window owned by the frame and then kept; later calls only
    // show it and raise it.
    if (!m_pHelpWindow) {
        m_pHelpWindow = new QDialog(this, Qt::Window);
        m_pHelpWindow->setWindowTitle(tr("Orvex Help"));
        auto* pBrowser = new QTextBrowser(m_pHelpWindow);
        pBrowser->setSource(QUrl(QStringLiteral("qrc:/help/guide.html")));
        auto* pLayout = new QVBoxLayout(m_pHelpWindow);
        pLayout->addWidget(pBrowser);
        m_pHelpWindow->resize(640, 560);
    }
    m_pHelpWindow->show();
    m_pHelpWindow->raise();
}

void CMainFrame::OnAppAbout()
{
    // Modal and held on the stack, so the dialog is gone once exec returns.
    CAboutDlg(this).exec();
}
