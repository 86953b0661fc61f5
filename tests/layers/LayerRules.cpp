/*
 * Turns a text table into a level number per folder, then walks a source tree and compares the
 * level of each file's top folder with that of the folder its quoted includes start with. The
 * table has to be read first: with an empty map every folder has level -1, and each one holding
 * sources would be reported as having no layer.
 */
#include "layers/LayerRules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

// A file that cannot be opened leaves an earlier table in place; one that lists no folder replaces
// it and also returns false.
bool LayerRules::readTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  levels.clear();
  int level = 0;
  for (std::string line; std::getline(in, line);) {
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string layer, folder;
    // Blank and comment lines take no level. The layer's own name is read only to step past it.
    if (!(words >> layer)) continue;
    while (words >> folder) levels[folder] = level;
    // "low a b" followed by "high c" gives a and b level 0 and c level 1.
    ++level;
  }
  return !levels.empty();
}

int LayerRules::levelOf(const std::string& folder) const {
  auto it = levels.find(folder);
  return it == levels.end() ? -1 : it->second;
}

std::vector<std::string> LayerRules::folders() const {
  std::vector<std::string> names;
  for (const auto& entry : levels) names.push_back(entry.first);
  return names;
}

namespace {

bool isSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".cpp" || ext == ".inc" || ext == ".def";
}

bool hasSources(const fs::path& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && isSource(entry.path())) return true;
  return false;
}

}  // namespace

std::vector<std::string> LayerRules::faults(const std::string& root,
                                            const std::vector<std::string>& ignored) const {
  std::vector<std::string> found;
  // Captures the part before the first slash: "export/MultiplePropOutput.h" gives export.
  // Angle-bracket includes and headers without a folder do not match.
  const std::regex include("^\\s*#\\s*include\\s+\"([A-Za-z0-9_]+)/[^\"]+\"");
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.is_directory()) folders.push_back(entry.path());
  // Directory iteration has no set order, so sorting keeps the folders' faults in name order.
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders) {
    const std::string name = folder.filename().string();
    if (name.empty() || name[0] == '.') continue;
    if (std::find(ignored.begin(), ignored.end(), name) != ignored.end()) continue;
    if (fs::exists(folder / "CMakeCache.txt")) continue;  // a build folder, whatever its name
    const int own = levelOf(name);
    if (own < 0) {
      if (hasSources(folder)) found.push_back(name + "/: has sources but no layer");
      continue;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file() || !isSource(entry.path())) continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const int target = levelOf(m[1].str());
        // Strictly greater, so folders of one layer may include each other, and a target no layer
        // lists (-1) passes.
        if (target > own)
          found.push_back(fs::relative(entry.path(), root).string() + ": includes " +
                          line.substr(line.find('"')) + " of a later layer");
      }
    }
  }
  return found;
}
