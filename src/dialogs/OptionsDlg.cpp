/*
 * Implements the options page. OnUpdate reads the stored folder, the automatic log-in name and two
 * test flags into the members and pushes them into the controls. OnApplyOptions pulls the controls
 * back into the members and writes only what changed: the folder and log-in name through
 * CUserSettings, the flags through CSettingsStore. It then asks the document to refresh all views.
 * Defaults just reloads the stored values, which throws away any unapplied edits.
 */
#include "dialogs/OptionsDlg.h"

#include "data/OrvexDoc.h"
#include "data/UserSettings.h"
#include "dialogs/PWDlg.h"
#include "framework/DataExchange.h"
#include "framework/MessageBox.h"
#include "framework/SettingsStore.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

const QString randomizeKey = QStringLiteral("Randomize List");
const QString repeatKey = QStringLiteral("Repeat");

// A missing value reads as 0 and so counts as off; any nonzero stored number counts as on.
bool ReadFlag(const QString& name)
{
    return CSettingsStore::ReadInt(name, 0) != 0;
}

// Writes only a changed value, so that a stored value is never rewritten needlessly.
void WriteFlag(const QString& name, bool value)
{
    if (CSettingsStore::ReadInt(name, 0) != int(value))
        CSettingsStore::WriteInt(name, int(value));
}

}  // namespace

// The settings are held by reference, so the settings object must outlive the page.
COptionsDlg::COptionsDlg(COrvexDoc* pDocument, CUserSettings& settings, QWidget* pParent)
    : CFormView(pDocument, 308, 169, pParent), m_settings(settings)
{
    m_layout.SetBackground(QStringLiteral(":/pictures/options.svg"));
    // Created in the order of the layout, which is also the Tab order.
    m_layout.Place(new QGroupBox(tr("Default User Folder"), this), 6, 36, 294, 25);
    m_editFolder = new QLineEdit(this);
    m_editFolder->setObjectName(QStringLiteral("folder"));
    // The browse button sits inside the field at its right end instead of being a widget of its
    // own.
    QAction* pBrowse = m_editFolder->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    pBrowse->setObjectName(QStringLiteral("browse"));
    pBrowse->setToolTip(tr("Browse"));
    connect(pBrowse, &QAction::triggered, this, &COptionsDlg::OnBrowseFolder);
    m_layout.Place(m_editFolder, 13, 46, 281, 9);

    connect(AddButton(tr("Change Log In Password"), QStringLiteral("changePassword"), QStringLiteral(":/icons/login.svg"),
                      12, 96, 114),
            &QPushButton::clicked, this, &COptionsDlg::OnChangePassword);
    // An untitled frame around the three check boxes, which AddCheckBox places at x 144, inside
    // its 138 to 300 span.
    m_layout.Place(new QGroupBox(this), 138, 72, 162, 72);
    m_checkRepeat = AddCheckBox(tr("Repeat Until Guessed Word Right"), QStringLiteral("repeat"), 84);
    m_checkAutoLogIn = AddCheckBox(tr("Log In Automatically"), QStringLiteral("autoLogIn"), 105);
    m_checkRandomize = AddCheckBox(tr("Randomize Spelling List While Taking A Test"), QStringLiteral("randomize"), 126);
    connect(AddButton(tr("Apply"), QStringLiteral("apply"), QStringLiteral(":/icons/check.svg"), 54, 150, 50),
            &QPushButton::clicked, this, &COptionsDlg::OnApplyOptions);
    connect(AddButton(tr("Defaults"), QStringLiteral("defaults"), QStringLiteral(":/icons/redo.svg"), 204, 150, 50),
            &QPushButton::clicked, this, &COptionsDlg::OnDefaults);
}

COrvexDoc* COptionsDlg::GetDocument() const
{
    return static_cast<COrvexDoc*>(CFormView::GetDocument());
}

