/*
 * Registers, once per process, a GStreamer device provider whose probe lists the devices held in a
 * static vector. CFakeInputDevices fills that vector when built and clears it when destroyed, so
 * probes between those points list the fake inputs. A second object replaces the list rather than
 * adding to it. Each listed device builds a live appsrc that nothing feeds, so it yields no
 * samples.
 */
#include "FakeInputDevices.h"

#include "sound/SoundFramework.h"

#include <gst/gst.h>

#include <mutex>

namespace {

// GObject needs the parent instance or class struct as the first member; these four structs add
// nothing after it.
struct FakeDevice
{
    GstDevice parent;
};

struct FakeDeviceClass
{
    GstDeviceClass parent;
};

struct FakeProvider
{
    GstDeviceProvider parent;
};

struct FakeProviderClass
{
    GstDeviceProviderClass parent;
};

G_DEFINE_TYPE(FakeDevice, fake_device, GST_TYPE_DEVICE)
G_DEFINE_TYPE(FakeProvider, fake_provider, GST_TYPE_DEVICE_PROVIDER)

// A live source that never delivers, like a microphone that has not started yet.
GstElement* CreateSilentSource(GstDevice*, const gchar* name)
{
    // Set as live, in time format and with fixed caps, so it looks like a valid 44100 Hz stereo
    // source that is still waiting for data.
    GstElement* pSource = gst_element_factory_make("appsrc", name);
    GstCaps* pCaps = gst_caps_from_string("audio/x-raw,format=S16LE,layout=interleaved,rate=44100,channels=2");
    g_object_set(pSource, "is-live", TRUE, "format", GST_FORMAT_TIME, "caps", pCaps, nullptr);
    // g_object_set keeps its own reference to the caps, so this one is dropped.
    gst_caps_unref(pCaps);
    return pSource;
}

void fake_device_class_init(FakeDeviceClass* pClass)
{
    GST_DEVICE_CLASS(pClass)->create_element = &CreateSilentSource;
}

void fake_device_init(FakeDevice*) {}

GstDevice* MakeDevice(const CFakeInputDevices::Device& device)
{
    GstCaps* pCaps = gst_caps_from_string("audio/x-raw");
    GstStructure* pProperties = gst_structure_new("fake-proplist", "device.class", G_TYPE_STRING,
                                                  device.bMonitor ? "monitor" : "sound", nullptr);
    gpointer pDevice = g_object_new(fake_device_get_type(), "display-name", device.strName.toUtf8().constData(),
                                    "device-class", "Audio/Source", "caps", pCaps, "properties", pProperties,
                                    nullptr);
    // g_object_new has taken its own copies of the properties and caps, so these are released.
    gst_structure_free(pProperties);
    gst_caps_unref(pCaps);
    return GST_DEVICE(pDevice);
}

GList* ProbeDevices(GstDeviceProvider*)
{
    GList* pDevices = nullptr;
    for (const CFakeInputDevices::Device& device : CFakeInputDevices::Listed())
        pDevices = g_list_append(pDevices, MakeDevice(device));
    return pDevices;
}

void fake_provider_class_init(FakeProviderClass* pClass)
{
    GstDeviceProviderClass* pProviderClass = GST_DEVICE_PROVIDER_CLASS(pClass);
    pProviderClass->probe = &ProbeDevices;
    gst_device_provider_class_set_static_metadata(pProviderClass, "Orvex test inputs", "Audio/Source",
                                                  "Audio inputs for the device rule tests", "Orvex");
}

void fake_provider_init(FakeProvider*) {}

void RegisterProvider()
{
    CSoundFramework::EnsureLoaded();
    // Ranked one above GST_RANK_PRIMARY, so this provider's devices come ahead of those from
    // primary-ranked providers.
    gst_device_provider_register(nullptr, "orvextestinputs", GST_RANK_PRIMARY + 1, fake_provider_get_type());
}

}  // namespace

CFakeInputDevices::CFakeInputDevices(std::vector<Device> devices)
{
    // The type and provider are registered process-wide, so only the first construction does it.
    static std::once_flag registered;
    std::call_once(registered, &RegisterProvider);
    Devices() = std::move(devices);
}

CFakeInputDevices::~CFakeInputDevices()
{
    Devices().clear();
}

const std::vector<CFakeInputDevices::Device>& CFakeInputDevices::Listed()
{
    return Devices();
}

std::vector<CFakeInputDevices::Device>& CFakeInputDevices::Devices()
{
    static std::vector<Device> devices;
    return devices;
}
