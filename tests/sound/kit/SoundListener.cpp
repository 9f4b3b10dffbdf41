/*
 * Captures a PulseAudio source through a pipeline into a sample meter. Start plays it and polls
 * the meter every 10 ms, up to 300 times (about three seconds), until samples arrive.
 */
#include "kit/SoundListener.h"

#include <thread>

using namespace std::chrono_literals;

CSoundListener::CSoundListener(const QString& strSource)
    : m_pipeline(QString("pulsesrc device=%1 buffer-time=20000 latency-time=5000 ! audioconvert"
                         " ! audio/x-raw,format=S16LE ! fakesink name=sink sync=false")
                     .arg(strSource))
{
    if (GstElement* pSink = m_pipeline.Element("sink"))
        m_meter.Attach(pSink);
}

bool CSoundListener::Start()
{
    if (!m_pipeline.Play())
        return false;
    for (int i = 0; i < 300 && !m_meter.HasAudio(); ++i)
        std::this_thread::sleep_for(10ms);
    return m_meter.HasAudio();
}
