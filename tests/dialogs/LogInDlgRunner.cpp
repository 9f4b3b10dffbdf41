// Plays another copy of the program at its log-in: runs the log-in dialog on a folder, says
// "waiting" when it has to wait for the user file, then, once the dialog shows, prints the listed
// names and logs in the given name with a blank password.
// usage: login-dialog-runner FOLDER NAME

#include "dialogs/LogInDlg.h"
#include "dialogs/SimpleComboBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void Say(const QString& line)
{
    std::puts(qPrintable(line));
    std::fflush(stdout);
}

void LogIn(CLogInDlg& dlg, const QString& name)
{
    auto* pNames = dlg.findChild<CSimpleComboBox*>(QStringLiteral("names"));
    QStringList listed;
    for (int row = 0; row < pNames->GetList()->count(); ++row)
        listed << pNames->GetList()->item(row)->text();
    Say(QStringLiteral("names:") + listed.join(QLatin1Char(',')));
    pNames->GetEdit()->setText(name);
    dlg.findChild<QPushButton*>(QStringLiteral("ok"))->click();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    CLogInDlg dlg;
    dlg.m_strFolder = QString::fromLocal8Bit(argv[1]);
    dlg.m_users.m_nHashIterations = 1000;
    dlg.m_users.m_waitPolicy = {600, std::chrono::milliseconds(50)};
    const auto showWaitWindow = dlg.m_users.m_showWaitWindow;
    dlg.m_users.m_showWaitWindow = [showWaitWindow] {
        showWaitWindow();
        Say(QStringLiteral("waiting"));
    };
    // Polled, since the waiting itself lets timers run before the dialog shows.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!dlg.isVisible())
            return;
        poll.stop();
        LogIn(dlg, QString::fromLocal8Bit(argv[2]));
    });
    poll.start(20);
    return dlg.DoModal() == QDialog::Accepted ? 0 : 1;
}
