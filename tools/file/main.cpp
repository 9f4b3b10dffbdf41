// orvex-file: prints a stored file (spelling list, user file, result file) as JSON, or writes one
// from JSON, for teachers and administrators who look into or script these files.

#include "RecordJson.h"

#include "data/Archive.h"
#include "data/ObList.h"
#include "framework/ArchiveException.h"
#include "framework/FileException.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace {

// Writes the text as UTF-8 bytes whatever the locale, and adds no newline of its own.
void Print(FILE* stream, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, utf8.size(), stream);
}

// Every message names the file, also for the causes that carry no path of their own.
QString FailureMessage(const std::exception& failure, const QString& path)
{
    // Archive and file exceptions are rebuilt with their own cause and the given path, so the
    // message names the file even when the thrown exception carried no path.
    if (const auto* pArchive = dynamic_cast<const CArchiveException*>(&failure))
        return CArchiveException(pArchive->m_cause, path).GetErrorMessage();
    if (const auto* pFile = dynamic_cast<const CFileException*>(&failure))
        return CFileException(pFile->m_cause, path).GetErrorMessage();
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return QStringLiteral("Out of memory.");
    // Anything else, such as an std::invalid_argument from parsing the input, is shown by its
    // what() text.
    return QString::fromLocal8Bit(failure.what());
}

void ReadList(const QString& path, CObList& records)
{
    QFile file(path);
    // Cleared so that ThrowErrno sees the error left by this open and not an older one.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        CFileException::ThrowErrno(errno, path);
    // An empty file counts as an empty list with no error, and no archive is opened on it.
    if (file.size() == 0)
        return;
    CArchive ar(file, CArchive::load, path);
    records.Serialize(ar, nullptr);
}

int Dump(const QString& path)
{
    CObList records;
    QString error;
    // A read failure does not stop the output: the list is printed as it stands and the message
    // follows as an "error" field, so the output stays a single JSON object.
    try {
        ReadList(path, records);
    } catch (const std::exception& failure) {
        error = FailureMessage(failure, path);
    }
    QString json = QStringLiteral("{\"records\": [");
    // The first record gets only a newline and indent, each later one a leading comma as well.
    const char* separator = "\n  ";
    for (const auto& pRecord : records.GetNodes()) {
        json += QLatin1String(separator) + CRecordJson::ToJson(*pRecord);
        separator = ",\n  ";
    }
    // With no records the array closes on its own line, giving {"records": []}.
    json += records.IsEmpty() ? QStringLiteral("]") : QStringLiteral("\n]");
    if (!error.isEmpty())
        json += QStringLiteral(",\n\"error\": ") + CRecordJson::Quote(error);
    Print(stdout, json + QStringLiteral("}\n"));
    return error.isEmpty() ? 0 : 1;
}

CObList ParseRecords(const QByteArray& input)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(input, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw std::invalid_argument("input is not JSON: " + parseError.errorString().toStdString());
    // A top-level array gives an empty object here, so it fails as having no "records" array.
    const QJsonValue records = document.object().value(QLatin1String("records"));
    if (!records.isArray())
        throw std::invalid_argument("input has no \"records\" array");
    CObList list;
    for (const QJsonValue& record : records.toArray()) {
        if (!record.isObject())
            throw std::invalid_argument("a record is not a JSON object");
        // One bad record throws before WriteList runs, so nothing is written for that input.
        list.AddTail(CRecordJson::FromJson(record.toObject()));
    }
    return list;
}

void WriteList(const QString& path, CObList& records)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // build leaves the old file as it was.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        CFileException::ThrowErrno(errno, path);
    CArchive ar(file, CArchive::store, path);
    records.Serialize(ar, nullptr);
    // The archive is closed before the commit, while the temporary file is still open.
    ar.Close();
    if (!file.commit())
        CFileException::ThrowErrno(errno, path);
}

int Build(const QString& path)
{
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    try {
        CObList records = ParseRecords(input.readAll());
        WriteList(path, records);
    } catch (const std::exception& failure) {
        // Build errors go to standard error, since standard output carries no JSON in this mode.
        Print(stderr, QStringLiteral("orvex-file: %1\n").arg(FailureMessage(failure, path)));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exit codes: 0 on success, 1 on a failure, 2 for wrong arguments.
    if (args.size() == 3 && args[1] == QLatin1String("dump"))
        return Dump(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("build"))
        return Build(args[2]);
    Print(stderr, QStringLiteral("usage: orvex-file dump PATH      print a stored file as JSON\n"
                                 "       orvex-file build PATH     write a stored file from JSON on standard input\n"));
    return 2;
}
