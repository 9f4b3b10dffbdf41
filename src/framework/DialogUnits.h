#pragma once

#include <QFont>
#include <QRect>

// Converts the dialog units of a layout to pixels for a font, the way dialog templates scale with
// their font: a horizontal unit is a quarter of the average character width, a vertical unit an
// eighth of the character height.
class CDialogUnits
{
public:
    explicit CDialogUnits(const QFont& font);

    QRect ToPixels(int x, int y, int cx, int cy) const;
    QSize ToPixels(int cx, int cy) const;

private:
    int m_nBaseX;
    int m_nBaseY;
};
