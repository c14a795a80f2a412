// An application for the desktop run: it opens a loopback connection and holds it until it is
// ended, saying on its standard output what happens to it, one line each.
//   loopback_app connect <port>   connects to 127.0.0.1:<port>
//   loopback_app serve <port>     listens on 127.0.0.1:<port>, connects to itself and keeps
//                                 only the connection (both ends), so that its own end is the
//                                 one with <port> as local port
// Lines: "connected" once the connection is open, "closed" once its end reads nothing more.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    return a;
}

int connectTo(int port) {
    const sockaddr_in a = loopback(port);
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0 || ::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) return -1;
    return s;
}

// The end of a connection to itself whose local port is `port`; -1 when it cannot be made.
int serve(int port) {
    const sockaddr_in a = loopback(port);
    const int l = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(l, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (l < 0 || ::bind(l, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::listen(l, 1) != 0) return -1;
    const int client = connectTo(port);
    const int served = client < 0 ? -1 : ::accept4(l, nullptr, nullptr, SOCK_CLOEXEC);
    ::close(l);
    return served;
}

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int port = std::atoi(argv[2]);
    const int s = std::strcmp(argv[1], "serve") == 0 ? serve(port) : connectTo(port);
    if (s < 0) return 1;
    say("connected");
    char buf[256];
    while (::read(s, buf, sizeof buf) > 0) {
    }
    say("closed");
    for (;;) ::pause();
}
