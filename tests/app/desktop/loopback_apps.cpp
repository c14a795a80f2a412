#include "tests/app/desktop/loopback_apps.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/host/linux/process_info.h"
#include "tests/app/desktop/desktop.h"

namespace qv::app::testing {

namespace fs = std::filesystem;

Listener::Listener(uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    socklen_t len = sizeof a;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        return;
    }
    port_ = ntohs(a.sin_port);
}

Listener::~Listener() {
    for (int fd : taken_) ::close(fd);
    if (fd_ >= 0) ::close(fd_);
}

int Listener::accept(std::chrono::milliseconds within) {
    pollfd p{fd_, POLLIN, 0};
    if (fd_ < 0 || ::poll(&p, 1, int(within.count())) <= 0) return -1;
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) taken_.push_back(fd);
    return fd;
}

bool connectionClosed(int fd) {
    char c;
    const ssize_t n = ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

LoopbackApp::LoopbackApp(const fs::path& folder, const std::string& name) : path_((folder / name).string()) {
    fs::create_directories(folder);
    fs::copy_file(QV_LOOPBACK_APP, path_, fs::copy_options::overwrite_existing);
    fs::permissions(path_, fs::perms::owner_all);
}

LoopbackApp::~LoopbackApp() {
    end();
    if (out_ >= 0) ::close(out_);
}

void LoopbackApp::end() {
    if (pid_ <= 0 || reaped_) return;
    ::kill(pid_, SIGKILL);
    reap(0);
}

void LoopbackApp::start(const char* mode, uint16_t port) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    const std::string portText = std::to_string(port);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::execl(path_.c_str(), path_.c_str(), mode, portText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    out_ = out[0];
    ::fcntl(out_, F_SETFL, O_NONBLOCK);
}

bool LoopbackApp::waitForLine(const std::string& line, std::chrono::milliseconds within) {
    return waitUntil(
        [&] {
            char buf[256];
            for (ssize_t n; (n = ::read(out_, buf, sizeof buf)) > 0;) said_.append(buf, std::size_t(n));
            return said_.find(line + "\n") != std::string::npos;
        },
        within);
}

bool LoopbackApp::reap(int options) {
    if (reaped_) return true;
    int st = 0;
    if (::waitpid(pid_, &st, options) != pid_) return false;
    reaped_ = true;
    status_ = st;
    return true;
}

char LoopbackApp::state() {
    if (reap(WNOHANG)) return '-';
    const auto stat = host::procfs::processStat(uint32_t(pid_));
    return stat ? stat->state : '-';
}

bool LoopbackApp::waitKilled(std::chrono::milliseconds within) {
    waitUntil([&] { return reap(WNOHANG); }, within);
    return reaped_ && WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
}

}  // namespace qv::app::testing
