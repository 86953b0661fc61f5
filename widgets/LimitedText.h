// A multi-line text box that holds at most a given number of characters,
// however they come in: typed, pasted or dropped.  A text longer than the
// room left keeps its first characters, cut between whole UTF-8 characters,
// as LimitedTextField does for a one-line field.  A box whose text is kept
// on one line can show the line breaks it takes as the blanks they become.
#pragma once

#include "base/FoxCompat.h"

class LimitedText : public FXText {
  FXDECLARE(LimitedText)

public:
  static constexpr int NO_LIMIT = -1;
  enum LineBreaks { KEEPS_LINE_BREAKS, LINE_BREAKS_AS_BLANKS };

  LimitedText(FXComposite* parent, int maxCharacters, LineBreaks lineBreaks, FXObject* target = nullptr,
              FXSelector selector = 0, FXuint options = 0);

  int getMaxCharacters() const { return maxCharacters; }

  /// What of `inserted` goes into a box of `limit` characters (NO_LIMIT:
  /// any number) that holds `held` characters, `replaced` of which the
  /// insertion replaces: its first characters, as many as there is room
  /// for, each carriage return and line feed a blank when asked.
  static FXString takenPart(const FXString& inserted, int held, int replaced, int limit, LineBreaks lineBreaks);

protected:
  LimitedText() {}
  /// Every change of the text comes here, whatever the command.
  void replace(FXint pos, FXint m, const FXchar* text, FXint n, FXint style) override;

private:
  int maxCharacters = NO_LIMIT;
  LineBreaks lineBreaks = KEEPS_LINE_BREAKS;
};
