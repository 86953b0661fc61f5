// The main window's update check against a server of the test's own on
// 127.0.0.1: from the menu and on the start-up schedule, what is shown, the
// time stamp of the last completed check and the user name taken back; and
// the new-version prompt with its masked password.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/CopyPasswordButton.h"
#include "app/UIForWebUpdates.h"
#include "support/GuiTestSupport.h"
#include "support/LocalHttpServerSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"

namespace {

// Runs the update check from request to dialog. A typical test starts a local server with a canned
// reply, writes its port into the settings through open(), queues a handler for each dialog it
// expects, starts the check and pumps the event loop until the check has ended. Handlers have to
// be queued before the step that raises the dialog; they copy what they see into locals of the
// test, which are compared afterwards. Tests of silence queue nothing and leave it to TearDown to
// find a stray box. Three tests need no main window: they call UIForWebUpdates directly, with
// recordPage standing in for the browser.
const std::string OK_HEADER = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";
// Seconds since 1970, so far in the past that stampIsNow() cannot hold for it; a stamp still at
// 1000 shows that the check left it alone.
constexpr long OLD_STAMP = 1000;
const char* const PASSWORD = "Pw3xample0nly4Tests9";

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Walks the tree depth first and appends each match before its descendants, in sibling order; `w`
// itself is not tested and `out` is not cleared. isMemberOf also accepts derived classes.
void findAll(FXWindow* w, const FXMetaClass* kind, std::vector<FXWindow*>& out) {
  for (FXWindow* c = w->getFirst(); c; c = c->getNext()) {
    if (c->isMemberOf(kind)) out.push_back(c);
    findAll(c, kind, out);
  }
}

// Callers index the result: in the prompt, 0 is the user name and 1 the password, so the order
// from findAll matters. shown() looks at the field's own flag, not at its parents. The cast holds
// because findAll picked only text fields.
std::vector<FXTextField*> shownFields(FXWindow* w) {
  std::vector<FXWindow*> all;
  findAll(w, FXMETACLASS(FXTextField), all);
  std::vector<FXTextField*> out;
  for (FXWindow* f : all)
    if (f->shown()) out.push_back(static_cast<FXTextField*>(f));
  return out;
}

class UpdateCheck : public ::testing::Test {
protected:
  void SetUp() override {
    ModalDriver::reset();
    setenv("VORU_DOWNLOAD_PASSWORD", PASSWORD, 1);
  }
  void TearDown() override {
    // A handler still pending means that an expected dialog never came up, and this fails the test
    // even if its own checks passed.
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    // Null in tests that opened no window or deleted it themselves; the latter must reset the
    // pointer, or the window would be deleted twice.
    delete window;
    GuiTest::runEventsFor(50);
    unsetenv("VORU_DOWNLOAD_PASSWORD");
  }

  // The window reads a settings file that points the check at `port`; with
  // no web site named, an OK in the prompt starts no browser.
  void open(int port, bool every30Days = false, long stamp = OLD_STAMP,
            const std::string& host = "127.0.0.1", const std::string& webSite = "") {
    // Has to be written before the window opens, which reads it. The replies in these tests are
    // chosen around 9.95: 9.95, 9.90 and 9 count as current, 9.96 and 10.0 as newer.
    home.writeIni("<version>9.95\n<webSiteHost>" + host + "\n<webSitePort>" +
                  std::to_string(port) + "\n<lastTimeUpdatesChecked_secondsSince1970>" +
                  std::to_string(stamp) + "\n<checkForUpdatesEvery30Days_Menu>" +
                  (every30Days ? "1" : "0") +
                  "\n<usersEmailAddress_str>me@example.org\n<webSiteURL>" + webSite + "\n");
    // Overwrites the pointer, so a test that opens a second window has to delete the first one
    // before.
    window = SmallDatabase::openWindow();
  }

