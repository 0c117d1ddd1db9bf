#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace ql {

/// A one-thread HTTP server on 127.0.0.1 (a free port) that answers every request with one
/// canned reply, or never answers at all. For tests and tools that must not leave the machine.
class LoopbackHttpServer {
public:
    /// `reply` is sent as is (status line, headers, blank line); empty: accept and stay silent.
    explicit LoopbackHttpServer(std::string reply);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// "http://127.0.0.1:<port>/"; empty when the server could not start.
    std::string Url() const;
    int Port() const { return port_; }

private:
    void Serve();
    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace ql
