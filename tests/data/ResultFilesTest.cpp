/*
 * Tests how COrvexDoc keeps each user's results in three files named after the user, with the
 * extensions ox3, ox4 and ox5. The files live in a folder the document asks for at each save or
 * load. A fixture holds a temporary folder, the document and a view that counts updates. The tests
 * cover when files are written, the order of grades after a reload, names refused as file names,
 * switching users, a moved folder, a damaged file, and a write that fails as a full disk would.
 */
#include "FileSizeLimit.h"
#include "TestFiles.h"

#include "data/OrvexDoc.h"
#include "framework/ArchiveException.h"
#include "framework/FileException.h"
#include "framework/View.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

// Counts OnUpdate calls, so tests can see how often the document refreshed its views.
class CountingView : public CView
{
public:
    void OnInitialUpdate() override {}
    void OnUpdate(CView*) override { ++m_nUpdates; }
    int m_nUpdates = 0;
};

class ResultFiles : public ::testing::Test
{
protected:
    ResultFiles()
    {
        // folder is set before any test step runs, and doc's lambda reads it at each call, so a
        // test may change folder later to move where results go.
        folder = dir.path();
        doc.AddView(&view);
    }

    QString File(const QString& name) const { return folder + QLatin1Char('/') + name; }

    void AddGrade(const char* listName, qint32 correct = 1)
    {
        auto pGrade = std::make_unique<CGrade>();
        pGrade->m_strListName = QLatin1String(listName);
        pGrade->m_nCorrect = correct;
        // Each grade is added at the head, so the latest grade comes first in the list.
        doc.m_gradeList.AddHead(std::move(pGrade));
    }

    QStringList GradeNames() const
    {
        QStringList names;
        for (const CGrade& grade : doc.m_gradeList)
            names << grade.m_strListName;
        return names;
    }

    QStringList FilesInFolder() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    QString folder;
    COrvexDoc doc{[this] { return folder; }};
    CountingView view;
};

}  // namespace

TEST_F(ResultFiles, ANewUserHasNoFilesUntilAnActivityStarts)
{
    doc.LogInAtStart(QStringLiteral("Ann"));
    EXPECT_FALSE(doc.LoadUserResults());
    EXPECT_EQ(doc.m_gradeList.GetCount() + doc.m_missedList.GetCount() + doc.m_vocabularyList.GetCount(), 0);
    EXPECT_TRUE(doc.SaveUserResults());
    // Saving with nothing changed succeeds without writing any file.
    EXPECT_TRUE(FilesInFolder().isEmpty());

    doc.m_bResultsChanged = true;
    EXPECT_TRUE(doc.SaveUserResults());
    EXPECT_EQ(FilesInFolder(), (QStringList{"Ann.ox3", "Ann.ox4", "Ann.ox5"}));
    for (const QString& name : FilesInFolder())
        EXPECT_EQ(ReadFileBytes(File(name)), Hex("0000")) << name.toStdString();
    EXPECT_TRUE(doc.m_bResultsChanged);  // stays set until the next switch
}

TEST_F(ResultFiles, NewRecordsGoAheadOfTheLoadedOnes)
{
    doc.m_strUserName = QStringLiteral("Ann");
    doc.m_bResultsChanged = true;
    for (const char* name : {"C", "B", "A"})
        AddGrade(name);
    // Adding C, B and A at the head stores them in the order A, B, C.
    ASSERT_TRUE(doc.SaveUserResults());

    COrvexDoc later([this] { return folder; });
    later.LogInAtStart(QStringLiteral("Ann"));
    // A second document loads Ann's three grades and adds D ahead of them before saving.
    later.m_gradeList.AddHead(std::make_unique<CGrade>())->m_strListName = QStringLiteral("D");
    later.m_bResultsChanged = true;
    ASSERT_TRUE(later.SaveUserResults());
    // Clearing the flag keeps the switch from saving doc's older copy over the file the second
    // document wrote.
    doc.m_bResultsChanged = false;
    doc.SwitchUser([] { return QStringLiteral("Ann"); });
    // D, saved last, comes first, ahead of the loaded grades in their stored order.
    EXPECT_EQ(GradeNames(), (QStringList{"D", "A", "B", "C"}));
}

TEST_F(ResultFiles, NamesThatAreNotPlainFileNamesTouchNoFiles)
{
    // Each name holds a slash, backslash, colon, wildcard, quote, angle bracket, bar or tab, or is
    // one of the dot names.
    for (const char* name : {"a/b", "a\\b", ".", "..", "x:y", "what?", "a*", "q\"", "<", ">", "|", "tab\there"}) {
        doc.m_strUserName = QLatin1String(name);
        doc.m_bResultsChanged = true;
        AddGrade("L");
        EXPECT_FALSE(doc.SaveUserResults()) << name;
        EXPECT_FALSE(doc.LoadUserResults()) << name;
    }
    EXPECT_TRUE(FilesInFolder().isEmpty());
    // No folder was made either, as "a/b" might otherwise have caused.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    // Spaces, an apostrophe, an inner dot and a non-ASCII letter are all allowed.
    EXPECT_TRUE(COrvexDoc::IsValidFileName(QStringLiteral("José O'Neil. 2")));
}

