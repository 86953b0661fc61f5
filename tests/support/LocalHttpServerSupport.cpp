/*
 * Serves one scripted HTTP exchange on a loopback port from a worker thread. The constructor opens
 * the listening socket before it starts the worker, so the port is known and a client can already
 * connect while the worker is still starting. The worker fills received without a lock; request()
 * joins it before reading, and so waits until the exchange is over.
 */
#include "support/LocalHttpServerSupport.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

constexpr int LONGEST_WAIT_MS = 5000;
// An endless reply stops here in any case, so a client that never gives up
// cannot keep a test running.
constexpr size_t LONGEST_ENDLESS_REPLY = 200u << 20;

int listenOnLoopback(int* port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address;
  std::memset(&address, 0, sizeof(address));
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname below reads back which one.
  address.sin_port = 0;
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  listen(fd, 1);
  socklen_t size = sizeof(address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  *port = ntohs(address.sin_port);
  return fd;
}

bool readable(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, ms) > 0;
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::vector<std::string> chunks, Behaviour behaviour, int pauseMs)
    : replyChunks(std::move(chunks)), mode(behaviour), pause(pauseMs), listenFd(-1), listenPort(0) {
  listenFd = listenOnLoopback(&listenPort);
  worker = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  // The worker still uses listenFd, so it must have ended before the descriptor is closed.
  if (worker.joinable()) worker.join();
  if (listenFd >= 0) close(listenFd);
}

std::string LocalHttpServer::request() {
  if (worker.joinable()) worker.join();
  return received;
}

void LocalHttpServer::serve() {
  if (!readable(listenFd, LONGEST_WAIT_MS)) return;
  const int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  if (mode != CLOSE_AT_ONCE) {
    char buffer[512];
    // The search covers all bytes so far, because the empty line may arrive split over two reads.
    while (received.find("\r\n\r\n") == std::string::npos && readable(fd, LONGEST_WAIT_MS)) {
      const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
      if (n <= 0) break;
      received.append(buffer, (size_t)n);
    }
  }
  if (mode == REPLY || mode == ENDLESS) {
    const int one = 1;
    // Keeps small chunks from being merged while earlier ones await acknowledgement.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    size_t sent = 0;
    for (size_t i = 0; i < replyChunks.size(); ++i) {
      if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pause));
      const std::string& chunk = replyChunks[i];
      // A client that hung up gives an error here instead of a SIGPIPE that would end the test
      // program.
      if (send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) < 0) break;
      sent += chunk.size();
      const bool again = mode == ENDLESS && i + 1 == replyChunks.size() && !chunk.empty() &&
                         sent < LONGEST_ENDLESS_REPLY;
      // Cancels the loop's ++i, so the last chunk goes out again. With a single chunk, i wraps
      // from 0 and back to 0, and no pause is taken.
      if (again) --i;
    }
  } else if (mode == STAY_SILENT) {
    char byte;
    // Until the client closes its end (or gives up much later than it should).
    while (readable(fd, LONGEST_WAIT_MS) && recv(fd, &byte, 1, 0) > 0) {
    }
  }
  close(fd);
}

int LocalHttpServer::closedPort() {
  int port = 0;
  const int fd = listenOnLoopback(&port);
  close(fd);
  return port;
}

int LocalHttpServer::openDescriptors() {
  int count = 0;
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return -1;
  while (dirent* entry = readdir(dir))
    if (entry->d_name[0] != '.') ++count;
  closedir(dir);
  return count - 1;  // the directory's own descriptor
}
