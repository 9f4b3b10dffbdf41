/*
 * Tests CUserFile, which keeps a folder's users and their passwords in one file, and
 * CPasswordHash. The fixture gives each test its own temporary folder; AddUsers and ReadNames take
 * the same open, read, change, write path a dialog takes, and StartHolder starts the separate
 * holder program, which keeps the file open for a set time so that another process's waiting,
 * giving up and adding can be seen. The tests check that a missing file is created, that names
 * match exactly, that earlier-form passwords still match and are rewritten one-way, and that one
 * write releases the file. They also check that damage keeps the users read so far and that a
 * leftover .bak undoes a cut-short rewrite.
 */
#include "TestFiles.h"

#include "data/PasswordHash.h"
#include "data/UserFile.h"
#include "framework/ArchiveException.h"
#include "framework/FileException.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The full count costs a noticeable fraction of a second a hash; what is tested here does not
// depend on it (the stored text carries its own count).
constexpr int quickHash = 1000;

// Each test gets a fresh QTemporaryDir, which is removed with the fixture, so no test sees
// another's file.
class UserFile : public ::testing::Test
{
protected:
    // Uses the class's own static path rule, so byte checks look at exactly the file OpenUserFile
    // opens.
    QString FilePath() const { return CUserFile::UserFilePath(dir.path()); }

    // One use of the file as a dialog makes it: open, read, change, write.
    void AddUsers(std::initializer_list<std::pair<const char*, const char*>> users)
    {
        // A failed ASSERT here ends only this helper; the calling test goes on with whatever was
        // written.
        CUserFile file;
        file.m_nHashIterations = quickHash;
        ASSERT_TRUE(file.OpenUserFile(dir.path()));
        file.ReadUsers();
        for (const auto& [name, password] : users)
            file.AddUser(QString::fromUtf8(name), QString::fromUtf8(password));
        ASSERT_TRUE(file.WriteUsers());
    }

    // Takes the file by reference so that the caller can go on to FindUser and PasswordMatches on
    // the same loaded list; EXPECT rather than ASSERT lets a failed open still return a name list,
    // which is empty in that case.
    QStringList ReadNames(CUserFile& file)
    {
        EXPECT_TRUE(file.OpenUserFile(dir.path()));
        file.ReadUsers();
        QStringList names;
        for (const CUser& user : file.m_userList)
            names << user.m_strName;
        return names;
    }

    // Starts another copy holding the file and waits until it has it.
    std::unique_ptr<QProcess> StartHolder(int holdMs, const QString& newUser)
    {
        // The holder prints "locked" only after its own OpenUserFile succeeds, so once this
        // returns the other process has the file; it is kept alive by the returned pointer until
        // the test ends.
        auto holder = std::make_unique<QProcess>();
        holder->start(QStringLiteral(USERFILE_HOLDER), {dir.path(), QString::number(holdMs), newUser});
        EXPECT_TRUE(holder->waitForReadyRead(10000));
        EXPECT_EQ(holder->readLine().trimmed(), QByteArray("locked"));
        return holder;
    }

    QTemporaryDir dir;
};

// Builds one user in the earlier stored form: for the name and then the password, a fixed prefix,
// one byte with the length in UTF-16 units (3 for "Ann"), then the scrambled text as UTF-16.
QByteArray EarlierFormUser(const QString& name, const QString& password)
{
    const auto stored = [](const QString& text) {
        return Hex("FFFEFF") + QByteArray(1, char(text.size())) + Utf16(CUser::ScrambleText(text));
    };
    return stored(name) + stored(password);
}

}  // namespace

// A missing file needs no wait, so the wait window never shows; opening creates it with size 0,
// reading it returns false, and the changed flag is set by AddUser and cleared by a successful
// write.
TEST_F(UserFile, AMissingFileIsCreatedEmptyAndFillsWithTheFirstUser)
{
    CUserFile file;
    file.m_nHashIterations = quickHash;
    bool waitShown = false;
    file.m_showWaitWindow = [&] { waitShown = true; };
    ASSERT_TRUE(file.OpenUserFile(dir.path()));
    EXPECT_FALSE(waitShown);
    EXPECT_EQ(QFileInfo(FilePath()).size(), 0);
    EXPECT_FALSE(file.ReadUsers());
    EXPECT_EQ(file.m_userList.GetCount(), 0);
    file.AddUser(QStringLiteral("Ann"), QString());
    EXPECT_TRUE(file.m_bUsersChanged);
    ASSERT_TRUE(file.WriteUsers());
    EXPECT_FALSE(file.m_bUsersChanged);

    CUserFile again;
    EXPECT_EQ(ReadNames(again), QStringList{"Ann"});
    // The written file begins with a fixed header followed by the class name "CUser".
    EXPECT_TRUE(ReadFileBytes(FilePath()).startsWith(Hex("0100 FFFF 0100 0500") + "CUser"));
}

