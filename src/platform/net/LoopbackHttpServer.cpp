/*
 * Listens on a loopback port and serves connections one at a time from a single thread, sending
 * the canned reply or holding the connection open. The constructor starts the thread only once the
 * socket is listening; after a failed setup the port stays 0 and Url is empty. The destructor sets
 * the stop flag and joins before closing the listener, because the thread polls that socket until
 * it ends.
 */
#include "platform/net/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace ql {

LoopbackHttpServer::LoopbackHttpServer(std::string reply) : reply_(std::move(reply)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) return;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then reads back which.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(listener_);
        listener_ = -1;
        return;
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::string LoopbackHttpServer::Url() const {
    return port_ ? "http://127.0.0.1:" + std::to_string(port_) + "/" : std::string();
}

void LoopbackHttpServer::Serve() {
    std::vector<int> silent;  // connections held open without an answer
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // The 50 ms limit makes an idle loop look at stop_ again.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        if (reply_.empty()) {
            // Kept open until the server stops, so the client sees neither an answer nor a close.
            silent.push_back(client);
            continue;
        }
        // Read the request head (up to its blank line or a short wait), then answer.
        std::string request;
        char buffer[1024];
        // Searches all the text so far, as the blank line may be split between two reads.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd c{client, POLLIN, 0};
            if (::poll(&c, 1, 500) <= 0) break;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        size_t sent = 0;
        while (sent < reply_.size()) {
            // send may take only part of the reply. MSG_NOSIGNAL turns a connection closed by the
            // client into an error return instead of a SIGPIPE.
            const ssize_t n = ::send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        ::close(client);
    }
    for (int c : silent) ::close(c);
}

}  // namespace ql
