// Helpers for tests that open real windows on the private Xvfb display.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/FoxCompat.h"

namespace GuiTest {

/// The one application object of a window test program.
FXApp* app();

/// A created, shown main window to own the dialogs under test; the caller
/// deletes it.
FXMainWindow* openOwnerWindow(int x, int y, int width, int height);

/// Whether the display's screen has this size (window tests run on a
/// 1600x1000 screen, see support/with_display.sh).
bool screenIs(int width, int height);

/// Lets the event loop run for about the given milliseconds.
void runEventsFor(int milliseconds);

/// Lets the event loop run until `window` is mapped on the server and
/// `ready` (when given) holds, then until every widget has had its update
/// and the loop has taken in what the server still sends.  Gives up after
/// `limitMilliseconds`; returns whether the window got there.
bool runUntilMappedAndIdle(FXWindow* window, const std::function<bool()>& ready = {},
                           int limitMilliseconds = 10000);

/// Runs `action` once from a timer of the event loop after about the given
/// milliseconds (for steps that must happen inside FXApp::run()).  Actions
/// queued before the first one ran run in order, one per timer expiry.
void runLater(int milliseconds, std::function<void()> action);

/// The pointer as the user moves and presses it, at (x, y) of `window`: the
/// event is sent through the display server to the window, and the event
/// loop takes it as it takes a real pointer's (a window that grabbed the
/// pointer gets it, as it would).  Each waits until the windows have laid
/// themselves out, as no hand is quicker, and returns once the loop has
/// taken the event, after every event queued before it, and handled what
/// came of it (a modal dialog a release opens has come and gone).
/// Button 1 is the left, 4 and 5 the wheel.
void movePointer(FXWindow* window, int x, int y);
/// The pointer brought into `window` from outside it, to (x, y): the
/// server's own pointer put there (the toolkit asks the server where the
/// pointer is as it comes into a popup), then the crossing into the window
/// and the motion.
void movePointerInto(FXWindow* window, int x, int y);
/// Where the server's own pointer is, on the screen; and the pointer put
/// back there (a test leaves it where it found it, away from the windows
/// the next one opens).
void serverPointer(int* rootX, int* rootY);
void putServerPointer(int rootX, int rootY);
void pressPointer(FXWindow* window, int x, int y, int button = 1);
void releasePointer(FXWindow* window, int x, int y, int button = 1);
/// A press and release of the left button at (x, y) of the window.
void clickPointer(FXWindow* window, int x, int y);
/// Two clicks of the left button at (x, y), the second at once after the
/// first: the double click the loop takes as one (the presses of the other
/// helpers come apart, so that two clicks are never taken for one).
void doubleClickPointer(FXWindow* window, int x, int y);

/// The cursors the display server shows while `action` runs, the pointer
/// put in the middle of `window` (a window the user sees): the one shown
/// before, then one entry per change the server reports (its cursor
/// serial); empty when the server cannot report them.
std::vector<unsigned long> cursorsShownWhile(FXWindow* window, const std::function<void()>& action);

/// Whether the server shows the window: mapped, with its parents.
bool isViewable(FXWindow* window);
/// How many pixels of the window, as the server has drawn them, have this
/// colour (within the window and the screen; -1 when it cannot be read).
int countPixels(FXWindow* window, FXColor color);
/// How many have none of the given colours.
int countPixelsOtherThan(FXWindow* window, std::initializer_list<FXColor> colors);

/// The wheel turned over the middle of `window` as the user turns it: the
/// pointer comes into the window, then one button 4 (away from the user,
/// notches > 0) or button 5 press and release per notch.
void turnWheel(FXWindow* window, int notches);
/// A click of the left button at (x, y) of `window` (clickPointer).
void clickAt(FXWindow* window, int x, int y);

/// A key as the user presses and releases it while `window`'s shell has
/// the keyboard's focus: the events go through the display server, and the
/// loop gives them to the shell's focused widget as it gives a real key's.
/// `keysym` is a KEY_ code of fxkeys.h, `state` of SHIFTMASK and
/// CONTROLMASK; false when the server's keyboard has no such key.
bool pressKey(FXWindow* window, FXuint keysym, FXuint state = 0);
/// A text typed so, one key a character (with Shift where the character
/// asks for it).
bool typeText(FXWindow* window, const std::string& text);
/// A click on the close box of the window's title bar, as the window
/// manager reports it: WM_DELETE_WINDOW through the display server.
void clickCloseBox(FXTopWindow* window);
/// The colour the server shows at (x, y) of a mapped window: what the
/// user sees there (0 when it cannot be read).
FXColor pixelOnScreen(FXWindow* window, int x, int y);

/// The pixels the server shows in the rectangle (x, y, width, height) of a
/// mapped window, row by row; empty when they cannot be read.
std::vector<FXColor> pixelsOnScreen(FXWindow* window, int x, int y, int width, int height);

/// What another program pasting now would get: the clipboard's text asked
/// of its owner through the display server (as UTF-8), while the event loop
/// lets the program answer; empty when nobody gives one within the time.
std::string clipboardThroughServer(int limitMilliseconds = 3000);

/// Saves the whole screen as PNG (through imagemagick's import, when present).
/// Returns false when no picture could be taken.
bool saveScreenshot(const char* pngPath);

/// The folder pictures of the window tests go to, from VORU_SCREENSHOT_DIR;
/// null when none is asked for (as in ordinary test runs).
const char* screenshotDir();

/// Saves the screen as fileName in screenshotDir(), when one is asked for.
void screenshotWhenAsked(const char* fileName);

}  // namespace GuiTest
