#include "sound/AudioRecorder.h"

#include "sound/SoundFramework.h"

#include <QFile>

#include <initializer_list>

namespace {

// The writer's chain, in order; the names let the profile find its two elements.
struct WriterElement
{
    const char* factory;
    const char* name;
};

const WriterElement kWriterChain[] = {
    {"audioconvert", nullptr},
    {"audioresample", nullptr},
    {"capsfilter", "Profile"},
    {"avenc_wmav2", "Encoder"},
    // avmux_asf, not asfmux: asfmux writes a last packet that other decoders reject.
    {"avmux_asf", nullptr},
    {"filesink", "File"},
};

// Two channels whatever the device gives: avenc_wmav2 crashes on mono input.
const char* const kProfileCaps = "audio/x-raw, rate=(int)22050, channels=(int)2";
const int kProfileBitrate = 64000;

// Enough for the writer to drain and rewrite the file's header; only a stuck device takes longer.
const GstClockTime kFinishTimeout = 5 * GST_SECOND;

GstPtr<GstElement> ChildByName(GstElement* pBin, const char* name)
{
    return GstPtr<GstElement>(gst_bin_get_by_name(GST_BIN(pBin), name));
}

// Links the writer's chain inside the bin; returns its head, or null when an element is missing.
GstElement* AddChain(GstBin* pBin)
{
    GstElement* pHead = nullptr;
    GstElement* pPrevious = nullptr;
    for (const WriterElement& element : kWriterChain) {
        GstElement* pElement = gst_element_factory_make(element.factory, element.name);
        if (!pElement)
            return nullptr;
        gst_bin_add(pBin, pElement);
        if (pPrevious && !gst_element_link(pPrevious, pElement))
            return nullptr;
        pHead = pHead ? pHead : pElement;
        pPrevious = pElement;
    }
    return pHead;
}

void LogError(GstBus* pBus, const char* context)
{
    GstMessagePtr message(gst_bus_pop_filtered(pBus, GST_MESSAGE_ERROR));
    if (!message)
        return;
    GError* error = nullptr;
    gst_message_parse_error(message.get(), &error, nullptr);
    qWarning("%s: %s", context, error->message);
    g_clear_error(&error);
}

}  // namespace

CAudioRecorder::~CAudioRecorder()
{
    StopRecording();
}

int32_t CAudioRecorder::StartRecording(const QString& strPath, double dMixLevel)
{
    StopRecording();  // nothing of an earlier start is reused
    m_strPath = strPath;
    m_bAudioCaptured = false;
    for (auto step : {&CAudioRecorder::CreateGraph, &CAudioRecorder::FindAudioInputDevice,
                      &CAudioRecorder::AddCaptureFilter, &CAudioRecorder::AddAsfWriter}) {
        if (const int32_t status = (this->*step)())
            return status;
    }
    if (const int32_t status = SetFileName(strPath))
        return status;
    ConfigureProfile();
    if (const int32_t status = ConnectCaptureToWriter())
        return status;
    SetMixLevel(dMixLevel);
    return Run();
}

int32_t CAudioRecorder::StopRecording()
{
    const bool bWasRunning = m_bRunning;
    if (m_bRunning)
        FinishFile();
    Release();
    if (bWasRunning && !m_bAudioCaptured)
        DiscardFileWithoutAudio();
    return 0;
}

int32_t CAudioRecorder::CreateGraph()
{
    if (!CSoundFramework::EnsureLoaded())
        return statusNoFramework;
    m_pGraph.reset(GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new("Recorder"))));
    m_pMediaEvent.reset(gst_pipeline_get_bus(GST_PIPELINE(m_pGraph.get())));
    return statusStarted;
}

// The first audio input with a display name that is not the monitor of an output.
int32_t CAudioRecorder::FindAudioInputDevice()
{
    GstPtr<GstDeviceMonitor> monitor(GST_DEVICE_MONITOR(gst_object_ref_sink(gst_device_monitor_new())));
    gst_device_monitor_add_filter(monitor.get(), "Audio/Source", nullptr);
    if (!gst_device_monitor_start(monitor.get()))
        return statusNoInputDevice;
    GList* pDevices = gst_device_monitor_get_devices(monitor.get());
    GList* pChosen = pDevices;
    while (pChosen && !IsUsableInputDevice(GST_DEVICE(pChosen->data)))
        pChosen = pChosen->next;
    if (pChosen) {
        GstElement* pElement = gst_device_create_element(GST_DEVICE(pChosen->data), "Capture");
        m_pCaptureFilter.reset(pElement ? GST_ELEMENT(gst_object_ref_sink(pElement)) : nullptr);
    }
    g_list_free_full(pDevices, gst_object_unref);
    gst_device_monitor_stop(monitor.get());
    if (!pChosen)
        return statusNoInputDevice;
    return m_pCaptureFilter ? statusStarted : statusMissingElement;
}

