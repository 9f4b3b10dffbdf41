#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

// Copies a page's or dialog's members to its controls (loading) or back (saving), with the
// length limits: a control refuses more characters, and a longer field read says so and fails.
class CDataExchange
{
public:
    // Thrown by Fail: the exchange stops at the field that failed.
    struct CFailure
    {
    };

    CDataExchange(QWidget* pDlgWnd, bool bSaveAndValidate);

    void Text(QLineEdit* pEdit, QString& value);
    void Text(QComboBox* pCombo, QString& value);
    void Check(QAbstractButton* pButton, bool& value);
    // Sets the limit on the control when loading; when saving, a longer value shows
    // "Enter no more than %1 characters.", gives the control the focus and fails.
    void MaxChars(QLineEdit* pEdit, const QString& value, int nChars);
    void MaxChars(QComboBox* pCombo, const QString& value, int nChars);

    [[noreturn]] void Fail();

    // Runs one exchange; false when a field failed (the fields before it were exchanged).
    static bool Run(QWidget* pDlgWnd, bool bSaveAndValidate, const std::function<void(CDataExchange&)>& exchange);

    const bool m_bSaveAndValidate;

private:
    void CheckLength(QWidget* pControl, const QString& value, int nChars);

    QWidget* m_pDlgWnd;
};
