// Whether a user can reach every control of a window on the screen it is
// shown on: each shown control lies whole inside the screen, the window and
// every frame around it, or inside the content of a scroll window that
// shows, with the scroll bar it needs, and is no larger than the scroll
// window shows (nor is a small group of controls there); lists, tables and texts keep a few lines of room; and the
// buttons that close the window show without scrolling.  Every page of a
// tab book is looked at in turn.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "base/FoxCompat.h"

namespace ScreenReach {

/// The texts of the buttons that end a window, which must show without
/// scrolling wherever such a button is found ("&" and a tip left out).
extern const char* const CLOSING_BUTTONS[];

/// The window lies whole on the screen.
::testing::AssertionResult onTheScreen(FXWindow* window);

/// The control shows whole now, without scrolling: inside every frame and
/// scroll window around it, its window and the screen.
::testing::AssertionResult showsWhole(FXWindow* control);

/// Every shown control of the window (on every page of its tab books) can
/// be reached, as said above; the failure names each control that cannot
/// and why.  `alsoShownWhole`: the texts of further buttons that must show
/// without scrolling.  `groupsShowWhole`: a group box of a few controls in
/// a scroll window fits its viewport too, so that its caption shows with
/// its controls.
::testing::AssertionResult everyControlReachable(FXWindow* window,
                                                 std::initializer_list<const char*> alsoShownWhole = {},
                                                 bool groupsShowWhole = true);

/// Both of the above, for a window that has drawn itself.
::testing::AssertionResult fitsTheScreen(FXWindow* window, std::initializer_list<const char*> alsoShownWhole = {},
                                         bool groupsShowWhole = true);

/// Every shown label, check and radio button of the window's tree is as
/// large as its text asks: none is cut.  The failure names each that is.
::testing::AssertionResult captionsWhole(FXWindow* window);

/// The first shown button of the window's tree whose text, without "&" and
/// its tip, is `text`; null when there is none.
FXButton* buttonOf(FXWindow* tree, const char* text);

/// Turns the wheel towards the user over `scroll` (through the display
/// server) until `control` in it shows whole, so long as each notch moves
/// it; whether the control then shows whole.
bool wheelIntoView(FXScrollWindow* scroll, FXWindow* control);

/// "x,y wxh" of a window on the screen, for messages.
std::string placeOf(FXWindow* window);

/// The fixture of the suites Screen1366x768: the test runs on a laptop's
/// 1366 x 768 screen (its ctest part, tests/CMakeLists.txt), over an owner
/// where the main window stands on it, and leaves no modal window waiting.
class OnALaptopScreen : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  FXMainWindow* owner = nullptr;
};

/// The same on a laptop's screen turned on its side, 1024 x 1280 (its ctest
/// part): narrower than the widest windows and taller than them.
class OnAPortraitScreen : public OnALaptopScreen {
protected:
  void SetUp() override;
};

/// The program's font at `points` (as a user may choose it in the font
/// dialog) for the windows built while it lives, which it outlives; the one
/// before after it.
class ProgramFont {
public:
  explicit ProgramFont(int points);
  ~ProgramFont();
  ProgramFont(const ProgramFont&) = delete;
  ProgramFont& operator=(const ProgramFont&) = delete;

private:
  FXFont* before = nullptr;
  FXFont* font = nullptr;
};

/// What became of a modal window expected by expectFitsAndCloses.
struct Seen {
  bool came = false;    ///< it came up and drew itself
  bool closed = false;  ///< the click on its closing button ended it
  int width = 0, height = 0;
};

/// The next modal window of `className` (ModalDriver): drawn, pictured as
/// `picture` when asked (GuiTest::screenshotWhenAsked), checked with
/// fitsTheScreen (`closeText` among the buttons that must show whole) and
/// ended by a click through the display server on its button `closeText`
/// (null: on its title bar's close box).
/// `whileShown`, when given, runs after the check, before the click.
void expectFitsAndCloses(const std::string& className, const char* closeText, const char* picture, Seen* seen,
                         std::function<void(FXTopWindow*)> whileShown = {});
/// The same for the modal window that `open` brings up; then it must have
/// come and the click must have closed it.
void opensFitsAndCloses(const std::string& className, const char* closeText, const char* picture,
                        const std::function<void()>& open, std::function<void(FXTopWindow*)> whileShown = {});

}  // namespace ScreenReach
