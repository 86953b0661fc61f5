// The small modal dialog that asks for the text to look for inside one
// material list, with the two options "Search again if nothing is found"
// and "Remember the last search text".  The caller searches the list.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class QuickSearchFromListBoxWindow : public FXDialogBox {
  FXDECLARE(QuickSearchFromListBoxWindow)

protected:
  QuickSearchFromListBoxWindow() {}

public:
  enum { ID_TEXT = FXDialogBox::ID_LAST + 1, ID_LAST };

  QuickSearchFromListBoxWindow(FXTopWindow* owner, UIColorsStruct colors, FXString initialText,
                               bool searchAgainIfNothingFound, bool rememberLastText,
                               FXString listName);

  virtual void create();

  /// The text as typed and the two boxes, after OK and after Cancel alike.
  void getData(FXString* text, bool* searchAgainIfNothingFound, bool* rememberLastText) const;

  long onCmdKeyPress(FXObject*, FXSelector, void*);

  FXTextField* getTextField() const { return textField; }

private:
  FXTextField* textField = nullptr;
  FXCheckButton* searchAgainCheck = nullptr;
  FXCheckButton* rememberCheck = nullptr;
};
