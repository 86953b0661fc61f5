#include "app/CheckWebForUpdates.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "app/UpdateReply.h"

namespace {

long long nowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

int remainingMs(long long deadline) {
  const long long left = deadline - nowMs();
  return left > 0 ? (int)left : 0;
}

// How often a wait looks whether the check has been called off.
constexpr int CANCEL_LOOK_MS = 50;

// Waits until the socket is ready for `events`, the deadline passes or the
// check is called off.
bool waitFor(int fd, short events, long long deadline, const std::atomic<bool>* cancel) {
  for (;;) {
    if (cancel && cancel->load()) return false;
    const int left = remainingMs(deadline);
    if (left <= 0) return false;
    pollfd p{fd, events, 0};
    const int n = poll(&p, 1, cancel && left > CANCEL_LOOK_MS ? CANCEL_LOOK_MS : left);
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
}

// Closes the socket on every way out of a check.
class SocketGuard {
public:
  explicit SocketGuard(int descriptor) : fd(descriptor) {}
  ~SocketGuard() {
    if (fd >= 0) close(fd);
  }
  SocketGuard(const SocketGuard&) = delete;
  SocketGuard& operator=(const SocketGuard&) = delete;

private:
  int fd;
};

class AddressList {
public:
  explicit AddressList(addrinfo* first) : list(first) {}
  ~AddressList() {
    if (list) freeaddrinfo(list);
  }
  AddressList(const AddressList&) = delete;
  AddressList& operator=(const AddressList&) = delete;
  addrinfo* first() const { return list; }

private:
  addrinfo* list;
};

// A non-blocking connect that gives up at the deadline; true when connected.
bool connectBefore(int fd, const addrinfo* address, long long deadline,
                   const std::atomic<bool>* cancel) {
  if (connect(fd, address->ai_addr, address->ai_addrlen) == 0) return true;
  if (errno != EINPROGRESS) return false;
  if (!waitFor(fd, POLLOUT, deadline, cancel)) return false;
  int error = 0;
  socklen_t size = sizeof(error);
  return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

// Sends the whole request; a failure is left to the reply to show.
void sendAll(int fd, const FXString& request, long long deadline, const std::atomic<bool>* cancel) {
  const char* p = request.text();
  FXint left = request.length();
  while (left > 0) {
    const ssize_t n = send(fd, p, (size_t)left, MSG_NOSIGNAL);
    if (n > 0) {
      p += n;
      left -= (FXint)n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!waitFor(fd, POLLOUT, deadline, cancel)) return;
    } else {
      return;
    }
  }
}

// Reads until the server closes (the reply is then whole), the reply grows
// longer than it may be, an error, or the deadline passes.
void receiveReply(int fd, UpdateReply& reply, long long deadline, const std::atomic<bool>* cancel) {
  char buffer[1024];
  for (;;) {
    if (!waitFor(fd, POLLIN, deadline, cancel)) return;
    const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    if (n == 0) reply.end();
    if (n <= 0 || !reply.add(buffer, (std::size_t)n)) return;
  }
}

}  // namespace

CheckWebForUpdates::CheckWebForUpdates()
    : statusCode(NO_SOCKET), timeoutMs(DEFAULT_TIMEOUT_MS), cancel(nullptr) {}

bool CheckWebForUpdates::isValidHost(const FXString& host) {
  if (host.empty() || host.length() > 253) return false;
  for (FXint i = 0; i < host.length(); ++i) {
    const char c = host[i];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '-' || c == ':';
    if (!ok) return false;
  }
  return true;
}

bool CheckWebForUpdates::isValidPath(const FXString& path) {
  if (path.empty() || path[0] != '/') return false;
  for (FXint i = 0; i < path.length(); ++i)
    if ((unsigned char)path[i] <= ' ' || (unsigned char)path[i] >= 0x7f) return false;
  return true;
}

FXString CheckWebForUpdates::requestText(const FXString& host, const FXString& path, int port) {
  FXString hostField = host;
  if (host.find(':') >= 0) hostField = "[" + host + "]";  // a numeric IPv6 address
  if (port != DEFAULT_PORT) hostField += ":" + FXStringVal((FXint)port, 10);
  FXString request;
  request.format("GET %s HTTP/1.0\r\nAccept-Language: en-us\r\nHost: %s\r\n\r\n", path.text(),
                 hostField.text());
  return request;
}

int CheckWebForUpdates::connectToHost(const FXString& host, int port, long long deadline,
                                      int* fd) const {
  addrinfo hints;
  std::memset(&hints, 0, sizeof(hints));
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const FXString service = FXStringVal((FXint)port, 10);
  if (getaddrinfo(host.text(), service.text(), &hints, &found) != 0 || !found)
    return HOST_NOT_FOUND;
  AddressList addresses(found);
  bool anySocket = false;
  for (const addrinfo* a = addresses.first(); a; a = a->ai_next) {
    const int s = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
    if (s < 0) continue;
    anySocket = true;
    if (connectBefore(s, a, deadline, cancel)) {
      *fd = s;
      return CONNECTED;
    }
    close(s);
  }
  return anySocket ? NO_CONNECTION : NO_SOCKET;
}

int CheckWebForUpdates::runCheck(double runningVersion, double* webVersion, const FXString& host,
                                 const FXString& path, int port) {
  if (!isValidHost(host) || port <= 0 || port > 65535) return HOST_NOT_FOUND;
  if (!isValidPath(path)) return NO_SUCCESS_REPLY;
  // One bound for the whole exchange, however many addresses are tried.
  const long long deadline = nowMs() + timeoutMs;
  int fd = -1;
  const int connection = connectToHost(host, port, deadline, &fd);
  if (connection != CONNECTED) return connection;
  SocketGuard guard(fd);
  sendAll(fd, requestText(host, path, port), deadline, cancel);
  UpdateReply reply;
  receiveReply(fd, reply, deadline, cancel);
  // A body that is not a version number is no answer, however it begins.
  if (!reply.success() || !reply.complete() || !reply.hasVersion()) return NO_SUCCESS_REPLY;
  const double version = reply.version();
  *webVersion = version;
  return isNewer(version, runningVersion) ? NEWER_VERSION : NO_NEWER_VERSION;
}

bool CheckWebForUpdates::checkForUpdates(double runningVersion, double* webVersion, FXString host,
                                         FXString path, int port) {
  double received = 0.0;
  if (webVersion) *webVersion = 0.0;
  try {
    statusCode = runCheck(runningVersion, &received, host, path, port);
  } catch (...) {
    statusCode = EXCHANGE_BROKEN;
  }
  const bool completed = statusCode == NEWER_VERSION || statusCode == NO_NEWER_VERSION;
  if (webVersion && completed) *webVersion = received;
  return completed;
}
