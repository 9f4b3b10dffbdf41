#include "dialogs/LogInDlg.h"

#include "dialogs/SimpleComboBox.h"
#include "framework/DataExchange.h"
#include "framework/WaitCursor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

CLogInDlg::CLogInDlg(QWidget* pParent) : CUserDlg(tr("Log In To Orvex"), 245, 165, pParent)
{
    AddLabel(tr("Log in to keep a record of your work.\n\rA blank password is OK."), 0, 0, 245, 16, Qt::AlignHCenter);
    // The label and the check box run to the right edge: the template's widths clip their texts
    // in the stand-in font, and nothing stands beside them.
    AddLabel(tr("Enter a new name or select one:"), 0, 27, 245, 11);
    m_layout.Place(m_comboNames, 0, 43, 245, 59);
    AddLabel(tr("Password:"), 0, 103, 31, 11);
    m_editPassword = AddPasswordBox(QStringLiteral("password"), 0, 115, 201, 12);
    m_checkLogInAutomatically = new QCheckBox(tr("Log in automatically next time."), this);
    m_checkLogInAutomatically->setObjectName(QStringLiteral("logInAutomatically"));
    m_layout.Place(m_checkLogInAutomatically, 0, 128, 245, 13);

    AddOkButton(151);
    QPushButton* pDelete = AddButton(tr("Delete Name"), QStringLiteral("deleteName"), 95, 151, 55, 14);
    pDelete->setIcon(QIcon(QStringLiteral(":/icons/delete.svg")));
    connect(pDelete, &QPushButton::clicked, this, &CLogInDlg::OnDeleteName);
    AddCancelButton(194, 151);
}

CLogInDlg::~CLogInDlg() = default;

bool CLogInDlg::OnInitDialog()
{
    CUserDlg::OnInitDialog();
    FillNameList(m_strFolder);
    return true;
}

void CLogInDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeText(dx, m_comboNames->GetEdit(), m_strEnteredName, maxNameChars);
    ExchangeText(dx, m_editPassword, m_strEnteredPassword, maxPasswordChars);
    dx.Check(m_checkLogInAutomatically, m_bLogInAutomatically);
}

void CLogInDlg::OnClickedOk()
{
    if (!UpdateData())
        return;
    const bool accepted = LogInAccepted();
    if (!accepted)
        ShowMessage(tr("InCorrect PassWord"));
    // A name deleted earlier is stored even when this log-in was refused.
    if (m_users.m_bUsersChanged && !WriteUsers())
        return;
    if (accepted)
        accept();
}

// A known name needs its password; an unknown one becomes a new user; no name logs in nobody.
bool CLogInDlg::LogInAccepted()
{
    const CWaitCursor wait;
    if (const CUser* pUser = m_users.FindUser(m_strEnteredName))
        return CheckPassword(*pUser, m_strEnteredPassword);
    if (!m_strEnteredName.isEmpty())
        m_users.AddUser(m_strEnteredName, m_strEnteredPassword);
    return true;
}

void CLogInDlg::OnDeleteName()
{
    if (!UpdateData())
        return;
    CUser* pUser = m_users.FindUser(m_strEnteredName);
    if (!pUser)
        return;
    if (!CheckPassword(*pUser, m_strEnteredPassword)) {
        ShowMessage(tr("InCorrect PassWord"));
        return;
    }
    const int index = m_comboNames->FindStringExact(m_strEnteredName);
    if (index < 0)
        return;
    m_comboNames->DeleteString(index);
    m_users.RemoveUser(pUser);
    m_strEnteredName.clear();
    m_strEnteredPassword.clear();
    UpdateData(false);
}
