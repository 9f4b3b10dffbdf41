#pragma once

#include "framework/TemplateLayout.h"

#include <QDialog>

class CDataExchange;

// A dialog laid out by its template, with its members exchanged through UpdateData.
class CDialogEx : public QDialog
{
    Q_OBJECT

public:
    CDialogEx(const QString& caption, int pointSize, int cx, int cy, QWidget* pParent = nullptr);

    // Initialises the dialog, then runs it modally; QDialog::Accepted on OK.
    int DoModal();
    bool UpdateData(bool bSaveAndValidate = true);

protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& dx);
    void paintEvent(QPaintEvent* event) override;

    CTemplateLayout m_layout;
};
