#pragma once
// Hears the kernel announce changes of the network interfaces (added, removed, renamed, brought
// up or down, carrier, operational state, MTU, hardware address) of the network namespace it is
// made in, on a route netlink socket subscribed to the link group. The socket is opened at once,
// so the descriptor is held for the watch's whole life.
namespace qv::host {

class LinkWatch {
public:
    LinkWatch();
    ~LinkWatch();
    LinkWatch(const LinkWatch&) = delete;
    LinkWatch& operator=(const LinkWatch&) = delete;

    // True when an interface may have changed since the last call: the kernel announced a
    // change, or announcements were lost, or there is no watch (every call while the socket
    // cannot be opened). Takes every announcement waiting.
    bool changed();

private:
    int fd_ = -1;
};

}  // namespace qv::host
