#pragma once

#include "data/UserFile.h"
#include "framework/DialogEx.h"

#include <memory>

class CDataExchange;
class CSimpleComboBox;
class CWaitDlg;
class QLabel;
class QLineEdit;
class QPushButton;

// What the log-in and the change-password dialogs share: one use of the user file, held from the
// dialog's initialisation until its write or its end, the name box listing its users, the wait
// window while another copy holds the file, and the dialogs' own messages.
class CUserDlg : public CDialogEx
{
    Q_OBJECT

public:
    // Public so that the caller can set the waiting and the cost of the password hash.
    CUserFile m_users;

protected:
    // The longest name and password the boxes take.
    static constexpr int maxNameChars = 50;
    static constexpr int maxPasswordChars = 30;

    CUserDlg(const QString& caption, int cx, int cy, QWidget* pParent);
    ~CUserDlg() override;

    // Opens the user file of the folder (waiting for it behind the wait window) and lists its
    // users in the name box; false when the file did not open.
    bool FillNameList(const QString& folder);
    // Stores the users and releases the file; a failure is reported and leaves the list marked.
    bool WriteUsers();
    // A text box and its member, with the box's length limit.
    static void ExchangeText(CDataExchange& dx, QLineEdit* pEdit, QString& value, int nChars);
    // Hashing the typed text takes a noticeable moment: the busy cursor shows meanwhile.
    static bool CheckPassword(const CUser& user, const QString& typed);
    // The dialogs' own messages: OK only, no icon.
    void ShowMessage(const QString& text);

    QLabel* AddLabel(const QString& text, int x, int y, int cx, int cy, Qt::Alignment alignment = Qt::AlignLeft);
    QLineEdit* AddPasswordBox(const QString& name, int x, int y, int cx, int cy);
    QPushButton* AddButton(const QString& text, const QString& name, int x, int y, int cx, int cy);
    // The default button OK, which runs OnClickedOk, and Cancel, which closes without writing.
    void AddOkButton(int y);
    void AddCancelButton(int x, int y);
    virtual void OnClickedOk() = 0;

    CSimpleComboBox* m_comboNames;

private:
    void ShowWaitWindow();

    std::unique_ptr<CWaitDlg> m_pWaitWindow;
};
