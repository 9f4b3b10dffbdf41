/*
 * Implements the change-password dialog on top of CUserDlg. It lays out the name box and three
 * password fields, and on start lists the users of m_strFolder, explaining first when the file did
 * not open. On OK it checks the name, the old password and the retyped password in turn. Only when
 * all three pass does it set the new password and write the file. A refusal or a failed write
 * leaves the dialog open.
 */
#include "dialogs/PWDlg.h"

#include "dialogs/SimpleComboBox.h"
#include "framework/FileException.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"

#include <QFileInfo>
#include <QLineEdit>

CPWDlg::CPWDlg(QWidget* pParent) : CUserDlg(tr("Change Password"), 243, 164, pParent)
{
    AddLabel(tr("Select the User Name,\n\rType Old and New Passwords to Change Password"), 0, 1, 243, 17,
             Qt::AlignHCenter);
    AddLabel(tr("User Name:"), 0, 27, 138, 11);  // as wide as the name box: the template's clips the text
    m_layout.Place(m_comboNames, 0, 39, 138, 110);
    AddLabel(tr("Old Password:"), 147, 39, 96, 11);
    m_editOldPassword = AddPasswordBox(QStringLiteral("oldPassword"), 147, 58, 96, 12);
    AddLabel(tr("New Password:"), 147, 78, 96, 11);
    m_editNewPassword = AddPasswordBox(QStringLiteral("newPassword"), 147, 97, 96, 12);
    AddLabel(tr("Retype Password:"), 147, 117, 96, 11);
    m_editRetypedPassword = AddPasswordBox(QStringLiteral("retypedPassword"), 147, 136, 96, 12);

    AddOkButton(150);
    AddCancelButton(193, 150);
}

CPWDlg::~CPWDlg() = default;

bool CPWDlg::OnInitDialog()
{
    CUserDlg::OnInitDialog();
    if (!FillNameList(m_strFolder)) {
        // Without the file no password can be changed: say why before showing the empty list.
        const QString path = CUserFile::UserFilePath(m_strFolder);
        // A file that exists but could not be opened is reported as a sharing violation; a missing
        // file is reported as not found.
        const auto cause = QFileInfo::exists(path) ? CFileException::sharingViolation : CFileException::fileNotFound;
        CMessageBox::Show(this, CFileException(cause, path).GetErrorMessage());
    }
    return true;
}

// A listed name may be as long as the log-in dialog allows, so that every user can change his
// password.
void CPWDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeText(dx, m_comboNames->GetEdit(), m_strEnteredName, maxNameChars);
    ExchangeText(dx, m_editOldPassword, m_strOldPassword, maxPasswordChars);
    ExchangeText(dx, m_editNewPassword, m_strNewPassword, maxPasswordChars);
    ExchangeText(dx, m_editRetypedPassword, m_strRetypedPassword, maxPasswordChars);
}

void CPWDlg::OnClickedOk()
{
    if (!UpdateData())
        return;
    // FindUser gives null for a name that is not stored, and RefusalMessage turns that into the
    // first refusal.
    CUser* pUser = m_users.FindUser(m_strEnteredName);
    const QString refusal = RefusalMessage(pUser);
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    {
        // The busy cursor is scoped to setting the password, so it is gone again before WriteUsers
        // can show an error.
        const CWaitCursor wait;
        m_users.SetPassword(*pUser, m_strNewPassword);
    }
    // After a failed write the error has already been shown, and the dialog stays open so that OK
    // can be tried again.
    if (WriteUsers())
        accept();
}

QString CPWDlg::RefusalMessage(const CUser* pUser) const
{
    // Checks run in this order, so an unknown name is refused before any password is hashed.
    if (!pUser)
        return tr("Incorrect User Name");
    if (!CheckPassword(*pUser, m_strOldPassword))
        return tr("Incorrect PassWord");
    if (m_strNewPassword != m_strRetypedPassword)
        return tr("The New Password is not the same as the Retyped Password");
    return QString();
}
