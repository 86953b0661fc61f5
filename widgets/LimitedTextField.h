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
                   FXSelector selector = 0, FXuint options = TEXTFIELD_NORMAL, FXint x = 0, FXint y = 0,
                   FXint w = 0, FXint h = 0, FXint pl = DEFAULT_PAD, FXint pr = DEFAULT_PAD,
                   FXint pt = DEFAULT_PAD, FXint pb = DEFAULT_PAD);

  /// Pasted or dropped line breaks come in as blanks (the field has one
  /// line); off unless asked for.
  void setLineBreaksAsBlanks(bool blanks) { lineBreaksAsBlanks = blanks; }
  /// The text with each line break (CR LF, LF or CR) made one blank.
  static FXString withBlanksForLineBreaks(const FXString& text);

  int getMaxCharacters() const { return maxCharacters; }

  /// Puts a text the program kept (a saved setting) into the field as a
  /// paste would put it: its first characters that the field holds, line
  /// breaks blanks when asked.  setText() takes any text whole.
  void setLimitedText(const FXString& text);
  /// The text as setLimitedText() puts it into the field: what is shown
  /// of a kept text before it goes in (a history entry in a menu).
  FXString limitedText(const FXString& text) const;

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
  bool lineBreaksAsBlanks = false;
};
