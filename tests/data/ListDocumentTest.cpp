/*
 * Tests how COrvexDoc opens, saves and starts word lists, using a fixture that records every
 * reported error message and every posted command id in place of a user interface. Each document
 * works in a temporary folder, and the tests check the list's words, creator, title and modified
 * flag after each step. Saving is tested under a file size limit that makes writes fail as a full
 * disk would. It is also tested with a process kill between writing the new contents and replacing
 * the file, to show that the old file survives both.
 */
#include "FileSizeLimit.h"
#include "TestFiles.h"

#include "data/CommandIds.h"
#include "data/OrvexDoc.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

class ListDocument : public ::testing::Test
{
protected:
    // The two callbacks replace the messages and command posts a running program would show, so
    // tests can compare them as plain vectors.
    ListDocument()
    {
        doc.m_reportError = [this](const QString& message) { messages.push_back(message.toStdString()); };
        doc.m_postCommand = [this](int id) { posted.push_back(id); };
    }

    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    CWord* AddWord(const QString& text, const QString& creator = QString())
    {
        auto pWord = std::make_unique<CWord>();
        pWord->m_strWord = text;
        pWord->m_strCreator = creator;
        // Each word carries 20000 bytes of sound, so a handful of words is enough to pass the
        // 50000-byte size limit used by the failed-save test.
        pWord->m_sound = QByteArray(20000, 's');
        return doc.m_wordList.AddTail(std::move(pWord));
    }

    QStringList Words() const
    {
        QStringList words;
        for (const CWord& word : doc.m_wordList)
            words << word.m_strWord;
        return words;
    }

    QTemporaryDir dir;
    // dir is declared before doc, so it already exists when doc is built. The lambda reads its
    // path at each call.
    COrvexDoc doc{[this] { return dir.path(); }};
    std::vector<std::string> messages;
    std::vector<int> posted;
};

// Dies between writing the new list and putting it in place, as a crash or power cut would.
class CrashingDoc : public COrvexDoc
{
public:
    using COrvexDoc::COrvexDoc;

protected:
    // SIGKILL cannot be caught or ignored, so nothing runs in this process after the base class
    // has written the contents.
    void StoreContents(QIODevice& file, const QString& path) override
    {
        COrvexDoc::StoreContents(file, path);
        std::raise(SIGKILL);
    }
};

}  // namespace

TEST_F(ListDocument, EmptyFilesOpenAsEmptyListsOfNobody)
{
    // A file with no bytes and one holding only a zero count both open as an empty list.
    for (const QByteArray& bytes : {QByteArray(), Hex("0000")}) {
        WriteFileBytes(Path("empty.orvex"), bytes);
        doc.m_strListCreator = QStringLiteral("Zed");
        ASSERT_TRUE(doc.OpenDocumentFile(Path("empty.orvex")));
        EXPECT_EQ(doc.m_wordList.GetCount(), 0);
        // Opening clears the creator set just before, since an empty list has no first word to
        // name one. The title is the file name without its extension.
        EXPECT_TRUE(doc.m_strListCreator.isEmpty());
        EXPECT_EQ(doc.GetTitle(), QStringLiteral("empty"));
    }
    EXPECT_TRUE(messages.empty());
    // Each successful open here posts ID_START once.
    EXPECT_EQ(posted, (std::vector<int>{ID_START, ID_START}));
}

TEST_F(ListDocument, TheFirstWordNamesTheCreatorAndOnlyThatUserMayEdit)
{
    AddWord(QStringLiteral("cat"), QStringLiteral("Ann"));
    AddWord(QStringLiteral("dog"), QStringLiteral("Bob"));
    ASSERT_TRUE(doc.SaveDocumentFile(Path("ann.orvex")));
    doc.m_strUserName = QStringLiteral("Bob");
    ASSERT_TRUE(doc.OpenDocumentFile(Path("ann.orvex")));
    EXPECT_EQ(Words(), (QStringList{"cat", "dog"}));
    EXPECT_EQ(doc.m_strListCreator, QStringLiteral("Ann"));
    // The creator comparison is case-sensitive, so "ann" may not edit, and an empty user name
    // never matches.
    for (const auto& [user, mayEdit] : {std::pair{"Ann", true}, {"ann", false}, {"", false}, {"Bob", false}}) {
        doc.m_strUserName = QLatin1String(user);
        EXPECT_EQ(doc.CanEditList(), mayEdit) << user;
    }
    // With no creator recorded, any user may edit.
    doc.m_strListCreator.clear();
    EXPECT_TRUE(doc.CanEditList());
}

