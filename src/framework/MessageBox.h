#pragma once

#include <QMessageBox>

// The program's message boxes: the application's title as caption, OK unless told otherwise.
class CMessageBox
{
public:
    static QMessageBox::StandardButton Show(QWidget* pParent, const QString& text,
                                            QMessageBox::Icon icon = QMessageBox::Warning,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QString Caption();
};
