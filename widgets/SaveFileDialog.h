// The save dialog of every window that writes a file.
#pragma once

#include "base/FoxCompat.h"

class SaveFileDialog {
 public:
  SaveFileDialog() {}
  ~SaveFileDialog() {}

  /// Asks for a file name until the user cancels (false) or picks a legal
  /// one that a folder takes (FileNameRule::check: no control character, at
  /// most 255 bytes); a refusal says why.  The name takes the extension of the selected pattern; an
  /// existing file is confirmed first (unless mustExist).  The dialogs are
  /// recoloured when all four colours are non-zero.
  static bool ask(FXTopWindow* owner, const FXString& title, const FXString& patterns,
                  const FXString& initialName, const FXString& directory, FXString* path,
                  bool mustExist, FXColor windowBack, FXColor widgetBack, FXColor shadow,
                  FXColor hilite);

  /// The title of the box that refuses a name.
  static constexpr const char* REFUSAL_TITLE = "Filename error";
  /// Why a save dialog refuses a typed file name (without its folder) that
  /// FileNameRule::check finds fault with, as the box says it; empty when
  /// the name may be saved.  Every window that asks for a name to save
  /// under refuses with it.
  static FXString refusal(const FXString& fileName);
};
