#include "ReadStoredFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Every input the fuzzer was seeded with or once broke a reader with is replayed here.
TEST(FuzzRegression, KeptInputsReadWithoutHarm)
{
    const QDir fixtures(QStringLiteral(ORVEX_FIXTURES "/fuzz"));
    const QStringList names = fixtures.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile file(fixtures.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        ReadStoredFile(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    }
}
