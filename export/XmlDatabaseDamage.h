// What a SOLIDWORKS or Workbench database file must be besides well-formed
// XML: no text where its format holds only elements, a number wherever it
// gives a value as one, each material in its parent (a classification,
// MatML_Doc) and one Workbench Metadata in MatML_Doc.  The check also says
// where the file's material elements (and Workbench Metadata) lie, byte
// for byte, so that the database's reader takes them from there whatever
// the file's lines.
#pragma once

#include <vector>

#include "base/FoxCompat.h"

class XmlDatabaseDamage {
public:
  /// Where an element lies: the first byte of its start tag and the byte
  /// after its end tag.
  struct Span {
    FXint begin = 0;
    FXint after = 0;
    /// SOLIDWORKS: the name attribute (as written) of the classification it is in, or its own.
    FXString classification;
  };
  struct Report {
    bool damaged = false;
    /// The text ends inside an element, or the root element's end tag
    /// comes while others are open: the file's end is missing.
    bool cutShort = false;
    int line = 0;    ///< where the first damage is, from 1
    int column = 0;  ///< in bytes, from 1
    FXString what;
    std::vector<Span> materials;        ///< every material element, in file order
    std::vector<Span> metadata;         ///< Workbench: the Metadata element
    std::vector<Span> classifications;  ///< SOLIDWORKS: every classification element
    FXString root;                      ///< the root element's name as written
    bool rootHasVersion = false;        ///< the root's start tag has a version attribute ...
    FXString rootVersion;               ///< ... of this value, as written
    FXint rootEndAt = 0;                ///< the first byte of the root's end tag ...
    bool rootEmpty = false;             ///< ... or of the "/>" of a root written "<root/>"
  };

  /// The first damage of a file's text (its byte-order mark taken off).
  static Report check(const FXString& text, bool workbench);
  /// Whether the bytes are one plain decimal number: a sign, digits with
  /// at most one point, an exponent ("nan", "0x1p3" and "" are none).
  static bool isNumber(const char* s, FXint n);
};
