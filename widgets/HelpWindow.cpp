/*
 * Builds a resizable dialog with a word-wrapped, read-only text above a button that ends it
 * through the dialog's own accept command, and owns the icon in its title bar.
 */
#include "widgets/HelpWindow.h"

#include "widgets/ChangeWidgetColors.h"
#include "widgets/WidgetIcons.h"

FXIMPLEMENT(HelpWindow, FXDialogBox, nullptr, 0)

HelpWindow::HelpWindow(FXTopWindow* owner, const FXString& title, const FXString& helpText,
                       UIColorsStruct colors)
    : FXDialogBox(owner, title, DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE | DECOR_CLOSE, 0, 0, 0, 0, 0,
                  0, 0, 0, 0, 0) {
  icon = WidgetIcons::make(getApp(), WidgetIcons::HELP_ICON);
  icon->create();
  setIcon(icon);

  FXVerticalFrame* frame =
      new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  text = new FXText(frame, nullptr, 0, TEXT_WORDWRAP | TEXT_READONLY | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  text->setText(helpText);
  new FXButton(frame, "Close", nullptr, this, FXDialogBox::ID_ACCEPT,
               BUTTON_NORMAL | LAYOUT_CENTER_X | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, 120, 30);
  // The base class was given no size, so the starting size is set here.
  setHeight(600);
  setWidth(500);
  ChangeWidgetColors::changeWidgetColors(this, colors);
}

HelpWindow::~HelpWindow() {
  // The protected default constructor leaves the icon null. FOX does not delete a window's icon,
  // so it is released here.
  if (icon) icon->destroy();
  delete icon;
}
