/*
 * Wraps a pipeline parsed from a gst-launch description. The constructor records any load or parse
 * error, Play, RunToEnd and Preroll change the pipeline's state, and WaitFor pops the awaited bus
 * message or an error, storing text for each failure. A pipeline that failed to build stays null,
 * so the state calls return false and Element returns null.
 */
#include "kit/TestPipeline.h"

#include "sound/SoundFramework.h"

CTestPipeline::CTestPipeline(const QString& strDescription)
{
    if (!CSoundFramework::EnsureLoaded()) {
        m_strError = "GStreamer cannot be used";
        return;
    }
    GError* pError = nullptr;
    GstElement* pPipeline = gst_parse_launch(strDescription.toUtf8().constData(), &pError);
    // A description can parse with a recoverable error and still return a pipeline; that pipeline
    // is released rather than kept.
    if (pError) {
        m_strError = QString::fromUtf8(pError->message);
        g_clear_error(&pError);
    }
    if (pPipeline && m_strError.isEmpty())
        m_pPipeline.reset(GST_ELEMENT(gst_object_ref_sink(pPipeline)));
    else if (pPipeline)
        gst_object_unref(pPipeline);
}

CTestPipeline::~CTestPipeline()
{
    // Going to the NULL state stops the streaming threads and releases the elements' resources
    // before the last reference is dropped.
    if (m_pPipeline)
        gst_element_set_state(m_pPipeline.get(), GST_STATE_NULL);
}

GstElement* CTestPipeline::Element(const char* name) const
{
    GstElement* pElement = m_pPipeline ? gst_bin_get_by_name(GST_BIN(m_pPipeline.get()), name) : nullptr;
    if (pElement)
        gst_object_unref(pElement);  // the pipeline keeps it
    return pElement;
}

bool CTestPipeline::Play()
{
    return m_pPipeline && gst_element_set_state(m_pPipeline.get(), GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

bool CTestPipeline::RunToEnd(std::chrono::milliseconds timeout)
{
    return Play() && WaitFor(GST_MESSAGE_EOS, timeout);
}

bool CTestPipeline::Preroll(std::chrono::milliseconds timeout)
{
    return m_pPipeline && gst_element_set_state(m_pPipeline.get(), GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE
        && WaitFor(GST_MESSAGE_ASYNC_DONE, timeout);
}

bool CTestPipeline::WaitFor(GstMessageType type, std::chrono::milliseconds timeout)
{
    GstPtr<GstBus> bus(gst_element_get_bus(m_pPipeline.get()));
    // For example, 20 s is 20000 ms, which times GST_MSECOND gives 20,000,000,000 ns of bus wait.
    const GstClockTime limit = GstClockTime(timeout.count()) * GST_MSECOND;
    GstMessagePtr message(gst_bus_timed_pop_filtered(bus.get(), limit, GstMessageType(type | GST_MESSAGE_ERROR)));
    if (message && GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR) {
        GError* pError = nullptr;
        gst_message_parse_error(message.get(), &pError, nullptr);
        m_strError = QString::fromUtf8(pError->message);
        g_clear_error(&pError);
        return false;
    }
    if (!message)
        m_strError = "timed out";
    return message != nullptr;
}
