// A flat menu-bar title with a hover colour; the main window can also mark
// a title with a colour of its own that stays after the pointer leaves.
// Its pane opens where the whole of it fits without covering the title.
#pragma once

#include "base/FoxCompat.h"

class MenuTitleWin10Style : public FXMenuTitle {
  FXDECLARE(MenuTitleWin10Style)

 protected:
  MenuTitleWin10Style() {}

 public:
  MenuTitleWin10Style(FXComposite* parent, const FXString& text, FXIcon* icon = nullptr,
                      FXPopup* popup = nullptr, FXuint options = 0);
  virtual ~MenuTitleWin10Style() {}

  /// Derives the hover and leave colours from the current colours.
  void updateColors();
  void setTextAndBackColors(FXColor text, FXColor back);
  /// Marks the title with `color`, kept after the pointer leaves it.
  void setBackColorForHighlighting(FXColor color);

  FXColor getEnterBackColor() const { return enterBackColor; }
  FXColor getEnterSelBackColor() const { return enterSelBackColor; }
  FXColor getLeaveBackColor() const { return leaveBackColor; }

  long onEnter(FXObject* sender, FXSelector sel, void* ptr);
  long onLeave(FXObject* sender, FXSelector sel, void* ptr);
  long onCmdPost(FXObject* sender, FXSelector sel, void* ptr);

 private:
  FXColor enterBackColor = FXRGB(200, 200, 200);
  FXColor enterSelBackColor = FXRGB(200, 200, 200);
  FXColor leaveBackColor = FXRGB(200, 200, 200);
};
