#pragma once

#include <QString>

#include <vector>

// Audio inputs that GStreamer lists ahead of the system's, for as long as the object lives. Each
// records nothing: its source never delivers a sample.
class CFakeInputDevices
{
public:
    struct Device
    {
        QString strName;
        bool bMonitor = false;  // the monitor of an output
    };

    explicit CFakeInputDevices(std::vector<Device> devices);
    ~CFakeInputDevices();
    CFakeInputDevices(const CFakeInputDevices&) = delete;
    CFakeInputDevices& operator=(const CFakeInputDevices&) = delete;

    static const std::vector<Device>& Listed();

private:
    static std::vector<Device>& Devices();
};
