#pragma once

#include "framework/DialogEx.h"

// The about box: the program's icon, name and version.
class CAboutDlg : public CDialogEx
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* pParent = nullptr);
};
