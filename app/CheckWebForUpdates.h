// Asks the maker's web server for the newest version number with one
// HTTP/1.0 GET and compares it with the running version.  No user
// interface: the status and the web version are the whole report.
#pragma once

#include <atomic>

#include "base/FoxCompat.h"

class CheckWebForUpdates {
public:
  /// How a check ended (the values are kept in messages and tests).
  enum Status {
    NO_SOCKET = 0,         ///< no socket could be made; also before the first check
    HOST_NOT_FOUND = 1,    ///< the host name is not valid or could not be looked up
    NO_CONNECTION = 2,     ///< no address of the host took the connection in time
    NO_SUCCESS_REPLY = 3,  ///< the status line is not 200, the reply is not whole in time,
                           ///< or its body is not a plain version number
    NEWER_VERSION = 4,
    NO_NEWER_VERSION = 5,
    EXCHANGE_BROKEN = 6    ///< an exception ended the exchange
  };

  static constexpr int DEFAULT_PORT = 80;
  /// Bound on the whole exchange from the first connection attempt to the
  /// end of the reply, so a silent server cannot keep a check going for
  /// long (the host-name lookup before it has the resolver's own time-outs).
  /// The window never waits for it: the check runs on a thread of its own.
  static constexpr int DEFAULT_TIMEOUT_MS = 10000;
  /// A web version counts as newer when it exceeds the running one by more.
  static constexpr double NEWER_MARGIN = 0.009;

  CheckWebForUpdates();
  ~CheckWebForUpdates() {}

  /// One check.  Only a whole reply with the status 200 whose body is a
  /// plain version number counts (4 or 5);
  /// *webVersion is 0 unless the status is 4 or 5; true exactly for those two.
  bool checkForUpdates(double runningVersion, double* webVersion, FXString host, FXString path,
                       int port = DEFAULT_PORT);
  int getStatusCode() const { return statusCode; }

  /// Shorter bounds for tests.
  void setTimeoutMs(int milliseconds) { timeoutMs = milliseconds; }
  /// A flag another thread may set to call the check off; it then ends
  /// within a few tens of milliseconds as a check that got no reply (the
  /// host-name lookup excepted, which runs to its own end).
  void setCancelFlag(const std::atomic<bool>* flag) { cancel = flag; }

  /// The bytes sent: request line, language, Host (with the port unless it
  /// is 80), empty line.  No Accept-Encoding: the body is read as plain text.
  static FXString requestText(const FXString& host, const FXString& path, int port);
  /// A host name or numeric address: letters, digits, '.', '-', ':' only, so
  /// nothing read from the settings can add lines to the request.
  static bool isValidHost(const FXString& host);
  /// An absolute path of visible characters.
  static bool isValidPath(const FXString& path);
  static bool isNewer(double webVersion, double runningVersion) {
    return webVersion - runningVersion > NEWER_MARGIN;
  }

private:
  /// connectToHost's answer when *fd is connected; otherwise it gives the status.
  static constexpr int CONNECTED = -1;

  int runCheck(double runningVersion, double* webVersion, const FXString& host,
               const FXString& path, int port);
  int connectToHost(const FXString& host, int port, long long deadline, int* fd) const;

  int statusCode;
  int timeoutMs;
  const std::atomic<bool>* cancel;
};
