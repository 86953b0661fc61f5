/*
 * Builds the whole notice in its constructor: the warning text, a check box, a hint and a Close
 * button, one above the other. Close sends the dialog's own accept message. The choice lives only
 * in the check box, so the caller has to read it through getData() while the dialog object still
 * exists.
 */
#include "widgets/LowTemperatureWarning.h"

#include "widgets/ChangeWidgetColors.h"

FXIMPLEMENT(LowTemperatureWarning, FXDialogBox, nullptr, 0)

namespace {

const char* const WARNING_TEXT =
    "Transport properties (thermal conductivity, diffusivity and \n"
    "electrical resistivity) are strongly dependent on impurity levels \n"
    "especially at temperatures below room temperature.  Therefore, \n"
    "this data may not be accurate for your particular material below \n"
    "room temperature.";

void spacer(FXComposite* parent) {
  // A frameless group box with a blank title that stretches both ways, so spare height goes
  // between the rows.
  new FXGroupBox(parent, "              ", GROUPBOX_NORMAL | FRAME_NONE | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0,
                 0, 0, 0, 4, 4, 4, 4, 4, 4);
}

}  // namespace

LowTemperatureWarning::LowTemperatureWarning(FXTopWindow* owner, FXColor windowBackground,
                                             FXColor widgetBackground)
    : FXDialogBox(owner, "Low temperature warning", DECOR_TITLE | DECOR_BORDER, 0, 0, 0, 0, 0, 0, 0, 0,
                  0, 0) {
  if (owner) setIcon(owner->getIcon());
  // Widgets made with new belong to their parent and are deleted with the dialog.
  FXVerticalFrame* frame =
      new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  new FXLabel(frame, WARNING_TEXT, nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X);
  spacer(frame);
  doNotShowAgain = new FXCheckButton(frame, "Do not show this warning again", nullptr, 0,
                                     CHECKBUTTON_NORMAL | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  spacer(frame);
  FXHorizontalFrame* hint = new FXHorizontalFrame(frame, LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  new FXLabel(hint, "If you disable this now you can reset\nthis option in the Options->Output menu item",
              nullptr, JUSTIFY_LEFT);
  spacer(frame);
  // Return closes the notice, as it closes a message box.
  FXButton* close = new FXButton(frame, "Close", nullptr, this, FXDialogBox::ID_ACCEPT,
                                 BUTTON_NORMAL | BUTTON_DEFAULT | BUTTON_INITIAL | LAYOUT_CENTER_X |
                                     LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT,
                                 0, 0, 120, 30);
  // With the focus on Close, the first key press does not toggle the check box.
  close->setFocus();
  // This comes after the last widget is added, and takes its shadow and highlight colours from the
  // Close button.
  ChangeWidgetColors::changeWidgetColors(this, windowBackground, widgetBackground, close->getShadowColor(),
                                         close->getHiliteColor());
}

void LowTemperatureWarning::getData(bool* showAgain) const {
  // Anything but a definite tick counts as "show again"; a null pointer is accepted and ignored.
  if (showAgain) *showAgain = doNotShowAgain->getCheck() != TRUE;
}
