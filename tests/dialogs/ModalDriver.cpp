/*
 * Two 10 ms timers poll the active modal widget: one answers any message box with its first button
 * and notes its text and icon, and the other runs the pending steps once a dialog of the wanted
 * class shows.
 */
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

CModalDriver::CModalDriver()
{
    connect(&m_answerer, &QTimer::timeout, this, &CModalDriver::AnswerMessageBox);
    connect(&m_stepper, &QTimer::timeout, this, &CModalDriver::PlayPendingSteps);
    m_answerer.start(10);
    m_stepper.start(10);
}

void CModalDriver::AnswerMessageBox()
{
    auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box that is hidden or has no buttons is left for a later tick.
    if (!pBox || !pBox->isVisible() || pBox->buttons().isEmpty())
        return;
    m_messages << pBox->text();
    m_icons << pBox->icon();
    pBox->buttons().first()->click();
}

void CModalDriver::PlayPendingSteps()
{
    QWidget* pModal = QApplication::activeModalWidget();
    if (!m_pending || !pModal || !pModal->isVisible())
        return;
    // The steps are taken out before running, so that any OnNextDialog set inside them is kept;
    // they are put back only when the modal widget was of another class and nothing ran.
    auto pending = std::move(m_pending);
    m_pending = nullptr;
    if (!pending(pModal))
        m_pending = std::move(pending);
}

void CModalDriver::Close(QDialog& dialog)
{
    // Notes whether the steps left the dialog open before cancelling it, so tests can tell a
    // refusal from a close.
    m_bStayedOpen = dialog.isVisible();
    if (m_bStayedOpen)
        dialog.reject();
}