TEST_F(UserFile, NamesAreExactAndPasswordsAreChecked)
{
    // Names that differ only in case or by a trailing space, and passwords that are blank or one
    // space, show that both are compared exactly.
    AddUsers({{"Tom", ""}, {"tom", "secret"}, {"José", "pässwörd"}, {"Ann ", " "}});
    CUserFile file;
    EXPECT_EQ(ReadNames(file), (QStringList{"Tom", "tom", "José", "Ann "}));
    EXPECT_EQ(file.FindUser(QStringLiteral("TOM")), nullptr);
    EXPECT_EQ(file.FindUser(QStringLiteral("Ann")), nullptr);

    struct Case {
        const char* name;
        const char* typed;
        bool matches;
    } const cases[] = {
        {"Tom", "", true},           {"Tom", " ", false},        {"tom", "secret", true},
        {"tom", "Secret", false},    {"tom", "", false},         {"José", "pässwörd", true},
        {"José", "passwort", false}, {"Ann ", " ", true},        {"Ann ", "", false},
    };
    for (const Case& c : cases) {
        const CUser* pUser = file.FindUser(QString::fromUtf8(c.name));
        ASSERT_NE(pUser, nullptr) << c.name;
        EXPECT_EQ(CUserFile::PasswordMatches(*pUser, QString::fromUtf8(c.typed)), c.matches) << c.name << "/" << c.typed;
        // The check is skipped for a blank typed password, since every string contains the empty
        // string.
        EXPECT_FALSE(pUser->m_strPassword.contains(QString::fromUtf8(c.typed)) && *c.typed) << "stored in clear";
    }
}

TEST_F(UserFile, EarlierFormFilesReadIntactAndAreConvertedAtTheNextWrite)
{
    // An earlier-form file: a header, then three users with a two-byte marker between each pair.
    WriteFileBytes(FilePath(), Hex("0300 FFFF 0000 0500") + "CUser" + EarlierFormUser("Ann", " ") + Hex("0180") +
                                   EarlierFormUser("Bob", "") + Hex("0180") + EarlierFormUser("Cy", "rosebud"));
    CUserFile file;
    file.m_nHashIterations = quickHash;
    EXPECT_EQ(ReadNames(file), (QStringList{"Ann", "Bob", "Cy"}));
    const auto check = [](CUserFile& users) {
        // A password stored as one space in the earlier form reads as blank, so an empty entry
        // matches and a typed space does not.
        EXPECT_TRUE(CUserFile::PasswordMatches(*users.FindUser("Ann"), QString()));
        EXPECT_FALSE(CUserFile::PasswordMatches(*users.FindUser("Ann"), QStringLiteral(" ")));
        EXPECT_TRUE(CUserFile::PasswordMatches(*users.FindUser("Bob"), QString()));
        EXPECT_TRUE(CUserFile::PasswordMatches(*users.FindUser("Cy"), QStringLiteral("rosebud")));
        EXPECT_FALSE(CUserFile::PasswordMatches(*users.FindUser("Cy"), QStringLiteral("Rosebud")));
    };
    check(file);
    // Reading alone does not convert; nothing was added, so the changed flag is set by hand before
    // the write.
    EXPECT_EQ(file.FindUser("Cy")->m_nPasswordForm, CUser::earlier);
    file.m_bUsersChanged = true;
    ASSERT_TRUE(file.WriteUsers());

    CUserFile converted;
    EXPECT_EQ(ReadNames(converted), (QStringList{"Ann", "Bob", "Cy"}));
    for (const CUser& user : converted.m_userList)
        EXPECT_EQ(user.m_nPasswordForm, CUser::oneWay) << user.m_strName.toStdString();
    check(converted);
    // After conversion the scrambled form of the old password no longer appears anywhere in the
    // file.
    EXPECT_FALSE(ReadFileBytes(FilePath()).contains(Utf16(CUser::ScrambleText(QStringLiteral("rosebud")))));
}

// After the first write the object no longer holds the file, so the second write throws a
// CFileException naming it, the changed flag stays set, and the file keeps only Ann.
TEST_F(UserFile, OneWriteReleasesTheFileAndASecondFails)
{
    CUserFile file;
    file.m_nHashIterations = quickHash;
    ASSERT_TRUE(file.OpenUserFile(dir.path()));
    file.AddUser(QStringLiteral("Ann"), QString());
    ASSERT_TRUE(file.WriteUsers());
    file.AddUser(QStringLiteral("Bob"), QString());
    try {
        file.WriteUsers();
        ADD_FAILURE();
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_strFileName, FilePath());
    }
    EXPECT_TRUE(file.m_bUsersChanged);
    CUserFile again;
    EXPECT_EQ(ReadNames(again), QStringList{"Ann"});
}