  // A check runs off the event loop: these wait for its answer to be shown.
  void checkFromMenu() {
    window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_CHECK_FOR_UPDATES), nullptr);
    waitForAnswer();
  }
  // Calls the handler directly with a null sender. Unlike the menu command, this way is expected
  // to show no box for a current version or a failed connection; a newer version still prompts.
  void checkSilently() {
    window->onCmdCheckForUpdates(nullptr, 0, nullptr);
    waitForAnswer();
  }
  // Pumps events in 20 ms slices until the check ends or the deadline passes. It returns at once
  // when no check is running, so a check that is started by the event loop needs some time there
  // first.
  void waitForAnswer(int ms = 10000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (window->updateCheckRunning() && std::chrono::steady_clock::now() < until)
      GuiTest::runEventsFor(20);
    EXPECT_FALSE(window->updateCheckRunning());
  }
  // Milliseconds the event loop took to run for about `ms`: far more means
  // the window was held up.
  static long loopMs(int ms) {
    const auto start = std::chrono::steady_clock::now();
    GuiTest::runEventsFor(ms);
    return (long)std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - start).count();
  }
  // Answers the next message box with OK; `text` receives what it said.
  static void expectMessageBox(std::string& text, std::string* title = nullptr) {
    // The handler runs later, inside the modal loop, and writes through the captured reference and
    // pointer: both strings must outlive the box.
    ModalDriver::expect("FXMessageBox", [&text, title](FXTopWindow* box) {
      text = ModalDriver::textOf(box);
      if (title) *title = box->getTitle().text();
      ModalDriver::accept(box);
    });
  }
  long stamp() const { return window->getSettings().lastTimeUpdatesChecked_secondsSince1970; }
  // Five seconds either way allow for the time between the stamping and this comparison.
  bool stampIsNow() const { return std::labs(stamp() - (long)std::time(nullptr)) <= 5; }

  // Each test gets a new fixture object and so its own home; as a member it outlives the window,
  // which TearDown deletes first.
  SmallDatabase::TemporaryHome home;
  Voru* window = nullptr;
};

TEST_F(UpdateCheck, FromTheMenuTheCurrentVersionIsSaidAndStamped) {
  LocalHttpServer server({OK_HEADER + "9.95\n"});
  open(server.port());
  std::string title, text;
  expectMessageBox(text, &title);
  checkFromMenu();
  EXPECT_EQ(title, "Check for update");
  EXPECT_TRUE(contains(text, "You have the current version.")) << text;
  EXPECT_TRUE(stampIsNow());
}

TEST_F(UpdateCheck, FromTheMenuAFailureIsSaidAndNotStamped) {
  // A 404 is reported with the same text as a 200 whose body is no version number.
  LocalHttpServer server({"HTTP/1.0 404 Not Found\r\n\r\n"});
  open(server.port());
  std::string text;
  expectMessageBox(text);
  checkFromMenu();
  EXPECT_TRUE(contains(text, "Read error (3) checking for update.")) << text;
  EXPECT_EQ(stamp(), OLD_STAMP);
}

