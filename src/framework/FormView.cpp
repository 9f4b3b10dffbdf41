/*
 * Base page of the main window: a widget sized by its template and registered with its document,
 * whose members and controls are kept in step by a data-exchange pass. Construction adds the page
 * to the document's views and destruction removes it, so the document does not keep a destroyed
 * page. Layout and background follow the widget's font through CTemplateLayout.
 */
#include "framework/FormView.h"

#include "framework/DataExchange.h"
#include "framework/Document.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

CFormView::CFormView(CDocument* pDocument, int cx, int cy, QWidget* pParent)
    : QWidget(pParent), m_layout(this, cx, cy), m_pDocument(pDocument)
{
    setFont(QFont(QStringLiteral("Comic Sans MS"), 16));
    // The minimum size is computed from the current font, so setFont must come first.
    setMinimumSize(m_layout.SizeInPixels());
    m_pDocument->AddView(this);
}

CFormView::~CFormView()
{
    m_pDocument->RemoveView(this);
}

void CFormView::OnInitialUpdate()
{
    // Members go to the controls before OnUpdate, so a subclass's refresh sees controls that are
    // already filled.
    UpdateData(false);
    OnUpdate(nullptr);
}

void CFormView::OnUpdate(CView*) {}

bool CFormView::UpdateData(bool bSaveAndValidate)
{
    return CDataExchange::Run(this, bSaveAndValidate, [this](CDataExchange& dx) { DoDataExchange(dx); });
}

void CFormView::DoDataExchange(CDataExchange&) {}

void CFormView::ShowTitle(const QString& title)
{
    auto* pTitle = new QLabel(title, this);
    pTitle->setAlignment(Qt::AlignCenter);
    pTitle->setObjectName(QStringLiteral("pageTitle"));
    m_layout.Place(pTitle, 0, 74, 308, 20);
}

QSize CFormView::sizeHint() const
{
    return m_layout.SizeInPixels();
}

void CFormView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_layout.PaintBackground(painter);
}

void CFormView::changeEvent(QEvent* event)
{
    // A font change alters the size of a dialog unit, so every control is placed again in pixels
    // and the minimum size is recomputed.
    if (event->type() == QEvent::FontChange)
        m_layout.Apply();
    QWidget::changeEvent(event);
}
