/*
 * Shows modal message boxes captioned with the application's display name, falling back to a fixed
 * name when none is set.
 */
#include "framework/MessageBox.h"

#include <QApplication>

QMessageBox::StandardButton CMessageBox::Show(QWidget* pParent, const QString& text, QMessageBox::Icon icon,
                                              QMessageBox::StandardButtons buttons)
{
    // Without a parent the active window is used, so the box still has an owner when the caller
    // passes none.
    QMessageBox box(icon, Caption(), text, buttons, pParent ? pParent : QApplication::activeWindow());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString CMessageBox::Caption()
{
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Orvex") : name;
}
