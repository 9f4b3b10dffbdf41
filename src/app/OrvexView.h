#pragma once

#include "framework/FormView.h"

#include <QFont>

class COrvexDoc;
class QPushButton;
class QTextEdit;

// The start page: greets the user, describes the open list and leads to the program's tasks.
class COrvexView : public CFormView
{
    Q_OBJECT

public:
    explicit COrvexView(COrvexDoc* pDocument, QWidget* pParent = nullptr);

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender) override;

    // The status text for the document's state, with "\r\n" between its lines.
    static QString BuildStatus(const COrvexDoc& doc);

    QString m_strStatus;

private slots:
    void OnSwitchUser();

private:
    QPushButton* AddButton(const QString& text, int x, int y, int command);
    void FitFrame();
    COrvexDoc& Doc() const;

    QPushButton* m_btnEdit = nullptr;
    QPushButton* m_btnTest = nullptr;
    QPushButton* m_btnScramble = nullptr;
    QPushButton* m_btnMissing = nullptr;
    QPushButton* m_btnPractice = nullptr;
    QTextEdit* m_editStatus = nullptr;
    QFont m_font;
};