TEST_F(ListDocument, NewListsBelongToTheirMakerAndShowTheStartPageOnlyFirst)
{
    doc.m_strUserName = QStringLiteral("Ann");
    doc.m_bResultsChanged = true;
    doc.m_gradeList.AddTail(std::make_unique<CGrade>());
    AddWord(QStringLiteral("cat"));
    doc.SetModifiedFlag();
    // Called twice to show that only the first new list posts ID_START and the later one posts
    // ID_WORDS.
    ASSERT_TRUE(doc.NewDocument());
    ASSERT_TRUE(doc.NewDocument());
    EXPECT_EQ(posted, (std::vector<int>{ID_START, ID_WORDS}));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(doc.m_strListCreator, QStringLiteral("Ann"));
    EXPECT_EQ(doc.m_wordList.GetCount(), 0);
    // A new list is unmodified even though the old one was marked modified just before.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_gradeList.GetCount(), 1);  // the user and results stay
    EXPECT_TRUE(doc.m_bResultsChanged);
}

TEST_F(ListDocument, ADamagedListLeavesAnEmptyNewList)
{
    // With the first new list already done, the fallback list posts ID_WORDS rather than ID_START.
    doc.m_bFirstNew = false;
    AddWord(QStringLiteral("cat"));
    // The header announces two words, but only two bytes follow the class name, which is too few
    // for the first word's four-byte index.
    WriteFileBytes(Path("damaged.orvex"), Hex("0200 FFFF 0000 0500") + "CWord" + Hex("0000"));
    WriteFileBytes(Path("text.orvex"), "just some text\n");
    for (const char* name : {"damaged.orvex", "text.orvex"}) {
        EXPECT_FALSE(doc.OpenDocumentFile(Path(name)));
        EXPECT_EQ(doc.m_wordList.GetCount(), 0);
        EXPECT_EQ(doc.GetTitle(), QStringLiteral("Untitled"));
    }
    // A truncated list and a file that is not a list give the same message.
    EXPECT_EQ(messages, (std::vector<std::string>{"Unexpected file format.", "Unexpected file format."}));
    EXPECT_EQ(posted, (std::vector<int>{ID_WORDS, ID_WORDS}));
}

TEST_F(ListDocument, AListThatCannotBeOpenedLeavesTheOldListAsItWas)
{
    AddWord(QStringLiteral("cat"));
    doc.SetModifiedFlag();
    // A missing file fails before the current list is touched, so the words, the modified flag and
    // the posts stay as they were.
    EXPECT_FALSE(doc.OpenDocumentFile(Path("missing.orvex")));
    EXPECT_EQ(messages, std::vector<std::string>{(Path("missing.orvex") + " was not found.").toStdString()});
    EXPECT_EQ(Words(), QStringList{"cat"});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(posted.empty());
}

TEST_F(ListDocument, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    AddWord(QStringLiteral("cat"));
    ASSERT_TRUE(doc.SaveDocumentFile(Path("list.orvex")));
    const QByteArray saved = ReadFileBytes(Path("list.orvex"));
    // Ten more 20000-byte words push the stored list well past the 50000-byte limit, while the
    // first save of one word stayed under it.
    for (int i = 0; i < 10; ++i)
        AddWord(QStringLiteral("word"));
    doc.SetModifiedFlag();

    bool saved_ok = true;
    {
        const CFileSizeLimit fullDisk(50000);
        saved_ok = doc.SaveDocumentFile(Path("list.orvex"));
    }

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(messages, std::vector<std::string>{"Failed to save document."});
    EXPECT_EQ(ReadFileBytes(Path("list.orvex")), saved);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.orvex"});  // no temporary left

    // A folder that does not exist gives a not-found message naming the full path, rather than the
    // general save failure.
    EXPECT_FALSE(doc.SaveDocumentFile(Path("no/such/folder/list.orvex")));
    EXPECT_EQ(messages.back(), (Path("no/such/folder/list.orvex") + " was not found.").toStdString());
}

TEST_F(ListDocument, ACrashDuringASaveLeavesTheOldFile)
{
    AddWord(QStringLiteral("cat"));
    ASSERT_TRUE(doc.SaveDocumentFile(Path("list.orvex")));
    const QByteArray saved = ReadFileBytes(Path("list.orvex"));
    const QString path = Path("list.orvex");
    const QString folder = dir.path();
    // EXPECT_EXIT runs the block in a child process, so the kill ends only the child and the
    // parent then checks the file the child left.
    EXPECT_EXIT(
        {
            CrashingDoc crashing([folder] { return folder; });
            crashing.m_wordList.AddTail(std::make_unique<CWord>());
            crashing.SaveDocumentFile(path);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadFileBytes(path), saved);
    doc.m_strListCreator = QStringLiteral("x");
    // The file still opens as the one-word list saved before the crash.
    ASSERT_TRUE(doc.OpenDocumentFile(path));
    EXPECT_EQ(Words(), QStringList{"cat"});
}
