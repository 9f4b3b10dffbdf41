/*
 * Holds the spelling list and the logged-in user's three result lists, and moves them between
 * memory and disk. The word list goes through the framework's load and store, which reach
 * Serialize through LoadContents or StoreContents. The result lists each go through CResultFile,
 * one file per list named after the user. LogInAtStart, SwitchUser and OnCloseDocument drive those
 * files: a switch saves the old user's results, clears them, then loads the new user's.
 * m_bResultsChanged decides whether saving writes anything, and m_strListCreator, set on new and
 * open, decides CanEditList.
 */
#include "data/OrvexDoc.h"

#include "data/Archive.h"
#include "data/CommandIds.h"
#include "data/ResultFile.h"
#include "framework/Exception.h"

#include <exception>

namespace {

// Shows the wait cursor for as long as it lives, also when the work ends by a throw.
class WaitCursorScope
{
public:
    // The hook is held by reference, so the std::function it names must outlive the scope; an
    // empty hook is skipped on entry and on exit alike.
    explicit WaitCursorScope(const std::function<void(bool)>& hook) : m_hook(hook)
    {
        if (m_hook)
            m_hook(true);
    }
    ~WaitCursorScope()
    {
        if (m_hook)
            m_hook(false);
    }

private:
    const std::function<void(bool)>& m_hook;
};

}  // namespace

COrvexDoc::COrvexDoc(std::function<QString()> userFolder) : m_userFolder(std::move(userFolder)) {}

COrvexDoc::~COrvexDoc() = default;

void COrvexDoc::LogInAtStart(const QString& userName)
{
    m_strUserName = userName;
    LoadUserResults();
}

void COrvexDoc::OnCloseDocument()
{
    try {
        // Closing goes on whatever happens, so a write failure becomes a report instead of
        // escaping.
        SaveUserResults();
    } catch (const CException& e) {
        ReportError(e.GetErrorMessage());
    }
}

bool COrvexDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    m_strListCreator = m_strUserName;  // a new list belongs to whoever makes it
    UpdateAllViews();
    // Only the first new document after start-up posts ID_START; every later one posts ID_WORDS.
    if (m_bFirstNew) {
        m_bFirstNew = false;
        PostCommand(ID_START);
    } else {
        PostCommand(ID_WORDS);
    }
    return true;
}

bool COrvexDoc::OnOpenDocument(const QString& path)
{
    if (!CDocument::OnOpenDocument(path))
        return false;
    const CWord* pFirst = m_wordList.GetHead();
    // An empty list has no creator, which CanEditList reads as open to anyone.
    m_strListCreator = pFirst ? pFirst->m_strCreator : QString();
    PostCommand(ID_START);
    return true;
}

void COrvexDoc::DeleteContents()
{
    m_wordList.RemoveAll();
}

void COrvexDoc::Serialize(CArchive& ar)
{
    m_wordList.Serialize(ar);
}

void COrvexDoc::LoadContents(QIODevice& file, const QString& path)
{
    CArchive ar(file, CArchive::load, path);
    Serialize(ar);
    ar.Close();
}

void COrvexDoc::StoreContents(QIODevice& file, const QString& path)
{
    CArchive ar(file, CArchive::store, path);
    Serialize(ar);
    ar.Close();
}

bool COrvexDoc::CanEditList() const
{
    // Example: creator "Ann" and user "Ann" gives true, user "Bob" gives false, and an empty
    // creator gives true for both.
    return m_strListCreator.isEmpty() || m_strListCreator == m_strUserName;
}

bool COrvexDoc::IsValidFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // With no slash or backslash and not "." or "..", the name cannot reach outside the user
    // folder.
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"\\/:*?\"<>|").contains(c))
            return false;
    return true;
}

QString COrvexDoc::ResultFilePath(const char* extension) const
{
    // The folder is asked for on each call, so a changed user folder applies at the next load or
    // save; folder "/home/a/Orvex", user "Ann" and ".ox3" give "/home/a/Orvex/Ann.ox3".
    return m_userFolder() + QLatin1Char('/') + m_strUserName + QLatin1String(extension);
}

bool COrvexDoc::LoadUserResults()
{
    if (m_strUserName.isEmpty())
        return true;
    if (!IsValidFileName(m_strUserName))
        return false;
    // A missing file only makes the result false and the next file is still tried; a file that
    // does not decode throws and the later ones are not read.
    bool allRead = CResultFile::Load(ResultFilePath(".ox3"), [this](CArchive& ar) { m_gradeList.Serialize(ar); });
    allRead &= CResultFile::Load(ResultFilePath(".ox4"), [this](CArchive& ar) { m_missedList.Serialize(ar); });
    allRead &= CResultFile::Load(ResultFilePath(".ox5"), [this](CArchive& ar) { m_vocabularyList.Serialize(ar); });
    return allRead;
}

bool COrvexDoc::SaveUserResults()
{
    if (m_strUserName.isEmpty() || !m_bResultsChanged)
        return true;
    if (!IsValidFileName(m_strUserName))
        return false;
    WaitCursorScope waitCursor(m_waitCursor);
    // A failure while writing one file must not cost the other two: write all, then report.
    std::exception_ptr failure;
    bool allWritten = true;
    const auto save = [&](const char* extension, const CResultFile::Serializer& write) {
        try {
            allWritten &= CResultFile::Save(ResultFilePath(extension), write);
        } catch (...) {
            allWritten = false;
            // Only the first exception is kept, and it is rethrown once all three saves have been
            // tried.
            if (!failure)
                failure = std::current_exception();
        }
    };
    save(".ox3", [this](CArchive& ar) { m_gradeList.Serialize(ar); });
    save(".ox4", [this](CArchive& ar) { m_missedList.Serialize(ar); });
    save(".ox5", [this](CArchive& ar) { m_vocabularyList.Serialize(ar); });
    if (failure)
        std::rethrow_exception(failure);
    return allWritten;
}

void COrvexDoc::SwitchUser(const std::function<QString()>& logInAgain)
{
    std::exception_ptr failure;
    try {
        SaveUserResults();
    } catch (...) {
        failure = std::current_exception();
    }
    // The new user is asked for even when saving failed, so a failed save does not block the
    // switch.
    m_strUserName = logInAgain();
    DeleteResults();
    try {
        LoadUserResults();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    // Results just loaded count as unchanged, so SaveUserResults skips them until something
    // changes.
    m_bResultsChanged = false;
    UpdateAllViews();
    if (failure)
        std::rethrow_exception(failure);
}

void COrvexDoc::DeleteResults()
{
    m_gradeList.RemoveAll();
    m_missedList.RemoveAll();
    m_vocabularyList.RemoveAll();
}
