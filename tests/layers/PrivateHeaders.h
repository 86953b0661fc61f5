// Finds the sources that read a format header outside the folders that may:
// a format that only its reader and writer include changes in their folders
// alone.  A source reads the header when it includes it or names what the
// header declares (reached through another header).
#pragma once

#include <string>
#include <vector>

class PrivateHeaders {
public:
  struct Rule {
    std::string header;                ///< as included: "data/RecordIndexFormat.h"
    std::string name;                  ///< what it declares: "RecordIndexFormat"
    std::vector<std::string> folders;  ///< the folders that may read it: "data", "tools/datagen"
  };

  /// One line per source under `root` (build folders left out) that reads
  /// a rule's header outside its folders: "<file>:<line>: includes <header>"
  /// or "<file>:<line>: names <name>"; comments and literals are not read.
  static std::vector<std::string> faults(const std::string& root, const std::vector<Rule>& rules);
};
