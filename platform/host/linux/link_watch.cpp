#include "platform/host/linux/link_watch.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace qv::host {

namespace {

int openWatch() {
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0) return -1;
    sockaddr_nl group{};
    group.nl_family = AF_NETLINK;
    group.nl_groups = RTMGRP_LINK;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&group), sizeof group) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

LinkWatch::LinkWatch() : fd_(openWatch()) {}

LinkWatch::~LinkWatch() {
    if (fd_ >= 0) ::close(fd_);
}

bool LinkWatch::changed() {
    if (fd_ < 0) {
        fd_ = openWatch();
        return true;
    }
    // What was announced does not matter, only that something was: each datagram is taken
    // whole and dropped.
    bool announced = false;
    char datagram[4096];
    for (;;) {
        const ssize_t n = ::recv(fd_, datagram, sizeof datagram, MSG_DONTWAIT | MSG_TRUNC);
        if (n >= 0) {
            announced = true;
            continue;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return announced;
        if (errno == ENOBUFS) {  // the queue overflowed: some were lost
            announced = true;
            continue;
        }
        // A socket that no longer works is opened afresh at the next call.
        ::close(fd_);
        fd_ = -1;
        return true;
    }
}

}  // namespace qv::host
