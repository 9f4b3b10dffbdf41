/*
 * Starts separate processes of a log-in dialog runner on one user folder to check that copies
 * taking turns on the user file lose no user they add. StartCopy launches the runner with a folder
 * and a name, and ReadLine scans its output for lines with a given prefix, such as "waiting" or
 * "names:". One case holds the file with an in-process log-in dialog while a copy waits for it.
 * The other starts several copies at once and compares the stored names with the expected set.
 */
#include "DialogControls.h"
#include "DialogTestMain.h"
#include "ModalDriver.h"
#include "UserFolder.h"

#include "dialogs/LogInDlg.h"

#include <QProcess>
#include <QtTest>

#include <memory>
#include <vector>

using namespace DialogControls;

namespace {

std::unique_ptr<QProcess> StartCopy(const QString& folder, const QString& name)
{
    auto copy = std::make_unique<QProcess>();
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy->start(QStringLiteral(LOGIN_DIALOG_RUNNER), {folder, name});
    return copy;
}

// Waits for the line that begins with the prefix; the rest of it, or a null string.
QString ReadLine(QProcess& copy, const QString& prefix)
{
    // Buffered lines are read before waiting again, and each wait allows 30 seconds; a timeout or
    // end of output returns a null string, which callers tell apart from an empty rest.
    while (copy.canReadLine() || copy.waitForReadyRead(30000)) {
        const QString line = QString::fromLocal8Bit(copy.readLine()).trimmed();
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return QString();
}

}  // namespace

// Real copies of the program on one user folder, taking turns on the user file.
class TwoCopiesTest : public QObject
{
    Q_OBJECT

private slots:
    void aWaitingCopySeesTheUserAddedMeanwhile();
    void copiesAddingUsersAtOnceLoseNone_data();
    void copiesAddingUsersAtOnceLoseNone();
};

void TwoCopiesTest::aWaitingCopySeesTheUserAddedMeanwhile()
{
    const CUserFolder folder({"Ann="});
    CLogInDlg dlg;
    PrepareUserDialog(dlg, folder.Path());
    std::unique_ptr<QProcess> other;
    bool otherWaited = false;
    CModalDriver().Run<CLogInDlg>(dlg, [&](CLogInDlg& d) {
        // Started while this dialog is open on the folder, so the copy reports waiting; once Carl
        // is added and OK clicked, the copy sees Ann and Carl and then appends Ben.
        other = StartCopy(folder.Path(), QStringLiteral("Ben"));
        otherWaited = !ReadLine(*other, QStringLiteral("waiting")).isNull();
        Type(NameBox(d), QStringLiteral("Carl"));
        Click(d, "ok");
    });
    QVERIFY(otherWaited);
    QCOMPARE(ReadLine(*other, QStringLiteral("names:")), QStringLiteral("Ann,Carl"));
    QVERIFY(other->waitForFinished(30000));
    QCOMPARE(other->exitCode(), 0);
    QCOMPARE(folder.Names(), (QStringList{"Ann", "Carl", "Ben"}));
}

void TwoCopiesTest::copiesAddingUsersAtOnceLoseNone_data()
{
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("two copies, no user file yet") << QStringList() << QStringList{"U1", "U2"};
    QTest::newRow("four copies") << QStringList{"Ann="} << QStringList{"U1", "U2", "U3", "U4"};
}

void TwoCopiesTest::copiesAddingUsersAtOnceLoseNone()
{
    QFETCH(QStringList, users);
    QFETCH(QStringList, names);
    const CUserFolder folder(users);
    std::vector<std::unique_ptr<QProcess>> copies;
    for (const QString& name : names)
        copies.push_back(StartCopy(folder.Path(), name));
    for (auto& copy : copies) {
        QVERIFY(copy->waitForFinished(60000));
        QCOMPARE(copy->exitCode(), 0);
    }
    QStringList stored = folder.Names();
    stored.sort();
    // Removing "=" turns a seeded "Ann=" into "Ann", which holds because the seeded passwords are
    // empty. Both lists are sorted since the copies finish in any order.
    QStringList expected = names + QStringList(users).replaceInStrings(QStringLiteral("="), QString());
    expected.sort();
    QCOMPARE(stored, expected);
}

ORVEX_DIALOG_TEST_MAIN(TwoCopiesTest)
#include "TwoCopiesTest.moc"
