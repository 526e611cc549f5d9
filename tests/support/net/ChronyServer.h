// A real NTP server on loopback for the network-time tests: Debian's chronyd run with -x (it
// never touches the machine's clock) serving its own clock as "local stratum 8" on
// 127.0.0.1, at a UDP port chosen at run time, from a configuration in a temporary folder.
// It is started by Start and stopped (SIGTERM, then SIGKILL) by Stop or the destructor.
//
// SilentUdpPort is the other side of the fall-back: a bound loopback UDP port that takes
// requests and never answers.
#pragma once
#include <string>
#include <sys/types.h>

namespace nettest {

class ChronyServer {
public:
    ChronyServer() = default;
    ~ChronyServer();
    ChronyServer(const ChronyServer&) = delete;
    ChronyServer& operator=(const ChronyServer&) = delete;

    // Starts chronyd and waits (at most about 10 s) until it answers an SNTP request; on
    // failure `why` says what went wrong (chronyd missing, its log).
    bool Start(std::string* why = nullptr);
    void Stop();
    int port() const { return m_Port; }

private:
    bool StartOnce(std::string* why);

    pid_t m_Pid = -1;
    int m_Port = 0;
    std::string m_Folder;
};

class SilentUdpPort {
public:
    SilentUdpPort();
    ~SilentUdpPort();
    SilentUdpPort(const SilentUdpPort&) = delete;
    SilentUdpPort& operator=(const SilentUdpPort&) = delete;
    int port() const { return m_Port; }

private:
    int m_Fd = -1;
    int m_Port = 0;
};

}  // namespace nettest