// ReadUsers throws on the missing third user but leaves the two users read before it in the list.
TEST_F(UserFile, ADamagedFileKeepsTheUsersReadBeforeTheDamage)
{
    AddUsers({{"Ann", ""}, {"Bob", ""}});
    QByteArray bytes = ReadFileBytes(FilePath());
    bytes[0] = 3;  // claims a third user that is not there
    WriteFileBytes(FilePath(), bytes);
    CUserFile file;
    ASSERT_TRUE(file.OpenUserFile(dir.path()));
    EXPECT_THROW(file.ReadUsers(), CArchiveException);
    EXPECT_EQ(file.m_userList.GetCount(), 2);
}

// A .bak copy beside a cut-short file: the next reader restores the users from it and removes the
// .bak.
TEST_F(UserFile, AnInterruptedRewriteIsUndoneByTheNextReader)
{
    AddUsers({{"Ann", ""}});
    QFile::copy(FilePath(), FilePath() + QStringLiteral(".bak"));
    WriteFileBytes(FilePath(), Hex("0500 FFFF"));  // what a copy that died mid-write left
    CUserFile file;
    EXPECT_EQ(ReadNames(file), QStringList{"Ann"});
    EXPECT_FALSE(QFile::exists(FilePath() + QStringLiteral(".bak")));
}

// The holder keeps the file for 600 ms and the reader tries up to 50 times, 100 ms apart; since it
// opens only after the holder has written, it sees Bob too, and the wait window is shown once and
// closed once.
TEST_F(UserFile, WaitsForAnotherCopyAndThenSeesItsUser)
{
    AddUsers({{"Ann", ""}});
    auto holder = StartHolder(600, QStringLiteral("Bob"));
    CUserFile file;
    file.m_waitPolicy = {50, 100ms};
    int waits = 0;
    std::vector<std::string> windowEvents;
    file.m_waitBetweenAttempts = [&](std::chrono::milliseconds delay) {
        ++waits;
        std::this_thread::sleep_for(delay);
    };
    file.m_showWaitWindow = [&] { windowEvents.push_back("show"); };
    file.m_closeWaitWindow = [&] { windowEvents.push_back("close"); };
    EXPECT_EQ(ReadNames(file), (QStringList{"Ann", "Bob"}));
    EXPECT_GE(waits, 2);
    EXPECT_EQ(windowEvents, (std::vector<std::string>{"show", "close"}));
    EXPECT_TRUE(holder->waitForFinished(10000));
    EXPECT_EQ(holder->exitCode(), 0);
}

// Three attempts mean two waits, since waiting happens only between attempts; the 2 s hold
// outlasts them, so open fails and ReadUsers gives nothing.
TEST_F(UserFile, GivesUpAfterTheLastAttemptWithNoNames)
{
    AddUsers({{"Ann", ""}});
    auto holder = StartHolder(2000, QStringLiteral("Bob"));
    CUserFile file;
    file.m_waitPolicy = {3, 50ms};
    int waits = 0;
    file.m_waitBetweenAttempts = [&](std::chrono::milliseconds) { ++waits; };
    EXPECT_FALSE(file.OpenUserFile(dir.path()));
    EXPECT_EQ(waits, 2);
    EXPECT_FALSE(file.ReadUsers());
    EXPECT_EQ(file.m_userList.GetCount(), 0);
    EXPECT_TRUE(holder->waitForFinished(10000));
}

// Four holders start at once, each holding the file for 50 ms; each must wait for the others, and
// every name must survive. The names are sorted because the order of the writes is unknown.
TEST_F(UserFile, CopiesAddingUsersAtOnceLoseNobody)
{
    std::vector<std::unique_ptr<QProcess>> copies;
    for (const char* name : {"P1", "P2", "P3", "P4"}) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->start(QStringLiteral(USERFILE_HOLDER), {dir.path(), QStringLiteral("50"), QLatin1String(name)});
    }
    for (auto& copy : copies) {
        EXPECT_TRUE(copy->waitForFinished(30000));
        EXPECT_EQ(copy->exitCode(), 0);
    }
    CUserFile file;
    QStringList names = ReadNames(file);
    names.sort();
    EXPECT_EQ(names, (QStringList{"P1", "P2", "P3", "P4"}));
}

// Two hashes of the same text differ because of the salt, and the stored text begins with the
// algorithm and the full iteration count; empty text, text without fields, a zero or huge count,
// and another algorithm are all rejected.
TEST(PasswordHash, IsSaltedAndRejectsForeignText)
{
    const QString first = CPasswordHash::HashPassword(QStringLiteral("x"));
    EXPECT_NE(first, CPasswordHash::HashPassword(QStringLiteral("x")));
    EXPECT_TRUE(first.startsWith(QStringLiteral("pbkdf2-sha256$600000$")));
    EXPECT_TRUE(CPasswordHash::Matches(first, QStringLiteral("x")));
    for (const char* stored : {"", "x", "pbkdf2-sha256$0$AAAA$AAAA", "pbkdf2-sha256$999999999$AAAA$AAAA", "md5$1$a$b"})
        EXPECT_FALSE(CPasswordHash::Matches(QLatin1String(stored), QStringLiteral("x"))) << stored;
}
