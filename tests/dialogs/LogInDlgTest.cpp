/*
 * Drives CLogInDlg through its controls against a prepared CUserFolder and checks both what the
 * caller gets back and what ends up in the user file. RunLogIn prepares the dialog for the folder,
 * shortens its wait for the file, and runs it modally under a CModalDriver, which plays the steps
 * once the dialog shows, answers each message box, and cancels the dialog if it is still open
 * afterwards. The Outcome is read only after DoModal returns. Data-driven tests cover matching of
 * names and passwords, listing order, deleting a name, length limits and a file held by another
 * owner.
 */
#include "DialogControls.h"
#include "DialogTestMain.h"
#include "ModalDriver.h"
#include "UserFolder.h"

#include "dialogs/LogInDlg.h"

#include <QLineEdit>
#include <QtTest>

using namespace DialogControls;

namespace {

// The message text expected both for a refused log-in and for a refused deletion.
const QString incorrect = QStringLiteral("InCorrect PassWord");

void LogIn(CLogInDlg& dlg, const QString& name, const QString& password)
{
    Type(NameBox(dlg), name);
    Type(dlg, "password", password);
    Click(dlg, "ok");
}

// What the caller of the dialog gets back, and what the user saw; the dialog, and with it its
// hold on the user file, is gone by then.
struct Outcome
{
    bool accepted;
    // True when the dialog was still visible after the steps and the driver had to cancel it.
    bool stayedOpen;
    QStringList messages;
    QString enteredName;
    bool logInAutomatically;
};

// With the default 36 attempts, 20 ms apart, there are 35 waits, about 700 ms, before giving up;
// the locked-file test passes 3 so that it fails fast.
Outcome RunLogIn(const QString& folder, const std::function<void(CLogInDlg&)>& steps, int attempts = 36)
{
    CLogInDlg dlg;
    PrepareUserDialog(dlg, folder);
    dlg.m_users.m_waitPolicy = {attempts, std::chrono::milliseconds(20)};
    CModalDriver driver;
    const int result = driver.Run<CLogInDlg>(dlg, steps);
    return {result == QDialog::Accepted, driver.m_bStayedOpen, driver.m_messages, dlg.m_strEnteredName,
            dlg.m_bLogInAutomatically};
}

void DeleteName(CLogInDlg& dlg, const QString& name, const QString& password)
{
    Type(NameBox(dlg), name);
    Type(dlg, "password", password);
    Click(dlg, "deleteName");
}

}  // namespace

class LogInDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void logIn_data();
    void logIn();
    void namesAreListedSortedIgnoringCase();
    void aPickedNameAndEnterLogIn();
    void deleteNameThenCancelKeepsTheUserAndOkStoresTheDeletion();
    void deleteNameRefusals_data();
    void deleteNameRefusals();
    void aRefusedLogInStoresADeletionAndReleasesTheFile();
    void boxesRefuseLongerTexts_data();
    void boxesRefuseLongerTexts();
    void aListedNameTooLongIsRefusedWhenRead();
    void aLockedFileGivesNoNamesAndNoLogInByName_data();
    void aLockedFileGivesNoNamesAndNoLogInByName();
};

void LogInDlgTest::logIn_data()
{
    // Each user is given to CUserFolder as name=password, with nothing after the '=' meaning a
    // blank password.
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("storedNames");

    const QStringList ann{"Ann=a"};
    const QStringList toms{"Tom=t", "tom=u"};
    const QStringList tomNames{"Tom", "tom"};
    QTest::newRow("a new user with a blank password") << QStringList() << "Ann" << "" << true << QStringList{"Ann"};
    QTest::newRow("a blank password needs nothing typed") << QStringList{"Ann="} << "Ann" << "" << true << QStringList{"Ann"};
    QTest::newRow("a typed space is not blank") << QStringList{"Ann="} << "Ann" << " " << false << QStringList{"Ann"};
    QTest::newRow("the right password") << ann << "Ann" << "a" << true << QStringList{"Ann"};
    QTest::newRow("a wrong password") << ann << "Ann" << "b" << false << QStringList{"Ann"};
    QTest::newRow("a password in the other case") << ann << "Ann" << "A" << false << QStringList{"Ann"};
    // Names are exact, so "ann" is a new user stored beside "Ann" with the password typed,
    // whatever Ann's is.
    QTest::newRow("ann is a new user beside Ann") << ann << "ann" << "A" << true << QStringList{"Ann", "ann"};
    QTest::newRow("tom logs in as tom") << toms << "tom" << "u" << true << tomNames;
    QTest::newRow("Tom is refused tom's password") << toms << "Tom" << "u" << false << tomNames;
    // An empty name is accepted without adding or checking anyone.
    QTest::newRow("no name logs in nobody") << ann << "" << "" << true << QStringList{"Ann"};
}

