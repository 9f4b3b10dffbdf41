#pragma once

#include <gst/gst.h>

#include <chrono>
#include <mutex>
#include <optional>

// Measures the 16-bit audio that reaches a sink: how much, how loud, and when it first became loud.
class CSampleMeter
{
public:
    using Clock = std::chrono::steady_clock;

    // Loud: a sample at least this far from zero, as a fraction of full scale.
    static constexpr double kLoud = 0.02;

    // Measures what reaches the element's sink pad, which must carry S16LE samples.
    void Attach(GstElement* pSink);

    double Peak() const;
    double Seconds() const;
    int Rate() const;
    int Channels() const;
    bool HasAudio() const;
    std::optional<Clock::time_point> FirstLoud() const;
    void Reset();

private:
    static GstPadProbeReturn OnBuffer(GstPad* pPad, GstPadProbeInfo* pInfo, gpointer pMeter);
    void Measure(GstPad* pPad, GstBuffer* pBuffer);

    mutable std::mutex m_mutex;
    int m_nPeak = 0;
    long long m_nFrames = 0;
    int m_nRate = 0;
    int m_nChannels = 0;
    std::optional<Clock::time_point> m_firstLoud;
};
