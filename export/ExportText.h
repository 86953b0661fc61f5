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

  /// FLOW-3D files take an outside text on one line of at most this many
  /// bytes, "..." included.
  static constexpr int FLOW3D_TEXT_LIMIT = 1000;

  /// Element or attribute text: valid UTF-8, no control characters (line
  /// feeds and tabs become blanks), every markup character escaped.  The
  /// text is taken as it is: an "&" in it is an ampersand, so "&amp;" or
  /// "&#x41;" in a name reads back as those very characters.
  static FXString xml(const FXString& text);
  /// Text of an XML comment: escaped as xml(), and no "--" inside nor a "-"
  /// at the end, which would end or break the comment.
  static FXString xmlComment(const FXString& text);
  /// The characters an element or attribute text of a file stands for: its
  /// character and entity references turned back in one pass, so that
  /// "&amp;lt;" reads as "&lt;", not "<".  Unknown entities, and references
  /// to no valid character, stay as they are.
  static FXString fromXml(const FXString& text);

  /// One line of a ZADAR Classic file: valid UTF-8, every control character
  /// (a line break would start a new solver command) a blank, ";" a ",",
  /// runs of blanks shrunk to one; trimmed.
  static FXString classicLine(const FXString& text);
  /// "/COM" lines of head + text, the text (as classicLine) cut at blanks
  /// where possible so that no line is longer than CLASSIC_COMMENT_LINE,
  /// each line ended by "\n".  An empty text gives one line of the head.
  static FXString classicComments(const FXString& head, const FXString& text);

  /// An outside text in a FLOW-3D database or CSV table (the material name,
  /// the names, compositions, notes and references of the comment block):
  /// valid UTF-8 on one line (control characters blanks, runs of blanks one,
  /// trimmed); no "/*" or "*/", which would open or close the comment block;
  /// no "#" at its start (a line that starts with one begins or ends a table);
  /// in a CSV table no double quote, which would open a field that runs on
  /// into the data rows; at most FLOW3D_TEXT_LIMIT bytes.
  static FXString flow3d(const FXString& text, bool csv);
  /// Lines of a FLOW-3D comment block, each made of prefixes and flow3d()
  /// texts (one name, composition, note ... alone may already take the
  /// whole limit): every line cut to FLOW3D_TEXT_LIMIT bytes, "..."
  /// included, never inside a character.
  static FXString flow3dLines(const FXString& lines);
  /// One field of a FLOW-3D CSV table (a column name, the material name):
  /// the text as flow3d() gives it for a database, in quotes, with its own
  /// quotes doubled, when it holds a comma or a quote.
  static FXString csvField(const FXString& text);

  ExportText() = delete;
};