TEST_F(ResultFiles, SwitchingSavesThenLoadsTheNextUser)
{
    doc.LogInAtStart(QStringLiteral("Ann"));
    doc.m_bResultsChanged = true;
    AddGrade("Ann's");
    doc.m_missedList.AddHead(std::make_unique<CMissed>())->m_strErrors = QStringLiteral("analysed");

    doc.SwitchUser([] { return QString(); });  // the log-in dialog cancelled
    // Cancelling still saves Ann's results first. It then leaves no user, empty lists, the flag
    // cleared and one view update.
    EXPECT_TRUE(doc.m_strUserName.isEmpty());
    EXPECT_EQ(doc.m_gradeList.GetCount(), 0);
    EXPECT_FALSE(doc.m_bResultsChanged);
    EXPECT_EQ(view.m_nUpdates, 1);
    EXPECT_EQ(FilesInFolder(), (QStringList{"Ann.ox3", "Ann.ox4", "Ann.ox5"}));

    for (int i = 0; i < 2; ++i) {  // logging in again twice neither loses nor repeats a record
        doc.SwitchUser([] { return QStringLiteral("Ann"); });
        EXPECT_EQ(GradeNames(), QStringList{"Ann's"});
        ASSERT_EQ(doc.m_missedList.GetCount(), 1);
        // m_strErrors comes back empty because the analysis is not part of the stored record.
        EXPECT_TRUE(doc.m_missedList.GetHead()->m_strErrors.isEmpty());
    }
}

TEST_F(ResultFiles, ResultsGoToTheFolderOfTheMomentOfSaving)
{
    doc.LogInAtStart(QStringLiteral("Ann"));
    doc.m_bResultsChanged = true;
    const QString oldFolder = folder;
    // Only the fixture's folder string changes; doc reads it through its lambda at the moment of
    // saving.
    folder = dir.filePath(QStringLiteral("moved"));
    QDir().mkpath(folder);
    ASSERT_TRUE(doc.SaveUserResults());
    EXPECT_EQ(FilesInFolder().size(), 3);
    EXPECT_TRUE(QDir(oldFolder).entryList(QDir::Files).isEmpty());
}

TEST_F(ResultFiles, ADamagedFileIsReportedAfterTheSwitchCompletes)
{
    // The file announces two grades but holds one whole grade with two empty texts, then a single
    // byte where the second grade should start.
    WriteFileBytes(File("Bob.ox3"), Hex("0200 FFFF 0000 0600") + "CGrade" + Int32(1) + Int32(2) + Hex("FFFEFF00 FFFEFF00 01"));
    COrvexDoc atStart([this] { return folder; });
    // Logging in at start lets the archive error reach the caller.
    EXPECT_THROW(atStart.LogInAtStart(QStringLiteral("Bob")), CArchiveException);

    doc.LogInAtStart(QStringLiteral("Ann"));
    EXPECT_THROW(doc.SwitchUser([] { return QStringLiteral("Bob"); }), CArchiveException);
    // The switch has already taken the new name, kept the grade read before the damage and updated
    // the view once before the error is thrown.
    EXPECT_EQ(doc.m_strUserName, QStringLiteral("Bob"));
    EXPECT_EQ(doc.m_gradeList.GetCount(), 1);  // what was read before the damage
    EXPECT_EQ(view.m_nUpdates, 1);
}

TEST_F(ResultFiles, AWriteFailureKeepsTheOldFileAndStillWritesTheOthers)
{
    doc.LogInAtStart(QStringLiteral("Ann"));
    doc.m_bResultsChanged = true;
    AddGrade("first");
    ASSERT_TRUE(doc.SaveUserResults());
    const QByteArray oldGrades = ReadFileBytes(File("Ann.ox3"));
    // 3000 grades, each with a 51-character name of about 102 UTF-16 bytes, come to roughly 306000
    // bytes. That is far past the 20000-byte limit, while the missed list stays small.
    for (int i = 0; i < 3000; ++i)
        AddGrade("a longer list name that makes the grades file large");
    doc.m_missedList.AddHead(std::make_unique<CMissed>())->m_strWord = QStringLiteral("new");

    CFileException::Cause cause = CFileException::none;
    try {
        // The limit is destroyed while the exception unwinds, so it is lifted before the catch and
        // the reads below.
        const CFileSizeLimit fullDisk(20000);
        doc.SaveUserResults();
    } catch (const CFileException& e) {
        cause = e.m_cause;
    }

    // The grades file raises diskFull, yet it keeps its old bytes, the missed file is still
    // written and no temporary file is left.
    EXPECT_EQ(cause, CFileException::diskFull);
    EXPECT_EQ(ReadFileBytes(File("Ann.ox3")), oldGrades);
    EXPECT_TRUE(ReadFileBytes(File("Ann.ox4")).contains(Utf16(QStringLiteral("new"))));
    EXPECT_EQ(FilesInFolder(), (QStringList{"Ann.ox3", "Ann.ox4", "Ann.ox5"}));
}
