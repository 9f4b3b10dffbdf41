/*
 * Tests the options page as the main window holds it, built on a COrvexDoc whose user folder is
 * read from the test's CUserSettings. Before each test, init clears the stored settings, makes a
 * folder holding Ann with the password "old", and stores it as the default folder; cleanup
 * destroys the page before the document it was given. The tests tick, type and click through the
 * page and then check what Apply stored, using Stored to read the settings file apart from the
 * program's own reading. They also follow a changed folder to the next log-in dialog and run the
 * password dialog that the page opens.
 */
#include "DialogControls.h"
#include "DialogTestMain.h"
#include "ModalDriver.h"
#include "UserFolder.h"

#include "data/OrvexDoc.h"
#include "data/UserSettings.h"
#include "dialogs/LogInDlg.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/PWDlg.h"
#include "framework/SettingsStore.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace DialogControls;

namespace {

// What the settings file holds, read apart from the program's own reading.
QVariant Stored(const QString& name)
{
    // Keys written through CSettingsStore are found under the "Settings/" group.
    return QSettings(QStringLiteral("Velmora"), QStringLiteral("Orvex")).value(QStringLiteral("Settings/") + name);
}

}  // namespace

// The page as the main window holds it: on the document, with the application's settings.
class OptionsDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void autoLogIn_data();
    void autoLogIn();
    void aFolderChangeTakesEffectAtTheNextAccess();
    void anEmptiedFolderChangesNothing();
    void browsingPutsTheChosenFolderInTheBox();
    void applyStoresTheTestDefaults_data();
    void applyStoresTheTestDefaults();
    void defaultsDiscardsUnappliedEdits();
    void changeLogInPassword_data();
    void changeLogInPassword();

private:
    // Builds the page for the user logged in, as the main window shows it.
    COptionsDlg& ShowPage(const QString& userName);

    // One folder per test, replaced in init; the page and the document are rebuilt by each
    // ShowPage.
    std::unique_ptr<CUserFolder> m_pFolder;
    CUserSettings m_settings;
    std::unique_ptr<COrvexDoc> m_pDoc;
    std::unique_ptr<COptionsDlg> m_pPage;
};

void OptionsDlgTest::init()
{
    // The settings file sits in the temporary home for the whole run, so it is cleared here to
    // give each test none stored.
    QSettings(QStringLiteral("Velmora"), QStringLiteral("Orvex")).clear();
    m_pFolder = std::make_unique<CUserFolder>(QStringList{"Ann=old"});
    CSettingsStore::WriteString(QStringLiteral("DefaultUserFolder"), m_pFolder->Path());
    // Read back after writing, so the in-memory folder equals what is stored.
    m_settings.m_strUserFolder = m_settings.ReadUserFolder();
}

void OptionsDlgTest::cleanup()
{
    // The page was given the document's pointer, so it goes first.
    m_pPage.reset();
    m_pDoc.reset();
}

COptionsDlg& OptionsDlgTest::ShowPage(const QString& userName)
{
    // The lambda reads m_strUserFolder at each call, so a folder applied later reaches the
    // document without rebuilding it.
    m_pDoc = std::make_unique<COrvexDoc>([this] { return m_settings.m_strUserFolder; });
    m_pDoc->m_strUserName = userName;
    m_pPage = std::make_unique<COptionsDlg>(m_pDoc.get(), m_settings);
    m_pPage->OnInitialUpdate();
    m_pPage->show();
    return *m_pPage;
}

void OptionsDlgTest::autoLogIn_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("storedAuto");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("expectedAuto");
    // With nobody logged in the box is disabled, the tick has no effect and the stored Ben stays;
    // otherwise the box shows ticked when any user is stored, ticking stores the logged-in user, a
    // ticked box keeps whoever is stored, and unticking clears it.
    QTest::newRow("nobody logged in") << "" << "Ben" << false << false << true << "Ben";
    QTest::newRow("Ann ticks") << "Ann" << "" << true << false << true << "Ann";
    QTest::newRow("Ann unticks") << "Ann" << "Ann" << true << true << false << "";
    QTest::newRow("Ben stays while ticked") << "Ann" << "Ben" << true << true << true << "Ben";
    QTest::newRow("Ben goes when unticked") << "Ann" << "Ben" << true << true << false << "";
}

void OptionsDlgTest::autoLogIn()
{
    QFETCH(QString, user);
    QFETCH(QString, storedAuto);
    QFETCH(bool, enabled);
    QFETCH(bool, shown);
    QFETCH(bool, tick);
    QFETCH(QString, expectedAuto);
    m_settings.WriteAutoLogInUser(storedAuto);
    COptionsDlg& page = ShowPage(user);
    auto* pBox = Child<QCheckBox>(page, "autoLogIn");
    QCOMPARE(pBox->isEnabled(), enabled);
    QCOMPARE(pBox->isChecked(), shown);
    // Ticks only when the shown state differs from the wanted one, since each tick toggles.
    if (pBox->isChecked() != tick)
        Tick(page, "autoLogIn");
    Click(page, "apply");
    QCOMPARE(m_settings.ReadAutoLogInUser(), expectedAuto);
}