// Only a body that is a plain version number is an answer: anything else
// from a server that says 200 is the read error, and the date of the last
// check stays, so the next start checks again.
TEST_F(UpdateCheck, OnlyAPlainVersionIsAnAnswerAndStamped) {
  std::string binary;
  // 37 is odd, so its multiples modulo 256 go through all byte values before repeating: 0, 37, 74
  // ... 222, 3 and so on, four rounds in 1024 bytes.
  for (int i = 0; i < 1024; ++i) binary += (char)(i * 37 % 256);
  struct Case {
    const char* name;
    std::string body;
    bool answer;
  };
  // 1.8e308 and 400 nines both exceed the largest double, about 1.798e308. The body with the 0
  // byte is built with an explicit length, because a plain C string would end after "10.50" and be
  // a valid newer version.
  const Case cases[] = {
      {"current", "9.95\n", true},
      {"older, white space around", " \r\n9.90 \r\n", true},
      {"older, a whole number", "9\n", true},
      {"point without digits", "9.\n", false},
      {"huge", "1.8e308", false},
      {"nan", "nan", false},
      {"400 digits", std::string(400, '9'), false},
      {"binary", binary, false},
      {"0 byte and garbage", std::string("10.50\0\xff\xfe garbage", sizeof "10.50\0\xff\xfe garbage" - 1), false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpServer server({OK_HEADER + c.body});
    // Writes the old stamp again for each case, so a stamp set by an earlier case cannot pass for
    // this one's.
    open(server.port());
    std::string text;
    expectMessageBox(text);
    checkFromMenu();
    if (c.answer) {
      EXPECT_TRUE(contains(text, "You have the current version.")) << text;
      EXPECT_TRUE(stampIsNow());
    } else {
      EXPECT_TRUE(contains(text, "Read error (3) checking for update.")) << text;
      EXPECT_EQ(stamp(), OLD_STAMP);
    }
    delete window;
    window = nullptr;
  }
}

TEST_F(UpdateCheck, SilentChecksShowNothingAndStampOnlyAnAnswer) {
  {
    LocalHttpServer server({OK_HEADER + "9.95"});
    open(server.port());
    checkSilently();
    EXPECT_TRUE(stampIsNow());
  }
  delete window;
  window = nullptr;
  // The settings are rewritten with the old stamp, which replaces the one the successful check has
  // just set.
  open(LocalHttpServer::closedPort());
  checkSilently();  // no connection: nothing shown, tried again next time
  EXPECT_EQ(stamp(), OLD_STAMP);
}

TEST_F(UpdateCheck, StartUpCheckRunsWhenTheOptionIsOnAndTheStampIsOld) {
  LocalHttpServer server({OK_HEADER + "9.95"});
  open(server.port(), true, 0);
  // Gives the start-up check time to begin; without it waitForAnswer() could find nothing running
  // yet and return too early.
  GuiTest::runEventsFor(300);
  waitForAnswer();
  EXPECT_TRUE(stampIsNow());
  EXPECT_TRUE(contains(server.request(), "GET /version.txt HTTP/1.0\r\n"));
}

// A server that takes the connection and then says nothing, or one byte a
// second, holds neither this start nor the next: the window goes on at
// once, the check fails in the background and the time stamp stays.
TEST_F(UpdateCheck, StartUpCheckAgainstASilentOrSlowServerNeverHoldsTheWindow) {
  struct Case {
    const char* name;
    LocalHttpServer::Behaviour behaviour;
    std::vector<std::string> chunks;
    int pauseMs;
  };
  // Six chunks with a second between them take far longer than the 600 ms observed below, so the
  // slow reply is still under way then.
  const Case cases[] = {
      {"silent", LocalHttpServer::STAY_SILENT, {}, 0},
      {"one byte a second", LocalHttpServer::REPLY, {"H", "T", "T", "P", "/", "1"}, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE(start);
      LocalHttpServer server(c.chunks, c.behaviour, c.pauseMs);
      open(server.port(), true, 0);
      bool timerRan = false;
      GuiTest::runLater(100, [&timerRan] { timerRan = true; });
      // The slack up to 1500 ms is for a busy machine; the timer set for 100 ms must also have
      // fired within this run.
      EXPECT_LT(loopMs(600), 1500);
      EXPECT_TRUE(timerRan);
      // Shows that the loop stayed responsive during a check, not because none had started.
      EXPECT_TRUE(window->updateCheckRunning());
      EXPECT_EQ(stamp(), 0);
      delete window;  // quitting calls the check off
      window = nullptr;
    }
  }
}

TEST_F(UpdateCheck, StartUpCheckWaitsUntilThirtyDaysHavePassed) {
  // 29 * 86400 = 2505600 seconds, one day short of the 2592000 that make thirty days.
  const long recent = (long)std::time(nullptr) - 29L * 86400;
  open(LocalHttpServer::closedPort(), true, recent);
  GuiTest::runEventsFor(300);
  EXPECT_EQ(stamp(), recent);
}

TEST_F(UpdateCheck, NewerVersionPromptsEvenWhenSilentAndMasksThePassword) {
  LocalHttpServer server({OK_HEADER + "9.96\n"});
  open(server.port());
  std::string text;
  bool masked = false, userFieldHoldsName = false;
  ModalDriver::expect("FXDialogBox", [&](FXTopWindow* prompt) {
    text = ModalDriver::textOf(prompt);
    GuiTest::screenshotWhenAsked("update_prompt.png");
    const std::vector<FXTextField*> fields = shownFields(prompt);
    // With any other number of fields both flags stay false and the checks below fail, rather than
    // an index running past the end.
    if (fields.size() == 2) {
      userFieldHoldsName = fields[0]->getText() == "me@example.org";
      masked = (fields[1]->getTextStyle() & TEXTFIELD_PASSWD) != 0 && !fields[1]->isEditable();
    }
    ModalDriver::cancel(prompt);
  });
  checkSilently();
  EXPECT_TRUE(contains(text, "A new version (v9.96) is available.")) << text;
  EXPECT_TRUE(contains(text, "Website password:")) << text;
  EXPECT_FALSE(contains(text, PASSWORD));
  EXPECT_TRUE(userFieldHoldsName);
  EXPECT_TRUE(masked);
  // The server's answer counts as a completed check even though the prompt was cancelled.
  EXPECT_TRUE(stampIsNow());
  EXPECT_STREQ(window->getSettings().usersEmailAddress_str.text(), "me@example.org");
}

TEST_F(UpdateCheck, UserNameConfirmedInThePromptIsKeptForTheNextCheck) {
  // Newer than 9.95 as a number, though it would sort before it as text.
  LocalHttpServer server({OK_HEADER + "10.0\n"});
  open(server.port());
  ModalDriver::expect("FXDialogBox", [](FXTopWindow* prompt) {
    shownFields(prompt)[0]->setText("new@example.org");
    ModalDriver::accept(prompt);
  });
  // With a password to show, the prompt comes back after an OK, so a second handler has to cancel
  // it; the name confirmed before must survive that.
  ModalDriver::expect("FXDialogBox", ModalDriver::cancel);
  checkFromMenu();
  EXPECT_STREQ(window->getSettings().usersEmailAddress_str.text(), "new@example.org");
  EXPECT_TRUE(stampIsNow());
}

TEST_F(UpdateCheck, EmptyHostSkipsTheCheck) {
  open(80, false, OLD_STAMP, "");
  checkSilently();
  std::string text;
  // Queued only after the silent check, so the one box answered here can only be the menu
  // command's.
  expectMessageBox(text);
  checkFromMenu();
  EXPECT_TRUE(contains(text, "No web server is set")) << text;
  EXPECT_EQ(stamp(), OLD_STAMP);
}

TEST_F(UpdateCheck, TogglingTheOptionStampsTheTime) {
  open(LocalHttpServer::closedPort());
  FXObject* sender = window;
  // The pointer argument carries the new state of the option, 1 for on. Nothing listens on the
  // port, so the new stamp cannot come from a server's answer.
  window->handle(sender, FXSEL(SEL_COMMAND, Voru::ID_CHECK_FOR_UPDATES_EVERY_X_DAYS), (void*)1);
  EXPECT_TRUE(stampIsNow());
}

TEST_F(UpdateCheck, AResultHandedInShowsOnlyANewerVersion) {
  open(LocalHttpServer::closedPort());
  int status = 5;
  double version = 9.95;
  // The result is handed over in steps: status and version by pointer, then the message that the
  // thread has ended. 9.95 is the current version, so no dialog is queued.
  window->onCmdWebUpdatesStatus(nullptr, 0, &status);
  window->onCmdWebVersionNumber(nullptr, 0, &version);
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_CHECK_WEB_UPDATES_THREAD_ENDED), nullptr);
  EXPECT_TRUE(stampIsNow());
}

