/*
 * Builds the page on CFormView with the document and parent, then shows its translated title.
 */
#include "activities/PracticeDlg.h"

CPracticeDlg::CPracticeDlg(CDocument* pDocument, QWidget* pParent) : CFormView(pDocument, 308, 169, pParent)
{
    ShowTitle(tr("Practice"));
}
