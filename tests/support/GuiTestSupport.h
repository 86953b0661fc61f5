// Helpers for tests that open real windows on the private Xvfb display.
#pragma once

#include "widgets/FoxCompat.h"

namespace GuiTest {

/// The one application object of a window test program.
FXApp* app();

/// Lets the event loop run for about the given milliseconds.
void runEventsFor(int milliseconds);

/// Saves the whole screen as PNG (through imagemagick's import, when present).
/// Returns false when no picture could be taken.
bool saveScreenshot(const char* pngPath);

}  // namespace GuiTest
