/*
 * Builds the page on CFormView with the document and parent, then shows its translated title.
 */
#include "activities/TestDlg.h"

CTestDlg::CTestDlg(CDocument* pDocument, QWidget* pParent) : CFormView(pDocument, 308, 169, pParent)
{
    ShowTitle(tr("Test"));
}
