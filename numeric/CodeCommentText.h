// Outside texts (references, notes, user fields of user materials) made
// fit for the comments of generated code: one cleaning step per language,
// so that no text can end its comment early, put a line outside it, break
// the file's encoding or pass the language's last column.
#pragma once

#include "base/FoxCompat.h"

class CodeCommentText {
public:
  /// Last column of a Fortran comment line (fixed form).
  static constexpr int FORTRAN_LAST_COLUMN = 72;

  /// The text for a comment of the output format (1 C/C++, 2 Fortran, 3 C#,
  /// 4 Python): valid UTF-8; every control character, line or paragraph
  /// separator and bidirectional control a blank; runs of blanks one; in
  /// C/C++ and C# a blank between "*" and "/" either way round ("*/" would
  /// end a comment, "/*" draws a warning); in C/C++ no backslash (a
  /// backslash at a line end continues the comment on the next line) and no
  /// "??" (trigraphs).
  static FXString clean(const FXString& text, int outputFormat);

  /// Reference and note, each broken into comment lines, then each line of
  /// the user fields as a comment line, then an empty line; every text
  /// cleaned first, Fortran lines within FORTRAN_LAST_COLUMN.
  static FXString noteComments(int outputFormat, const FXString& reference, const FXString& note,
                               const FXString& userFields, const FXString& indent,
                               const FXString& commentOpen, const FXString& commentClose);
};
