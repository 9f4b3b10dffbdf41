#include "sound/SoundFramework.h"

#include "sound/GstPtr.h"

#include <QtGlobal>

namespace {

// What playing a WMA/ASF file and recording from PulseAudio use. Making one of each here maps
// their libraries and sets up their classes, which would otherwise delay the first word.
const char* const kElements[] = {
    "playbin", "uridecodebin", "decodebin", "typefind", "filesrc", "asfdemux", "avdec_wmav2",
    "autoaudiosink", "pulsesink", "pulsesrc", "volume", "audioconvert", "audioresample",
    "capsfilter", "avenc_wmav2", "avmux_asf", "filesink",
};

}  // namespace

void CSoundFramework::LoadInBackground()
{
    Loading();
}

bool CSoundFramework::EnsureLoaded()
{
    return Loading().get();
}

const std::shared_future<bool>& CSoundFramework::Loading()
{
    static const std::shared_future<bool> loading = std::async(std::launch::async, &Load).share();
    return loading;
}

bool CSoundFramework::Load()
{
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        qWarning("GStreamer cannot be used: %s", error ? error->message : "unknown error");
        g_clear_error(&error);
        return false;
    }
    // Typefinding, on a file's first play, loads every type finder of this plug-in.
    if (GstPlugin* plugin = gst_plugin_load_by_name("typefindfunctions"))
        gst_object_unref(plugin);
    for (const char* factory : kElements)
        MakeGstElement(factory);
    return true;
}
