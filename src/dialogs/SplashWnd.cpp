/*
 * Shows the splash picture at most once per run, in a frameless window centred on the main window,
 * or on the screen when the main window is not visible. A static pointer keeps a single instance.
 * An application-wide event filter hides the window on the first key or mouse press, and a
 * two-second timer hides it otherwise. Closing deletes the window, and the destructor clears the
 * pointer.
 */
#include "dialogs/SplashWnd.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

CSplashWnd* CSplashWnd::c_pSplashWnd = nullptr;
bool CSplashWnd::c_bShowSplashWnd = false;

void CSplashWnd::EnableSplashScreen(bool bEnable)
{
    c_bShowSplashWnd = bEnable;
}

void CSplashWnd::ShowSplashScreen(QWidget* pMainWnd)
{
    // Nothing is shown unless the splash is enabled, and nothing while one is already showing.
    if (!c_bShowSplashWnd || c_pSplashWnd)
        return;
    const QPixmap bitmap(QStringLiteral(":/pictures/splash.svg"));
    if (bitmap.isNull())
        return;
    c_pSplashWnd = new CSplashWnd(pMainWnd, bitmap);
}

CSplashWnd::CSplashWnd(QWidget* pMainWnd, const QPixmap& bitmap)
    : QWidget(pMainWnd, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_bitmap(bitmap),
      m_pMainWnd(pMainWnd)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Sized in device-independent pixels, so a high-density picture is not shown oversized.
    setFixedSize(m_bitmap.deviceIndependentSize().toSize());
    const QRect over = pMainWnd && pMainWnd->isVisible() ? pMainWnd->frameGeometry()
                                                         : QGuiApplication::primaryScreen()->availableGeometry();
    move(over.center() - rect().center());
    qApp->installEventFilter(this);
    QTimer::singleShot(2000, this, &CSplashWnd::HideSplashScreen);
    show();
    // repaint draws the picture at once instead of waiting for the event loop to get to it.
    repaint();
}

CSplashWnd::~CSplashWnd()
{
    c_pSplashWnd = nullptr;
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, m_bitmap);
}

bool CSplashWnd::eventFilter(QObject* pWatched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        HideSplashScreen();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(pWatched, event);  // the input goes on to where it was meant
}

void CSplashWnd::HideSplashScreen()
{
    // Both the timer and a press can call this. After the first call the pointer no longer refers
    // to this window, so later calls do nothing.
    if (c_pSplashWnd != this)
        return;
    qApp->removeEventFilter(this);
    c_bShowSplashWnd = false;  // never again in this run
    c_pSplashWnd = nullptr;
    // Because of WA_DeleteOnClose, close deletes the window.
    close();
    if (m_pMainWnd)
        m_pMainWnd->update();
}
