#pragma once

#include "framework/FormView.h"

#include <QString>

class COrvexDoc;
class CUserSettings;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The options page (page 5 of the main window): the user folder, automatic log-in, the test
// defaults, and the change-password dialog.
class COptionsDlg : public CFormView
{
    Q_OBJECT

public:
    COptionsDlg(COrvexDoc* pDocument, CUserSettings& settings, QWidget* pParent = nullptr);

    COrvexDoc* GetDocument() const;

    // Shows the stored settings again; unapplied edits are lost.
    void OnUpdate(CView* pSender) override;

    QString m_strFolderText;
    bool m_bAutoLogInBox = false;
    bool m_bRandomizeBox = false;
    bool m_bRepeatBox = false;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnBrowseFolder();
    void OnChangePassword();
    void OnApplyOptions();
    void OnDefaults();
    void ApplyAutoLogIn();
    QCheckBox* AddCheckBox(const QString& text, const QString& name, int y);
    QPushButton* AddButton(const QString& text, const QString& name, const QString& icon, int x, int y, int cx);

    CUserSettings& m_settings;
    QLineEdit* m_editFolder;
    QCheckBox* m_checkRepeat;
    QCheckBox* m_checkAutoLogIn;
    QCheckBox* m_checkRandomize;
};
