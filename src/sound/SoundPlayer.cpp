/*
 * Plays a sound file through a GStreamer playbin. PlaySoundFile builds a CSoundPlayer and calls
 * CreateGraph, RenderFile, Run and WaitForCompletion in that order, because each later step uses
 * the pipeline and bus that CreateGraph stores. Waiting ends at the first end-of-stream or error
 * message on the bus. That happens inside a nested Qt event loop woken by the bus's descriptor, or
 * through a blocking pop when the thread has no event loop. The one user-facing message goes
 * through a process-wide hook.
 */
#include "sound/SoundPlayer.h"

#include "sound/SoundFramework.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QSocketNotifier>

namespace {

// Success and failure both end the wait, so a broken file cannot leave the caller waiting.
const GstMessageType kEndMessages = GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR);

void ShowDefaultMessage(const QString& strText)
{
    // A QCoreApplication without widgets cannot show a message box, so such processes get the text
    // on the log.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning("%s", qPrintable(strText));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), strText, QMessageBox::Ok);
    box.exec();
}

}  // namespace

void CSoundPlayer::SetMessageHook(MessageHook hook)
{
    // A null hook puts the default back, so ShowMessage never calls an empty std::function, which
    // would throw std::bad_function_call.
    Hook() = hook ? std::move(hook) : MessageHook(&ShowDefaultMessage);
}

CSoundPlayer::MessageHook& CSoundPlayer::Hook()
{
    static MessageHook hook = &ShowDefaultMessage;
    return hook;
}

void CSoundPlayer::ShowMessage(const QString& strText)
{
    Hook()(strText);
}

CSoundPlayer::~CSoundPlayer()
{
    // The pipeline is null when CreateGraph failed or never ran; a pipeline that exists is taken
    // to the NULL state before its last reference goes.
    if (m_pGraph)
        gst_element_set_state(m_pGraph.get(), GST_STATE_NULL);
}

int32_t CSoundPlayer::CreateGraph()
{
    // Each failure returns the nonzero status that PlaySoundFile treats as fatal; 0 means the
    // pipeline and bus are ready.
    if (!CSoundFramework::EnsureLoaded())
        return statusNoFramework;
    m_pGraph = MakeGstElement("playbin", "Player");
    if (!m_pGraph)
        return statusNoFramework;
    // Only audio is rendered, with volume applied in software.
    gst_util_set_object_arg(G_OBJECT(m_pGraph.get()), "flags", "audio+soft-volume");
    m_pMediaEvent.reset(gst_element_get_bus(m_pGraph.get()));
    return statusPlayed;
}

bool CSoundPlayer::RenderFile(const QString& strPath)
{
    // gst_filename_to_uri resolves a relative path against the current directory and returns null
    // when it cannot build a URI.
    gchar* pUri = gst_filename_to_uri(QFile::encodeName(strPath).constData(), nullptr);
    if (pUri)
        g_object_set(m_pGraph.get(), "uri", pUri, nullptr);
    g_free(pUri);
    return pUri != nullptr;
}

bool CSoundPlayer::Run()
{
    // An ASYNC change counts as started; errors that come later arrive on the bus and end
    // WaitForCompletion.
    return gst_element_set_state(m_pGraph.get(), GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

void CSoundPlayer::WaitForCompletion()
{
    // A nested loop needs both an application and a dispatcher on this thread; without them the
    // bus is popped with no timeout.
    if (QCoreApplication::instance() && QAbstractEventDispatcher::instance()) {
        WaitInEventLoop();
        return;
    }
    // The message is only taken so the wait ends; the wrapper releases it.
    GstMessagePtr end(gst_bus_timed_pop_filtered(m_pMediaEvent.get(), GST_CLOCK_TIME_NONE, kEndMessages));
}

// The bus's descriptor becomes readable when a message arrives, so the loop wakes on the bus
// without any thread of GStreamer's touching Qt objects.
void CSoundPlayer::WaitInEventLoop()
{
    GPollFD busFd = {};
    gst_bus_get_pollfd(m_pMediaEvent.get(), &busFd);
    QEventLoop loop;
    QSocketNotifier notifier(busFd.fd, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [this, &loop] {
        if (TakeEndMessage())
            loop.quit();
    });
    // The end may already be on the bus before the notifier exists; checking once first avoids
    // starting the loop for a sound that is over.
    if (!TakeEndMessage())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Drops the messages before the end; true once the end-of-stream or an error has come.
bool CSoundPlayer::TakeEndMessage()
{
    return GstMessagePtr(gst_bus_pop_filtered(m_pMediaEvent.get(), kEndMessages)) != nullptr;
}

int32_t PlaySoundFile(const QString& strPath)
{
    if (strPath.isEmpty())
        return CSoundPlayer::statusPlayed;
    CSoundPlayer player;
    if (const int32_t status = player.CreateGraph()) {
        CSoundPlayer::ShowMessage(
            QCoreApplication::translate("CSoundPlayer", "ERROR - Could not create the Filter Graph Manager."));
        return status;
    }
    // A path that cannot become a URI, or a pipeline that will not start, skips the wait and still
    // returns statusPlayed.
    if (player.RenderFile(strPath) && player.Run())
        player.WaitForCompletion();
    return CSoundPlayer::statusPlayed;
}
