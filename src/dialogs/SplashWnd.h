#pragma once

#include <QPixmap>
#include <QWidget>

// The picture shown for two seconds while the main window comes up. Any key or mouse button
// press in the program hides it early, and is then handled as usual.
class CSplashWnd : public QWidget
{
    Q_OBJECT

public:
    static void EnableSplashScreen(bool bEnable);
    static void ShowSplashScreen(QWidget* pMainWnd);
    static CSplashWnd* Current() { return c_pSplashWnd; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* event) override;

private:
    CSplashWnd(QWidget* pMainWnd, const QPixmap& bitmap);
    ~CSplashWnd() override;
    void HideSplashScreen();

    QPixmap m_bitmap;
    QWidget* m_pMainWnd;

    static CSplashWnd* c_pSplashWnd;
    static bool c_bShowSplashWnd;
};
