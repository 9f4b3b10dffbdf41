#pragma once

#include "framework/FormView.h"

// The word list editor: a page of the main window. Its title stands in until the page is built.
class CWordsDlg : public CFormView
{
    Q_OBJECT

public:
    explicit CWordsDlg(CDocument* pDocument, QWidget* pParent = nullptr);
};
