#pragma once

#include "dialogs/UserDlg.h"

#include <QString>

class QLineEdit;

// The change-password dialog. The caller sets m_strFolder and runs DoModal; OK means the
// password was changed and stored.
class CPWDlg : public CUserDlg
{
    Q_OBJECT

public:
    explicit CPWDlg(QWidget* pParent = nullptr);
    ~CPWDlg() override;

    QString m_strFolder;
    QString m_strEnteredName;
    QString m_strOldPassword;
    QString m_strNewPassword;
    QString m_strRetypedPassword;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnClickedOk() override;
    // The message that refuses the change for the user named, or empty when it may be made.
    QString RefusalMessage(const CUser* pUser) const;

    QLineEdit* m_editOldPassword;
    QLineEdit* m_editNewPassword;
    QLineEdit* m_editRetypedPassword;
};