void LogInDlgTest::logIn()
{
    QFETCH(QStringList, users);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QFETCH(QStringList, storedNames);
    const CUserFolder folder(users);
    const QByteArray before = folder.Content();

    const Outcome outcome = RunLogIn(folder.Path(), [&](CLogInDlg& d) { LogIn(d, name, password); });

    QCOMPARE(outcome.accepted, accepted);
    // A refused log-in leaves the dialog open for another try, so the driver's cancel is what
    // closes it.
    QCOMPARE(outcome.stayedOpen, !accepted);
    QCOMPARE(outcome.messages, accepted ? QStringList() : QStringList{incorrect});
    QCOMPARE(folder.Names(), storedNames);
    if (accepted)
        QCOMPARE(outcome.enteredName, name);
    if (accepted && !name.isEmpty())
        QVERIFY(folder.PasswordMatches(name, password));
    // When no user was added, the file must stay the same byte for byte.
    if (storedNames.size() == users.size())
        QCOMPARE(folder.Content(), before);
}

void LogInDlgTest::namesAreListedSortedIgnoringCase()
{
    const CUserFolder folder({"ben=", "Ann=", "tom=", "Carl=", "Tom="});
    QStringList listed;
    RunLogIn(folder.Path(), [&](CLogInDlg& d) { listed = ListedNames(d); });
    QCOMPARE(listed, (QStringList{"Ann", "ben", "Carl", "tom", "Tom"}));
}

void LogInDlgTest::aPickedNameAndEnterLogIn()
{
    const CUserFolder folder({"Ann=a", "Ben=b"});
    const Outcome outcome = RunLogIn(folder.Path(), [](CLogInDlg& d) {
        PickName(d, QStringLiteral("Ben"));
        // Picks a listed name, types the password, ticks the check box, then presses Return in the
        // password box to accept.
        QTest::keyClicks(Child<QLineEdit>(d, "password"), QStringLiteral("b"));
        Tick(d, "logInAutomatically");
        QTest::keyClick(Child<QLineEdit>(d, "password"), Qt::Key_Return);
    });
    QVERIFY(outcome.accepted);
    QCOMPARE(outcome.enteredName, QStringLiteral("Ben"));
    QVERIFY(outcome.logInAutomatically);
}

void LogInDlgTest::deleteNameThenCancelKeepsTheUserAndOkStoresTheDeletion()
{
    const CUserFolder folder({"Ann=a", "Ben="});
    const QByteArray before = folder.Content();
    QStringList listed;
    QString nameLeft, passwordLeft;
    // Deleting clears both boxes and removes the name from the list, but cancelling leaves the
    // file exactly as it was.
    const Outcome cancelled = RunLogIn(folder.Path(), [&](CLogInDlg& d) {
        DeleteName(d, QStringLiteral("Ann"), QStringLiteral("a"));
        listed = ListedNames(d);
        nameLeft = NameBox(d)->text();
        passwordLeft = Child<QLineEdit>(d, "password")->text();
        Click(d, "cancel");
    });
    QVERIFY(!cancelled.accepted && !cancelled.stayedOpen);
    QCOMPARE(listed, QStringList{"Ben"});
    QCOMPARE(nameLeft + passwordLeft, QString());
    QCOMPARE(folder.Content(), before);

    // A deletion followed by ok with an empty name stores the deletion and logs nobody in.
    const Outcome stored = RunLogIn(folder.Path(), [](CLogInDlg& d) {
        DeleteName(d, QStringLiteral("Ann"), QStringLiteral("a"));
        LogIn(d, QString(), QString());
    });
    QVERIFY(stored.accepted);
    QCOMPARE(stored.enteredName, QString());
    QCOMPARE(stored.messages, QStringList());
    QCOMPARE(folder.Names(), QStringList{"Ben"});
}

void LogInDlgTest::deleteNameRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("messages");
    // Only a wrong password gives a message; a name not listed, or listed only in another case, is
    // refused silently and the list stays.
    QTest::newRow("wrong password") << "Ann" << "b" << QStringList{incorrect};
    QTest::newRow("a name not in the list") << "Bob" << "a" << QStringList();
    QTest::newRow("a name in the other case") << "ann" << "a" << QStringList();
}