// ---- the prompt on its own --------------------------------------------------------------

std::vector<std::string> openedPages;
// A plain function, as its address is what setPageOpener gets; the list is therefore global, and
// tests that count its entries clear it first.
void recordPage(const FXString& address) { openedPages.push_back(address.text()); }

TEST_F(UpdateCheck, EachOkOfThePromptTakesTheUserNameAndOpensThePage) {
  FXMainWindow* owner = GuiTest::openOwnerWindow(100, 100, 600, 400);
  openedPages.clear();
  UIForWebUpdates messages;
  messages.setPageOpener(&recordPage);
  for (int i = 0; i < 3; ++i)
    ModalDriver::expect("FXDialogBox", [i](FXTopWindow* prompt) {
      shownFields(prompt)[0]->setText(("user" + std::to_string(i) + "@example.org").c_str());
      ModalDriver::accept(prompt);
    });
  ModalDriver::expect("FXDialogBox", [](FXTopWindow* prompt) {
    shownFields(prompt)[0]->setText("dropped@example.org");
    ModalDriver::cancel(prompt);
  });
  // Returns only after the fourth prompt is cancelled: three OKs give three pages, and the name
  // kept is user2's from the last OK, not the one typed before the cancel.
  messages.messageForUpdates(owner, "https://updates.example/updates/updates.html", 9.96,
                             "me@example.org", PASSWORD, true, 4, false, UIColorsStruct{});
  EXPECT_EQ(openedPages.size(), 3u);
  EXPECT_EQ(openedPages.front(), "https://updates.example/updates/updates.html");
  EXPECT_STREQ(messages.getUserEmailAddress().text(), "user2@example.org");
  delete owner;
}

