// Reads the layer table (cmake/layers.txt) and finds the includes of a source
// tree that reach a later layer, and folders with sources that no layer lists.
#pragma once

#include <map>
#include <string>
#include <vector>

class LayerRules {
public:
  /// Reads "<layer> <folder>... # comment" lines; false when the file cannot be read.
  bool readTable(const std::string& path);

  /// Position of a folder's layer, lowest first; -1 for a folder no layer lists.
  int levelOf(const std::string& folder) const;
  /// Every folder some layer lists, by name.
  std::vector<std::string> folders() const;

  /// One line per fault under `root`: "<file>: includes <header> of a later layer"
  /// or "<folder>/: has sources but no layer".  Folders in `ignored` are not
  /// looked at (tests, tools, build folders).
  std::vector<std::string> faults(const std::string& root,
                                  const std::vector<std::string>& ignored) const;

  /// The fault lines as one text, a line each (for a failure message).
  static std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
  }

private:
  std::map<std::string, int> levels;
};
