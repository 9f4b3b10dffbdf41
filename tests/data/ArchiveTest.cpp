/*
 * Google Test cases for CArchive, the binary reader and writer of list and grade files. Store
 * writes through an archive into a memory buffer and returns the bytes; Load reads given bytes
 * under the file name "list.orvex". Tests compare exact bytes, round-trip values and, for damaged
 * input, the cause carried by the CArchiveException that reading throws. Together with the
 * allocation cap below, the damaged-input cases show that lengths and counts read from the file
 * are checked against the data actually there.
 */
#include "TestFiles.h"

#include "data/Archive.h"
#include "data/Grade.h"
#include "data/ObList.h"
#include "data/TypedPtrList.h"
#include "data/Vocabulary.h"
#include "framework/ArchiveException.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

// A reader that trusted a length or count from the file would ask for gigabytes: make any
// allocation above 200 MB fail the test instead.
extern "C" const char* __asan_default_options()
{
    return "max_allocation_size=200000000";
}

namespace {

QByteArray Store(const std::function<void(CArchive&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(buffer, CArchive::store, QString());
    write(ar);
    // Closing first lets any bytes the archive still holds reach the buffer.
    ar.Close();
    return buffer.data();
}

void Load(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The name appears in the error messages checked in FailuresCarryThePathOnlyForTheirCauses.
    CArchive ar(buffer, CArchive::load, QStringLiteral("list.orvex"));
    read(ar);
}

QString LoadString(const QByteArray& bytes)
{
    QString text;
    Load(bytes, [&](CArchive& ar) { ar >> text; });
    return text;
}

// Returns none when reading succeeds; exceptions of other types are not caught and fail the test.
CArchiveException::Cause LoadFailure(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    try {
        Load(bytes, read);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

CArchiveException::Cause ListFailure(const QByteArray& bytes)
{
    CObList list;
    return LoadFailure(bytes, [&](CArchive& ar) { list.Serialize(ar, nullptr); });
}

QByteArray GradeFields(qint32 correct)
{
    // Correct answers, then 10 words, then two empty strings in the zero-length wide form that
    // opens the table in the first test.
    return Int32(correct) + Int32(10) + Hex("FFFEFF00 FFFEFF00");
}

// Tag that introduces the CGrade class; a record written after it refers to the class by index.
const QByteArray gradeClassTag = Hex("FFFF 0000 0600") + "CGrade";

}  // namespace

TEST(Archive, StringsUseTheShortestWidePrefix)
{
    struct Case {
        int length;
        const char* prefix;
    } const cases[] = {
        {0, "FFFEFF 00"},
        {254, "FFFEFF FE"},
        {255, "FFFEFF FF FF00"},
        {65533, "FFFEFF FF FDFF"},
        {65534, "FFFEFF FF FFFF FEFF0000"},
    };
    for (const Case& c : cases) {
        // Lengths sit on both sides of each switch between prefix forms.
        const QString text(c.length, QLatin1Char('x'));
        const QByteArray bytes = Store([&](CArchive& ar) { ar << text; });
        // Each character takes two bytes, so removing 2 * length from the end leaves only the
        // prefix.
        EXPECT_EQ(bytes.left(bytes.size() - 2 * c.length).toHex(' '), Hex(c.prefix).toHex(' ')) << c.length;
        EXPECT_EQ(LoadString(bytes), text) << c.length;
    }
    EXPECT_EQ(Store([](CArchive& ar) { ar << QStringLiteral("abc"); }), Hex("FF FE FF 03 61 00 62 00 63 00"));
}

TEST(Archive, ReadsEveryPrefixFormAndNarrowStrings)
{
    struct Case {
        const char* bytes;
        QString text;
    } const cases[] = {
        {"03 616263", QStringLiteral("abc")},                                   // narrow, one-byte length
        {"FF 0300 616263", QStringLiteral("abc")},                              // narrow, word length
        {"FF FFFF 03000000 616263", QStringLiteral("abc")},                     // narrow, dword length
        {"FF FFFF FFFFFFFF 0300000000000000 616263", QStringLiteral("abc")},    // narrow, qword length
        {"FFFEFF FF 0200 61006200", QStringLiteral("ab")},                      // wide, word length
        {"FFFEFF FF FFFF FFFFFFFF 0100000000000000 6100", QStringLiteral("a")}, // wide, qword length
        {"03 80E99F", QString::fromUtf16(u"\u20AC\u00E9\u0178")},              // Windows-1252 text
        {"FFFEFF 02 3DD8 00DE", QString::fromUtf16(u"\U0001F600")},           // outside the BMP
    };
    // Reading accepts both the narrow and the wide forms at every prefix width, although writing
    // uses only the wide form.
    for (const Case& c : cases)
        EXPECT_EQ(LoadString(Hex(c.bytes)), c.text) << c.bytes;
}

TEST(Archive, CountsSwitchToTheLongFormAt65535)
{
    // Counts up to 65534 take two bytes; from 65535 on, a marker is followed by a four-byte count.
    EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(65534); }), Hex("FEFF"));
    EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(65535); }), Hex("FFFF FFFF0000"));
    quint32 count = 0;
    Load(Hex("FFFF 00000100"), [&](CArchive& ar) { count = ar.ReadCount(); });
    EXPECT_EQ(count, 65536u);
}

