#pragma once

#include "framework/DialogEx.h"

#include <chrono>

// The small window shown while another copy of the program holds the user file.
class CWaitDlg : public CDialogEx
{
    Q_OBJECT

public:
    explicit CWaitDlg(QWidget* pParent = nullptr);
    // Shows the window modeless and paints it at once, before the waiting blocks the thread.
    void ShowNow();
    // Passes the time between two attempts on the user file with the windows kept painted; the
    // user's input waits, since nothing may act while the file is being awaited.
    static void WaitPainted(std::chrono::milliseconds delay);
};
