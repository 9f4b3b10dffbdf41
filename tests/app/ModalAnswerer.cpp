/*
 * Answers modal dialogs for the tests from a 10 ms timer. The timer keeps firing inside the nested
 * event loop that a modal dialog runs, so each poll hands the active modal widget to the oldest
 * queued answer. A typed answer that gets a dialog of the wrong kind records the dialog's class
 * name in m_unexpected and closes it.
 */
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>

CModalAnswerer::CModalAnswerer()
{
    connect(&m_timer, &QTimer::timeout, this, &CModalAnswerer::Poll);
    m_timer.start(10);
}

void CModalAnswerer::ExpectMessage(QMessageBox::StandardButton button)
{
    Expect([this, button](QWidget* pDialog) {
        auto* pBox = qobject_cast<QMessageBox*>(pDialog);
        if (!pBox) {
            m_unexpected << pDialog->metaObject()->className();
            pDialog->close();
            return;
        }
        m_messages << pBox->text();
        pBox->button(button)->click();
    });
}

void CModalAnswerer::ExpectFile(const QString& path)
{
    Expect([this, path](QWidget* pDialog) {
        auto* pFileDialog = qobject_cast<QFileDialog*>(pDialog);
        if (!pFileDialog) {
            m_unexpected << pDialog->metaObject()->className();
            pDialog->close();
            return;
        }
        m_messages << pFileDialog->windowTitle();
        pFileDialog->selectFile(path);
        // Calling QDialog::accept directly finishes the dialog with the selected path and no
        // button needs to be found.
        static_cast<QDialog*>(pFileDialog)->accept();  // as the Open or Save button does
    });
}

void CModalAnswerer::Poll()
{
    QWidget* pModal = QApplication::activeModalWidget();
    // The modal widget can exist before it is shown; waiting until it is visible means only
    // dialogs the user could see are answered.
    if (!pModal || !pModal->isVisible())
        return;
    if (m_answers.empty()) {
        m_unexpected << pModal->windowTitle();
        // Only QDialog has reject; any other modal widget is recorded and left open.
        if (auto* pDialog = qobject_cast<QDialog*>(pModal))
            pDialog->reject();
        return;
    }
    // The answer is taken off the queue before it runs, so a dialog it opens goes to the next
    // answer.
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    answer(pModal);
}
