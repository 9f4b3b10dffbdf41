#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Plays the user of modal windows: answers every message box with its first button, noting its
// text and icon, and runs the given steps on the next dialog of a class once it shows. A dialog
// that is still open after its steps is cancelled, and that is noted too.
class CModalDriver : public QObject
{
public:
    CModalDriver();

    template <class T>
    void OnNextDialog(std::function<void(T&)> steps)
    {
        m_pending = [this, steps](QWidget* pWidget) {
            auto* pDialog = qobject_cast<T*>(pWidget);
            if (!pDialog)
                return false;
            steps(*pDialog);
            Close(*pDialog);
            return true;
        };
    }

    // Runs the dialog modally with the steps played once it shows; the dialog's result.
    template <class T>
    int Run(T& dialog, std::function<void(T&)> steps)
    {
        OnNextDialog<T>(std::move(steps));
        return dialog.DoModal();
    }

    QStringList m_messages;
    QList<QMessageBox::Icon> m_icons;
    bool m_bStayedOpen = false;

private:
    void AnswerMessageBox();
    void PlayPendingSteps();
    void Close(QDialog& dialog);

    // Two timers: a timer does not fire again while its own handler runs, and the steps of a
    // dialog wait in message boxes that must be answered meanwhile.
    QTimer m_answerer;
    QTimer m_stepper;
    std::function<bool(QWidget*)> m_pending;
};
