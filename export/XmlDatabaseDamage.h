// What a SOLIDWORKS or Workbench database file must be besides well-formed
// XML: no text where its format holds only elements, and a number wherever
// it gives a value as one.  The check also says where the file's material
// elements (and Workbench Metadata) lie, so that the database's line
// reader can be held to the same places.
#pragma once

#include <vector>

#include "base/FoxCompat.h"

class XmlDatabaseDamage {
public:
  /// The lines (from 1) of an element's start tag and of its end tag, and
  /// the byte after its end tag.
  struct Span {
    int first;
    int last;
    FXint after = 0;
  };
  struct Report {
    bool damaged = false;
    int line = 0;    ///< where the first damage is, from 1
    int column = 0;  ///< in bytes, from 1
    FXString what;
    std::vector<Span> materials;        ///< every material element, in file order
    std::vector<Span> metadata;         ///< Workbench: every Metadata element
    std::vector<Span> classifications;  ///< SOLIDWORKS: every classification element
    int rootEnd = 0;                    ///< the line of the root element's end tag
    FXint rootEndAt = 0;                ///< its first byte
  };

  /// The first damage of a file's text (its byte-order mark taken off).
  static Report check(const FXString& text, bool workbench);
  /// Whether the bytes are one plain decimal number: a sign, digits with
  /// at most one point, an exponent ("nan", "0x1p3" and "" are none).
  static bool isNumber(const char* s, FXint n);
};
