/*
 * Builds the page on CFormView with the document and parent, then shows its translated title.
 */
#include "activities/MissingLettersDlg.h"

CMissingLettersDlg::CMissingLettersDlg(CDocument* pDocument, QWidget* pParent) : CFormView(pDocument, 308, 169, pParent)
{
    ShowTitle(tr("Missing Letters"));
}
