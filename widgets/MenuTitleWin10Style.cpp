/*
 * Swaps a menu title's background between stored hover and leave colours, and places the title's
 * pane itself. updateColors() derives the stored colours from the current ones, so it must run
 * again after the background changes; the colour setters here do that. Posting asks
 * MenuPanePlacement for a position, then does the grab and flag changes itself, since the
 * toolkit's handler is bypassed.
 */
#include "widgets/MenuTitleWin10Style.h"

#include "widgets/MenuPanePlacement.h"
#include "widgets/Win10StyleColors.h"

FXDEFMAP(MenuTitleWin10Style) MenuTitleWin10StyleMap[] = {
    FXMAPFUNC(SEL_ENTER, 0, MenuTitleWin10Style::onEnter),
    FXMAPFUNC(SEL_LEAVE, 0, MenuTitleWin10Style::onLeave),
    FXMAPFUNC(SEL_COMMAND, FXWindow::ID_POST, MenuTitleWin10Style::onCmdPost),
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
  // This must follow updateColors(), which sets the leave colour to the parent's background; the
  // other way round, the mark would vanish when the pointer leaves.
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

long MenuTitleWin10Style::onCmdPost(FXObject* sender, FXSelector sel, void* ptr) {
  FXPopup* pane = getMenu();
  // Menu bars along a side or the bottom keep the toolkit's own placement.
  if (!pane || pane->shown() || (getParent()->getLayoutHints() & (LAYOUT_SIDE_LEFT | LAYOUT_SIDE_BOTTOM)))
    return FXMenuTitle::onCmdPost(sender, sel, ptr);
  FXint x = 0, y = 0;
  // The title's corner is turned into root window coordinates, because place() and popup() work in
  // screen positions.
  translateCoordinatesTo(x, y, getRoot(), 0, 0);
  const MenuPanePlacement::Box where =
      MenuPanePlacement::place({x, y, getWidth(), getHeight()}, pane->getDefaultWidth(), pane->getDefaultHeight(),
                               getRoot()->getWidth(), getRoot()->getHeight());
  // No size is passed, so the pane opens at its default size, the one place() reckoned with.
  pane->popup(getParent(), where.x, where.y);
  // The menu bar holds the grab so that it can follow the pointer while the pane is open; an
  // existing grab is left alone.
  if (!getParent()->grabbed()) getParent()->grab();
  // The active flag makes the title paint as selected, and update() asks for that repaint.
  flags &= ~FLAG_UPDATE;
  flags |= FLAG_ACTIVE;
  update();
  return 1;
}