TEST(Archive, ListOfOneClassTagsTheClassOnceThenByIndex)
{
    CTypedPtrList<CGrade> grades;
    for (qint32 correct : {7, 8}) {
        auto pGrade = std::make_unique<CGrade>();
        pGrade->m_nCorrect = correct;
        pGrade->m_nWords = 10;
        grades.AddTail(std::move(pGrade));
    }
    // The class tag appears only before the first record; the second record uses the short
    // class-index form.
    const QByteArray expected = Hex("0200") + gradeClassTag + GradeFields(7) + Hex("0180") + GradeFields(8);
    EXPECT_EQ(StoreList(grades).toHex(' '), expected.toHex(' '));

    CTypedPtrList<CGrade> loaded;
    LoadList(expected, loaded);
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(loaded.GetHead()->m_nCorrect, 7);
    EXPECT_EQ(std::next(loaded.begin())->m_nCorrect, 8);

    CTypedPtrList<CGrade> empty;
    // An empty list is only its zero count.
    EXPECT_EQ(StoreList(empty), Hex("0000"));
}

TEST(Archive, ListOf65535RecordsUsesTheLongCount)
{
    CTypedPtrList<CGrade> grades;
    for (int i = 0; i < 65535; ++i)
        grades.AddTail(std::make_unique<CGrade>());
    // 65535 records push the list count into the long form.
    const QByteArray bytes = StoreList(grades);
    EXPECT_EQ(bytes.left(6), Hex("FFFF FFFF0000"));
    CTypedPtrList<CGrade> loaded;
    LoadList(bytes, loaded);
    EXPECT_EQ(loaded.GetCount(), 65535);
}

TEST(Archive, ReferenceSlotsGiveEachEntryItsOwnCopy)
{
    // Record 1 is index 2 (the class took index 1); the second slot refers back to it.
    const QByteArray bytes = Hex("0200") + gradeClassTag + GradeFields(7) + Hex("0200");
    CTypedPtrList<CGrade> loaded;
    LoadList(bytes, loaded);
    ASSERT_EQ(loaded.GetCount(), 2);
    // The back-reference is read as a separate object with the same values, so destroying one
    // entry cannot affect the other.
    EXPECT_NE(&*loaded.begin(), &*std::next(loaded.begin()));
    EXPECT_EQ(std::next(loaded.begin())->m_nCorrect, 7);
    // The long form of the same reference, and a null slot, which is skipped.
    CTypedPtrList<CGrade> longForm;
    LoadList(Hex("0300") + gradeClassTag + GradeFields(7) + Hex("FF7F 02000000 0000"), longForm);
    EXPECT_EQ(longForm.GetCount(), 2);
}

