/*
 * Checks the stored bytes of each record class against hand-built streams, and round-trips lists
 * through store and load. Texts are written as an FFFEFF marker, a one-byte character count and
 * UTF-16 characters, and integers as four little-endian bytes, built with the helpers from
 * TestFiles. Beyond the byte layout, the tests show which fields are left out of storage and how
 * an out-of-range sound kind loads. They also show how a word's recording moves through a file and
 * how user text is scrambled.
 */
#include "TestFiles.h"

#include "data/Grade.h"
#include "data/Missed.h"
#include "data/TypedPtrList.h"
#include "data/User.h"
#include "data/Vocabulary.h"
#include "data/Word.h"
#include "framework/FileException.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The single count byte fits only texts under 256 characters, which is enough for these tests.
QByteArray WideString(const QString& text)
{
    return Hex("FFFEFF") + QByteArray(1, char(text.size())) + Utf16(text);
}

// Stores the list and loads the bytes into a new list, so a test can compare fields rather than
// bytes.
template <class T>
CTypedPtrList<T> RoundTrip(CTypedPtrList<T>& list)
{
    CTypedPtrList<T> loaded;
    LoadList(StoreList(list), loaded);
    return loaded;
}

}  // namespace

TEST(Records, GradeFileMatchesTheDocumentedBytes)
{
    CTypedPtrList<CGrade> grades;
    CGrade* pGrade = grades.AddTail(std::make_unique<CGrade>());
    pGrade->m_nCorrect = 7;
    pGrade->m_nWords = 10;
    pGrade->m_strDate = QStringLiteral("12/01/26, 09:30 AM");  // 18 characters
    pGrade->m_strListName = QStringLiteral("Week 3 --Repeat!");      // 16 characters
    // The 18-character date gives the count byte 12 and the 16-character list name gives 10, both
    // in hex. The values 7 and 10 become 07000000 and 0A000000.
    const QByteArray expected = Hex("0100 FFFF 0000 0600") + "CGrade" + Hex("07000000 0A000000") +
                                Hex("FFFEFF12") + Utf16(pGrade->m_strDate) + Hex("FFFEFF10") + Utf16(pGrade->m_strListName);
    EXPECT_EQ(StoreList(grades).toHex(' '), expected.toHex(' '));

    const CTypedPtrList<CGrade> loaded = RoundTrip(grades);
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetHead()->m_strDate, pGrade->m_strDate);
    EXPECT_EQ(loaded.GetHead()->m_strListName, pGrade->m_strListName);
    EXPECT_EQ(loaded.GetHead()->m_nWords, 10);
}

TEST(Records, MissedAndVocabularyStoreTheirFourTextsInOrder)
{
    CTypedPtrList<CMissed> missed;
    CMissed* pMissed = missed.AddTail(std::make_unique<CMissed>());
    pMissed->m_strListName = QStringLiteral("L");
    pMissed->m_strDate = QStringLiteral("D");
    pMissed->m_strWord = QStringLiteral("believe");
    pMissed->m_strMisspelling = QStringLiteral("beleive");
    pMissed->m_strErrors = QStringLiteral("ie/ei:  ei to ie");
    // Five fields are set, but only four texts are stored; m_strErrors is left out.
    EXPECT_EQ(StoreList(missed), Hex("0100 FFFF 0000 0700") + "CMissed" + WideString("L") + WideString("D") +
                                     WideString("believe") + WideString("beleive"));
    const CTypedPtrList<CMissed> loadedMissed = RoundTrip(missed);
    EXPECT_EQ(loadedMissed.GetHead()->m_strMisspelling, QStringLiteral("beleive"));
    EXPECT_TRUE(loadedMissed.GetHead()->m_strErrors.isEmpty());  // the analysis is never stored

    CTypedPtrList<CVocabulary> vocabulary;
    CVocabulary* pWord = vocabulary.AddTail(std::make_unique<CVocabulary>());
    pWord->m_strWord = QStringLiteral("rhythm");
    pWord->m_strExtra = QStringLiteral("x");
    // The two texts that were not set are stored as empty strings ahead of the word and the extra
    // text.
    EXPECT_EQ(StoreList(vocabulary), Hex("0100 FFFF 0100 0B00") + "CVocabulary" + WideString("") + WideString("") +
                                         WideString("rhythm") + WideString("x"));
    EXPECT_EQ(RoundTrip(vocabulary).GetHead()->m_strExtra, QStringLiteral("x"));
}