// The new folder is stored as typed and is the user folder from then on: the next log-in
// dialog reads the user file there.
void OptionsDlgTest::aFolderChangeTakesEffectAtTheNextAccess()
{
    const CUserFolder other({"Zed="});
    COptionsDlg& page = ShowPage(QStringLiteral("Ann"));
    Type(page, "folder", other.Path());
    // Typing alone changes neither the settings nor the stored folder; only Apply does.
    QCOMPARE(m_settings.m_strUserFolder, m_pFolder->Path());
    Click(page, "apply");
    QCOMPARE(Stored(QStringLiteral("DefaultUserFolder")).toString(), other.Path());
    QCOMPARE(m_settings.m_strUserFolder, other.Path());

    CLogInDlg dlg;
    PrepareUserDialog(dlg, m_settings.m_strUserFolder);
    QStringList listed;
    CModalDriver().Run<CLogInDlg>(dlg, [&](CLogInDlg& d) { listed = ListedNames(d); });
    QCOMPARE(listed, QStringList{"Zed"});
}

void OptionsDlgTest::anEmptiedFolderChangesNothing()
{
    COptionsDlg& page = ShowPage(QStringLiteral("Ann"));
    // An emptied box is not applied: the stored folder, the settings and the box all keep the old
    // path.
    Type(page, "folder", QString());
    Click(page, "apply");
    QCOMPARE(Stored(QStringLiteral("DefaultUserFolder")).toString(), m_pFolder->Path());
    QCOMPARE(m_settings.m_strUserFolder, m_pFolder->Path());
    QCOMPARE(Child<QLineEdit>(page, "folder")->text(), m_pFolder->Path());
}

void OptionsDlgTest::browsingPutsTheChosenFolderInTheBox()
{
    const CUserFolder other;
    COptionsDlg& page = ShowPage(QStringLiteral("Ann"));
    CModalDriver driver;
    driver.OnNextDialog<QFileDialog>([&](QFileDialog& picker) {
        picker.setDirectory(other.Path());
        static_cast<QDialog&>(picker).accept();  // as its Choose button does
    });
    // The browse action opens a QFileDialog, which the driver points at the other folder and
    // accepts; the box takes the path, but nothing is stored until Apply.
    Child<QLineEdit>(page, "folder")->findChild<QAction*>(QStringLiteral("browse"))->trigger();
    QCOMPARE(Child<QLineEdit>(page, "folder")->text(), other.Path());
    QCOMPARE(Stored(QStringLiteral("DefaultUserFolder")).toString(), m_pFolder->Path());
}

void OptionsDlgTest::applyStoresTheTestDefaults_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected");
    // The setting is stored as 0 or 1 first, the box shows whether it was 1, and one tick then
    // Apply stores the opposite.
    QTest::newRow("Repeat on") << "repeat" << "Repeat" << 0 << 1;
    QTest::newRow("Repeat off") << "repeat" << "Repeat" << 1 << 0;
    QTest::newRow("Randomize List on") << "randomize" << "Randomize List" << 0 << 1;
    QTest::newRow("Randomize List off") << "randomize" << "Randomize List" << 1 << 0;
}

void OptionsDlgTest::applyStoresTheTestDefaults()
{
    QFETCH(QString, box);
    QFETCH(QString, setting);
    QFETCH(int, stored);
    QFETCH(int, expected);
    CSettingsStore::WriteInt(setting, stored);
    COptionsDlg& page = ShowPage(QStringLiteral("Ann"));
    QCOMPARE(Child<QCheckBox>(page, qPrintable(box))->isChecked(), stored == 1);
    Tick(page, qPrintable(box));
    Click(page, "apply");
    QCOMPARE(Stored(setting).toInt(), expected);
}

void OptionsDlgTest::defaultsDiscardsUnappliedEdits()
{
    COptionsDlg& page = ShowPage(QStringLiteral("Ann"));
    Tick(page, "repeat");
    Type(page, "folder", QStringLiteral("/elsewhere"));
    // Defaults undoes the unapplied tick and folder, and since init cleared the settings, Repeat
    // stays unstored.
    Click(page, "defaults");
    QVERIFY(!Child<QCheckBox>(page, "repeat")->isChecked());
    QCOMPARE(Child<QLineEdit>(page, "folder")->text(), m_pFolder->Path());
    QVERIFY(!Stored(QStringLiteral("Repeat")).isValid());
}

void OptionsDlgTest::changeLogInPassword_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("messages");
    // Completing the change gives one information message and Ann's password becomes "new";
    // cancelling gives none and leaves "old".
    QTest::newRow("completed") << "ok" << QStringList{"Password Changed."};
    QTest::newRow("cancelled") << "cancel" << QStringList();
}

void OptionsDlgTest::changeLogInPassword()
{
    QFETCH(QString, button);
    QFETCH(QStringList, messages);
    COptionsDlg& page = ShowPage(QStringLiteral("Ann"));
    CModalDriver driver;
    driver.OnNextDialog<CPWDlg>([&](CPWDlg& d) {
        Type(NameBox(d), QStringLiteral("Ann"));
        Type(d, "oldPassword", QStringLiteral("old"));
        Type(d, "newPassword", QStringLiteral("new"));
        Type(d, "retypedPassword", QStringLiteral("new"));
        Click(d, qPrintable(button));
    });
    // Opens the password dialog modally; the driver fills it for Ann and presses the row's button.
    Click(page, "changePassword");
    QCOMPARE(driver.m_messages, messages);
    QCOMPARE(m_pFolder->PasswordMatches(QStringLiteral("Ann"), QStringLiteral("new")), !messages.isEmpty());
    if (!messages.isEmpty())
        QCOMPARE(driver.m_icons.first(), QMessageBox::Information);
}

ORVEX_DIALOG_TEST_MAIN(OptionsDlgTest)
#include "OptionsDlgTest.moc"
