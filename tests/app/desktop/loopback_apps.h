#pragma once
// The applications of a desktop run and the test's own end of their connections. Each
// application is a copy of loopback_app under a name of its own, so each is an application the
// program knows by its own path; it runs as a child of the test, which sees it stop, go on and
// end.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qv::app::testing {

// A listening socket of the test on 127.0.0.1; it takes the applications' connections and tells
// when the far end of one has gone.
class Listener {
public:
    explicit Listener(uint16_t port = 0);  // 0: a port the system picks
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool listening() const { return fd_ >= 0; }
    uint16_t port() const { return port_; }
    // The next connection, within the time; -1 for none. The listener keeps it.
    int accept(std::chrono::milliseconds within);

private:
    int fd_ = -1;
    uint16_t port_ = 0;
    std::vector<int> taken_;
};

// True once the connection reads its end or an error: the other end closed it or it was reset.
bool connectionClosed(int fd);

class LoopbackApp {
public:
    // Copies the application to folder/name.
    LoopbackApp(const std::filesystem::path& folder, const std::string& name);
    ~LoopbackApp();  // ends and reaps it when it still runs
    LoopbackApp(const LoopbackApp&) = delete;
    LoopbackApp& operator=(const LoopbackApp&) = delete;

    const std::string& path() const { return path_; }
    pid_t pid() const { return pid_; }

    // "connect": a connection to the port; "serve": its own connection with the port as its
    // own end's local port (loopback_app/main.cpp).
    void start(const char* mode, uint16_t port);
    // Waits for a line of its output.
    bool waitForLine(const std::string& line, std::chrono::milliseconds within);
    // Its state letter as procfs shows it ('T' stopped, 'S' sleeping...), '-' once it ended.
    char state();
    bool stopped() { return state() == 'T'; }
    // Ends it and waits for its end.
    void end();
    // Waits for its end; true when a SIGKILL ended it.
    bool waitKilled(std::chrono::milliseconds within);

private:
    bool reap(int options);

    std::string path_;
    pid_t pid_ = -1;
    int out_ = -1;
    std::string said_;
    bool reaped_ = false;
    int status_ = 0;
};

}  // namespace qv::app::testing
