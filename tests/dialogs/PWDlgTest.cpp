/*
 * Runs the change-password dialog on a temporary user folder and checks what it accepts, what
 * messages it shows and what it leaves in the user file. Each case seeds a CUserFolder with users
 * and points the dialog at it with quick hashes through PrepareUserDialog. CModalDriver then runs
 * the dialog modally, and the callback fills the boxes and clicks OK. The driver records whether
 * the dialog stayed open and which messages it showed, and the folder is read back afterwards.
 */
#include "DialogControls.h"
#include "DialogTestMain.h"
#include "ModalDriver.h"
#include "UserFolder.h"

#include "data/UserFile.h"
#include "dialogs/PWDlg.h"

#include <QLineEdit>
#include <QtTest>

using namespace DialogControls;

namespace {

// Types name, old, new and retyped from fields in that order and clicks OK; QStringList::value
// gives an empty string for a missing index, so a short list leaves later boxes blank.
void ChangePassword(CPWDlg& dlg, const QStringList& fields)
{
    Type(NameBox(dlg), fields.value(0));
    Type(dlg, "oldPassword", fields.value(1));
    Type(dlg, "newPassword", fields.value(2));
    Type(dlg, "retypedPassword", fields.value(3));
    Click(dlg, "ok");
}

}  // namespace

class PWDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void changePassword_data();
    void changePassword();
    void noUsersAtAll();
    void boxesRefuseLongerTexts_data();
    void boxesRefuseLongerTexts();
    void aListedNameTooLongIsRefusedWhenRead();
    void aLockedFileIsReportedAndNoNameIsKnown();
};

void PWDlgTest::changePassword_data()
{
    QTest::addColumn<QStringList>("fields");  // name, old, new, retyped
    QTest::addColumn<QString>("message");
    QTest::newRow("changed") << QStringList{"Ann", "old", "new", "new"} << "";
    QTest::newRow("changed to blank") << QStringList{"Ann", "old", "", ""} << "";
    QTest::newRow("a blank one changed") << QStringList{"Ben", "", "b", "b"} << "";
    QTest::newRow("a name not in the list") << QStringList{"Carl", "old", "new", "new"} << "Incorrect User Name";
    // Names are matched case sensitively, so "ann" is refused although "Ann" is listed.
    QTest::newRow("a name in the other case") << QStringList{"ann", "old", "new", "new"} << "Incorrect User Name";
    QTest::newRow("a wrong old password") << QStringList{"Ann", "bad", "new", "new"} << "Incorrect PassWord";
    // The retyped password must equal the new one exactly, case included.
    QTest::newRow("retyped in the other case")
        << QStringList{"Ann", "old", "new", "New"} << "The New Password is not the same as the Retyped Password";
}

void PWDlgTest::changePassword()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    // Ann has the password "old" and Ben an empty one; the raw bytes are kept so that a refused
    // change can be shown to leave the file byte for byte as it was.
    const CUserFolder folder({"Ann=old", "Ben="});
    const QByteArray before = folder.Content();
    CPWDlg dlg;
    PrepareUserDialog(dlg, folder.Path());
    CModalDriver driver;
    const int result = driver.Run<CPWDlg>(dlg, [&](CPWDlg& d) { ChangePassword(d, fields); });

    // An empty expected message means success: the dialog is accepted, closes and shows nothing,
    // and the new password now matches. Otherwise it stays open with exactly that message and the
    // file is unchanged.
    const bool changed = message.isEmpty();
    QCOMPARE(result == QDialog::Accepted, changed);
    QCOMPARE(driver.m_bStayedOpen, !changed);
    QCOMPARE(driver.m_messages, changed ? QStringList() : QStringList{message});
    if (changed)
        QVERIFY(folder.PasswordMatches(fields[0], fields[2]));
    else
        QCOMPARE(folder.Content(), before);
}

void PWDlgTest::noUsersAtAll()
{
    // With no users the folder has no user file at all, and any name is refused like an unlisted
    // one.
    const CUserFolder folder;
    CPWDlg dlg;
    PrepareUserDialog(dlg, folder.Path());
    CModalDriver driver;
    driver.Run<CPWDlg>(dlg, [](CPWDlg& d) { ChangePassword(d, {"Ann", "", "", ""}); });
    QCOMPARE(driver.m_messages, QStringList{"Incorrect User Name"});
}

void PWDlgTest::boxesRefuseLongerTexts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    QTest::newRow("name") << "names" << 50;
    QTest::newRow("old password") << "oldPassword" << 30;
    QTest::newRow("new password") << "newPassword" << 30;
    QTest::newRow("retyped password") << "retypedPassword" << 30;
}

void PWDlgTest::boxesRefuseLongerTexts()
{
    QFETCH(QString, box);
    QFETCH(int, limit);
    const CUserFolder folder({"Ann="});
    CPWDlg dlg;
    PrepareUserDialog(dlg, folder.Path());
    QString kept;
    CModalDriver().Run<CPWDlg>(dlg, [&](CPWDlg& d) {
        // The name box has no object name to look up, so the "names" row reaches it through
        // NameBox.
        QLineEdit* pEdit = box == QLatin1String("names") ? NameBox(d) : Child<QLineEdit>(d, qPrintable(box));
        Type(pEdit, QString(limit + 10, QLatin1Char('x')));
        kept = pEdit->text();
    });
    // Typing ten past the limit keeps only the limit, so 60 x's typed into the name box leave 50.
    QCOMPARE(kept, QString(limit, QLatin1Char('x')));
}

void PWDlgTest::aListedNameTooLongIsRefusedWhenRead()
{
    // One character past the name box's limit of 50: the file may list such a name, but it is
    // refused once read from the box, and nothing is written.
    const QString longName(51, QLatin1Char('L'));
    const CUserFolder folder({longName + "=a"});
    const QByteArray before = folder.Content();
    CPWDlg dlg;
    PrepareUserDialog(dlg, folder.Path());
    CModalDriver driver;
    driver.Run<CPWDlg>(dlg, [&](CPWDlg& d) {
        PickName(d, longName);
        Type(d, "oldPassword", QStringLiteral("a"));
        Click(d, "ok");
    });
    QCOMPARE(driver.m_messages, QStringList{"Enter no more than 50 characters."});
    QCOMPARE(folder.Content(), before);
}

void PWDlgTest::aLockedFileIsReportedAndNoNameIsKnown()
{
    const CUserFolder folder({"Ann="});
    CUserFile other;
    QVERIFY(other.OpenUserFile(folder.Path()));
    CPWDlg dlg;
    PrepareUserDialog(dlg, folder.Path());
    // Only two attempts with a 20 millisecond wait value, so the dialog gives up on the held file
    // quickly.
    dlg.m_users.m_waitPolicy = {2, std::chrono::milliseconds(20)};
    CModalDriver driver;
    QStringList listed;
    driver.Run<CPWDlg>(dlg, [&](CPWDlg& d) {
        listed = ListedNames(d);
        ChangePassword(d, {"Ann", "", "x", "x"});
    });
    // While other holds the file, no names are listed; the first message names the user file and
    // the second refuses Ann.
    QCOMPARE(listed, QStringList());
    QCOMPARE(driver.m_messages.size(), 2);
    QVERIFY(driver.m_messages.first().contains(QStringLiteral("Orvex.lgn")));
    QCOMPARE(driver.m_messages.last(), QStringLiteral("Incorrect User Name"));
}

ORVEX_DIALOG_TEST_MAIN(PWDlgTest)
#include "PWDlgTest.moc"
