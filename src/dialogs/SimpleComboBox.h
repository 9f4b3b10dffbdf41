#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;

// A simple combo box: an edit field above a list that is always open. The list is sorted ignoring
// case; picking a line puts its text in the field, and typing shows the first line it begins.
class CSimpleComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit CSimpleComboBox(QWidget* pParent = nullptr);

    QLineEdit* GetEdit() const { return m_pEdit; }
    QListWidget* GetList() const { return m_pList; }

    void AddString(const QString& text);
    // The line that equals the text exactly, or -1.
    int FindStringExact(const QString& text) const;
    void DeleteString(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* event) override;

private:
    void OnPicked(int row);
    void OnTyped(const QString& text);

    QLineEdit* m_pEdit;
    QListWidget* m_pList;
    // The field's own length limit while a longer listed name is shown in it, else 0.
    int m_nTypingLimit = 0;
};
