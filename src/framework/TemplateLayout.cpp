/*
 * Keeps each control's rectangle in dialog units and converts it to pixels with the owner's
 * current font, both when the control is placed and whenever Apply is called after a font change.
 * The optional background is an SVG picture rendered into a cached pixmap the size of the whole
 * template.
 */
#include "framework/TemplateLayout.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

CTemplateLayout::CTemplateLayout(QWidget* pOwner, int cx, int cy) : m_pOwner(pOwner), m_size(cx, cy) {}

void CTemplateLayout::Place(QWidget* pControl, int x, int y, int cx, int cy)
{
    // The rectangle is stored in units, not pixels, so Apply can place the control again after a
    // font change.
    m_placements.push_back({pControl, QRect(x, y, cx, cy)});
    pControl->setGeometry(CDialogUnits(m_pOwner->font()).ToPixels(x, y, cx, cy));
}

void CTemplateLayout::Apply()
{
    const CDialogUnits units(m_pOwner->font());
    for (const Placement& placement : m_placements) {
        const QRect& r = placement.units;
        placement.pControl->setGeometry(units.ToPixels(r.x(), r.y(), r.width(), r.height()));
    }
    m_pOwner->setMinimumSize(SizeInPixels());
}

QSize CTemplateLayout::SizeInPixels() const
{
    return CDialogUnits(m_pOwner->font()).ToPixels(m_size.width(), m_size.height());
}

void CTemplateLayout::PaintBackground(QPainter& painter) const
{
    if (m_strBackground.isEmpty())
        return;
    const QSize size = SizeInPixels();
    // The picture is rendered again only when the template's pixel size has changed, as after a
    // font change. Otherwise the cached pixmap is drawn.
    if (m_background.size() != size) {
        m_background = QPixmap(size);
        // The white fill shows through wherever the picture is transparent.
        m_background.fill(Qt::white);
        QPainter picture(&m_background);
        QSvgRenderer(m_strBackground).render(&picture, m_background.rect());
    }
    painter.drawPixmap(0, 0, m_background);
}
