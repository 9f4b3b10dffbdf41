// Shows the log-in dialog with three names, the change-password dialog, the wait window and the
// options page, and saves a picture of each into a folder, for a person to look at.
// usage: dialogs-screenshots FOLDER (run it under a display server, for example Xvfb)

#include "UserFolder.h"

#include "data/OrvexDoc.h"
#include "data/UserSettings.h"
#include "dialogs/LogInDlg.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/PWDlg.h"
#include "dialogs/WaitDlg.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

void Save(QWidget& window, const QString& path)
{
    QCoreApplication::processEvents();
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
    std::fflush(stdout);
}

// Saves the dialog once it shows, then closes it (and so releases the user file).
template <class Dialog>
void ShowUserDialog(const QString& folder, const QString& path)
{
    Dialog dialog;
    PrepareUserDialog(dialog, folder);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!dialog.isVisible())
            return;
        poll.stop();
        Save(dialog, path);
        dialog.reject();
    });
    poll.start(100);
    dialog.DoModal();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    // Private settings, so that the real ones are neither read nor changed.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    const QDir shots(QString::fromLocal8Bit(argv[1]));
    const CUserFolder folder({"Ann=", "ben=", "Carl="});

    ShowUserDialog<CLogInDlg>(folder.Path(), shots.filePath(QStringLiteral("login-dialog.png")));
    ShowUserDialog<CPWDlg>(folder.Path(), shots.filePath(QStringLiteral("password-dialog.png")));

    CWaitDlg wait;
    wait.ShowNow();
    Save(wait, shots.filePath(QStringLiteral("wait-window.png")));
    wait.close();

    CUserSettings settings;
    settings.WriteUserFolder(folder.Path());
    COrvexDoc doc([&] { return settings.m_strUserFolder; });
    doc.m_strUserName = QStringLiteral("Ann");
    COptionsDlg page(&doc, settings);
    page.OnInitialUpdate();
    page.resize(page.sizeHint());
    page.show();
    Save(page, shots.filePath(QStringLiteral("options-page.png")));
    return 0;
}
