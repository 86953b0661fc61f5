// Helpers for tests that open real windows on the private Xvfb display.
#pragma once

#include <functional>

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

/// Turns the mouse wheel over the middle of `window` as the user does: the
/// X server delivers one button 4 (away from the user, notches > 0) or
/// button 5 press and release per notch, and the loop takes them in.
void turnWheel(FXWindow* window, int notches);

/// A click of the left button at (x, y) of `window`, pressed and released
/// through the X server as the user's is, and taken in by the loop.
void clickAt(FXWindow* window, int x, int y);

/// The colour the X server shows at (x, y) of a mapped window: what the
/// user sees there.
FXColor pixelOnScreen(FXWindow* window, int x, int y);

/// Saves the whole screen as PNG (through imagemagick's import, when present).
/// Returns false when no picture could be taken.
bool saveScreenshot(const char* pngPath);

/// The folder pictures of the window tests go to, from VORU_SCREENSHOT_DIR;
/// null when none is asked for (as in ordinary test runs).
const char* screenshotDir();

/// Saves the screen as fileName in screenshotDir(), when one is asked for.
void screenshotWhenAsked(const char* fileName);

}  // namespace GuiTest
