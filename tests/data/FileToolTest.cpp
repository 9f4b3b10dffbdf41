/*
 * Runs the file tool named by ORVEX_FILE_TOOL as a child process and checks its two commands.
 * build turns JSON records read from standard input into a list file, and dump prints a file's
 * records back as JSON. The expected streams are built by hand, so they must follow the stored
 * format byte for byte. Exit code 0 means success, 1 a bad input or an unreadable file, and 2 an
 * unknown command.
 */
#include "TestFiles.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ToolRun
{
    int exitCode;
    QString out;
};

// The input is written and the write channel closed before waiting, so the tool sees the end of
// its input. A timeout is only an expectation failure, so the exit code and standard output are
// still returned.
ToolRun RunTool(const QStringList& args, const QByteArray& input = QByteArray())
{
    QProcess tool;
    tool.start(QStringLiteral(ORVEX_FILE_TOOL), args);
    tool.write(input);
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished(60000));
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput())};
}

// Builds the expected stored bytes of one CWord: the index, then two texts, each as a marker, a
// one-byte character count and UTF-16 characters. After them come the kind, then the recording's
// size as a low byte followed by zero, then its bytes. That size form holds only for recordings
// under 256 bytes.
QByteArray WordBytes(qint32 index, const char* creator, const char* word, qint32 kind, const QByteArray& sound)
{
    const auto text = [](const char* t) {
        return Hex("FFFEFF") + QByteArray(1, char(qstrlen(t))) + Utf16(QString::fromLatin1(t));
    };
    return Int32(index) + text(creator) + text(word) + Int32(kind) + QByteArray(1, char(sound.size())) + Hex("00") + sound;
}

}  // namespace

TEST(FileTool, BuildsAListByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.orvex"));
    const QByteArray json = R"({"records": [
        {"class": "CWord", "m_nIndex": 0, "m_strCreator": "Ann", "m_strWord": "cat", "m_nSoundKind": 1, "m_sound": "AQID"},
        {"class": "CWord", "m_nIndex": 1, "m_strCreator": "Ann", "m_strWord": "dog", "m_nSoundKind": 1, "m_sound": ""},
        {"class": "CWord", "m_nIndex": 2, "m_strCreator": "", "m_strWord": "a", "m_nSoundKind": 0, "m_sound": "/w=="}]})";
    // m_sound is base64 in the JSON, so "AQID" becomes the bytes 01 02 03 and "/w==" the byte FF,
    // as the expected stream shows. The first two bytes match the record count, 3.
    ASSERT_EQ(RunTool({QStringLiteral("build"), path}, json).exitCode, 0);
    const QByteArray expected = Hex("0300 FFFF 0000 0500") + "CWord" + WordBytes(0, "Ann", "cat", 1, Hex("010203")) +
                                Hex("0180") + WordBytes(1, "Ann", "dog", 1, QByteArray()) + Hex("0180") +
                                WordBytes(2, "", "a", 0, Hex("FF"));
    EXPECT_EQ(ReadFileBytes(path).toHex(' '), expected.toHex(' '));

    const ToolRun dump = RunTool({QStringLiteral("dump"), path});
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_TRUE(dump.out.contains(QStringLiteral(
        R"({"class": "CWord", "m_nIndex": 0, "m_strCreator": "Ann", "m_strWord": "cat", "m_nSoundKind": 1, "m_sound": "AQID"})")));
}

TEST(FileTool, DumpsWhatItReadBeforeAFailureAndNamesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.ox3"));
    // One whole CGrade is followed by bytes that stop short of a second record, though the first
    // two bytes announce two records.
    WriteFileBytes(path, Hex("0200 FFFF 0000 0600") + "CGrade" + Int32(7) + Int32(10) +
                             Hex("FFFEFF01 4400 FFFEFF01 4C00 0180 07"));
    const ToolRun dump = RunTool({QStringLiteral("dump"), path});
    EXPECT_EQ(dump.exitCode, 1);
    // The grade read before the truncated bytes is still printed, and the exit code is still 1.
    EXPECT_TRUE(dump.out.contains(QStringLiteral(
        R"({"class": "CGrade", "m_nCorrect": 7, "m_nWords": 10, "m_strDate": "D", "m_strListName": "L"})")));
    EXPECT_TRUE(dump.out.contains(QStringLiteral("\"error\": \"Attempted to access %1 past its end.\"").arg(path)));
}

TEST(FileTool, UsersShowTheirPasswordFormNeverTheHash)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orvex.lgn"));
    ASSERT_EQ(RunTool({QStringLiteral("build"), path},
                      R"({"records": [{"class": "CUser", "m_strName": "Zoë \"Z\"", "password": "hunter2"}]})")
                  .exitCode,
              0);
    // The dump shows only the form of the password, and the quotes in the name come out escaped.
    const ToolRun dump = RunTool({QStringLiteral("dump"), path});
    EXPECT_EQ(dump.out, QStringLiteral("{\"records\": [\n  {\"class\": \"CUser\", \"m_strName\": \"Zoë \\\"Z\\\"\", "
                                       "\"passwordForm\": \"one-way\"}\n]}\n"));
    // The stored file holds no UTF-16 copy of the password text.
    EXPECT_FALSE(ReadFileBytes(path).contains(Utf16(QStringLiteral("hunter2"))));
}

TEST(FileTool, RejectsBadInput)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.orvex"));
    // Input that is not JSON, an unknown class and a field of the wrong type each make the build
    // fail with exit code 1.
    for (const QByteArray& input : {QByteArray("not json"), QByteArray(R"({"records": [{"class": "CHorse"}]})"),
                                    QByteArray(R"({"records": [{"class": "CWord", "m_nIndex": "one"}]})")})
        EXPECT_EQ(RunTool({QStringLiteral("build"), path}, input).exitCode, 1) << input.toStdString();
    // A failed build leaves no file behind.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(RunTool({QStringLiteral("dump"), dir.filePath(QStringLiteral("missing"))}).exitCode, 1);
    EXPECT_EQ(RunTool({QStringLiteral("frobnicate")}).exitCode, 2);
}