bool CAudioRecorder::IsUsableInputDevice(GstDevice* pDevice)
{
    gchar* pName = gst_device_get_display_name(pDevice);
    const bool bNamed = pName && *pName;
    g_free(pName);
    GstStructure* pProperties = gst_device_get_properties(pDevice);
    const bool bMonitor =
        pProperties && g_strcmp0(gst_structure_get_string(pProperties, "device.class"), "monitor") == 0;
    if (pProperties)
        gst_structure_free(pProperties);
    return bNamed && !bMonitor;
}

int32_t CAudioRecorder::AddCaptureFilter()
{
    m_pInputMixer = MakeGstElement("volume", "MixLevel");
    if (!m_pInputMixer)
        return statusMissingElement;
    gst_bin_add_many(GST_BIN(m_pGraph.get()), m_pCaptureFilter.get(), m_pInputMixer.get(), nullptr);
    return statusStarted;
}

int32_t CAudioRecorder::AddAsfWriter()
{
    GstPtr<GstElement> writer(GST_ELEMENT(gst_object_ref_sink(gst_bin_new("AsfWriter"))));
    GstElement* pHead = AddChain(GST_BIN(writer.get()));
    if (!pHead)
        return statusMissingElement;
    GstPtr<GstPad> input(gst_element_get_static_pad(pHead, "sink"));
    gst_element_add_pad(writer.get(), gst_ghost_pad_new("sink", input.get()));
    gst_bin_add(GST_BIN(m_pGraph.get()), writer.get());
    m_pAsfWriter = std::move(writer);
    return statusStarted;
}

int32_t CAudioRecorder::SetFileName(const QString& strPath)
{
    m_pFileSink = ChildByName(m_pAsfWriter.get(), "File");
    g_object_set(m_pFileSink.get(), "location", QFile::encodeName(strPath).constData(), nullptr);
    return statusStarted;
}

void CAudioRecorder::ConfigureProfile()
{
    GstCaps* pCaps = gst_caps_from_string(kProfileCaps);
    g_object_set(ChildByName(m_pAsfWriter.get(), "Profile").get(), "caps", pCaps, nullptr);
    gst_caps_unref(pCaps);
    g_object_set(ChildByName(m_pAsfWriter.get(), "Encoder").get(), "bitrate", kProfileBitrate, nullptr);
}

int32_t CAudioRecorder::ConnectCaptureToWriter()
{
    if (!gst_element_link_many(m_pCaptureFilter.get(), m_pInputMixer.get(), m_pAsfWriter.get(), nullptr))
        return statusNotConnected;
    GstPtr<GstPad> input(gst_element_get_static_pad(m_pInputMixer.get(), "sink"));
    gst_pad_add_probe(input.get(), GST_PAD_PROBE_TYPE_BUFFER, &OnCapturedBuffer, this, nullptr);
    return statusStarted;
}

GstPadProbeReturn CAudioRecorder::OnCapturedBuffer(GstPad*, GstPadProbeInfo*, gpointer pRecorder)
{
    static_cast<CAudioRecorder*>(pRecorder)->m_bAudioCaptured = true;
    return GST_PAD_PROBE_REMOVE;  // one buffer tells all
}

void CAudioRecorder::SetMixLevel(double dMixLevel)
{
    g_object_set(m_pInputMixer.get(), "volume", qBound(0.0, dMixLevel, 1.0), nullptr);
}

// Unlike the platform this was first written for, opening the device and the file happens here, so
// a failure to run is the start's failure.
int32_t CAudioRecorder::Run()
{
    if (gst_element_set_state(m_pGraph.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        LogError(m_pMediaEvent.get(), "Recording did not start");
        return statusNotRunning;
    }
    m_bRunning = true;
    return statusStarted;
}

// End-of-stream goes into the element after the source: sent to the whole pipeline it waits on a
// source that has delivered nothing, for ever. The writer completes the file when it arrives.
void CAudioRecorder::FinishFile()
{
    GstPtr<GstPad> input(gst_element_get_static_pad(m_pInputMixer.get(), "sink"));
    gst_pad_send_event(input.get(), gst_event_new_eos());
    const GstMessageType ends = GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR);
    GstMessagePtr end(gst_bus_timed_pop_filtered(m_pMediaEvent.get(), kFinishTimeout, ends));
    if (!end)
        qWarning("The recording did not finish in time: %s", qPrintable(m_strPath));
    else if (GST_MESSAGE_TYPE(end.get()) == GST_MESSAGE_ERROR)
        qWarning("The recording failed: %s", qPrintable(m_strPath));
}

void CAudioRecorder::Release()
{
    if (m_pGraph)
        gst_element_set_state(m_pGraph.get(), GST_STATE_NULL);
    m_bRunning = false;
    m_pCaptureFilter.reset();
    m_pAsfWriter.reset();
    m_pFileSink.reset();
    m_pGraph.reset();
    m_pMediaEvent.reset();
    m_pInputMixer.reset();
}

// A file stopped before any audio arrived holds at most a header, which players reject.
void CAudioRecorder::DiscardFileWithoutAudio() const
{
    if (QFile::exists(m_strPath))
        QFile::resize(m_strPath, 0);
}
