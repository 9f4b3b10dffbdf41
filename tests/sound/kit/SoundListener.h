#pragma once

#include "kit/SampleMeter.h"
#include "kit/TestPipeline.h"

#include <QString>

// Records a PulseAudio source (the monitor of the virtual speaker) into a meter, with a small
// latency, so a test can tell whether and when sound came out.
class CSoundListener
{
public:
    explicit CSoundListener(const QString& strSource);

    // True once the first samples have arrived.
    bool Start();
    const QString& Error() const { return m_pipeline.Error(); }
    CSampleMeter& Meter() { return m_meter; }

private:
    CTestPipeline m_pipeline;
    CSampleMeter m_meter;
};
