/*
 * Qt Test suite that drives a whole COrvexApp inside a fresh temporary folder and checks what a
 * user would see: page switching, which commands are enabled, start-page text, save prompts, drag
 * and drop, switching users, autosave and crash recovery. init points QSettings and the XDG data
 * location into the folder, presets an automatic user "Ann" and creates a CModalAnswerer. Each
 * test then calls Start to build the application before it touches Doc() or Frame(). Modal dialogs
 * must be queued on the answerer before the action that raises them. cleanup fails the test if a
 * dialog came that no answer was queued for, or if a queued answer was never used.
 */
#include "FileSizeLimit.h"
#include "ModalAnswerer.h"

#include "app/MainFrame.h"
#include "app/OrvexApp.h"
#include "app/OrvexView.h"
#include "data/CommandIds.h"
#include "data/OrvexDoc.h"
#include "dialogs/LogInDlg.h"
#include "framework/DataRecoveryHandler.h"
#include "dialogs/SimpleComboBox.h"
#include "dialogs/SplashWnd.h"

#include <QAction>
#include <QLineEdit>
#include <QLabel>
#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>


namespace {

// The page-switching commands; the enabling checks go through every one of them, plus ID_APP_EXIT.
const QList<int> pageIds{ID_START, ID_WORDS, ID_TEST, ID_REPORTS, ID_OPTIONS, ID_WORDSCRAMBLE, ID_MISSINGLETTERS, ID_PRACTICE};

}  // namespace

class MainFrameTest : public QObject
{
    Q_OBJECT

private:
    // Holds the settings, data, user files and lists of one test; it is reset last in cleanup,
    // after everything that writes into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<COrvexApp> m_app;
    std::unique_ptr<CModalAnswerer> m_answerer;

    QString Path(const QString& name) const { return m_dir->filePath(name); }
    // Both accessors dereference without checking, so they are valid only after Start.
    COrvexDoc& Doc() const { return *m_app->GetDocument(); }
    CMainFrame& Frame() const { return *m_app->GetMainFrame(); }

    // Tests that need the splash screen pass bSplash, which leaves out "-Embedding"; all other
    // tests add it. extra is appended after the program name, for example a list path to open.
    void Start(const QStringList& extra = {}, bool bSplash = false)
    {
        m_app = std::make_unique<COrvexApp>();
        QStringList arguments{QStringLiteral("orvex")};
        if (!bSplash)
            arguments << QStringLiteral("-Embedding");
        QVERIFY(m_app->InitInstance(arguments + extra));
        // Handles the events posted during start-up, such as the Start of the first list, before
        // the test looks at the window.
        QCoreApplication::processEvents();
    }

    // Appends straight to the list without marking it modified or refreshing the views; tests that
    // need either do it themselves.
    void AddWord(const QString& text, const QString& creator)
    {
        auto pWord = std::make_unique<CWord>();
        pWord->m_strWord = text;
        pWord->m_strCreator = creator;
        Doc().m_wordList.AddTail(std::move(pWord));
    }

    void SaveList(const QString& name, const QStringList& words, const QString& creator)
    {
        // A separate document, so a list file can be written before the application exists.
        COrvexDoc doc([] { return QString(); });
        for (const QString& word : words)
            doc.m_wordList.AddTail(std::make_unique<CWord>())->m_strWord = word;
        // Only the head word carries the creator; an empty list is saved without any creator set.
        if (!words.isEmpty())
            doc.m_wordList.GetHead()->m_strCreator = creator;
        QVERIFY(doc.SaveDocumentFile(Path(name)));
    }

