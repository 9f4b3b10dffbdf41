#pragma once

#include <future>

// GStreamer and the plug-ins that recording and playback use, loaded once per process. Reading the
// plug-in registry and mapping the codec libraries takes long enough to be noticed on the first word
// played, so the application starts the load in the background at start-up.
class CSoundFramework
{
public:
    // Starts loading on a thread of its own and returns at once.
    static void LoadInBackground();
    // Waits for the load, starting it when nobody has; false when GStreamer cannot be used.
    static bool EnsureLoaded();

private:
    static const std::shared_future<bool>& Loading();
    static bool Load();
};
