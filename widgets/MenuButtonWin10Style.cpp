/*
 * Gives a button its hover effect by changing the background on enter and leave events. Entering
 * derives the hover colour from the current background, and leaving takes the parent's background,
 * not a saved one. A background set on the button itself therefore lasts only until the pointer
 * next leaves it while enabled.
 */
#include "widgets/MenuButtonWin10Style.h"

#include "widgets/Win10StyleColors.h"

FXDEFMAP(MenuButtonWin10Style) MenuButtonWin10StyleMap[] = {
    FXMAPFUNC(SEL_ENTER, 0, MenuButtonWin10Style::onEnter),
    FXMAPFUNC(SEL_LEAVE, 0, MenuButtonWin10Style::onLeave),
};

FXIMPLEMENT(MenuButtonWin10Style, FXButton, MenuButtonWin10StyleMap, ARRAYNUMBER(MenuButtonWin10StyleMap))

MenuButtonWin10Style::MenuButtonWin10Style(FXComposite* parent, const FXString& text, FXIcon* icon,
                                           FXObject* target, FXSelector selector, FXuint options,
                                           FXint x, FXint y, FXint w, FXint h, FXint padLeft,
                                           FXint padRight, FXint padTop, FXint padBottom)
    : FXButton(parent, text, icon, target, selector, options, x, y, w, h, padLeft, padRight, padTop,
               padBottom) {
  // The border takes the hover colour once, so it does not stand out.
  const FXColor border = Win10StyleColors::getEnterColor(getBackColor());
  // Both border colours are fixed here; the event handlers change only the background, so a later
  // change of theme has to set them again.
  setHiliteColor(border);
  setShadowColor(border);
}

long MenuButtonWin10Style::onEnter(FXObject* sender, FXSelector sel, void* ptr) {
  FXButton::onEnter(sender, sel, ptr);
  if (isEnabled()) setBackColor(Win10StyleColors::getEnterColor(getBackColor()));
  return 1;
}

long MenuButtonWin10Style::onLeave(FXObject* sender, FXSelector sel, void* ptr) {
  FXButton::onLeave(sender, sel, ptr);
  if (isEnabled() && getParent()) setBackColor(getParent()->getBackColor());
  return 1;
}
