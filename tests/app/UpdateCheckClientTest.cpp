// The update-check client against a server of the test's own on 127.0.0.1:
// the request it sends, how it reads the reply, its statuses, its time-out,
// that it can be called off, and that it leaves no descriptor open.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/CheckWebForUpdates.h"
#include "app/UpdateCheckWorker.h"
#include "app/UpdateReply.h"
#include "support/LocalHttpServerSupport.h"

namespace {

// Runs the update check over real sockets: a test scripts a LocalHttpServer, points a
// CheckWebForUpdates at its port and compares status, version and result. The statuses are 0
// before a check, 1 for a refused host name, 2 for no connection, 3 for no usable answer, 4 for a
// newer version and 5 for the same or an older one. The worker tests run the check on another
// thread and poll for its answer, and the UpdateReply tests feed bytes to the parser without a
// socket. Where descriptors are counted, the first count comes before the server is made and the
// second after it is destroyed.
constexpr double RUNNING = 9.95;
// Ends with the blank line that closes the header, so whatever a test appends is body.
const std::string OK_HEADER = "HTTP/1.1 200 OK\r\nServer: test\r\nContent-Type: text/plain\r\n\r\n";

struct Outcome {
  int status;
  double webVersion;
  bool result;
};

Outcome checkAgainst(LocalHttpServer& server, int timeoutMs = 3000) {
  CheckWebForUpdates client;
  client.setTimeoutMs(timeoutMs);
  // Starts at -1 so that an expected 0.0 shows the client wrote the value on failure rather than
  // leaving it alone.
  double web = -1.0;
  // The result is stored first because the status and web are only meaningful once the check has
  // returned.
  const bool result = client.checkForUpdates(RUNNING, &web, "127.0.0.1", "/version.txt",
                                             server.port());
  return Outcome{client.getStatusCode(), web, result};
}

struct ReplyCase {
  const char* name;
  // The reply in the pieces the server sends, so that a case can break it inside the status line,
  // the header or the body.
  std::vector<std::string> chunks;
  int status;
  double webVersion;
};

// Every byte value, over and over: 1 KB of it holds no version.
std::string binaryBytes(size_t length) {
  std::string bytes;
  // 37 is odd and so shares no factor with 256: each run of 256 steps gives every byte value once,
  // starting 0, 37, 74, and 1024 bytes hold four such runs.
  for (size_t i = 0; i < length; ++i) bytes += (char)(i * 37 % 256);
  return bytes;
}

// Bodies of a reply that says 200 which are no version.
struct NotAVersion {
  const char* name;
  std::string body;
};

const std::vector<NotAVersion>& notAVersion() {
  // Several rows sit just past a limit that replyCases accepts: 1000.1 against 100.1, five
  // decimals against 9.9625. The bodies with a 0 byte need an explicit length, or std::string
  // would stop at that byte: "9.96", the 0 byte and "77" make 7. That literal is in two parts
  // because \077 would be read as a single octal escape.
  static const std::vector<NotAVersion> bodies = {
      {"empty body", ""},
      {"white space only", " \r\n"},
      {"html page", "<html><body>9.96</body></html>"},
      {"letter first", "v9.96"},
      {"text after the number", " \r\n\t\n 9.96 and more text"},
      {"two numbers", "9.96 9.97"},
      {"two points", "9.9.6"},
      {"four integer digits and no point", "1000"},
      {"point without fraction", "10.\n"},
      {"point first", ".96"},
      {"0 byte after number", std::string("9.96\0" "77", 7)},
      {"0 byte and garbage", std::string("10.50\0\xff\xfe garbage", sizeof "10.50\0\xff\xfe garbage" - 1)},
      {"binary", binaryBytes(1024)},
      {"huge number", "1.8e308"},
      {"not finite", "1e999"},
      {"nan", "nan"},
      {"infinity word", "inf"},
      {"hexadecimal", "0x10"},
      {"exponent", "9.96e0\n"},
      {"sign", "+9.96"},
      {"comma", "9,96"},
      {"four integer digits", "1000.1"},
      {"400 digits", std::string(400, '9')},
      {"400 digits after the point", "9." + std::string(400, '9')},
      {"five decimals", "9.12345"},
      {"letter after number", "9.96beta"},
  };
  return bodies;
}

const std::vector<ReplyCase>& replyCases() {
  // The expected status depends on RUNNING, 9.95: 9.96 gives 4, while 9.95 and 9.9 give 5 and
  // still report the version read. A reply that is no answer gives 3 and version 0.0, even where a
  // readable 9.96 follows the header, as in the 404 rows.
  static const std::vector<ReplyCase> cases = {
      {"newer", {OK_HEADER + "9.96\n"}, 4, 9.96},
      {"same", {OK_HEADER + "9.95\n"}, 5, 9.95},
      {"older", {OK_HEADER + "9.9\n"}, 5, 9.9},
      {"without a line end", {OK_HEADER + "9.96"}, 4, 9.96},
      {"white space around", {OK_HEADER + " \r\n\t\n 9.96 \r\n\r\n"}, 4, 9.96},
      {"split body", {OK_HEADER + "9.", "96"}, 4, 9.96},
      {"split header", {"HTTP/1.0 2", "00 OK\r\nServer: t", "est\r\n\r", "\n9.96"}, 4, 9.96},
      {"four decimals", {OK_HEADER + "9.9625"}, 4, 9.9625},
      {"three integer digits", {OK_HEADER + "100.1"}, 4, 100.1},
      {"whole number", {OK_HEADER + "10"}, 4, 10.0},
      {"whole number and a line end", {OK_HEADER + " 10\r\n"}, 4, 10.0},
      {"whole number as the running version", {OK_HEADER + "9"}, 5, 9.0},
      {"not found", {"HTTP/1.1 404 Not Found\r\nServer: test\r\n\r\n9.96"}, 3, 0.0},
      // Only the status line counts, not " 200 " elsewhere in the header.
      {"404 with 200 in a field", {"HTTP/1.1 404 Not Found\r\nX-Note: a 200 b\r\n\r\n9.96"}, 3, 0.0},
      {"moved", {"HTTP/1.1 301 Moved\r\nLocation: http://x/200 \r\n\r\n9.96"}, 3, 0.0},
      {"200 without reason", {"HTTP/1.1 200\r\n\r\n9.96"}, 4, 9.96},
      {"not http", {"ICY 200 OK\r\n\r\n9.96"}, 3, 0.0},
      {"bare line feeds", {"HTTP/1.0 200 OK\nServer: test\n\n9.96\n"}, 4, 9.96},
      {"first line empty", {"\r\nHTTP/1.0 200 OK\r\n\r\n9.96"}, 3, 0.0},
      {"closed mid-header before 200", {"HTTP/1.0 20"}, 3, 0.0},
      // A reply cut short says nothing about the version: no answer.
      {"closed mid-header after 200", {"HTTP/1.0 200 OK\r\nServer: te"}, 3, 0.0},
      {"status line only", {"HTTP/1.0 200 OK\r\n"}, 3, 0.0},
  };
  static const std::vector<ReplyCase> all = [] {
    // cases is static, so the lambda can use it without a capture, and it is already filled when
    // all is built. The bad bodies go behind the same good header, which leaves the body as the
    // only reason for their status 3.
    std::vector<ReplyCase> c = cases;
    // A body that is not one plain version number, and nothing else, is
    // no answer either: the check failed, and is tried again.
    for (const NotAVersion& b : notAVersion()) c.push_back({b.name, {OK_HEADER + b.body}, 3, 0.0});
    return c;
  }();
  return all;
}

TEST(UpdateCheckClient, RepliesGiveTheirStatusAndVersionAndLeaveNoDescriptorOpen) {
  for (const ReplyCase& c : replyCases()) {
    SCOPED_TRACE(c.name);
    // Counted before the server exists; the inner block then destroys the server, so that its own
    // sockets do not show up in the second count.
    const int before = LocalHttpServer::openDescriptors();
    {
      LocalHttpServer server(c.chunks);
      const Outcome o = checkAgainst(server);
      EXPECT_EQ(o.status, c.status);
      EXPECT_DOUBLE_EQ(o.webVersion, c.webVersion);
      // The result says whether an answer came, not whether it is newer: status 5 gives true as
      // well.
      EXPECT_EQ(o.result, c.status == 4 || c.status == 5);
    }
    EXPECT_EQ(LocalHttpServer::openDescriptors(), before);
  }
}

TEST(UpdateCheckClient, SendsOnePlainGetWithoutAcceptEncoding) {
  LocalHttpServer server({OK_HEADER + "9.95"});
  checkAgainst(server);
  // The Host field carries the port here because the test server does not listen on 80, the HTTP
  // default; the next test covers the form without it.
  EXPECT_EQ(server.request(), "GET /version.txt HTTP/1.0\r\nAccept-Language: en-us\r\nHost: "
                              "127.0.0.1:" + std::to_string(server.port()) + "\r\n\r\n");
}

TEST(UpdateCheckClient, RequestOnPort80NamesTheHostAlone) {
  EXPECT_STREQ(CheckWebForUpdates::requestText("updates.example", "/version.txt", 80).text(),
               "GET /version.txt HTTP/1.0\r\nAccept-Language: en-us\r\nHost: updates.example\r\n\r\n");
}

TEST(UpdateCheckClient, ServerClosingAtOnceEndsTheCheckAtOnce) {
  LocalHttpServer server({}, LocalHttpServer::CLOSE_AT_ONCE);
  const auto start = std::chrono::steady_clock::now();
  // With a time-out of 5 seconds, finishing in under 2 shows that the closed connection ended the
  // check, not the clock.
  const Outcome o = checkAgainst(server, 5000);
  EXPECT_EQ(o.status, 3);
  EXPECT_FALSE(o.result);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(UpdateCheckClient, SilentServerEndsWithinTheTimeOut) {
  const int before = LocalHttpServer::openDescriptors();
  {
    LocalHttpServer server({}, LocalHttpServer::STAY_SILENT);
    const auto start = std::chrono::steady_clock::now();
    const Outcome o = checkAgainst(server, 300);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(o.status, 3);
    EXPECT_DOUBLE_EQ(o.webVersion, 0.0);
    // The lower bound shows that the client really waited for the reply, with 50 ms of slack under
    // its 300 ms; the upper bound leaves room for a busy machine.
    EXPECT_GE(took, std::chrono::milliseconds(250));
    EXPECT_LT(took, std::chrono::milliseconds(1500));
  }
  EXPECT_EQ(LocalHttpServer::openDescriptors(), before);
}

TEST(UpdateCheckClient, ClosedPortIsNoConnection) {
  const int before = LocalHttpServer::openDescriptors();
  CheckWebForUpdates client;
  double web = -1.0;
  // Nothing listens on this port, so the check fails while connecting and reports 2 rather than
  // the 3 of a reply that fails later.
  EXPECT_FALSE(client.checkForUpdates(RUNNING, &web, "127.0.0.1", "/version.txt",
                                      LocalHttpServer::closedPort()));
  EXPECT_EQ(client.getStatusCode(), 2);
  EXPECT_DOUBLE_EQ(web, 0.0);
  EXPECT_EQ(LocalHttpServer::openDescriptors(), before);
}

TEST(UpdateCheckClient, HostNamesThatCouldChangeTheRequestAreNotLookedUp) {
  // An empty name, or one with a blank, a line break, a slash or a question mark, is refused with
  // status 1, which sets it apart from the 2 of a failed connection. No server is needed, and web
  // is still set to 0.
  for (const char* host : {"", "bad host", "127.0.0.1\r\nX-Injected: 1", "a/b", "host?x"}) {
    SCOPED_TRACE(host);
    CheckWebForUpdates client;
    double web = -1.0;
    EXPECT_FALSE(client.checkForUpdates(RUNNING, &web, host, "/version.txt", 80));
    EXPECT_EQ(client.getStatusCode(), 1);
    EXPECT_DOUBLE_EQ(web, 0.0);
  }
  EXPECT_TRUE(CheckWebForUpdates::isValidHost("updates.example-host.org"));
  EXPECT_TRUE(CheckWebForUpdates::isValidHost("127.0.0.1"));
}

TEST(UpdateCheckClient, NewClientReportsStatus0AndASecondCheckStartsAfresh) {
  CheckWebForUpdates client;
  EXPECT_EQ(client.getStatusCode(), 0);
  // web is shared by both checks: it holds 9.96 after the first, so the 0.0 at the end shows that
  // a failed second check clears the earlier version.
  double web = 0.0;
  {
    LocalHttpServer server({OK_HEADER + "9.96"});
    client.checkForUpdates(RUNNING, &web, "127.0.0.1", "/version.txt", server.port());
  }
  EXPECT_EQ(client.getStatusCode(), 4);
  {
    LocalHttpServer server({"HTTP/1.0 404 Not Found\r\n\r\n"});
    client.checkForUpdates(RUNNING, &web, "127.0.0.1", "/version.txt", server.port());
  }
  EXPECT_EQ(client.getStatusCode(), 3);
  EXPECT_DOUBLE_EQ(web, 0.0);
}

TEST(UpdateCheckClient, OverlongRepliesAreNoAnswer) {
  // A header that never ends: read error once the bound is passed.
  {
    LocalHttpServer server({"HTTP/1.0 200 OK\r\n" + std::string(200000, 'x')});
    // Two seconds is less than the 3000 ms time-out of checkAgainst, so passing this limit means
    // the size bound stopped the reading.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(checkAgainst(server).status, 3);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
  {
    // Here each line is a proper header field, but the blank line never comes, so the bound has to
    // apply to the header as a whole and not just to one long line.
    LocalHttpServer server({"HTTP/1.0 200 OK\r\n", "X-Filler: more\r\n"}, LocalHttpServer::ENDLESS, 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(checkAgainst(server).status, 3);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
  // A body longer than any version file is not the version file, however
  // it begins: neither its start nor anything else is read as a version.
  for (size_t length : {(size_t)1000000, (size_t)50 << 20}) {
    SCOPED_TRACE(length);
    LocalHttpServer server({OK_HEADER + "9.97" + std::string(length, ' ')});
    const auto start = std::chrono::steady_clock::now();
    const Outcome o = checkAgainst(server);
    EXPECT_EQ(o.status, 3);
    EXPECT_DOUBLE_EQ(o.webVersion, 0.0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
  // A body that keeps coming.
  {
    LocalHttpServer server({OK_HEADER, "9.97 "}, LocalHttpServer::ENDLESS, 0);
    EXPECT_EQ(checkAgainst(server).status, 3);
  }
}

TEST(UpdateCheckClient, AReplyNotWholeByTheTimeOutIsNoAnswer) {
  // One byte a second: the header comes, the version does not in time.
  LocalHttpServer server({OK_HEADER, "9", ".96"}, LocalHttpServer::REPLY, 1000);
  const auto start = std::chrono::steady_clock::now();
  const Outcome o = checkAgainst(server, 1500);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(o.status, 3);
  EXPECT_DOUBLE_EQ(o.webVersion, 0.0);
  EXPECT_FALSE(o.result);
  EXPECT_LT(took, std::chrono::milliseconds(2500));
}

TEST(UpdateCheckClient, ACheckCalledOffEndsAtOnce) {
  LocalHttpServer server({}, LocalHttpServer::STAY_SILENT);
  std::atomic<bool> cancel{false};
  CheckWebForUpdates client;
  // The client keeps a pointer to the flag, so the flag has to outlive the check; it is atomic
  // because another thread sets it while the check is waiting.
  client.setCancelFlag(&cancel);
  std::thread caller([&cancel] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    cancel = true;
  });
  const auto start = std::chrono::steady_clock::now();
  double web = -1.0;
  EXPECT_FALSE(client.checkForUpdates(RUNNING, &web, "127.0.0.1", "/version.txt", server.port()));
  const auto took = std::chrono::steady_clock::now() - start;
  // Needed before the test returns: destroying a thread that is still joinable ends the program,
  // and the lambda refers to the local flag.
  caller.join();
  // A check called off has no status of its own and reports 3, like a failed read.
  EXPECT_EQ(client.getStatusCode(), 3);
  EXPECT_LT(took, std::chrono::milliseconds(1000));
}

// ---- the check on a thread of its own ----------------------------------------------------

bool answerWithin(UpdateCheckWorker& worker, UpdateCheckWorker::Answer* answer, int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    if (worker.takeAnswer(answer)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(UpdateCheckWorker, StartsAtOnceAndHandsOverTheAnswerOnce) {
  LocalHttpServer server({OK_HEADER + "9.96\n"});
  UpdateCheckWorker worker;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(worker.start(RUNNING, "127.0.0.1", "/version.txt", server.port(), 3000));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  EXPECT_TRUE(worker.busy());
  // A worker runs one check at a time: a second start is refused while the first is under way.
  EXPECT_FALSE(worker.start(RUNNING, "127.0.0.1", "/version.txt", server.port(), 3000));
  UpdateCheckWorker::Answer answer;
  ASSERT_TRUE(answerWithin(worker, &answer, 3000));
  EXPECT_EQ(answer.status, 4);
  EXPECT_DOUBLE_EQ(answer.webVersion, 9.96);
  EXPECT_FALSE(worker.busy());
  // Taking the answer also empties the worker, so a caller that polls on sees it only once.
  EXPECT_FALSE(worker.takeAnswer(&answer));
}

TEST(UpdateCheckWorker, AWorkerGoneCallsItsCheckOff) {
  const int before = LocalHttpServer::openDescriptors();
  const auto start = std::chrono::steady_clock::now();
  {
    LocalHttpServer server({}, LocalHttpServer::STAY_SILENT);
    {
      UpdateCheckWorker worker;
      // The 10 second time-out is far above the 2 seconds allowed below, so only a cancelled check
      // can pass. The sleep after it gives the thread time to connect, and the worker's block ends
      // before the server's, so the client side goes first.
      worker.start(RUNNING, "127.0.0.1", "/version.txt", server.port(), 10000);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The silent server waits for the client to close: it does so at once.
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  // Leaves a moment for descriptors still being closed before they are counted.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(LocalHttpServer::openDescriptors(), before);
}

// ---- the reply on its own -------------------------------------------------------------

TEST(UpdateReply, StatusLines) {
  struct Case {
    const char* line;
    bool success;
  };
  // After the protocol and one blank the code has to be exactly 200, followed by a blank or the
  // end of the line. So 2000 and the doubled blank fail, as does a 200 further along in the reason
  // text, and the protocol name has to be in capitals.
  const Case cases[] = {
      {"HTTP/1.1 200 OK", true},   {"HTTP/1.0 200", true},          {"HTTP/2 200 ", true},
      {"HTTP/1.1 2000 OK", false}, {"HTTP/1.1 404 Not 200 ", false}, {"http/1.1 200 OK", false},
      {"HTTP/1.1  200 OK", false}, {"HTTP/1.1", false},             {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(UpdateReply::isSuccessStatusLine(c.line), c.success) << c.line;
}

TEST(UpdateReply, ByteByByteReadsAsOneChunk) {
  const std::string whole = OK_HEADER + "9.96\n";
  UpdateReply reply;
  // Line ends and the blank line are split across calls here, so the parser has to carry its state
  // from one add to the next.
  for (char c : whole) reply.add(&c, 1);
  EXPECT_TRUE(reply.headerComplete());
  EXPECT_TRUE(reply.success());
  EXPECT_FALSE(reply.complete());  // the server has not closed yet
  reply.end();
  EXPECT_TRUE(reply.complete());
  EXPECT_DOUBLE_EQ(reply.version(), 9.96);
}

TEST(UpdateReply, ABodyPastItsBoundIsRefusedWhole) {
  UpdateReply reply;
  const std::string header = OK_HEADER;
  EXPECT_TRUE(reply.add(header.data(), header.size()));
  // The body bound is inclusive: MAX_BODY_BYTES bytes are accepted and the next one makes add
  // return false. The refusal lasts, as end does not make the reply complete afterwards.
  const std::string body(UpdateReply::MAX_BODY_BYTES, '9');
  EXPECT_TRUE(reply.add(body.data(), body.size()));  // exactly the bound is taken
  EXPECT_FALSE(reply.add("9", 1));
  reply.end();
  EXPECT_TRUE(reply.bodyTooLong());
  EXPECT_FALSE(reply.complete());
}

TEST(UpdateReply, NewerMeansMoreThanTheMargin) {
  // A difference of 0.008 is not enough and one of 0.01 is, so the smallest step between versions
  // with two decimals counts as newer.
  EXPECT_FALSE(CheckWebForUpdates::isNewer(9.958, 9.95));
  EXPECT_TRUE(CheckWebForUpdates::isNewer(9.96, 9.95));
  EXPECT_FALSE(CheckWebForUpdates::isNewer(-1.0, 9.95));
}

}  // namespace