void LogInDlgTest::deleteNameRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QStringList, messages);
    const CUserFolder folder({"Ann=a"});
    QStringList listed;
    const Outcome outcome = RunLogIn(folder.Path(), [&](CLogInDlg& d) {
        DeleteName(d, name, password);
        listed = ListedNames(d);
    });
    QCOMPARE(outcome.messages, messages);
    QCOMPARE(listed, QStringList{"Ann"});
}

// The write of a refused log-in releases the file: a later change cannot be stored by this dialog.
void LogInDlgTest::aRefusedLogInStoresADeletionAndReleasesTheFile()
{
    const CUserFolder folder({"Ann=a", "Ben=b"});
    QStringList storedAfterRefusal;
    const Outcome outcome = RunLogIn(folder.Path(), [&](CLogInDlg& d) {
        DeleteName(d, QStringLiteral("Ann"), QStringLiteral("a"));
        LogIn(d, QStringLiteral("Ben"), QStringLiteral("x"));
        // Read while the dialog is still open: the refusal's write has already stored the
        // deletion.
        storedAfterRefusal = folder.Names();
        // This log-in can no longer be stored, so the second message names the user file.
        LogIn(d, QStringLiteral("Carl"), QString());
    });
    QCOMPARE(storedAfterRefusal, QStringList{"Ben"});
    QVERIFY(outcome.stayedOpen);
    QCOMPARE(outcome.messages.size(), 2);
    QCOMPARE(outcome.messages.first(), incorrect);
    QVERIFY(outcome.messages.last().contains(QStringLiteral("Orvex.lgn")));
    QCOMPARE(folder.Names(), QStringList{"Ben"});
}

void LogInDlgTest::boxesRefuseLongerTexts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    // The name box takes 50 characters and the password box 30; typing 10 more keeps only the
    // limit.
    QTest::newRow("name") << "names" << 50;
    QTest::newRow("password") << "password" << 30;
}

void LogInDlgTest::boxesRefuseLongerTexts()
{
    QFETCH(QString, box);
    QFETCH(int, limit);
    const CUserFolder folder;
    QString kept;
    RunLogIn(folder.Path(), [&](CLogInDlg& d) {
        QLineEdit* pEdit = box == QLatin1String("names") ? NameBox(d) : Child<QLineEdit>(d, "password");
        Type(pEdit, QString(limit + 10, QLatin1Char('x')));
        kept = pEdit->text();
    });
    QCOMPARE(kept, QString(limit, QLatin1Char('x')));
}

void LogInDlgTest::aListedNameTooLongIsRefusedWhenRead()
{
    // A stored name of 60 characters exceeds the name box's 50; picking it and pressing ok brings
    // the limit message and puts focus back on the name box.
    const QString longName(60, QLatin1Char('L'));
    const CUserFolder folder({longName + "=a"});
    bool nameBoxHasFocus = false;
    const Outcome outcome = RunLogIn(folder.Path(), [&](CLogInDlg& d) {
        PickName(d, longName);
        Type(d, "password", QStringLiteral("a"));
        Click(d, "ok");
        nameBoxHasFocus = d.focusWidget() == NameBox(d);
    });
    QVERIFY(outcome.stayedOpen);
    QCOMPARE(outcome.messages, QStringList{"Enter no more than 50 characters."});
    QVERIFY(nameBoxHasFocus);
}

void LogInDlgTest::aLockedFileGivesNoNamesAndNoLogInByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a new name cannot be stored") << "Ben" << false;
    QTest::newRow("no name goes on without a user") << "" << true;
}

// Another copy holds the file past every attempt.
void LogInDlgTest::aLockedFileGivesNoNamesAndNoLogInByName()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const CUserFolder folder({"Ann="});
    // This object keeps the file open for the whole test, so the dialog's 3 attempts all fail.
    CUserFile other;
    QVERIFY(other.OpenUserFile(folder.Path()));
    QStringList listed;
    const Outcome outcome = RunLogIn(
        folder.Path(),
        [&](CLogInDlg& d) {
            listed = ListedNames(d);
            LogIn(d, name, QString());
        },
        3);
    // No names can be read; a new name cannot be stored, so it gets one message, while an empty
    // name goes on with no user.
    QCOMPARE(listed, QStringList());
    QCOMPARE(outcome.accepted, accepted);
    QCOMPARE(outcome.messages.size(), accepted ? 0 : 1);
}

ORVEX_DIALOG_TEST_MAIN(LogInDlgTest)
#include "LogInDlgTest.moc"
