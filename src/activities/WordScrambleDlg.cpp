/*
 * Builds the page on CFormView with the document and parent, then shows its translated title.
 */
#include "activities/WordScrambleDlg.h"

CWordScrambleDlg::CWordScrambleDlg(CDocument* pDocument, QWidget* pParent) : CFormView(pDocument, 308, 169, pParent)
{
    ShowTitle(tr("Word Scramble"));
}