TEST_F(UpdateCheck, CopyPutsTheHiddenPasswordOnTheClipboard) {
  FXMainWindow* owner = GuiTest::openOwnerWindow(100, 100, 600, 400);
  FXTextField* pasteTarget = new FXTextField(owner, 30);
  // Needed because the field is added after its owner was opened. The owner deletes it along with
  // itself.
  pasteTarget->create();
  UIForWebUpdates messages;
  messages.setPageOpener(&recordPage);
  std::string pasted;
  ModalDriver::expect("FXDialogBox", [&](FXTopWindow* prompt) {
    std::vector<FXWindow*> buttons;
    findAll(prompt, FXMETACLASS(CopyPasswordButton), buttons);
    if (buttons.size() == 1) buttons[0]->handle(buttons[0], FXSEL(SEL_COMMAND, CopyPasswordButton::ID_COPY), nullptr);
    // Pasted while the prompt is still open: in FOX the window that took the clipboard supplies
    // the data on request, and closing the prompt could take that window away.
    pasteTarget->handle(pasteTarget, FXSEL(SEL_COMMAND, FXTextField::ID_PASTE_SEL), nullptr);
    pasted = pasteTarget->getText().text();
    ModalDriver::cancel(prompt);
  });
  messages.messageForUpdates(owner, "https://updates.example/u.html", 9.96, "me@example.org",
                             PASSWORD, true, 4, true, UIColorsStruct{});
  EXPECT_EQ(pasted, PASSWORD);
  delete owner;
}

TEST_F(UpdateCheck, WithoutCredentialsOneOkEndsThePrompt) {
  FXMainWindow* owner = GuiTest::openOwnerWindow(100, 100, 600, 400);
  openedPages.clear();
  UIForWebUpdates messages;
  messages.setPageOpener(&recordPage);
  // A value no prompt would give, so the 0 expected below must come from the handler.
  size_t fields = 99;
  // Just one handler: a prompt coming back after the OK, as it does with credentials, would fail
  // in TearDown.
  ModalDriver::expect("FXDialogBox", [&](FXTopWindow* prompt) {
    fields = shownFields(prompt).size();
    ModalDriver::accept(prompt);
  });
  messages.messageForUpdates(owner, "https://updates.example/u.html", 10.0, "me@example.org", "",
                             false, 4, true, UIColorsStruct{});
  EXPECT_EQ(fields, 0u);
  EXPECT_EQ(openedPages.size(), 1u);
  EXPECT_STREQ(messages.getUserEmailAddress().text(), "me@example.org");
  delete owner;
}

}  // namespace

TEST_F(UpdateCheck, TheWebSiteCommandSaysWhyNoBrowserOpened) {
  // `said` is the part of the message that differs by address; the ending about no browser is
  // checked for both.
  struct Case {
    const char* address;
    const char* said;
  } cases[] = {{"", "No web site address is set"},
               {"file:///etc/passwd", "\"file:///etc/passwd\" is not an http or https address"}};
  for (const Case& c : cases) {
    open(LocalHttpServer::closedPort(), false, OLD_STAMP, "127.0.0.1", c.address);
    std::string title, text;
    expectMessageBox(text, &title);
    window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_OPEN_WEB_SITE), nullptr);
    EXPECT_EQ(title, "Web site") << c.address;
    EXPECT_TRUE(contains(text, c.said)) << text;
    EXPECT_TRUE(contains(text, "no browser was opened")) << text;
    delete window;
    window = nullptr;
  }
}
