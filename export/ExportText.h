// The forms in which outside texts (material names, notes, references,
// compositions) go into the CAD/FEA files, so that no text can break the
// file's syntax or add commands to it.
#pragma once

#include "base/FoxCompat.h"

class ExportText {
public:
  /// The solver reads at most 75 characters of a comment, so a /COM line
  /// ("/COM," and its text) is at most this long.
  static constexpr int CLASSIC_COMMENT_LINE = 80;

  /// Element or attribute text: valid UTF-8, no control characters (line
  /// feeds and tabs become blanks), every markup character escaped; only the
  /// five predefined entities and references to XML characters survive as
  /// references, any other "&name;" has its "&" escaped.
  static FXString xml(const FXString& text);
  /// Text of an XML comment: escaped as xml(), and no "--" inside nor a "-"
  /// at the end, which would end or break the comment.
  static FXString xmlComment(const FXString& text);

  /// One line of a ZADAR Classic file: valid UTF-8, every control character
  /// (a line break would start a new solver command) a blank, ";" a ",",
  /// runs of blanks shrunk to one; trimmed.
  static FXString classicLine(const FXString& text);
  /// "/COM" lines of head + text, the text (as classicLine) cut at blanks
  /// where possible so that no line is longer than CLASSIC_COMMENT_LINE,
  /// each line ended by "\n".  An empty text gives one line of the head.
  static FXString classicComments(const FXString& head, const FXString& text);

  /// Text inside a FLOW-3D "/* */" block: "*/" cannot close it early.
  static FXString flow3dComment(const FXString& text);
  /// One line of a FLOW-3D file (the material name): control characters
  /// become blanks; trimmed.
  static FXString singleLine(const FXString& text);
  /// One CSV field: quoted (with inner quotes doubled) when it holds a
  /// comma, a quote or a line break.
  static FXString csvField(const FXString& text);

  ExportText() = delete;
};
