/*
 * Builds short GStreamer pipelines that write test sounds and read them back. A tone is encoded
 * straight into a file. Analyse decodes a file to 16-bit samples that a meter counts, and
 * StoredFormat demuxes a file only far enough to report its caps. Speech comes from running
 * espeak-ng, and raw bytes come from reading the file.
 */
#include "kit/SoundFiles.h"

#include "kit/SampleMeter.h"
#include "kit/TestPipeline.h"

#include <QFile>
#include <QProcess>

using namespace std::chrono_literals;

bool CSoundFiles::MakeTone(const QString& strPath, double dSeconds, const char* writer, int nRate, int nChannels)
{
    // Buffers of a tenth of a second each.
    CTestPipeline pipeline(QString("audiotestsrc num-buffers=%1 samplesperbuffer=%2 freq=440 volume=0.5"
                                   " ! audio/x-raw,rate=%3,channels=%4 ! audioconvert ! %5"
                                   " ! filesink location=\"%6\"")
                               .arg(qRound(dSeconds * 10))
                               .arg(nRate / 10)
                               .arg(nRate)
                               .arg(nChannels)
                               .arg(writer, strPath));
    // With dSeconds 1.5 and a rate of 22050, the source sends 15 buffers of 2205 samples, which is
    // 1.5 s. A description that does not parse sets Error, so nothing is run.
    return pipeline.Error().isEmpty() && pipeline.RunToEnd(20s);
}

bool CSoundFiles::MakeSpeech(const QString& strPath, const QString& strText)
{
    QProcess espeak;
    espeak.start("espeak-ng", {"-w", strPath, strText});
    return espeak.waitForFinished(20000) && espeak.exitCode() == 0;
}

CSoundFiles::Analysis CSoundFiles::Analyse(const QString& strPath)
{
    CTestPipeline pipeline(QString("filesrc location=\"%1\" ! decodebin ! audioconvert"
                                   " ! audio/x-raw,format=S16LE ! fakesink name=sink sync=false")
                               .arg(strPath));
    CSampleMeter meter;
    if (GstElement* pSink = pipeline.Element("sink"))
        meter.Attach(pSink);
    Analysis analysis;
    // The meter is read even when decoding failed, so a file cut short still reports the audio
    // that got through.
    analysis.bDecoded = pipeline.RunToEnd(20s);
    analysis.dSeconds = meter.Seconds();
    analysis.dPeak = meter.Peak();
    analysis.nRate = meter.Rate();
    analysis.nChannels = meter.Channels();
    return analysis;
}

QString CSoundFiles::StoredFormat(const QString& strPath)
{
    CTestPipeline pipeline(QString("filesrc location=\"%1\" ! asfdemux ! fakesink name=sink").arg(strPath));
    // Prerolling lets the sink settle on the demuxer's caps; a file that does not preroll within
    // the time gives an empty string.
    if (!pipeline.Preroll(10s))
        return QString();
    GstPtr<GstPad> pad(gst_element_get_static_pad(pipeline.Element("sink"), "sink"));
    GstCaps* pCaps = gst_pad_get_current_caps(pad.get());
    gchar* pText = pCaps ? gst_caps_to_string(pCaps) : nullptr;
    const QString strFormat = QString::fromUtf8(pText);
    g_free(pText);
    if (pCaps)
        gst_caps_unref(pCaps);
    return strFormat;
}

QByteArray CSoundFiles::Bytes(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
