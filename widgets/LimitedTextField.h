// A text field that holds at most a given number of characters, however
// they come in: typed, pasted or dropped.  A text longer than the room left
// keeps its first characters, cut between whole UTF-8 characters, where
// the toolkit's own limited field drops the whole paste without a word.
// The limit is its own, so the field may show fewer columns than it holds.
#pragma once

#include "base/FoxCompat.h"

class LimitedTextField : public FXTextField {
  FXDECLARE(LimitedTextField)

public:
  LimitedTextField(FXComposite* parent, int visibleColumns, int maxCharacters, FXObject* target = nullptr,
                   FXSelector selector = 0, FXuint options = TEXTFIELD_NORMAL);

  int getMaxCharacters() const { return maxCharacters; }

  /// What of `inserted` goes into a field of `limit` characters that holds
  /// `held` characters, `replaced` of which the insertion replaces: its
  /// first characters, as many as there is room for.
  static FXString fittingPart(const FXString& inserted, int held, int replaced, int limit);

  /// Typing, a paste or a drop: what fits goes in (a beep says that the
  /// rest was left out).
  long onCmdInsertString(FXObject*, FXSelector, void*);
  /// Every other change too (overstrike) stays within the limit.
  long onVerify(FXObject*, FXSelector, void*);

protected:
  LimitedTextField() {}

private:
  int maxCharacters = 0;
};
