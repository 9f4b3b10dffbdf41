#pragma once

#include "framework/FormView.h"

// The spelling test: a page of the main window. Its title stands in until the page is built.
class CTestDlg : public CFormView
{
    Q_OBJECT

public:
    explicit CTestDlg(CDocument* pDocument, QWidget* pParent = nullptr);
};