// Each row is a damaged stream and the cause it must raise. Short data gives endOfFile, even when
// a count claims four billion records. A name that is unknown, cut short, 64 bytes long or of a
// class never stored gives badClass. A schema other than the one expected gives badSchema.
// References to unassigned indexes, to a class or to class index zero give badIndex.
TEST(Archive, DamagedStreamsFailWithTheirCause)
{
    using C = CArchiveException;
    struct Case {
        const char* name;
        QByteArray bytes;
        C::Cause cause;
    } const cases[] = {
        {"ends inside a count", Hex("02"), C::endOfFile},
        {"ends inside a string", Hex("0100") + gradeClassTag + Hex("07000000 0A000000 FFFEFF05 6100"), C::endOfFile},
        {"ends inside an int32", Hex("0100") + gradeClassTag + Hex("0700"), C::endOfFile},
        {"claims 4 billion records", Hex("FFFF FFFFFFFF") + gradeClassTag + GradeFields(1), C::endOfFile},
        {"unknown class", Hex("0100 FFFF 0000 0600") + "CHorse", C::badClass},
        {"class name cut short", Hex("0100 FFFF 0000 0600") + "CGr", C::badClass},
        {"class name of 64 bytes", Hex("0100 FFFF 0000 4000") + QByteArray(64, 'C'), C::badClass},
        {"class never stored", Hex("0100 FFFF 0000 0E00") + "CSpellingRules", C::badClass},
        {"old vocabulary schema", Hex("0100 FFFF 0000 0B00") + "CVocabulary", C::badSchema},
        {"newer grade schema", Hex("0100 FFFF 0100 0600") + "CGrade", C::badSchema},
        {"reference never assigned", Hex("0100 0500"), C::badIndex},
        {"reference to a class", Hex("0200") + gradeClassTag + GradeFields(1) + Hex("0100"), C::badIndex},
        {"class index never assigned", Hex("0100 0280"), C::badIndex},
        {"class index zero", Hex("0100 0080"), C::badIndex},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListFailure(c.bytes), c.cause) << c.name;
}

TEST(Archive, HugeLengthsFailWithoutHugeAllocations)
{
    using C = CArchiveException;
    const auto readString = [](CArchive& ar) {
        QString text;
        ar >> text;
    };
    const auto readBytes = [](CArchive& ar) {
        QByteArray bytes;
        ar.ReadByteArray(bytes);
    };
    // Each claimed size is far above the allocation cap, so the reader must check it against the
    // remaining data before allocating.
    EXPECT_EQ(LoadFailure(Hex("FFFEFF FF FFFF FEFFFF7F 6100"), readString), C::endOfFile);  // 2 GB string
    EXPECT_EQ(LoadFailure(Hex("FFFEFF FF FFFF 00000080"), readString), C::genericException);  // overflows
    EXPECT_EQ(LoadFailure(Hex("FFFEFF FF FFFF FFFFFFFF 0000008000000000"), readString), C::genericException);
    EXPECT_EQ(LoadFailure(Hex("FFFF FFFFFFF0 0102"), readBytes), C::endOfFile);  // 4 GB recording
}

// End-of-file messages say "unnamed file" even though Load passes a name; the other causes include
// "list.orvex".
TEST(Archive, FailuresCarryThePathOnlyForTheirCauses)
{
    const struct Case {
        QByteArray bytes;
        std::string message;
    } cases[] = {
        {Hex("02"), "Attempted to access an unnamed file past its end."},
        {Hex("0100 0500"), "list.orvex has a bad format."},
        {Hex("0100 FFFF 0000 0600") + "CHorse", "list.orvex contained an unexpected object."},
        {Hex("0100 FFFF 0000 0B00") + "CVocabulary", "list.orvex contains an incorrect schema."},
    };
    for (const Case& c : cases) {
        try {
            CObList list;
            Load(c.bytes, [&](CArchive& ar) { list.Serialize(ar, nullptr); });
            ADD_FAILURE() << c.message;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.GetErrorMessage().toStdString(), c.message);
        }
    }
}

TEST(Archive, WrongDirectionIsRefused)
{
    try {
        // Reading from a storing archive and writing to a loading one both throw instead of
        // touching the buffer.
        Store([](CArchive& ar) {
            qint32 value;
            ar >> value;
        });
        ADD_FAILURE();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
    EXPECT_EQ(LoadFailure(Hex(""), [](CArchive& ar) { ar << qint32(1); }), CArchiveException::readOnly);
}

TEST(Archive, ARecordOfAnotherClassIsRejectedByATypedList)
{
    const QByteArray grade = Hex("0100") + gradeClassTag + GradeFields(1);
    CTypedPtrList<CVocabulary> vocabulary;
    // The record is a valid CGrade, but a list typed for CVocabulary refuses it.
    EXPECT_EQ(LoadFailure(grade, [&](CArchive& ar) { vocabulary.Serialize(ar); }), CArchiveException::badClass);
}

TEST(Archive, RecordsReadBeforeAFailureStayInTheList)
{
    CTypedPtrList<CGrade> loaded;
    // Two complete records and then a third that ends early; the records already read are kept
    // when the exception is thrown.
    EXPECT_EQ(LoadFailure(Hex("0300") + gradeClassTag + GradeFields(1) + Hex("0180") + GradeFields(2) + Hex("0180 03"),
                          [&](CArchive& ar) { loaded.Serialize(ar); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(loaded.GetCount(), 2);
}
