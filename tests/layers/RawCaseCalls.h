// Finds calls of the toolkit's case functions, FXString::upper and
// FXString::lower, which read past ill-formed UTF-8: outside the files that
// adapt the toolkit, text changes case only through the checked functions.
#pragma once

#include <string>
#include <vector>

class RawCaseCalls {
public:
  /// One line per call of upper() or lower() on an object (".upper()",
  /// "->lower()") in the sources of `folders` under `root`, as
  /// "<file>:<line>: <source line>"; comments and literals are left out, and
  /// so are the files in `allowed` (paths relative to `root`).
  static std::vector<std::string> find(const std::string& root,
                                       const std::vector<std::string>& folders,
                                       const std::vector<std::string>& allowed);

  /// The source text with comments, string and character literals blanked
  /// out (line breaks kept, so line numbers stay).
  static std::string codeOnly(const std::string& source);
};
