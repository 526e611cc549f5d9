/*
 * Launches chronyd as a child process, shows that it is up by sending it real SNTP requests, and
 * takes process and folder down again. Start makes up to three rounds of StartOnce, and Stop
 * clears what a failed round left. m_Pid and m_Folder record what there is to clear, so Stop can
 * follow a start that broke off at any step. SilentUdpPort gets its port the same way as the
 * server, but keeps the socket open.
 */
#include "net/ChronyServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/net/SntpClient.h"

extern char** environ;

namespace nettest {

namespace {

// A UDP port of 127.0.0.1 that was free a moment ago (chronyd binds it next).
int FreeUdpPort() {
    // The port in the address stays 0, so bind lets the kernel pick an unused one and getsockname
    // reads its number back.
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        port = ntohs(address.sin_port);
    }
    // The port must be released before chronyd can bind it; if something else takes it in between,
    // the next attempt picks another.
    close(fd);
    return port;
}

std::string ChronydPath() {
    for (const char* path : {"/usr/sbin/chronyd", "/sbin/chronyd", "/usr/bin/chronyd"}) {
        if (access(path, X_OK) == 0) return path;
    }
    return "";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ChronyServer::~ChronyServer() { Stop(); }

bool ChronyServer::Start(std::string* why) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (StartOnce(why)) return true;
        // StartOnce overwrites m_Pid and m_Folder, so the failed round's process and folder have
        // to go first. This also runs after the third failure, so false leaves nothing behind, and
        // `why` holds the last round's reason.
        Stop();
    }
    return false;
}

bool ChronyServer::StartOnce(std::string* why) {
    const std::string chronyd = ChronydPath();
    if (chronyd.empty()) {
        if (why) *why = "chronyd not found (scripts/deps installs chrony)";
        return false;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/chrony-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        if (why) *why = "no temporary folder";
        return false;
    }
    // Set only once mkdtemp has made the folder and filled in the X's, so Stop has no path to
    // remove when that failed.
    m_Folder = pattern;
    m_Port = FreeUdpPort();
    const std::string config = m_Folder + "/chrony.conf";
    // The unnamed stream is closed at the end of this statement, so the whole configuration is on
    // disk before chronyd reads it.
    std::ofstream(config) << "port " << m_Port << "\n"
                          << "bindaddress 127.0.0.1\n"
                          << "allow 127.0.0.1\n"
                          << "local stratum 8\n"
                          << "cmdport 0\n"
                          << "bindcmdaddress /\n"
                          << "pidfile " << m_Folder << "/chronyd.pid\n"
                          << "driftfile " << m_Folder << "/drift\n";

    // Run as the current user so chronyd needs no account of its own.
    const passwd* user = getpwuid(geteuid());
    std::string userName = user != nullptr ? user->pw_name : "root";
    std::string logFile = m_Folder + "/chronyd.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Actions run in the order added: stdout is already the log file here, so stderr joins it.
    // With -d chronyd stays in the foreground and logs to stderr, which keeps m_Pid the server's
    // own process and fills the log quoted in `why`.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> args = {chronyd, "-x", "-d", "-f", config, "-u", userName};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until posix_spawn
    // returns.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int spawned = posix_spawn(&m_Pid, chronyd.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        m_Pid = -1;
        if (why) *why = "chronyd could not be started";
        return false;
    }

    // Ready once it answers; give up when it exits or after about 10 s.
    engine::net::SntpOptions probe;
    probe.host = "127.0.0.1";
    probe.port = m_Port;
    probe.receiveTimeout = std::chrono::milliseconds(200);
    std::atomic<bool> never{false};
    for (int i = 0; i < 50; ++i) {
        int status = 0;
        // WNOHANG returns 0 while the child still runs. Once its pid comes back the child is
        // reaped and the number may be reused, so m_Pid is reset to keep Stop from signalling a
        // stranger.
        if (waitpid(m_Pid, &status, WNOHANG) == m_Pid) {
            m_Pid = -1;
            if (why) *why = "chronyd exited: " + ReadFile(logFile);
            return false;
        }
        if (engine::net::SntpClient::Exchange(probe, never).ok) return true;
    }
    if (why) *why = "chronyd did not answer: " + ReadFile(logFile);
    return false;
}

void ChronyServer::Stop() {
    if (m_Pid > 0) {
        kill(m_Pid, SIGTERM);
        int status = 0;
        bool ended = false;
        // 100 polls 20 ms apart give chronyd about 2 s to end on SIGTERM. After SIGKILL the wait
        // can block, since that signal cannot be ignored.
        for (int i = 0; i < 100 && !ended; ++i) {
            ended = waitpid(m_Pid, &status, WNOHANG) == m_Pid;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!ended) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, &status, 0);
        }
        m_Pid = -1;
    }
    // Comes after the process has ended, because chronyd keeps its pid file, drift file and log in
    // here. Clearing the name makes a second Stop do nothing.
    if (!m_Folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
        m_Folder.clear();
    }
}

// While the socket stays bound, requests queue up in it unread; on a closed port the sender could
// get a port-unreachable error instead of silence.
SilentUdpPort::SilentUdpPort() {
    m_Fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_Fd < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (bind(m_Fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(m_Fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        m_Port = ntohs(address.sin_port);
    }
}

SilentUdpPort::~SilentUdpPort() {
    if (m_Fd >= 0) close(m_Fd);
}

}  // namespace nettest
