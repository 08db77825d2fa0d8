#pragma once
// A web server on a loopback port the system picks, serving on its own thread for a test suite.
// Header-only: only the test programs that link cpp-httplib include it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <httplib.h>

class LoopbackServer {
public:
    // Routes are added to Routes() before Start.
    httplib::Server& Routes() { return server_; }
    int Port() const { return port_; }

    // Binds first, so a suite can build addresses (Url) before its routes are complete.
    LoopbackServer() : port_(server_.bind_to_any_port("127.0.0.1")) {}

    void Start() {
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() does nothing to a server that has not begun listening, so the suite must not end first.
        while (port_ > 0 && !server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        stopping_ = true;
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    // Slow handlers give up once the suite is ending.
    bool Stopping() const { return stopping_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // A loopback port with nobody listening: bound once by the system, then let go.
    static int UnusedPort() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }

private:
    httplib::Server server_;
    int port_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};
