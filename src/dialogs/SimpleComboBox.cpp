/*
 * Implements a combo box made of a line edit above a list that is always open. The edit keeps the
 * focus, and its event filter turns Up and Down into moves in the list. A change of list row
 * copies that line into the edit. Typing instead marks the first line the text begins, with the
 * list's signals blocked so that the edit is not overwritten. The edit's length limit is raised
 * while a longer listed name is shown, and restored once the typed text fits it again.
 */
#include "dialogs/SimpleComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

CSimpleComboBox::CSimpleComboBox(QWidget* pParent)
    : QWidget(pParent), m_pEdit(new QLineEdit(this)), m_pList(new QListWidget(this))
{
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pList->setFocusPolicy(Qt::NoFocus);  // the field keeps the focus; arrows move in the list
    setFocusProxy(m_pEdit);
    m_pEdit->installEventFilter(this);
    connect(m_pList, &QListWidget::currentRowChanged, this, &CSimpleComboBox::OnPicked);
    // A click on the line that typing already showed changes no current row, and still picks it.
    connect(m_pList, &QListWidget::itemClicked, this, [this](QListWidgetItem* pItem) { OnPicked(m_pList->row(pItem)); });
    connect(m_pEdit, &QLineEdit::textEdited, this, &CSimpleComboBox::OnTyped);
}

void CSimpleComboBox::AddString(const QString& text)
{
    // A new line goes after every line that sorts equal or lower ignoring case, so equal names
    // keep the order they were added in. For example, adding "b" to "a", "c" puts it at row 1.
    int row = 0;
    while (row < m_pList->count() && QString::compare(m_pList->item(row)->text(), text, Qt::CaseInsensitive) <= 0)
        ++row;
    // Blocked so that a row change caused by the insert is not taken as a pick.
    const QSignalBlocker blocker(m_pList);
    m_pList->insertItem(row, text);
}

int CSimpleComboBox::FindStringExact(const QString& text) const
{
    // Unlike the sorting, this comparison is case-sensitive.
    for (int row = 0; row < m_pList->count(); ++row)
        if (m_pList->item(row)->text() == text)
            return row;
    return -1;
}

void CSimpleComboBox::DeleteString(int index)
{
    const QSignalBlocker blocker(m_pList);
    // takeItem only removes the item from the list, hence the delete.
    delete m_pList->takeItem(index);
}

void CSimpleComboBox::resizeEvent(QResizeEvent*)
{
    // The edit takes its natural height at the top, and the list fills the rest.
    const int editHeight = m_pEdit->sizeHint().height();
    m_pEdit->setGeometry(0, 0, width(), editHeight);
    m_pList->setGeometry(0, editHeight, width(), height() - editHeight);
}

bool CSimpleComboBox::eventFilter(QObject* pWatched, QEvent* event)
{
    if (pWatched == m_pEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_pList->count() > 0) {
            const int step = key == Qt::Key_Up ? -1 : 1;
            // qBound stops at both ends. With no current row (-1), Up gives -2, bounded to 0, and
            // Down gives 0.
            m_pList->setCurrentRow(qBound(0, m_pList->currentRow() + step, m_pList->count() - 1));
            // Consuming the key keeps it from also moving the cursor inside the edit.
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, event);
}

// A listed name longer than the field's limit is shown whole, so that reading the field can say
// it is too long instead of silently using a shortened name.
void CSimpleComboBox::OnPicked(int row)
{
    if (row < 0)
        return;
    const QString text = m_pList->item(row)->text();
    // The field's own limit is saved only once, so a second long pick does not save the limit that
    // was already raised.
    if (m_nTypingLimit == 0)
        m_nTypingLimit = m_pEdit->maxLength();
    // For example, a limit of 50 and a 60-character name raise the limit to 60, so the name is not
    // cut.
    m_pEdit->setMaxLength(qMax(m_nTypingLimit, int(text.size())));
    m_pEdit->setText(text);
    m_pEdit->selectAll();
}

void CSimpleComboBox::OnTyped(const QString& text)
{
    // The saved limit comes back only once the text fits it, because setting a smaller limit
    // earlier would truncate the text.
    if (m_nTypingLimit != 0 && text.size() <= m_nTypingLimit) {
        m_pEdit->setMaxLength(m_nTypingLimit);
        m_nTypingLimit = 0;
    }
    const QSignalBlocker blocker(m_pList);
    for (int row = 0; row < m_pList->count(); ++row) {
        // Empty text matches no line, so clearing the field also clears the current row.
        if (!text.isEmpty() && m_pList->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            m_pList->setCurrentRow(row);
            m_pList->scrollToItem(m_pList->item(row));
            return;
        }
    }
    m_pList->setCurrentRow(-1);
}