TEST(Records, WordStoresItsFiveFieldsAndMapsTheSoundKind)
{
    CTypedPtrList<CWord> words;
    CWord* pWord = words.AddTail(std::make_unique<CWord>());
    pWord->m_nIndex = 3;
    pWord->m_strCreator = QStringLiteral("Ann");
    pWord->m_strWord = QStringLiteral("cat");
    pWord->m_nSoundKind = 1;
    pWord->m_sound = Hex("0102");
    // The two-byte recording is stored as its count 0200 followed by its bytes 0102.
    EXPECT_EQ(StoreList(words), Hex("0100 FFFF 0000 0500") + "CWord" + Int32(3) + WideString("Ann") + WideString("cat") +
                                    Int32(1) + Hex("0200 0102"));
    // Stored kinds 0, 1 and 2 load unchanged; any other value, such as 5 or -1, loads as 2.
    for (const auto& [stored, loaded] : {std::pair{0, 0}, {1, 1}, {2, 2}, {5, 2}, {-1, 2}}) {
        pWord->m_nSoundKind = stored;
        EXPECT_EQ(RoundTrip(words).GetHead()->m_nSoundKind, loaded) << stored;
    }
    pWord->m_sound.clear();
    // The loop left the kind at -1, so -1 is what is stored before the zero count.
    EXPECT_TRUE(StoreList(words).endsWith(Int32(-1) + Hex("0000")));  // an empty recording is count 0
}

TEST(Records, WordSoundMovesThroughAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Temp.wma"));
    CWord word;
    word.m_sound = QByteArray(100000, 'w');
    // 100000 bytes go out to a file and come back unchanged.
    word.WriteSoundFile(path);
    CWord copy;
    copy.ReadSoundFile(path);
    EXPECT_EQ(copy.m_sound, word.m_sound);

    copy.m_sound = "kept";
    // Reading a missing file keeps the recording already held.
    copy.ReadSoundFile(dir.filePath(QStringLiteral("missing.wma")));
    EXPECT_EQ(copy.m_sound, QByteArray("kept"));
    try {
        // Writing into a folder that does not exist throws a file-not-found CFileException.
        // ADD_FAILURE fails the test if nothing is thrown.
        word.WriteSoundFile(dir.filePath(QStringLiteral("no/such/folder.wma")));
        ADD_FAILURE();
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    }
}

TEST(Records, ScrambledTextKeepsAsciiAndLosesTheRest)
{
    const QString ascii = QStringLiteral("Tom O'Neil ~ 123");
    const QString scrambled = CUser::ScrambleText(ascii);
    // Scrambling keeps the length and changes the text, and unscrambling gives the ASCII text
    // back.
    EXPECT_EQ(scrambled.size(), ascii.size());
    EXPECT_NE(scrambled, ascii);
    EXPECT_EQ(CUser::UnscrambleText(scrambled), ascii);
    for (const QChar c : scrambled)
        EXPECT_TRUE(c.unicode() < 0x80 || c.unicode() >= 0xFF80);  // a signed byte widened
    // A non-ASCII letter does not survive the round trip.
    EXPECT_NE(CUser::UnscrambleText(CUser::ScrambleText(QStringLiteral("José"))), QStringLiteral("José"));
}

TEST(Records, RecordingsLargerThanTheArchiveBufferRoundTrip)
{
    CTypedPtrList<CWord> words;
    // A small size, sizes at and just above 131072, and one far larger test lengths on both sides
    // of that boundary.
    for (int size : {300000, 5, 131072, 131073}) {
        CWord* pWord = words.AddTail(std::make_unique<CWord>());
        pWord->m_sound = QByteArray(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            pWord->m_sound[i] = char(i * 7 + size);
        pWord->m_strWord = QString::number(size);
    }
    const CTypedPtrList<CWord> loaded = RoundTrip(words);
    ASSERT_EQ(loaded.GetCount(), 4);
    auto original = words.begin();
    // Records are compared in order, so loading must keep the stored order.
    for (const CWord& word : loaded) {
        EXPECT_EQ(word.m_strWord, original->m_strWord);
        EXPECT_EQ(word.m_sound, original->m_sound) << word.m_strWord.toStdString();
        ++original;
    }
}
