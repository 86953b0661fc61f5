#include "widgets/MenuTitleWin10Style.h"

#include "widgets/Win10StyleColors.h"

FXDEFMAP(MenuTitleWin10Style) MenuTitleWin10StyleMap[] = {
    FXMAPFUNC(SEL_ENTER, 0, MenuTitleWin10Style::onEnter),
    FXMAPFUNC(SEL_LEAVE, 0, MenuTitleWin10Style::onLeave),
};

FXIMPLEMENT(MenuTitleWin10Style, FXMenuTitle, MenuTitleWin10StyleMap, ARRAYNUMBER(MenuTitleWin10StyleMap))

MenuTitleWin10Style::MenuTitleWin10Style(FXComposite* parent, const FXString& text, FXIcon* icon,
                                         FXPopup* popup, FXuint options)
    : FXMenuTitle(parent, text, icon, popup, options) {
  updateColors();
}

void MenuTitleWin10Style::updateColors() {
  enterBackColor = Win10StyleColors::getEnterColor(getBackColor());
  enterSelBackColor = Win10StyleColors::getEnterColor(getSelBackColor());
  leaveBackColor = getParent() ? getParent()->getBackColor() : getBackColor();
  setHiliteColor(enterBackColor);
  setShadowColor(enterBackColor);
}

void MenuTitleWin10Style::setTextAndBackColors(FXColor text, FXColor back) {
  setTextColor(text);
  setSelTextColor(text);
  setBackColor(back);
  setSelBackColor(back);
  updateColors();
}

void MenuTitleWin10Style::setBackColorForHighlighting(FXColor color) {
  setBackColor(color);
  setSelBackColor(color);
  updateColors();
  leaveBackColor = color;
}

long MenuTitleWin10Style::onEnter(FXObject* sender, FXSelector sel, void* ptr) {
  FXMenuTitle::onEnter(sender, sel, ptr);
  if (isEnabled()) {
    setBackColor(enterBackColor);
    setSelBackColor(enterSelBackColor);
  }
  return 1;
}

long MenuTitleWin10Style::onLeave(FXObject* sender, FXSelector sel, void* ptr) {
  FXMenuTitle::onLeave(sender, sel, ptr);
  if (isEnabled()) setBackColor(leaveBackColor);
  return 1;
}
