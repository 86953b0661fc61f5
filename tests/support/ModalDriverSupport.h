// Drives modal dialogs from window tests: queued actions run, in order, on
// the modal windows that come up, from a timer inside their modal loop.
#pragma once

#include <functional>
#include <string>

#include "base/FoxCompat.h"

namespace ModalDriver {

using Action = std::function<void(FXTopWindow* modal)>;

/// Runs `action` on the next modal window whose class name is `className`
/// ("FXFileDialog", "FXMessageBox", "EditorWindow", ...).
void expect(const std::string& className, Action action);

/// Modal windows that came up with no action queued for them (or a wrong
/// class) and were cancelled after two seconds; reset() clears the count.
int unexpected();
/// Actions still queued.
int pending();
void reset();

/// Every label and button text of a window's tree, joined by line feeds.
std::string textOf(FXWindow* window);

/// Common actions.
void accept(FXTopWindow* modal);  // the dialog's accept command
void cancel(FXTopWindow* modal);  // the dialog's cancel command
void clickYes(FXTopWindow* modal);
void clickNo(FXTopWindow* modal);
/// The next message box: its title and text go to `title` and `text`
/// (either may be null), and it is closed with OK; with a `screenshot`
/// name, once it has drawn, the screen is saved as that when asked
/// (GuiTest::screenshotWhenAsked).
void expectMessageBox(std::string* title, std::string* text, const char* screenshot = nullptr);
/// Enters a file name in a file dialog and accepts it.
void chooseFile(FXTopWindow* modal, const std::string& path);

}  // namespace ModalDriver
