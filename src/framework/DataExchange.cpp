/*
 * Each call copies one value in the direction fixed at construction: from control to member when
 * saving, from member to control when loading. Length checks set the control's limit on load. On
 * save, an over-long value is reported, its control gets the focus and CFailure is thrown. Run
 * catches CFailure and returns false, so the fields after the failing one are not exchanged. On
 * save, the value given to MaxChars must already hold what Text read.
 */
#include "framework/DataExchange.h"

#include "framework/MessageBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

CDataExchange::CDataExchange(QWidget* pDlgWnd, bool bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

void CDataExchange::Text(QLineEdit* pEdit, QString& value)
{
    if (m_bSaveAndValidate)
        value = pEdit->text();
    else
        pEdit->setText(value);
}

void CDataExchange::Text(QComboBox* pCombo, QString& value)
{
    if (m_bSaveAndValidate)
        value = pCombo->currentText();
    else
        pCombo->setEditText(value);
}

void CDataExchange::Check(QAbstractButton* pButton, bool& value)
{
    if (m_bSaveAndValidate)
        value = pButton->isChecked();
    else
        pButton->setChecked(value);
}

void CDataExchange::MaxChars(QLineEdit* pEdit, const QString& value, int nChars)
{
    if (m_bSaveAndValidate)
        CheckLength(pEdit, value, nChars);
    else
        pEdit->setMaxLength(nChars);
}

void CDataExchange::MaxChars(QComboBox* pCombo, const QString& value, int nChars)
{
    if (m_bSaveAndValidate)
        CheckLength(pCombo, value, nChars);
    else if (pCombo->lineEdit())
        pCombo->lineEdit()->setMaxLength(nChars);
}

void CDataExchange::CheckLength(QWidget* pControl, const QString& value, int nChars)
{
    if (value.size() <= nChars)
        return;
    CMessageBox::Show(m_pDlgWnd,
                      QCoreApplication::translate("CDataExchange", "Enter no more than %1 characters.").arg(nChars),
                      QMessageBox::Warning);
    pControl->setFocus();
    Fail();
}

void CDataExchange::Fail()
{
    throw CFailure();
}

bool CDataExchange::Run(QWidget* pDlgWnd, bool bSaveAndValidate, const std::function<void(CDataExchange&)>& exchange)
{
    CDataExchange dx(pDlgWnd, bSaveAndValidate);
    try {
        exchange(dx);
    } catch (const CFailure&) {
        return false;
    }
    return true;
}
