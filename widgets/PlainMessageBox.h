// The toolkit's plain message boxes with the program's information or
// question icon, recoloured with the caller's theme (when all four of its
// colours are set).  Used by the generic windows of the widget library.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class PlainMessageBox {
 public:
  PlainMessageBox() {}
  ~PlainMessageBox() {}

  /// An information box with an OK button, centred over `owner`.
  static void information(FXWindow* owner, const FXString& caption, const FXString& text,
                          const UIColorsStruct& colors);
  /// A Yes/No question centred over `owner`, or on the screen when `owner`
  /// is null (it is then made on `app`).  True for Yes.
  static bool question(FXApp* app, FXWindow* owner, const FXString& caption, const FXString& text,
                       const UIColorsStruct& colors);

  /// True when the four colours that recolour a tree are all non-zero.
  static bool hasTheme(const UIColorsStruct& colors);
};
