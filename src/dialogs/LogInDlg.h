#pragma once

#include "dialogs/UserDlg.h"

#include <QString>

class QCheckBox;
class QLineEdit;

// The log-in dialog: pick or type a name, type the password, create a user, delete a name, and
// choose automatic log-in. The caller sets m_strFolder and runs DoModal; on OK it reads
// m_strEnteredName (possibly empty) and m_bLogInAutomatically.
class CLogInDlg : public CUserDlg
{
    Q_OBJECT

public:
    explicit CLogInDlg(QWidget* pParent = nullptr);
    ~CLogInDlg() override;

    QString m_strFolder;
    QString m_strEnteredName;
    QString m_strEnteredPassword;
    bool m_bLogInAutomatically = false;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnClickedOk() override;
    void OnDeleteName();
    bool LogInAccepted();

    QLineEdit* m_editPassword;
    QCheckBox* m_checkLogInAutomatically;
};
