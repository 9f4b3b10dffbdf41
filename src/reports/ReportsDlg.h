#pragma once

#include "framework/FormView.h"

// The reports page: a page of the main window. Its title stands in until the page is built.
class CReportsDlg : public CFormView
{
    Q_OBJECT

public:
    explicit CReportsDlg(CDocument* pDocument, QWidget* pParent = nullptr);
};
