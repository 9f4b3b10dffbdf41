/*
 * Helpers that work the dialogs through real mouse and key events on controls found by object
 * name; a missing control or listed name stops the run with qFatal instead of failing quietly.
 */
#include "DialogControls.h"

#include "dialogs/SimpleComboBox.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace DialogControls {

QLineEdit* NameBox(const QWidget& dialog)
{
    return Child<CSimpleComboBox>(dialog, "names")->GetEdit();
}

QStringList ListedNames(const QWidget& dialog)
{
    // Rows are read in the order the list shows them, so callers also check the sorting.
    const QListWidget* pList = Child<CSimpleComboBox>(dialog, "names")->GetList();
    QStringList names;
    for (int row = 0; row < pList->count(); ++row)
        names << pList->item(row)->text();
    return names;
}

void PickName(const QWidget& dialog, const QString& name)
{
    QListWidget* pList = Child<CSimpleComboBox>(dialog, "names")->GetList();
    const QList<QListWidgetItem*> items = pList->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (items.isEmpty())
        qFatal("no listed name %s", qPrintable(name));
    // Scrolls first so the item's rectangle lies inside the viewport; a click off screen would
    // reach no item.
    pList->scrollToItem(items.first());
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualItemRect(items.first()).center());
}

void Type(QLineEdit* pEdit, const QString& text)
{
    // Select all and Backspace clear the old text, and typing key by key lets a maximum length
    // drop the excess as a user would see it.
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QTest::keyClicks(pEdit, text);
}

void Type(const QWidget& parent, const char* name, const QString& text)
{
    Type(Child<QLineEdit>(parent, name), text);
}

void Click(const QWidget& parent, const char* name)
{
    QTest::mouseClick(Child<QAbstractButton>(parent, name), Qt::LeftButton);
}

void Tick(const QWidget& parent, const char* name)
{
    auto* pBox = Child<QAbstractButton>(parent, name);
    QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(pBox->height() / 2, pBox->height() / 2));
}

}  // namespace DialogControls
