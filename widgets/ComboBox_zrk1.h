// A combo box that finds its current item by the text in its field.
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
};
