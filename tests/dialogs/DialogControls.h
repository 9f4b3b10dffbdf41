#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QLineEdit;

// The controls of the dialogs and pages as a user reaches them, found by their object names.
namespace DialogControls {

template <class T>
T* Child(const QWidget& parent, const char* name)
{
    T* pChild = parent.findChild<T*>(QString::fromLatin1(name));
    if (!pChild)
        qFatal("no control %s", name);
    return pChild;
}

QLineEdit* NameBox(const QWidget& dialog);
QStringList ListedNames(const QWidget& dialog);
void PickName(const QWidget& dialog, const QString& name);
// Replaces the text of a box by typing, key by key.
void Type(QLineEdit* pEdit, const QString& text);
void Type(const QWidget& parent, const char* name, const QString& text);
void Click(const QWidget& parent, const char* name);
// Clicks a check box on its box, as a user does, whatever its width.
void Tick(const QWidget& parent, const char* name);

}  // namespace DialogControls
