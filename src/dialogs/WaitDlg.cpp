/*
 * Builds a small modeless window with a centred, word-wrapped message over a background picture.
 * ShowNow raises and paints it without waiting for the event loop. WaitPainted then sleeps in
 * slices of at most 50 ms, handling paint and other non-input events between the slices, so every
 * window stays drawn while the caller waits.
 */
#include "dialogs/WaitDlg.h"

#include <QCoreApplication>
#include <QLabel>

#include <thread>

CWaitDlg::CWaitDlg(QWidget* pParent) : CDialogEx(tr("Orvex Loading..."), 16, 100, 66, pParent)
{
    setModal(false);
    m_layout.SetBackground(QStringLiteral(":/pictures/about.svg"));
    auto* pText = new QLabel(tr("Orvex is waiting for the user information file(up to 3 minutes)."), this);
    pText->setAlignment(Qt::AlignCenter);
    pText->setWordWrap(true);
    m_layout.Place(pText, 14, 20, 71, 26);
}

void CWaitDlg::ShowNow()
{
    show();
    raise();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void CWaitDlg::WaitPainted(std::chrono::milliseconds delay)
{
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds step(50);
    const Clock::time_point end = Clock::now() + delay;
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The last slice is cut to the time left, so 120 ms sleeps about 50, 50, then 20 ms, and
        // the loop never overshoots the deadline by a whole step.
        std::this_thread::sleep_for(std::min<Clock::duration>(step, end - now));
    }
}
