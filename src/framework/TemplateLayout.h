#pragma once

#include "framework/DialogUnits.h"

#include <QPixmap>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;
class QWidget;

// Lays a page or dialog out as its template says: every control at its place in dialog units of
// the owner's font, with an optional background picture stretched over the whole template.
class CTemplateLayout
{
public:
    CTemplateLayout(QWidget* pOwner, int cx, int cy);

    void Place(QWidget* pControl, int x, int y, int cx, int cy);
    void SetBackground(const QString& picturePath) { m_strBackground = picturePath; }
    // Places the controls again for the owner's current font.
    void Apply();
    QSize SizeInPixels() const;
    void PaintBackground(QPainter& painter) const;

private:
    struct Placement
    {
        QWidget* pControl;
        QRect units;
    };

    QWidget* m_pOwner;
    QSize m_size;
    std::vector<Placement> m_placements;
    QString m_strBackground;
    mutable QPixmap m_background;  // the picture drawn once at the size shown
};
