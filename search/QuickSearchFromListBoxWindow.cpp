// The quick-search dialog of a material list.
#include "search/QuickSearchFromListBoxWindow.h"

#include <fxkeys.h>

#include "search/QuickSearchHistory.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/LimitedTextField.h"

// The text field reports each released key to the dialog here, which is how Return in the field
// comes to act like OK.
FXDEFMAP(QuickSearchFromListBoxWindow) QuickSearchFromListBoxWindowMap[] = {
    FXMAPFUNC(SEL_KEYRELEASE, QuickSearchFromListBoxWindow::ID_TEXT, QuickSearchFromListBoxWindow::onCmdKeyPress),
};

FXIMPLEMENT(QuickSearchFromListBoxWindow, FXDialogBox, QuickSearchFromListBoxWindowMap,
            ARRAYNUMBER(QuickSearchFromListBoxWindowMap))

namespace {
const int FIELD_COLUMNS = 40;
const int BUTTON_W = 100, BUTTON_H = 30;
}

QuickSearchFromListBoxWindow::QuickSearchFromListBoxWindow(FXTopWindow* owner, UIColorsStruct colors,
                                                           FXString initialText, bool searchAgain,
                                                           bool remember, FXString listName)
    : FXDialogBox(owner, "Searching: " + listName, DECOR_TITLE | DECOR_BORDER | DECOR_CLOSE) {
  FXHorizontalFrame* line = new FXHorizontalFrame(this, LAYOUT_FILL_X);
  new FXLabel(line, "Search text: ");
  // It holds a text as the main window's quick-search field does: a long
  // entry of an old settings file comes in cut, a paste on one line.
  LimitedTextField* field = new LimitedTextField(line, FIELD_COLUMNS, QuickSearchHistory::FIELD_CHARACTERS, this,
                                                 ID_TEXT, TEXTFIELD_NORMAL | JUSTIFY_LEFT | LAYOUT_FILL_X);
  // Switched on before the first text goes in, so the mode already holds when setLimitedText runs.
  field->setLineBreaksAsBlanks(true);
  field->setLimitedText(initialText);
  textField = field;
  searchAgainCheck = new FXCheckButton(this, "Search again if nothing is found");
  rememberCheck = new FXCheckButton(this, "Remember the last search text");
  searchAgainCheck->setCheck(searchAgain ? TRUE : FALSE);
  rememberCheck->setCheck(remember ? TRUE : FALSE);
  FXHorizontalFrame* buttons = new FXHorizontalFrame(this, LAYOUT_CENTER_X);
  const FXuint fixed = BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT;
  new FXButton(buttons, "OK", nullptr, this, ID_ACCEPT, fixed, 0, 0, BUTTON_W, BUTTON_H);
  new FXButton(buttons, "Cancel", nullptr, this, ID_CANCEL, fixed, 0, 0, BUTTON_W, BUTTON_H);
  // Comes after the last child widget is made, so that the whole tree is there to take the
  // colours.
  ChangeWidgetColors::changeWidgetColors(this, colors);
}

void QuickSearchFromListBoxWindow::create() {
  FXDialogBox::create();
  // The field takes the focus once it exists (its input context needs the window).
  textField->setFocus();
}

// Reads straight from the widgets, so the dialog object must still exist when the caller asks. A
// null pointer skips its value.
void QuickSearchFromListBoxWindow::getData(FXString* text, bool* searchAgain, bool* remember) const {
  if (text) *text = textField->getText();
  if (searchAgain) *searchAgain = searchAgainCheck->getCheck() == TRUE;
  if (remember) *remember = rememberCheck->getCheck() == TRUE;
}

long QuickSearchFromListBoxWindow::onCmdKeyPress(FXObject*, FXSelector, void* ptr) {
  const FXEvent* e = (const FXEvent*)ptr;
  // The Enter key of the keypad has a key code of its own, so both codes are tested.
  if (e && (e->code == KEY_Return || e->code == KEY_KP_Enter)) {
    // The OK button sends the same ID_ACCEPT: FXDialogBox hides the dialog and ends its modal run
    // with a true result, where ID_CANCEL ends it with false.
    handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
    return 1;
  }
  // Zero tells the text field that the key was not used up here, so it goes on with its own
  // handling.
  return 0;
}
