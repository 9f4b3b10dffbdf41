/*
 * Implements the shared base of the user dialogs. It owns the user file object and the name box.
 * It gives the file object a wait window to show, and a wait function to run, while the file is
 * held elsewhere. It wraps reading and writing the users so that exceptions become message boxes.
 * It also offers helpers that place labels, password fields and buttons, with OK routed to the
 * subclass's OnClickedOk.
 */
#include "dialogs/UserDlg.h"

#include "dialogs/SimpleComboBox.h"
#include "dialogs/WaitDlg.h"
#include "framework/DataExchange.h"
#include "framework/Exception.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CUserDlg::CUserDlg(const QString& caption, int cx, int cy, QWidget* pParent)
    : CDialogEx(caption, 16, cx, cy, pParent), m_comboNames(new CSimpleComboBox(this))
{
    m_layout.SetBackground(QStringLiteral(":/pictures/login.svg"));
    m_comboNames->setObjectName(QStringLiteral("names"));
    // The file object calls these two around its waiting; resetting the pointer destroys the wait
    // window.
    m_users.m_showWaitWindow = [this] { ShowWaitWindow(); };
    m_users.m_closeWaitWindow = [this] { m_pWaitWindow.reset(); };
    m_users.m_waitBetweenAttempts = &CWaitDlg::WaitPainted;
}

CUserDlg::~CUserDlg() = default;

void CUserDlg::ShowWaitWindow()
{
    m_pWaitWindow = std::make_unique<CWaitDlg>(this);
    m_pWaitWindow->ShowNow();
}

bool CUserDlg::FillNameList(const QString& folder)
{
    const bool opened = m_users.OpenUserFile(folder);
    try {
        m_users.ReadUsers();
    } catch (const CException& e) {
        // The users read before the damage are kept and listed; the next write stores them.
        CMessageBox::Show(this, e.GetErrorMessage());
    }
    // Users are added in file order, and AddString sorts them ignoring case.
    for (const CUser& user : m_users.m_userList)
        m_comboNames->AddString(user.m_strName);
    return opened;
}

bool CUserDlg::WriteUsers()
{
    try {
        // An exception becomes a shown message and false, so callers only need to check success.
        return m_users.WriteUsers();
    } catch (const CException& e) {
        CMessageBox::Show(this, e.GetErrorMessage());
        return false;
    }
}

void CUserDlg::ExchangeText(CDataExchange& dx, QLineEdit* pEdit, QString& value, int nChars)
{
    dx.Text(pEdit, value);
    dx.MaxChars(pEdit, value, nChars);
}

bool CUserDlg::CheckPassword(const CUser& user, const QString& typed)
{
    const CWaitCursor wait;
    return CUserFile::PasswordMatches(user, typed);
}

void CUserDlg::ShowMessage(const QString& text)
{
    CMessageBox::Show(this, text, QMessageBox::NoIcon);
}

QLabel* CUserDlg::AddLabel(const QString& text, int x, int y, int cx, int cy, Qt::Alignment alignment)
{
    auto* pLabel = new QLabel(text, this);
    // Vertical centring is always added to the horizontal alignment that was asked for.
    pLabel->setAlignment(alignment | Qt::AlignVCenter);
    m_layout.Place(pLabel, x, y, cx, cy);
    return pLabel;
}

QLineEdit* CUserDlg::AddPasswordBox(const QString& name, int x, int y, int cx, int cy)
{
    auto* pEdit = new QLineEdit(this);
    pEdit->setObjectName(name);
    pEdit->setEchoMode(QLineEdit::Password);
    m_layout.Place(pEdit, x, y, cx, cy);
    return pEdit;
}

QPushButton* CUserDlg::AddButton(const QString& text, const QString& name, int x, int y, int cx, int cy)
{
    auto* pButton = new QPushButton(text, this);
    pButton->setObjectName(name);
    // No auto-default, so Enter in a field triggers OK, the one default button, and not the button
    // that last had the focus.
    pButton->setAutoDefault(false);
    m_layout.Place(pButton, x, y, cx, cy);
    return pButton;
}

void CUserDlg::AddOkButton(int y)
{
    QPushButton* pOk = AddButton(tr("OK"), QStringLiteral("ok"), 0, y, 50, 14);
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, [this] { OnClickedOk(); });
}

void CUserDlg::AddCancelButton(int x, int y)
{
    connect(AddButton(tr("Cancel"), QStringLiteral("cancel"), x, y, 50, 14), &QPushButton::clicked, this,
            &CUserDlg::reject);
}
