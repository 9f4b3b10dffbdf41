#pragma once

#include "framework/FormView.h"

// The word scramble game: a page of the main window. Its title stands in until the page is built.
class CWordScrambleDlg : public CFormView
{
    Q_OBJECT

public:
    explicit CWordScrambleDlg(CDocument* pDocument, QWidget* pParent = nullptr);
};
