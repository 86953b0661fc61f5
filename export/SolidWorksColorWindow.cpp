/*
 * Builds a small dialog around one colour well and splits its messages between two targets. The
 * well reports straight to the owner, so the dialog has no handler for colours, while the Close
 * button reports to the dialog itself. The window is coloured once its widgets exist and then
 * grown to fit its contents.
 */
#include "export/SolidWorksColorWindow.h"

#include "widgets/ChangeWidgetColors.h"

FXIMPLEMENT(SolidWorksColorWindow, FXDialogBox, nullptr, 0)

SolidWorksColorWindow::SolidWorksColorWindow(FXWindow* owner, FXuint startColor, FXuint windowColor,
                                             FXuint widgetColor)
    : FXDialogBox(owner, "Material color", DECOR_TITLE | DECOR_BORDER, 0, 0, 300, 200) {
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  well = new FXColorWell(frame, FoxCompat::fromARGB(startColor), owner, ID_MATERIAL_COLOR,
                         COLORWELL_OPAQUEONLY | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_X |
                             LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT,
                         0, 0, 100, 100);
  new FXLabel(frame, "(double-click on the color to change it)", nullptr, LAYOUT_CENTER_X);
  // ID_CANCEL only closes the dialog: the owner has already received the colours picked, so
  // nothing is undone.
  new FXButton(frame, "   &Close   ", nullptr, this, ID_CANCEL,
               BUTTON_NORMAL | BUTTON_INITIAL | LAYOUT_CENTER_X | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, 120, 30);
  ChangeWidgetColors::changeWidgetColors(this, FoxCompat::fromARGB(windowColor), FoxCompat::fromARGB(widgetColor),
                                         getApp()->getShadowColor(), getApp()->getHiliteColor());
  // A larger program font widens the hint past the first size.
  resize(FXMAX(getWidth(), getDefaultWidth()), FXMAX(getHeight(), getDefaultHeight()));
}
