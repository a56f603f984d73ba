/*
 * Answers HTTP requests with canned replies, so that download code runs against a real socket.
 * Serve fills a map by path; Run accepts connections and passes each to Answer, which counts the
 * request, picks the reply and sends it. The test's thread and the server's thread share the
 * replies, the counts and the stop flag under one mutex. The socket is listening before the
 * constructor returns, so Url can be used at once.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace datatables::testing {

// A one-connection-at-a-time HTTP server on 127.0.0.1 for the download tests. Its thread blocks in
// accept and is woken by shutting the listening socket down.
class DownloadTestServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        // Announces the whole body, sends half of it and closes the connection.
        bool dropMidway = false;
    };

    DownloadTestServer() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener < 0) throw std::runtime_error("socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one; getsockname then writes the chosen port back
        // into address.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 8) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(listener);
            throw std::runtime_error("bind");
        }
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Run(); });
    }
    ~DownloadTestServer() {
        {
            std::lock_guard lock(mutex);
            // Set before the shutdown, so that Run finds it true when accept fails and returns
            // instead of looping.
            stopping = true;
        }
        ::shutdown(listener, SHUT_RDWR);
        // The join comes before the close, so Run cannot call accept on a descriptor number that
        // has been released.
        thread.join();
        ::close(listener);
    }
    DownloadTestServer(const DownloadTestServer&) = delete;
    DownloadTestServer& operator=(const DownloadTestServer&) = delete;

    // Replaces an earlier reply for the same path, so a test can change the answer between
    // requests.
    void Serve(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex);
        replies[path] = std::move(reply);
    }
    // Counts requests answered with 404 too. Asking about a path not yet requested inserts a zero.
    int Requests(const std::string& path) {
        std::lock_guard lock(mutex);
        return requests[path];
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    void Run() {
        for (;;) {
            const int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0) {
                std::lock_guard lock(mutex);
                if (stopping) return;
                continue;
            }
            Answer(connection);
            ::close(connection);
        }
    }

    void Answer(int connection) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t received = ::recv(connection, buffer, sizeof buffer, 0);
            if (received <= 0) return;
            request.append(buffer, static_cast<std::size_t>(received));
        }
        // For "GET /info HTTP/1.1" the first space is at 3, so start is 4; the next is at 9, which
        // leaves the five characters "/info".
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        Reply reply{404, "not found", false};
        {
            std::lock_guard lock(mutex);
            ++requests[path];
            // Copies the reply under the lock, so the sending below runs without holding it.
            if (auto found = replies.find(path); found != replies.end()) reply = found->second;
        }
        const std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " +
                                 std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        // With dropMidway a body of 65536 bytes is announced in full but 32768 are sent before Run
        // closes the connection.
        const std::string sent = head + (reply.dropMidway ? reply.body.substr(0, reply.body.size() / 2) : reply.body);
        for (std::size_t at = 0; at < sent.size();) {
            // MSG_NOSIGNAL turns a client that has hung up into an error return instead of a
            // SIGPIPE that would end the test process. One send may take part of the data, hence
            // the loop.
            const ssize_t written = ::send(connection, sent.data() + at, sent.size() - at, MSG_NOSIGNAL);
            if (written <= 0) return;
            at += static_cast<std::size_t>(written);
        }
    }

    int listener = -1;
    unsigned short port = 0;
    std::mutex mutex;
    bool stopping = false;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> requests;
    std::thread thread;
};

} // namespace datatables::testing
