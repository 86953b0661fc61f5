/*
 * Asks for one Poisson's ratio as typed text in a small dialog. OK and Enter send the same
 * command, which checks the text, keeps the outcome in a flag and closes the box whether or not
 * the number passed. The caller puts a starting value in with setData, runs the dialog, then takes
 * flag and number from getData. A right click on the field opens a menu whose Paste and Clear come
 * back to the dialog as commands.
 */
#include "export/ConstantPoissonsRatio.h"

#include <cmath>

#include "base/TypedNumber.h"

#include "export/WriteXMLDatabases.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"

FXDEFMAP(ConstantPoissonsRatio) ConstantPoissonsRatioMap[] = {
    FXMAPFUNC(SEL_COMMAND, ConstantPoissonsRatio::ID_VALUE, ConstantPoissonsRatio::onCmdCheckValue),
    FXMAPFUNC(SEL_RIGHTBUTTONPRESS, ConstantPoissonsRatio::ID_VALUE,
              ConstantPoissonsRatio::onCmdTextFieldRightClick),
    FXMAPFUNC(SEL_COMMAND, ConstantPoissonsRatio::ID_PASTE, ConstantPoissonsRatio::onCmdPaste),
    FXMAPFUNC(SEL_COMMAND, ConstantPoissonsRatio::ID_CLEAR, ConstantPoissonsRatio::onCmdClear),
};

FXIMPLEMENT(ConstantPoissonsRatio, FXDialogBox, ConstantPoissonsRatioMap,
            ARRAYNUMBER(ConstantPoissonsRatioMap))

FXString ConstantPoissonsRatio::explanation(int format) {
  FXString s;
  if (format == WriteXMLDatabases::ZADAR_WB_12_DB)
    s.format("%s%s%s\n",
             "Enter the constant (temperature independent) Poisson's ratio in the box below and click the OK button.",
             "\n\nYou can also click Cancel and uncheck the elastic modulus and add the elastic modulus from similar",
             "\nmaterial with data for the Poisson's ratio.");
  else
    s.format("%s\n%s\n\n%s\n%s\n", "Since there is no data available for the Poisson's ratio for this material",
             "you may enter a constant value or use the Poisson's ratio from a similar material.",
             "To use a constant value, enter it in the box below and click the OK button.",
             "To use the Poisson's ratio from a another material click the Cancel button and go to the other material.");
  return s;
}

ConstantPoissonsRatio::ConstantPoissonsRatio(FXTopWindow* owner, int format, UIColorsStruct c)
    : FXDialogBox(owner, "Constant Poisson's ratio", DECOR_TITLE | DECOR_BORDER), colors(c) {
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  new FXLabel(frame, explanation(format), nullptr, JUSTIFY_LEFT | LAYOUT_LEFT);
  FXHorizontalFrame* row = new FXHorizontalFrame(frame, LAYOUT_FILL_X);
  new FXLabel(row, "Poisson's ratio  ");
  // Enter and OK both check the value; leaving the field does not, so
  // that Cancel stays a cancel.  The toolkit's real-number filter is left
  // out: it drops each key it does not take, so that "0.29x" typed showed
  // 0.29 and was taken; the check refuses what is no number instead.
  field = new FXTextField(row, 10, this, ID_VALUE,
                          TEXTFIELD_ENTER_ONLY | JUSTIFY_LEFT | FRAME_SUNKEN | FRAME_THICK);
  FXHorizontalFrame* buttons = new FXHorizontalFrame(frame, LAYOUT_CENTER_X);
  FXButton* okButton = new FXButton(buttons, "OK", nullptr, this, ID_VALUE,
                                    BUTTON_NORMAL | BUTTON_INITIAL | BUTTON_DEFAULT | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT,
                                    0, 0, 120, 30);
  new FXButton(buttons, "Cancel", nullptr, this, ID_CANCEL, BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT,
               0, 0, 120, 30);
  // With the focus on OK, Enter accepts the value already shown.
  okButton->setFocus();
  ChangeWidgetColors::changeWidgetColors(this, colors);
}

ConstantPoissonsRatio::~ConstantPoissonsRatio() { cleanUpPopUpPane(); }

void ConstantPoissonsRatio::setData(double value) {
  // The field gets three decimals, so 0.2954 shows as 0.295; shown keeps the full number as the
  // fallback for getData.
  shown = value;
  field->setText(FXString().format("%.3lf", value));
}

void ConstantPoissonsRatio::getData(bool* okOut, double* value) const {
  *okOut = ok;
  // No range applies here: 0.7 typed comes back as 0.7 with ok false, so the next prompt can start
  // from what the user entered.
  double typed = 0.0;
  *value = TypedNumber::parse(FXString(field->getText()).trim(), &typed) && std::isfinite(typed) ? typed : shown;
}

bool ConstantPoissonsRatio::isValidRatio(const FXString& text, double* value) {
  // FOX's trim changes its string in place, hence the copy of the const text.
  return TypedNumber::read(FXString(text).trim(), {LOWEST, HIGHEST}, value) == TypedNumber::ACCEPTED;
}

// Only this handler sets ok. Cancel runs no check, so the flag then keeps its earlier value, which
// is true on a fresh dialog. The number read here is dropped, as getData reads the field again.
long ConstantPoissonsRatio::onCmdCheckValue(FXObject*, FXSelector, void*) {
  double value = 0.0;
  ok = isValidRatio(field->getText(), &value);
  if (!ok) {
    getApp()->beep();
    Utilities_voru::ThemedMessageBox(this, colors, "Poisson's ratio error",
                                     FXString().format("Poisson's ratio is out of range, enter a value between %.3lf and %.1lf.",
                                                       LOWEST, HIGHEST));
  }
  // The caller reads the flag and asks again when it is false.
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

// Clearing the pointer lets the destructor and the next right click both call this without a
// double delete; deleting null does nothing.
void ConstantPoissonsRatio::cleanUpPopUpPane() {
  delete popUp;
  popUp = nullptr;
}

// Builds a new menu for each click. The pane is not deleted at the end of the handler but by the
// next right click or the destructor.
long ConstantPoissonsRatio::onCmdTextFieldRightClick(FXObject*, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  cleanUpPopUpPane();
  popUp = new FXMenuPane(this);
  new FXMenuCommand(popUp, "Paste", nullptr, this, ID_PASTE);
  new FXMenuCommand(popUp, "Clear", nullptr, this, ID_CLEAR);
  new FXMenuSeparator(popUp);
  // Dismiss is aimed at the pane itself, so it hides the menu and touches nothing in the dialog.
  new FXMenuCommand(popUp, "Dismiss", nullptr, popUp, FXWindow::ID_HIDE);
  ChangeWidgetColors::changeWidgetColors(popUp, colors);
  // The pane is made after the dialog's own create has run, so it needs this call before it can be
  // shown.
  popUp->create();
  popUp->popup(nullptr, event ? event->root_x : 0, event ? event->root_y : 0);
  // Blocks until the pane is hidden.
  getApp()->runModalWhileShown(popUp);
  return 1;
}

long ConstantPoissonsRatio::onCmdPaste(FXObject*, FXSelector, void*) {
  field->handle(this, FXSEL(SEL_COMMAND, FXTextField::ID_PASTE_SEL), nullptr);
  return 1;
}

long ConstantPoissonsRatio::onCmdClear(FXObject*, FXSelector, void*) {
  // By default setText sends no command, so emptying the field sets off no range message.
  field->setText("");
  return 1;
}