    // Runs a real event loop for 20 ms, long enough for work done when the program is idle.
    static void RunEventLoopIdle()
    {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Matches on the visible label; callers use the result without checking, so these texts must
    // equal the start page's labels exactly.
    QPushButton* StartButton(const QString& text) const
    {
        for (QPushButton* pButton : Frame().GetStartPage()->findChildren<QPushButton*>())
            if (pButton->text() == text)
                return pButton;
        return nullptr;
    }

    QString StatusShown() const
    {
        return Frame().GetStartPage()->findChild<QTextEdit*>(QStringLiteral("status"))->toPlainText();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Every test gets its own settings file, so values written by one test never reach the
        // next.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Path(QStringLiteral("config")));
        QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Orvex"));
        // With "Settings/Auto" set, start-up logs in "Ann" without showing the log-in dialog; the
        // first test checks exactly that.
        settings.setValue(QStringLiteral("Settings/Auto"), QStringLiteral("Ann"));
        // User files such as "Ann.ox3" are written here, where
        // switchUserSavesLogsInAgainAndRefreshesThePages looks for them.
        settings.setValue(QStringLiteral("Settings/DefaultUserFolder"), m_dir->path());
        qputenv("XDG_DATA_HOME", Path(QStringLiteral("data")).toLocal8Bit());
        m_answerer = std::make_unique<CModalAnswerer>();
    }

    void cleanup()
    {
        // These checks run before the application is destroyed, so dialogs raised during its
        // shutdown are not counted.
        QVERIFY2(m_answerer->m_unexpected.isEmpty(), qPrintable(m_answerer->m_unexpected.join(", ")));
        QVERIFY(m_answerer->AllAnswered());
        // The application is destroyed first, while its folder and the answerer still exist.
        m_app.reset();
        m_answerer.reset();
        m_dir.reset();
    }

    void startsWithTheAutomaticUserAndAnEmptyList()
    {
        Start();
        QCOMPARE(Doc().m_strUserName, QStringLiteral("Ann"));
        // Page 1 is the start page.
        QCOMPARE(Frame().m_nCurrentPage, 1);
        QCOMPARE(Frame().windowTitle(), QStringLiteral("Untitled - Orvex"));
        QCOMPARE(Frame().findChild<QLabel*>(QStringLiteral("userPane"))->text(), QStringLiteral("Ann"));
        // On start-up a Start command is posted for the first list; it is already disabled when it
        // is processed, so nothing changes.
        QVERIFY(!Frame().m_commands.IsEnabled(ID_START));  // the posted Start of the first list did nothing
        QCOMPARE(Doc().m_strListCreator, QStringLiteral("Ann"));
    }

    void startsWithTheListNamedOnTheCommandLine()
    {
        SaveList(QStringLiteral("week1.orvex"), {QStringLiteral("cat"), QStringLiteral("dog")}, QStringLiteral("Bob"));
        Start({Path(QStringLiteral("week1.orvex"))});
        QCOMPARE(Doc().m_wordList.GetCount(), 2);
        QCOMPARE(Frame().windowTitle(), QStringLiteral("week1 - Orvex"));
        QCOMPARE(Doc().m_strListCreator, QStringLiteral("Bob"));
        // The list was created by "Bob" while "Ann" is logged in, so its word editor is disabled.
        QVERIFY(!Frame().m_commands.IsEnabled(ID_WORDS));
    }

    void aDamagedListOnTheCommandLineLeavesAnEmptyList()
    {
        QFile damaged(Path(QStringLiteral("damaged.orvex")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Four bytes that are not a valid list file; the user must answer exactly one message
        // about it.
        damaged.write("\x05\x00\xff\xff", 4);
        damaged.close();
        m_answerer->ExpectMessage(QMessageBox::Ok);
        Start({damaged.fileName()});
        QCOMPARE(m_answerer->m_messages, QStringList{QStringLiteral("Unexpected file format.")});
        QCOMPARE(Doc().m_wordList.GetCount(), 0);
        QCOMPARE(Frame().windowTitle(), QStringLiteral("Untitled - Orvex"));
        QCOMPARE(Frame().m_nCurrentPage, 1);
    }

    void laterNewListsOpenTheWordEditor()
    {
        Start();
        Frame().m_commands.Execute(ID_FILE_NEW);
        // QTRY_COMPARE keeps processing events until the page changes, because the switch is not
        // immediate.
        QTRY_COMPARE(Frame().m_nCurrentPage, 2);
        QVERIFY(Frame().GetPage(2));
    }

    // Each row sets the activity flag, user, word count and list creator, and gives the commands
    // expected to be enabled. A running activity disables all of them, Exit included. With no
    // user, Start and Reports are off. An empty list leaves Words, Reports, Options and Exit. A
    // list by "ann" while "Ann" is logged in loses Words, so the creator check is case-sensitive.
    void pageCommandsFollowTheDocument_data()
    {
        QTest::addColumn<bool>("activity");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("creator");
        QTest::addColumn<QList<int>>("enabled");
        const QList<int> allButStart{ID_WORDS, ID_TEST, ID_REPORTS, ID_OPTIONS, ID_WORDSCRAMBLE, ID_MISSINGLETTERS, ID_PRACTICE, ID_APP_EXIT};
        QTest::newRow("own list") << false << "Ann" << 2 << "Ann" << allButStart;
        QTest::newRow("activity running") << true << "Ann" << 2 << "Ann" << QList<int>{};
        QTest::newRow("no user") << false << "" << 2 << ""
                                 << QList<int>{ID_WORDS, ID_TEST, ID_OPTIONS, ID_WORDSCRAMBLE, ID_MISSINGLETTERS, ID_PRACTICE, ID_APP_EXIT};
        QTest::newRow("empty list") << false << "Ann" << 0 << "Ann" << QList<int>{ID_WORDS, ID_REPORTS, ID_OPTIONS, ID_APP_EXIT};
        QTest::newRow("another user's list") << false << "Ann" << 2 << "ann"
                                             << QList<int>{ID_TEST, ID_REPORTS, ID_OPTIONS, ID_WORDSCRAMBLE, ID_MISSINGLETTERS, ID_PRACTICE, ID_APP_EXIT};
    }

    void pageCommandsFollowTheDocument()
    {
        QFETCH(bool, activity);
        QFETCH(QString, user);
        QFETCH(int, words);
        QFETCH(QString, creator);
        QFETCH(QList<int>, enabled);
        Start();
        Doc().m_bActivityRunning = activity;
        Doc().m_strUserName = user;
        Doc().m_strListCreator = creator;
        for (int i = 0; i < words; ++i)
            AddWord(QStringLiteral("w%1").arg(i), creator);
        RunEventLoopIdle();  // the frame refreshes when the program is idle
        // Both the command table and its QAction are checked, so the menu and toolbar cannot drift
        // from the table.
        for (int id : pageIds + QList<int>{ID_APP_EXIT}) {
            QCOMPARE(Frame().m_commands.IsEnabled(id), enabled.contains(id));
            QCOMPARE(Frame().m_commands.Action(id)->isEnabled(), enabled.contains(id));
        }
        // File and help commands stay enabled in every row.
        for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_APP_ABOUT, ID_HELP_FINDER})
            QVERIFY(Frame().m_commands.IsEnabled(id));
    }

    void aPostedCommandRunsOnlyIfEnabledWhenProcessed()
    {
        Start();
        // Posted while the list is empty: when it is processed ID_TEST is disabled, so the page
        // stays at 1 and page 3 is never built.
        Doc().PostCommand(ID_TEST);  // the list is empty
        QTest::qWait(50);
        QCOMPARE(Frame().m_nCurrentPage, 1);
        QVERIFY(!Frame().GetPage(3));

        AddWord(QStringLiteral("cat"), QStringLiteral("Ann"));
        Doc().PostCommand(ID_TEST);
        // The command was enabled when it was posted; the test shows that the check is made again
        // when it is processed.
        Doc().m_bActivityRunning = true;  // changed before the posted command is processed
        QTest::qWait(50);
        QCOMPARE(Frame().m_nCurrentPage, 1);

        Doc().m_bActivityRunning = false;
        // Refreshes the views so the start page's buttons follow the cleared activity flag before
        // the click.
        Doc().UpdateAllViews();
        StartButton(QStringLiteral("Take a Spelling Test"))->click();
        QTRY_COMPARE(Frame().m_nCurrentPage, 3);
        CFormView* pTest = Frame().GetPage(3);
        Frame().m_commands.Execute(ID_START);
        Frame().m_commands.Execute(ID_TEST);
        QCOMPARE(Frame().GetPage(3), pTest);  // pages are kept and reused
    }

    // Each row gives the user, the list creator and the word count, then the full status text and
    // whether the list may be edited. "nobody" shows that an empty user may edit a list whose
    // creator is also empty. "same name, other case" shows that "ann" is not "Ann".
    void startPageDescribesTheUserAndTheList_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("creator");
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("mayEdit");
        QTest::newRow("own list") << "Ann" << "Ann" << 1
                                  << "Welcome Ann.  Test data will be saved.\r\nSpelling list Week 1 opened.  Created by Ann." << true;
        QTest::newRow("nobody, empty new list")
            << "" << "" << 0
            << "Welcome, no user logged in.  Test data will not be saved.\r\nSpelling list Week 1 opened.  Created by an "
               "unknown user.\r\nThe current list is empty.  Please edit the spelling list to add words."
            << true;
        QTest::newRow("another user's list")
            << "Bob" << "Ann" << 1
            << "Welcome Bob.  Test data will be saved.\r\nSpelling list Week 1 opened.  Created by Ann.\r\nYou can only "
               "take a test with this list as the current user."
            << false;
        QTest::newRow("same name, other case")
            << "ann" << "Ann" << 1
            << "Welcome ann.  Test data will be saved.\r\nSpelling list Week 1 opened.  Created by Ann.\r\nYou can only "
               "take a test with this list as the current user."
            << false;
    }

