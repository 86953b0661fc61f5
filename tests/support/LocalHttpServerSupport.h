// A one-connection server on 127.0.0.1 for the update-check tests: it runs
// in a thread of the test, takes the request and answers with a script of
// its own, so no test reaches outside the machine.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
public:
  /// What the server does once the request (up to its empty line) is in.
  enum Behaviour {
    REPLY,          ///< sends `chunks` (a pause between them), then closes
    CLOSE_AT_ONCE,  ///< closes right after accepting, reading nothing
    STAY_SILENT,    ///< sends nothing and waits until the client gives up
    ENDLESS         ///< sends `chunks`, then the last one again and again until the client gives up
  };

  static constexpr int PAUSE_BETWEEN_CHUNKS_MS = 60;

  explicit LocalHttpServer(std::vector<std::string> chunks, Behaviour behaviour = REPLY,
                           int pauseMs = PAUSE_BETWEEN_CHUNKS_MS);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int port() const { return listenPort; }
  /// The bytes received before the reply (once the connection is over).
  std::string request();

  /// A port on 127.0.0.1 on which nothing listens.
  static int closedPort();
  /// Open file descriptors of this process.
  static int openDescriptors();

private:
  void serve();

  std::vector<std::string> replyChunks;
  Behaviour mode;
  int pause;
  int listenFd;
  int listenPort;
  std::string received;
  std::thread worker;
};
