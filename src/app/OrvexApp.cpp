#include "app/OrvexApp.h"

#include "app/MainFrame.h"
#include "data/OrvexDoc.h"
#include "dialogs/LogInDlg.h"
#include "dialogs/SplashWnd.h"
#include "framework/DataRecoveryHandler.h"
#include "framework/Exception.h"
#include "framework/MessageBox.h"
#include "sound/SoundFramework.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QStandardPaths>
#include <QIcon>

COrvexApp::COrvexApp() = default;

COrvexApp::~COrvexApp()
{
    m_pMainFrame.reset();  // pages first, while their document exists
}

void COrvexApp::SetUpApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvex"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvex"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/orvex.svg")));
    // The pages' font: its free, metric-compatible stand-in.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

bool COrvexApp::InitInstance(const QStringList& arguments)
{
    // The media framework's plugins load while the user logs in, so the first word plays at once.
    CSoundFramework::LoadInBackground();
    SetUpApplication();
    m_strUserFolder = ReadUserFolder();

    QString listPath;
    bool bEmbedded = false;
    for (const QString& argument : arguments.mid(1)) {
        if (argument.compare(QLatin1String("-Embedding"), Qt::CaseInsensitive) == 0 ||
            argument.compare(QLatin1String("-Automation"), Qt::CaseInsensitive) == 0)
            bEmbedded = true;
        else if (listPath.isEmpty())
            listPath = argument;
    }
    CSplashWnd::EnableSplashScreen(!bEmbedded);

    m_pDocument = std::make_unique<COrvexDoc>([this] { return m_strUserFolder; });
    m_pDocument->m_logInAgain = [this] { return LogInAgain(); };
    try {
        m_pDocument->LogInAtStart(LogInAtStart());
    } catch (const CException&) {
        CMessageBox::Show(nullptr, QCoreApplication::translate("COrvexApp", "Failed to create empty document."));
        return false;
    }
    m_pMainFrame = std::make_unique<CMainFrame>(*m_pDocument, *this);
    OpenOrCreateList(listPath);
    m_pDataRecovery = std::make_unique<CDataRecoveryHandler>(*m_pDocument, RecoveryFolder());
    m_pMainFrame->show();
    OfferRecovery();
    return true;
}

QString COrvexApp::RecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/autosave");
}

// A copy of the program that ended without closing (a crash, a power cut) may have left the
// unsaved changes to its list behind.
void COrvexApp::OfferRecovery()
{
    const QString copy = m_pDataRecovery->FindAbandonedCopy();
    if (copy.isEmpty())
        return;
    const QString original = CDataRecoveryHandler::OriginalPath(copy);
    const QString title =
        original.isEmpty() ? QCoreApplication::translate("CDocument", "Untitled") : QFileInfo(original).completeBaseName();
    const auto answer = CMessageBox::Show(
        m_pMainFrame.get(),
        QCoreApplication::translate("COrvexApp", "Orvex did not close normally last time. Recover the unsaved changes to %1?")
            .arg(title),
        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)  // the list just made or opened has no changes to lose
        m_pDataRecovery->RecoverDocument(copy);
    else
        CDataRecoveryHandler::DiscardCopy(copy);
}

// A list named on the command line that cannot be opened leaves the user an empty new list.
void COrvexApp::OpenOrCreateList(const QString& path)
{
    if (!path.isEmpty() && m_pMainFrame->m_docManager.OpenDocumentFile(path))
        return;
    if (m_pDocument->m_bFirstNew)
        m_pDocument->NewDocument();
}

bool COrvexApp::RunLogInDialog(QString& name, bool& bAutomatically)
{
    CLogInDlg dlg(m_pMainFrame.get());
    dlg.m_strFolder = m_strUserFolder;
    if (dlg.DoModal() != QDialog::Accepted)
        return false;
    name = dlg.m_strEnteredName;
    bAutomatically = dlg.m_bLogInAutomatically;
    return true;
}

QString COrvexApp::LogInAtStart()
{
    const QString automatic = ReadAutoLogInUser();
    if (!automatic.isEmpty())
        return automatic;
    QString name;
    bool bAutomatically = false;
    if (!RunLogInDialog(name, bAutomatically))
        return QString();
    if (bAutomatically)
        WriteAutoLogInUser(name);
    return name;
}

QString COrvexApp::LogInAgain()
{
    QString name;
    bool bAutomatically = false;
    if (!RunLogInDialog(name, bAutomatically))
        return QString();
    WriteAutoLogInUser(bAutomatically ? name : QString());
    return name;
}
