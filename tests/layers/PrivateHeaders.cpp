/*
 * Reads each source under a root line by line and tests it against all rules whose folders do not
 * cover the file. Two views of the text advance together: the original shows include paths, while
 * the view blanked by RawCaseCalls::codeOnly shows names used in code. Files are visited in sorted
 * order, so the reports come out the same on every run.
 */
#include "layers/PrivateHeaders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "layers/RawCaseCalls.h"

namespace fs = std::filesystem;

namespace {

bool isSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".cpp" || ext == ".inc" || ext == ".def";
}

// Every source under root in name order, outside build folders and hidden ones.
std::vector<fs::path> sourcesUnder(const fs::path& root) {
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& p = it->path();
    if (it->is_directory()) {
      const std::string name = p.filename().string();
      // Stops the iterator from entering this folder; a plain continue would still descend into
      // it. The root itself is not tested.
      if ((!name.empty() && name[0] == '.') || fs::exists(p / "CMakeCache.txt")) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && isSource(p)) files.push_back(p);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The added slash makes the match end at a folder boundary: "data" covers "data/x.h" but not
// "datasheet/x.h".
bool within(const std::string& relative, const std::vector<std::string>& folders) {
  for (const std::string& f : folders)
    if (relative.compare(0, f.size() + 1, f + "/") == 0) return true;
  return false;
}

}  // namespace

std::vector<std::string> PrivateHeaders::faults(const std::string& root, const std::vector<Rule>& rules) {
  const std::regex include("^\\s*#\\s*include\\s+\"([^\"]+)\"");
  std::vector<std::regex> names;
  // One expression per rule, at the same index as the rule. The word boundaries keep Format from
  // matching inside RecordIndexFormat. The name goes in unescaped, so it must be a plain
  // identifier.
  for (const Rule& r : rules) names.emplace_back("\\b" + r.name + "\\b");
  std::vector<std::string> found;
  for (const fs::path& file : sourcesUnder(root)) {
    const std::string relative = fs::relative(file, root).string();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    const std::string source = all.str();
    // The include path is itself a literal and is blanked in the code view, so it can be read only
    // from the original. Line breaks survive the blanking, which keeps both streams on the same
    // line number.
    std::istringstream code(RawCaseCalls::codeOnly(source)), original(source);
    std::string codeLine, line;
    for (int number = 1; std::getline(code, codeLine) && std::getline(original, line); ++number) {
      std::smatch m;
      // The library's expressions are slow: a line is matched only when it may hold the text.
      const bool included = line.find('#') != std::string::npos && std::regex_search(line, m, include);
      for (size_t k = 0; k < rules.size(); ++k) {
        // Checked per rule, since a file allowed to read one header may be barred from another.
        if (within(relative, rules[k].folders)) continue;
        const std::string at = relative + ":" + std::to_string(number) + ": ";
        if (included && m[1].str() == rules[k].header)
          found.push_back(at + "includes " + rules[k].header);
        else if (!included && codeLine.find(rules[k].name) != std::string::npos && std::regex_search(codeLine, names[k]))
          found.push_back(at + "names " + rules[k].name);
      }
    }
  }
  return found;
}
