#pragma once

#include "sound/GstPtr.h"

#include <QString>

#include <atomic>
#include <cstdint>

// Records the microphone into a Windows Media Audio v2 file in ASF (22,050 Hz stereo, 64 kbit/s),
// the format of the recordings already stored in lists. Between StartRecording and StopRecording the
// recording runs on GStreamer's own threads, so the window stays responsive.
class CAudioRecorder
{
public:
    // StartRecording's statuses: 0, or the first step that failed.
    enum Status : int32_t {
        statusStarted = 0,
        statusNoInputDevice = 1,    // the system has no audio input
        statusNoFramework = 2,      // GStreamer cannot be used
        statusMissingElement = 3,   // a converter, the encoder, the muxer or the device's element
        statusNotConnected = 4,     // the capture would not link to the writer
        statusNotRunning = 5,       // the device or the file could not be opened
    };

    CAudioRecorder() = default;
    ~CAudioRecorder();
    CAudioRecorder(const CAudioRecorder&) = delete;
    CAudioRecorder& operator=(const CAudioRecorder&) = delete;

    // Starts recording into the file; the mix level (0.0 to 1.0) scales the input linearly.
    int32_t StartRecording(const QString& strPath, double dMixLevel);
    // Completes the file and releases everything; always 0, and safe with nothing held. A recording
    // that captured no audio leaves an empty file: a word without a recording.
    int32_t StopRecording();
    // Whether audio from the device has arrived since the recording started.
    bool HasCapturedAudio() const { return m_bAudioCaptured; }

private:
    int32_t CreateGraph();
    int32_t FindAudioInputDevice();
    int32_t AddCaptureFilter();
    int32_t AddAsfWriter();
    int32_t SetFileName(const QString& strPath);
    void ConfigureProfile();
    int32_t ConnectCaptureToWriter();
    void SetMixLevel(double dMixLevel);
    int32_t Run();
    void FinishFile();
    void Release();
    void DiscardFileWithoutAudio() const;

    static bool IsUsableInputDevice(GstDevice* pDevice);
    static GstPadProbeReturn OnCapturedBuffer(GstPad* pPad, GstPadProbeInfo* pInfo, gpointer pRecorder);

    // Released in this order.
    GstPtr<GstElement> m_pCaptureFilter;  // the device's source element
    GstPtr<GstElement> m_pAsfWriter;      // a bin: convert, resample, encode, mux, write
    GstPtr<GstElement> m_pFileSink;       // inside the writer
    GstPtr<GstElement> m_pGraph;          // the pipeline, which also runs and stops
    GstPtr<GstBus> m_pMediaEvent;         // the pipeline's messages
    GstPtr<GstElement> m_pInputMixer;     // the mix level, between the device and the writer

    QString m_strPath;
    bool m_bRunning = false;
    std::atomic<bool> m_bAudioCaptured = false;
};
