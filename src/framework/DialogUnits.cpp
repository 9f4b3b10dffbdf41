/*
 * Measures the font once, then scales dialog units to pixels by integer division.
 */
#include "framework/DialogUnits.h"

#include <QFontMetrics>

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The 52 letters divided by 26 give twice the average width. Rounding half of it: 364 px gives
    // 14, and (14+1)/2 is 7.
    m_nBaseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    m_nBaseY = metrics.height();
}

QRect CDialogUnits::ToPixels(int x, int y, int cx, int cy) const
{
    return {x * m_nBaseX / 4, y * m_nBaseY / 8, cx * m_nBaseX / 4, cy * m_nBaseY / 8};
}

QSize CDialogUnits::ToPixels(int cx, int cy) const
{
    return {cx * m_nBaseX / 4, cy * m_nBaseY / 8};
}
