// A combo box that finds its current item by the text in its field, whose
// list opens no taller than it can be seen and used, and whose popup is made
// on the server only when it is first opened (a dialog of a hundred lists
// opens without making five hundred windows the user may never see).
#pragma once

#include "base/FoxCompat.h"

class ComboBox_zrk1 : public FXComboBox {
 public:
  ComboBox_zrk1(FXComposite* parent, FXint columns, FXObject* target, FXSelector selector,
                FXuint options);
  ComboBox_zrk1(FXComposite* parent, FXint columns, FXObject* target, FXSelector selector,
                FXuint options, FXint x, FXint y, FXint w, FXint h, FXint padLeft, FXint padRight,
                FXint padTop, FXint padBottom);
  virtual ~ComboBox_zrk1() {}

  /// Index of the first item whose text equals the field's text, or -1.
  FXint getCurrentItem() const;
  /// Text of that item; the empty text when no item has the field's text.
  FXString getCurrentItemText() const;

  /// Lets the list open with `count` rows, or as many as fit in a part of
  /// the screen (1 / SCREEN_PART of its height); the others scroll into view.
  /// A list of all 64 orientations of a data set would otherwise open taller
  /// than the screen, its last rows out of reach.
  void setNumVisibleOnScreen(FXint count);
  static constexpr int SCREEN_PART = 2;

 private:
  void createPopupWhenPosted();
};
