// Splits a data file into tokens.  A statement is one line; a line that
// ends with "+", "," or "\" or inside open brackets continues on the next.
// "#" starts a comment outside strings.
#pragma once

#include <string>
#include <vector>

#include "DataToken.h"

class DataLexer {
public:
  /// Tokenises `source`; on error returns false with `error` set.
  static bool tokenize(const std::string& source, std::vector<DataToken>& out, std::string& error);
};