    void startPageDescribesTheUserAndTheList()
    {
        QFETCH(QString, user);
        QFETCH(QString, creator);
        QFETCH(int, words);
        QFETCH(QString, status);
        QFETCH(bool, mayEdit);
        Start();
        Doc().SetTitle(QStringLiteral("Week 1"));
        Doc().m_strUserName = user;
        Doc().m_strListCreator = creator;
        for (int i = 0; i < words; ++i)
            AddWord(QStringLiteral("w"), creator);
        Doc().UpdateAllViews();
        QCOMPARE(Frame().GetStartPage()->m_strStatus, status);
        // The document keeps "\r\n" line breaks; the text box is compared against the same text
        // with "\n".
        QCOMPARE(StatusShown(), QString(status).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(StartButton(QStringLiteral("Edit Spelling List"))->isEnabled(), mayEdit);
        // The test and game buttons depend only on the list having words, even for another user's
        // list.
        for (const char* text : {"Take a Spelling Test", "Play Word Scramble", "Play Missing Letters", "Practice Spelling Words"})
            QCOMPARE(StartButton(QLatin1String(text))->isEnabled(), words > 0);
        for (const char* text : {"Create a New Spelling List", "Open a Spelling List", "Switch User"})
            QVERIFY(StartButton(QLatin1String(text))->isEnabled());
    }

    void theSaveQuestionGuardsUnsavedWork()
    {
        Start();
        AddWord(QStringLiteral("cat"), QStringLiteral("Ann"));
        Doc().SetModifiedFlag();
        // Cancel aborts the new list, so the word stays.
        m_answerer->ExpectMessage(QMessageBox::Cancel);
        Frame().m_commands.Execute(ID_FILE_NEW);
        QCOMPARE(m_answerer->m_messages, QStringList{QStringLiteral("Save changes to Untitled?")});
        QCOMPARE(Doc().m_wordList.GetCount(), 1);

        // The untitled list has no file, so Yes leads to the Save As dialog; "kept" is given
        // without an extension and "kept.orvex" is written.
        m_answerer->ExpectMessage(QMessageBox::Yes);  // untitled: Yes asks for a name
        m_answerer->ExpectFile(Path(QStringLiteral("kept")));
        Frame().m_commands.Execute(ID_FILE_NEW);
        // The first message came from the Cancel round above; mid(1) leaves the two dialogs of
        // this round.
        QCOMPARE(m_answerer->m_messages.mid(1), (QStringList{QStringLiteral("Save changes to Untitled?"), QStringLiteral("Save As")}));
        QVERIFY(QFile::exists(Path(QStringLiteral("kept.orvex"))));
        QCOMPARE(Doc().m_wordList.GetCount(), 0);

        m_answerer->ExpectFile(Path(QStringLiteral("kept.orvex")));
        Frame().m_commands.Execute(ID_FILE_OPEN);
        QCOMPARE(Doc().m_wordList.GetCount(), 1);
        QCOMPARE(Frame().windowTitle(), QStringLiteral("kept - Orvex"));
        // Opening a list puts its path on the recent-files list.
        QCOMPARE(Frame().m_docManager.m_recentFiles.Files(), QStringList{Path(QStringLiteral("kept.orvex"))});
        AddWord(QStringLiteral("dog"), QStringLiteral("Ann"));
        Doc().SetModifiedFlag();
        // No drops the change and starts a new list.
        m_answerer->ExpectMessage(QMessageBox::No);
        Frame().m_commands.Execute(ID_FILE_NEW);
        QCOMPARE(Doc().m_wordList.GetCount(), 0);
        Doc().OpenDocumentFile(Path(QStringLiteral("kept.orvex")));
        QCOMPARE(Doc().m_wordList.GetCount(), 1);  // "No" did not save the dog
    }

    void saveWritesToTheListsFileAndTheSameListIsNotReopened()
    {
        SaveList(QStringLiteral("list.orvex"), {QStringLiteral("cat")}, QStringLiteral("Ann"));
        Start({Path(QStringLiteral("list.orvex"))});
        AddWord(QStringLiteral("dog"), QStringLiteral("Ann"));
        Doc().SetModifiedFlag();
        // "./list.orvex" names the already open file, so the open succeeds without reloading and
        // the unsaved "dog" survives.
        QVERIFY(Frame().m_docManager.OpenDocumentFile(Path(QStringLiteral("./list.orvex"))));
        QCOMPARE(Doc().m_wordList.GetCount(), 2);  // not reloaded: the change stays
        QVERIFY(Doc().IsModified());
        Frame().m_commands.Execute(ID_FILE_SAVE);
        QVERIFY(!Doc().IsModified());
        COrvexDoc reread([] { return QString(); });
        QVERIFY(reread.OpenDocumentFile(Path(QStringLiteral("list.orvex"))));
        QCOMPARE(reread.m_wordList.GetCount(), 2);
    }

    void aFailedSaveKeepsTheOldFileAndSaysSo()
    {
        SaveList(QStringLiteral("list.orvex"), {QStringLiteral("cat")}, QStringLiteral("Ann"));
        Start({Path(QStringLiteral("list.orvex"))});
        QFile file(Path(QStringLiteral("list.orvex")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        for (int i = 0; i < 20; ++i)
            Doc().m_wordList.AddTail(std::make_unique<CWord>())->m_sound = QByteArray(10000, 'x');
        Doc().SetModifiedFlag();

        m_answerer->ExpectMessage(QMessageBox::Ok);
        {
            // The limit is lifted when this scope ends, before the old file is read back.
            const CFileSizeLimit fullDisk(50000);  // a full disk, as far as the writer can tell
            Frame().m_commands.Execute(ID_FILE_SAVE);
        }

        QCOMPARE(m_answerer->m_messages, QStringList{QStringLiteral("Failed to save document.")});
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // The document stays modified, so the work is still offered for saving.
        QVERIFY(Doc().IsModified());
    }

    void aListDroppedOnTheWindowIsOpened()
    {
        // Saved with no creator, so whoever is logged in may use it.
        SaveList(QStringLiteral("dropped.orvex"), {QStringLiteral("cat")}, QString());
        Start();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(Path(QStringLiteral("dropped.orvex")))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Frame(), &enter);
        // The drop is only delivered after the window accepts the drag-enter event.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Frame(), &drop);
        QTRY_COMPARE(Frame().windowTitle(), QStringLiteral("dropped - Orvex"));
        QCOMPARE(Doc().m_wordList.GetCount(), 1);
    }

    void switchUserSavesLogsInAgainAndRefreshesThePages()
    {
        Start();
        // Pending results and a grade for "Ann" that the switch must write out before the new user
        // is loaded.
        Doc().m_bResultsChanged = true;
        Doc().m_gradeList.AddHead(std::make_unique<CGrade>())->m_strListName = QStringLiteral("Ann's grade");
        // Builds the options page as well, then returns to the start page where the Switch User
        // button is.
        Frame().m_commands.Execute(ID_OPTIONS);  // a second page that must follow the switch too
        Frame().m_commands.Execute(ID_START);
        // Answers the log-in dialog by typing "Bob" into the name box and pressing OK, without
        // ticking automatic log-in.
        m_answerer->Expect([](QWidget* pDialog) {
            auto* pLogIn = qobject_cast<CLogInDlg*>(pDialog);
            QVERIFY(pLogIn);
            QTest::keyClicks(pLogIn->findChild<CSimpleComboBox*>(QStringLiteral("names"))->GetEdit(), QStringLiteral("Bob"));
            pLogIn->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        });
        StartButton(QStringLiteral("Switch User"))->click();

        QCOMPARE(Doc().m_strUserName, QStringLiteral("Bob"));
        // Ann's grades are cleared after they are saved to "Ann.ox3" in the default user folder.
        QCOMPARE(Doc().m_gradeList.GetCount(), 0);
        QVERIFY(QFile::exists(Path(QStringLiteral("Ann.ox3"))));
        QVERIFY(StatusShown().startsWith(QStringLiteral("Welcome Bob.")));
        QCOMPARE(QSettings(QStringLiteral("Velmora"), QStringLiteral("Orvex")).value(QStringLiteral("Settings/Auto")).toString(),
                 QString());  // switched without the box ticked: no more automatic log-in
        // The user label on the status bar is only refreshed at idle time.
        RunEventLoopIdle();
        QCOMPARE(Frame().findChild<QLabel*>(QStringLiteral("userPane"))->text(), QStringLiteral("Bob"));
    }

    void autosaveKeepsACopyOnlyWhileTheListIsModified()
    {
        Start();
        const QDir folder(COrvexApp::RecoveryFolder());
        CDataRecoveryHandler& handler = *m_app->GetDataRecoveryHandler();
        AddWord(QStringLiteral("cat"), QStringLiteral("Ann"));
        Doc().SetModifiedFlag();
        // A modified list leaves exactly one copy in the recovery folder.
        handler.AutosaveDocument();
        QCOMPARE(folder.entryList({QStringLiteral("*.orvex")}).size(), 1);
        // A second handler on the same folder stands for another running instance; the live
        // program's copy must not look abandoned to it.
        CDataRecoveryHandler other(Doc(), folder.path());  // another copy of the program running beside it
        QVERIFY(other.FindAbandonedCopy().isEmpty());
        // After a save-like clear of the flag, autosave removes the copy.
        Doc().SetModifiedFlag(false);
        handler.AutosaveDocument();
        QVERIFY(folder.entryList({QStringLiteral("*.orvex")}).isEmpty());
        Doc().SetModifiedFlag();
        handler.AutosaveDocument();
        m_app.reset();  // a clean end leaves nothing behind
        QVERIFY(folder.entryList({QStringLiteral("*.orvex")}).isEmpty());
    }

    void aCopyLeftByACrashIsOffered_data()
    {
        QTest::addColumn<bool>("recover");
        QTest::newRow("recovered") << true;
        QTest::newRow("declined") << false;
    }

    // Fakes what a crashed run leaves behind: a copy of the changed two-word list, a ".path" file
    // naming the original "week2.orvex" and a ".lock" file, all with one base name. Start must
    // offer the copy once. Yes restores the changed words under the original path, still modified;
    // No gives the usual empty untitled list. In both cases the leftover copy is deleted.
    void aCopyLeftByACrashIsOffered()
    {
        QFETCH(bool, recover);
        SaveList(QStringLiteral("week2.orvex"), {QStringLiteral("cat")}, QStringLiteral("Ann"));
        SaveList(QStringLiteral("changed.orvex"), {QStringLiteral("cat"), QStringLiteral("dog")}, QStringLiteral("Ann"));
        const QString copy = COrvexApp::RecoveryFolder() + QStringLiteral("/4242-1.orvex");
        QDir().mkpath(COrvexApp::RecoveryFolder());
        QVERIFY(QFile::copy(Path(QStringLiteral("changed.orvex")), copy));
        QFile original(COrvexApp::RecoveryFolder() + QStringLiteral("/4242-1.path"));
        QVERIFY(original.open(QIODevice::WriteOnly));
        original.write(Path(QStringLiteral("week2.orvex")).toUtf8());
        original.close();
        // The temporary QFile closes when the statement ends, leaving an empty lock file.
        QFile(COrvexApp::RecoveryFolder() + QStringLiteral("/4242-1.lock")).open(QIODevice::WriteOnly);

        m_answerer->ExpectMessage(recover ? QMessageBox::Yes : QMessageBox::No);
        Start();
        QCOMPARE(m_answerer->m_messages,
                 QStringList{QStringLiteral("Orvex did not close normally last time. Recover the unsaved changes to week2?")});
        QCOMPARE(Doc().m_wordList.GetCount(), recover ? 2 : 0);
        QCOMPARE(Doc().IsModified(), recover);
        QCOMPARE(Doc().GetPathName(), recover ? Path(QStringLiteral("week2.orvex")) : QString());
        QVERIFY(!QFile::exists(copy));
        QVERIFY(m_app->GetDataRecoveryHandler()->FindAbandonedCopy().isEmpty());
    }

    void aClickHidesTheSplashAndStillCounts()
    {
        Start({}, true);
        QVERIFY(CSplashWnd::Current());
        AddWord(QStringLiteral("cat"), QStringLiteral("Ann"));
        Doc().UpdateAllViews();
        // A real mouse click, so the splash window sees it too; it must hide and still let the
        // click reach the button.
        QTest::mouseClick(StartButton(QStringLiteral("Take a Spelling Test")), Qt::LeftButton);
        QVERIFY(!CSplashWnd::Current());
        QTRY_COMPARE(Frame().m_nCurrentPage, 3);
        // Asking for the splash again after it has gone shows nothing.
        CSplashWnd::ShowSplashScreen(&Frame());
        QVERIFY(!CSplashWnd::Current());  // once gone, never again in the run
    }
};

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
