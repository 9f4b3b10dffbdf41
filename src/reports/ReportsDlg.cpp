/*
 * Reports page: a template 308 by 169 units that for now shows only its title.
 */
#include "reports/ReportsDlg.h"

CReportsDlg::CReportsDlg(CDocument* pDocument, QWidget* pParent) : CFormView(pDocument, 308, 169, pParent)
{
    ShowTitle(tr("Reports"));
}
