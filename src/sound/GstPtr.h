#pragma once

#include <gst/gst.h>

#include <memory>

// Owning pointers for GStreamer objects: each drops its reference when it goes.
struct CGstObjectUnref
{
    void operator()(gpointer object) const { gst_object_unref(object); }
};

template <typename T>
using GstPtr = std::unique_ptr<T, CGstObjectUnref>;

struct CGstMessageUnref
{
    void operator()(GstMessage* message) const { gst_message_unref(message); }
};

using GstMessagePtr = std::unique_ptr<GstMessage, CGstMessageUnref>;

// An element of our own from a factory: the floating reference is sunk, so that adding it to a bin
// leaves this pointer a reference of its own. Null when the factory is not installed.
inline GstPtr<GstElement> MakeGstElement(const char* factory, const char* name = nullptr)
{
    GstElement* element = gst_element_factory_make(factory, name);
    return GstPtr<GstElement>(element ? GST_ELEMENT(gst_object_ref_sink(element)) : nullptr);
}