// Every check box shares the same x position and size; only its row changes.
QCheckBox* COptionsDlg::AddCheckBox(const QString& text, const QString& name, int y)
{
    auto* pCheck = new QCheckBox(text, this);
    pCheck->setObjectName(name);
    m_layout.Place(pCheck, 144, y, 150, 11);
    return pCheck;
}

QPushButton* COptionsDlg::AddButton(const QString& text, const QString& name, const QString& icon, int x, int y, int cx)
{
    auto* pButton = new QPushButton(QIcon(icon), text, this);
    pButton->setObjectName(name);
    m_layout.Place(pButton, x, y, cx, 14);
    return pButton;
}

void COptionsDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Text(m_editFolder, m_strFolderText);
    dx.Check(m_checkRepeat, m_bRepeatBox);
    dx.Check(m_checkAutoLogIn, m_bAutoLogInBox);
    dx.Check(m_checkRandomize, m_bRandomizeBox);
}

void COptionsDlg::OnUpdate(CView*)
{
    m_strFolderText = m_settings.ReadUserFolder();
    m_bRandomizeBox = ReadFlag(randomizeKey);
    m_bRepeatBox = ReadFlag(repeatKey);
    // "Auto" can be set here only for the user logged in; any name stored counts as on.
    const bool bLoggedIn = !GetDocument()->m_strUserName.isEmpty();
    // When nobody is logged in, the box keeps its last value but is disabled; ApplyAutoLogIn
    // ignores it in that case as well.
    if (bLoggedIn)
        m_bAutoLogInBox = !m_settings.ReadAutoLogInUser().isEmpty();
    m_checkAutoLogIn->setEnabled(bLoggedIn);
    UpdateData(false);
}

void COptionsDlg::OnBrowseFolder()
{
    // The dialog starts at the typed text. Cancelling returns an empty string, which leaves the
    // field as it is.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Default User Folder"), m_editFolder->text());
    if (!folder.isEmpty())
        m_editFolder->setText(folder);
}

void COptionsDlg::OnChangePassword()
{
    CPWDlg dlg(this);
    // The dialog uses the folder currently in force, not text that was typed but not yet applied.
    dlg.m_strFolder = m_settings.m_strUserFolder;
    if (dlg.DoModal() == QDialog::Accepted)
        CMessageBox::Show(this, tr("Password Changed."), QMessageBox::Information);
}

// The folder is stored as typed, not tested or created; the results already loaded stay where
// they are, and the new folder is used from the next access to the user or result files on.
void COptionsDlg::OnApplyOptions()
{
    UpdateData();
    // An empty field, or the same folder as before, writes nothing, so clearing the field never
    // removes the stored folder.
    if (!m_strFolderText.isEmpty() && m_strFolderText != m_settings.ReadUserFolder())
        m_settings.WriteUserFolder(m_strFolderText);
    ApplyAutoLogIn();
    WriteFlag(randomizeKey, m_bRandomizeBox);
    WriteFlag(repeatKey, m_bRepeatBox);
    // Refreshing every view also runs this page's OnUpdate, so the controls then show the values
    // as they were stored.
    GetDocument()->UpdateAllViews(nullptr);
}

// "Auto" holding another user's name stays while the box is ticked.
void COptionsDlg::ApplyAutoLogIn()
{
    const QString& userName = GetDocument()->m_strUserName;
    if (userName.isEmpty())
        return;
    const QString autoUser = m_settings.ReadAutoLogInUser();
    // Only whether a name is stored is compared. Example: with user A stored and user B logged in,
    // a ticked box leaves A in place and an unticked box clears it. With no name stored, a ticked
    // box stores B.
    if (!autoUser.isEmpty() && !m_bAutoLogInBox)
        m_settings.WriteAutoLogInUser(QString());
    else if (autoUser.isEmpty() && m_bAutoLogInBox)
        m_settings.WriteAutoLogInUser(userName);
}

void COptionsDlg::OnDefaults()
{
    // "Defaults" means the stored values, not built-in ones: the page is simply reloaded.
    OnUpdate(nullptr);
}
