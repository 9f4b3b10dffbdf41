#pragma once

#include "sound/GstPtr.h"

#include <QString>

#include <chrono>

// A pipeline from a gst-launch description, for making and measuring sounds in tests.
class CTestPipeline
{
public:
    explicit CTestPipeline(const QString& strDescription);
    ~CTestPipeline();
    CTestPipeline(const CTestPipeline&) = delete;
    CTestPipeline& operator=(const CTestPipeline&) = delete;

    // Empty when the description made a pipeline.
    const QString& Error() const { return m_strError; }
    GstElement* Element(const char* name) const;

    bool Play();
    // Plays until the end of the stream; false on an error or when the time runs out.
    bool RunToEnd(std::chrono::milliseconds timeout);
    // Prerolls, so the sinks know their formats; false on an error or when the time runs out.
    bool Preroll(std::chrono::milliseconds timeout);

private:
    bool WaitFor(GstMessageType type, std::chrono::milliseconds timeout);

    GstPtr<GstElement> m_pPipeline;
    QString m_strError;
};
