/*
 * Hooks a buffer probe onto a sink pad and, on the streaming thread, folds each buffer into
 * running totals: the frame count, the peak sample and the arrival time of the first loud buffer.
 * The getters read those totals under the same mutex from the test thread. Reset clears the counts
 * and the loud time but keeps the last rate and channel count.
 */
#include "kit/SampleMeter.h"

#include "sound/GstPtr.h"

#include <cstdlib>
#include <cstring>

void CSampleMeter::Attach(GstElement* pSink)
{
    GstPtr<GstPad> pad(gst_element_get_static_pad(pSink, "sink"));
    gst_pad_add_probe(pad.get(), GST_PAD_PROBE_TYPE_BUFFER, &OnBuffer, this, nullptr);
}

GstPadProbeReturn CSampleMeter::OnBuffer(GstPad* pPad, GstPadProbeInfo* pInfo, gpointer pMeter)
{
    static_cast<CSampleMeter*>(pMeter)->Measure(pPad, GST_PAD_PROBE_INFO_BUFFER(pInfo));
    return GST_PAD_PROBE_OK;
}

void CSampleMeter::Measure(GstPad* pPad, GstBuffer* pBuffer)
{
    const Clock::time_point arrival = Clock::now();
    int rate = 0;
    int channels = 0;
    if (GstCaps* pCaps = gst_pad_get_current_caps(pPad)) {
        const GstStructure* pFormat = gst_caps_get_structure(pCaps, 0);
        gst_structure_get_int(pFormat, "rate", &rate);
        gst_structure_get_int(pFormat, "channels", &channels);
        gst_caps_unref(pCaps);
    }
    GstMapInfo map;
    // Without caps the channel count stays zero and the buffer is skipped, which also keeps the
    // frame division below from dividing by zero.
    if (channels <= 0 || !gst_buffer_map(pBuffer, &map, GST_MAP_READ))
        return;
    int peak = 0;
    for (gsize i = 0; i + 1 < map.size; i += 2) {
        int16_t sample;
        std::memcpy(&sample, map.data + i, sizeof sample);
        peak = std::max(peak, std::abs(int(sample)));
    }
    // Two bytes per sample, so 8820 bytes of stereo give 8820 / 2 / 2 = 2205 frames.
    const long long frames = (long long)(map.size / 2 / channels);
    gst_buffer_unmap(pBuffer, &map);

    std::lock_guard lock(m_mutex);
    m_nRate = rate;
    m_nChannels = channels;
    m_nFrames += frames;
    m_nPeak = std::max(m_nPeak, peak);
    // kLoud * 32768 is about 655, so a buffer peaking at 700 sets the time. The time was taken
    // before the buffer was mapped, so it is when the buffer arrived.
    if (!m_firstLoud && peak >= kLoud * 32768)
        m_firstLoud = arrival;
}

double CSampleMeter::Peak() const
{
    std::lock_guard lock(m_mutex);
    return m_nPeak / 32768.0;
}

double CSampleMeter::Seconds() const
{
    std::lock_guard lock(m_mutex);
    return m_nRate ? double(m_nFrames) / m_nRate : 0.0;
}

int CSampleMeter::Rate() const
{
    std::lock_guard lock(m_mutex);
    return m_nRate;
}

int CSampleMeter::Channels() const
{
    std::lock_guard lock(m_mutex);
    return m_nChannels;
}

bool CSampleMeter::HasAudio() const
{
    std::lock_guard lock(m_mutex);
    return m_nFrames > 0;
}

std::optional<CSampleMeter::Clock::time_point> CSampleMeter::FirstLoud() const
{
    std::lock_guard lock(m_mutex);
    return m_firstLoud;
}

void CSampleMeter::Reset()
{
    std::lock_guard lock(m_mutex);
    m_nPeak = 0;
    m_nFrames = 0;
    m_firstLoud.reset();
}
