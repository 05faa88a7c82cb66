/*
 * Serves one fixed HTTP response from a loopback port, with a worker thread that accepts, reads
 * and replies. The port is already listening when the constructor returns, so a client can connect
 * at once, while the reply waits for the mayAnswer flag. The destructor releases the worker from
 * either wait before it joins.
 */
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Fatal.h"

namespace drovana {

// An HTTP server on this machine that answers one request, as soon as it is allowed to.
class LoopbackServer {
public:
    LoopbackServer(const std::string& status, const std::string& body, bool answersAtOnce = true)
        : mayAnswer(answersAtOnce) {
        // The port stays zero, which lets the system pick a free one, and getsockname writes that
        // choice back into this structure.
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* name = reinterpret_cast<sockaddr*>(&place);
        socklen_t size = sizeof place;
        if (bind(door, name, size) != 0 || listen(door, 1) != 0 || getsockname(door, name, &size) != 0) {
            fatal("no port could be opened");
        }
        port = ntohs(place.sin_port);
        const std::string head = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size());
        // The thread starts last, when the socket is listening, and owns its copy of the response
        // because the arguments may be gone by then.
        worker = std::thread([this, response = head + "\r\n\r\n" + body] { serve(response); });
    }

    ~LoopbackServer() {
        // The order matters: the flag frees a worker that holds back its reply, and the shutdown
        // frees one that still waits for a client. Closing comes after the join, so the descriptor
        // is not reused under the worker.
        answer();
        shutdown(door, SHUT_RDWR);
        worker.join();
        close(door);
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port) + "/values.json"; }

    void answer() {
        mayAnswer = true;
        mayAnswer.notify_one();
    }

private:
    void serve(const std::string& response) {
        const int client = accept(door, nullptr, nullptr);
        if (client < 0) return;
        char request[4096];
        recv(client, request, sizeof request, 0);
        // Returns at once if the flag is already set, so answer may be called before the client
        // connects.
        mayAnswer.wait(false);
        // The flag makes a client that has hung up an ignored error instead of a signal that ends
        // the process.
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
        close(client);
    }

    int door = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::atomic<bool> mayAnswer;
    std::thread worker;
};

} // namespace drovana
