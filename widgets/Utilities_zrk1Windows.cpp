// The members of Utilities_zrk1 that need windows: positions of widgets,
// the program font, the save dialog, pictures, the clipboard, web pages
// and opening text files.  The rest of the class is in base/.
#include "base/Utilities_zrk1.h"

#include <cstring>

#include "widgets/ImageExport.h"
#include "widgets/ProgramLauncher.h"
#include "widgets/SaveFileDialog.h"
#include "widgets/TextFileOpener.h"

namespace {


// Adds up the offsets of the window and its ancestors, each of which is relative to its own
// parent; a null window gives 0.
int widgetPositionInRoot(FXWindow* window, bool wantX) {
  if (!window) return 0;
  int sum = 0;
  for (FXWindow* w = window; w; w = w->getParent()) {
    FXWindow* parent = w->getParent();
    // A window whose parent is the root is top-level, and its place on the screen is left out. A
    // button at x = 5 in a frame at x = 20 of a dialog at x = 300 gives 25.
    if (!parent || parent->getParent()) sum += wantX ? w->getX() : w->getY();
  }
  return sum;
}

// FXWindow itself has no setFont, so the call goes through T. The cast is unchecked: T must be the
// window's real class or a base of it.
template <class T>
void ownFont(FXWindow* w, FXFont* font) {
  static_cast<T*>(w)->setFont(font);
}

// As ownFont<FXLabel>, but also asks for a repaint, even when setFont finds the same font already
// set.
void buttonFont(FXWindow* w, FXFont* font) {
  static_cast<FXLabel*>(w)->setFont(font);
  w->update();
}

// Pairs a class name with the setter whose cast suits it. The setter may name a base class, as
// FXCheckButton does with FXLabel.
struct FontClass {
  const char* name;
  void (*set)(FXWindow*, FXFont*);
};

// The widgets whose font follows the program font.  A window is handed to
// a setter only when its class name is exactly the one listed.
const FontClass FONT_CLASSES[] = {
    {"FXList", ownFont<FXList>},
    {"FXLabel", ownFont<FXLabel>},
    {"FXTextField", ownFont<FXTextField>},
    {"FXToolTip", ownFont<FXToolTip>},
    {"ScreenToolTip", ownFont<FXToolTip>},
    {"FXCheckButton", ownFont<FXLabel>},
    {"FXRadioButton", ownFont<FXLabel>},
    {"FXButton", buttonFont},
    {"FXMenuTitle", ownFont<FXMenuCaption>},
    {"MenuTitleWin10Style", ownFont<FXMenuCaption>},
    {"FXMenuCommand", ownFont<FXMenuCaption>},
    {"FXMenuCheck", ownFont<FXMenuCaption>},
    {"FXMenuCascade", ownFont<FXMenuCaption>},
};

// The first matching entry ends the search, and a window of an unlisted class keeps its font. A
// subclass that reports a name of its own needs its own entry, even if its base is listed.
void setFontByClass(FXWindow* w, FXFont* font) {
  const char* name = w->getClassName();
  for (const FontClass& entry : FONT_CLASSES) {
    if (!std::strcmp(entry.name, name)) {
      entry.set(w, font);
      // The new font can change the size the widget asks for, so its layout is marked for
      // recalculation.
      w->recalc();
      return;
    }
  }
}

}  // namespace

int Utilities_zrk1::getWidget_X_InRoot(FXWindow* window) { return widgetPositionInRoot(window, true); }

int Utilities_zrk1::getWidget_Y_InRoot(FXWindow* window) { return widgetPositionInRoot(window, false); }

// Handles the window first and then its children, recursively; containers without an entry in the
// table are still searched. The widgets keep the pointer without owning the font, so it must
// outlive them.
void Utilities_zrk1::updateUIFont(FXWindow* window, FXFont* font) {
  if (!window) return;
  setFontByClass(window, font);
  for (FXWindow* child = window->getFirst(); child; child = child->getNext()) updateUIFont(child, font);
}

// ---- dialogs, pictures, the clipboard and other programs -------------------

bool Utilities_zrk1::saveFile(FXTopWindow* owner, const FXString& title, const FXString& patterns,
                              const FXString& initialName, const FXString& directory,
                              FXString* path, bool mustExist, FXColor windowBack,
                              FXColor widgetBack, FXColor shadow, FXColor hilite) {
  return SaveFileDialog::ask(owner, title, patterns, initialName, directory, path, mustExist,
                             windowBack, widgetBack, shadow, hilite);
}

