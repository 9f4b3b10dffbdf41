/*
 * A fixed-size dialog laid out in template units of its own font, painting the layout's background
 * and loading its members into its controls before it runs.
 */
#include "framework/DialogEx.h"

#include "framework/DataExchange.h"

#include <QPainter>

CDialogEx::CDialogEx(const QString& caption, int pointSize, int cx, int cy, QWidget* pParent)
    : QDialog(pParent), m_layout(this, cx, cy)
{
    setWindowTitle(caption);
    setFont(QFont(QStringLiteral("Comic Sans MS"), pointSize));
    setFixedSize(m_layout.SizeInPixels());
}

int CDialogEx::DoModal()
{
    // An OnInitDialog override that returns false keeps the dialog from opening at all. The base
    // version loads the members into the controls.
    if (!OnInitDialog())
        return QDialog::Rejected;
    return exec();
}

bool CDialogEx::OnInitDialog()
{
    UpdateData(false);
    return true;
}

bool CDialogEx::UpdateData(bool bSaveAndValidate)
{
    return CDataExchange::Run(this, bSaveAndValidate, [this](CDataExchange& dx) { DoDataExchange(dx); });
}

void CDialogEx::DoDataExchange(CDataExchange&) {}

void CDialogEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_layout.PaintBackground(painter);
}
