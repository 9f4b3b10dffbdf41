#pragma once

#include "kit/SoundServer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Tests with a temporary folder for their sound files.
class SoundFilesTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    QString Path(const QString& strName) const { return m_folder.filePath(strName); }

private:
    QTemporaryDir m_folder;
};

// Tests that record or play through the private sound server. Without it they fail, not skip: a
// missing server must not pass for working sound.
class ServerSoundTest : public SoundFilesTest
{
protected:
    void SetUp() override
    {
        SoundFilesTest::SetUp();
        const QString strMissing = CSoundServer::Missing();
        ASSERT_TRUE(strMissing.isEmpty()) << strMissing.toStdString();
    }
};