// Unpacks the four colours the dialog takes and calls the overload above.
bool Utilities_zrk1::saveFile(FXTopWindow* owner, const FXString& title, const FXString& patterns,
                              const FXString& initialName, const FXString& directory,
                              FXString* path, bool mustExist, UIColorsStruct colors) {
  return saveFile(owner, title, patterns, initialName, directory, path, mustExist,
                  colors.windowBackgroundColor, colors.widgetBackgroundColor,
                  colors.widgetShadowColor, colors.widgetHiliteColor);
}

bool Utilities_zrk1::saveImageToFile(FXApp* app, FXDrawable* drawable, const FXString& path) {
  return ImageExport::saveBMP(app, drawable, path);
}

bool Utilities_zrk1::copyToClipboard(FXApp* app, FXImage* image) {
  return ImageExport::copyToClipboard(app, image);
}

// Accepts only http and https, in any case, followed by "://" and at least one more character,
// with no control characters anywhere.
bool Utilities_zrk1::isWebAddress(const FXString& address) {
  // Byte for byte, so that the scheme's length stays its length in the address.
  const FXString scheme = FoxCompat::upperAscii(address.before(':'));
  if ((scheme != "HTTP" && scheme != "HTTPS") || compare(address.text() + scheme.length(), "://", 3) != 0)
    return false;
  if (address.length() <= scheme.length() + 3) return false;
  // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
  // count as control characters.
  for (int i = 0; i < address.length(); ++i)
    if ((unsigned char)address[i] < 0x20 || address[i] == 0x7f) return false;
  return true;
}

// For callers that need no result; a refused address or a failed start goes unreported.
void Utilities_zrk1::openWebSite(const FXString& address) { openWebAddress(address); }

// The check comes first, so nothing is started for a refused address; false means either that or a
// failed start.
bool Utilities_zrk1::openWebAddress(const FXString& address) {
  return isWebAddress(address) && ProgramLauncher::start("xdg-open", {address});
}

bool Utilities_zrk1::openFileWithDesktop(const FXString& path) {
  // An absolute path can never be taken for an option of the opener.
  return !path.empty() && FXStat::isFile(path) && ProgramLauncher::start("xdg-open", {FXPath::absolute(path)});
}

bool Utilities_zrk1::openExcelxlsFile(const FXString&) { return true; }

// ---- opening text files ------------------------------------------------------

void Utilities_zrk1::openFileWithoutPrompt(FXTopWindow* owner, bool isImage, const FXString& path,
                                           bool useSystemPrograms, const FXString& patterns,
                                           UIColorsStruct colors, int* width, int* height) {
  TextFileOpener::openWithoutPrompt(owner, isImage, path, useSystemPrograms, patterns, colors,
                                    width, height);
}

void Utilities_zrk1::openEditorWindow(FXTopWindow* owner, const FXString& patterns,
                                      const FXString& path, UIColorsStruct colors, int* width,
                                      int* height) {
  TextFileOpener::openInEditor(owner, patterns, path, colors, width, height);
}

// Packs the separate colours into the struct that askAndOpen expects.
void Utilities_zrk1::openFileInTextEditor(FXTopWindow* owner, const FXString& patterns,
                                          FXColor windowBack, FXColor widgetBack, FXColor shadow,
                                          FXColor hilite, const FXString& defaultDirectory,
                                          FXString* path, bool useSystemPrograms, int* width,
                                          int* height) {
  // The parameters carry four colours, so the fifth member is set to 0.
  const UIColorsStruct colors = {windowBack, widgetBack, shadow, hilite, 0};
  TextFileOpener::askAndOpen(owner, patterns, colors, defaultDirectory, path, useSystemPrograms,
                             width, height);
}

// Goes through the overload with separate colours, so the fifth member of colors is not passed on
// and askAndOpen receives 0 for it.
void Utilities_zrk1::openFileInTextEditor(FXTopWindow* owner, const FXString& patterns,
                                          UIColorsStruct colors, const FXString& defaultDirectory,
                                          FXString* path, bool useSystemPrograms, int* width,
                                          int* height) {
  openFileInTextEditor(owner, patterns, colors.windowBackgroundColor, colors.widgetBackgroundColor,
                       colors.widgetShadowColor, colors.widgetHiliteColor, defaultDirectory, path,
                       useSystemPrograms, width, height);
}
