/*
 * Builds the about box: a background picture, the program icon, the version line, and an OK button
 * that accepts the dialog.
 */
#include "dialogs/AboutDlg.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialogEx(tr("About Orvex"), 12, 127, 82, pParent)
{
    m_layout.SetBackground(QStringLiteral(":/pictures/about.svg"));
    auto* pIcon = new QLabel(this);
    m_layout.Place(pIcon, 14, 14, 20, 20);
    // The icon is drawn at the label's size, so it must come after Place has sized the label.
    pIcon->setPixmap(QIcon(QStringLiteral(":/icons/orvex.svg")).pixmap(pIcon->size()));
    auto* pText = new QLabel(tr("Orvex, Version 5.0.1.2"), this);
    m_layout.Place(pText, 42, 14, 68, 8);
    pText->adjustSize();  // the version line may be wider than its box in the stand-in font
    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setDefault(true);
    m_layout.Place(pOk, 36, 57, 50, 14);
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
}
