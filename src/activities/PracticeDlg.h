#pragma once

#include "framework/FormView.h"

// The practice page: a page of the main window. Its title stands in until the page is built.
class CPracticeDlg : public CFormView
{
    Q_OBJECT

public:
    explicit CPracticeDlg(CDocument* pDocument, QWidget* pParent = nullptr);
};
