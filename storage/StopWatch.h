// One shared stopwatch for timing start-up steps in the log.
#pragma once
#include <string>

class StopWatch {
public:
    // Resets and starts the stopwatch.
    static void Start();
    // When it runs: stops it and logs message + " : " + the whole milliseconds + "msec".
    // Otherwise nothing.
    static void Stop(const std::string& message);
    static bool IsRunning();
};
