#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

// Answers the modal dialogs a test expects, as a user would: each dialog that comes up is handed
// to the next answer in line. A dialog nobody expected is recorded and rejected.
class CModalAnswerer : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void(QWidget*)>;

    CModalAnswerer();

    void Expect(Answer answer) { m_answers.push_back(std::move(answer)); }
    // Records the message box's text and presses the button.
    void ExpectMessage(QMessageBox::StandardButton button);
    // Picks the path in a file dialog and accepts it.
    void ExpectFile(const QString& path);

    QStringList m_messages;
    QStringList m_unexpected;
    bool AllAnswered() const { return m_answers.empty(); }

private:
    void Poll();

    std::deque<Answer> m_answers;
    QTimer m_timer;
};
