#pragma once

#include "framework/FormView.h"

// The missing letters game: a page of the main window. Its title stands in until the page is built.
class CMissingLettersDlg : public CFormView
{
    Q_OBJECT

public:
    explicit CMissingLettersDlg(CDocument* pDocument, QWidget* pParent = nullptr);
};
