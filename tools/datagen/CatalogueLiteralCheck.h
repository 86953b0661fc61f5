// A data-checker rule over the catalogue and the data files together: no
// citation of the reference catalogue may read like a literal reference the
// data give elsewhere.  A constant worded like another source's literal
// makes every data set that cites the constant name that other source.
#pragma once

#include <string>
#include <vector>

#include "DataClassDef.h"

class CatalogueLiteralCheck {
public:
  /// A literal text of a data file and where it stands.
  struct Literal {
    std::string text;
    std::string where;  ///< "<class>:<line>"
  };

  /// Every literal of the classes' data-set references, literals that are
  /// parts of joined references or builder arguments included.
  static std::vector<Literal> literals(const std::vector<DataClassDef>& classes);

  /// One line per citation of the catalogue (one work, an untitled company
  /// document or several works; aliases aside) that reads as one of the
  /// literals, naming the constant, the text and the literal's place.
  static std::vector<std::string> problems(const std::vector<Literal>& literals);
};
