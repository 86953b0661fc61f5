/*
 * Searches source files for member calls of upper() or lower() by matching a blanked copy of each
 * file and reporting the original line. The blanking is a character-by-character state machine
 * that keeps length and line breaks, so both copies can be read in step. PrivateHeaders uses the
 * same blanking for its name search.
 */
#include "layers/RawCaseCalls.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool isSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".cpp" || ext == ".inc" || ext == ".def";
}

std::string contentsOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

}  // namespace

// The result starts as a copy and characters are only overwritten, never removed. For example, the
// six characters of "a\"b" with its quotes become six spaces.
std::string RawCaseCalls::codeOnly(const std::string& s) {
  std::string out = s;
  enum { CODE, LINE_COMMENT, BLOCK_COMMENT, STRING, CHARACTER } state = CODE;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const char next = i + 1 < s.size() ? s[i + 1] : '\0';
    switch (state) {
      case CODE:
        if (c == '/' && next == '/') state = LINE_COMMENT;
        else if (c == '/' && next == '*') state = BLOCK_COMMENT;
        else if (c == '"') state = STRING;
        else if (c == '\'') state = CHARACTER;
        else continue;
        // Reached only when a comment or literal opens: its first character is blanked here, the
        // rest under the new state. Ordinary code has already continued untouched.
        out[i] = ' ';
        continue;
      case LINE_COMMENT:
        if (c == '\n') {
          state = CODE;
          continue;
        }
        break;
      case BLOCK_COMMENT:
        // Both closing characters are consumed together, so the slash is not read again as code.
        if (c == '*' && next == '/') {
          out[i] = out[i + 1] = ' ';
          ++i;
          state = CODE;
          continue;
        }
        break;
      case STRING:
      case CHARACTER:
        // An escaped character is blanked with its backslash, so \" does not end the string. A
        // backslash before a line break is blanked alone, so that the break stays and the literal
        // goes on.
        if (c == '\\' && next != '\n') {
          out[i] = out[i + 1] = ' ';
          ++i;
          continue;
        }
        // The closing quote changes the state but is still blanked below.
        if (c == (state == STRING ? '"' : '\'')) state = CODE;
        break;
    }
    if (c != '\n') out[i] = ' ';
  }
  return out;
}

std::vector<std::string> RawCaseCalls::find(const std::string& root,
                                            const std::vector<std::string>& folders,
                                            const std::vector<std::string>& allowed) {
  // Needs a dot or arrow in front and empty parentheses, so free functions and calls with
  // arguments do not match.
  const std::regex call("(\\.|->)\\s*(upper|lower)\\s*\\(\\s*\\)");
  std::vector<std::string> found;
  for (const std::string& folder : folders) {
    const fs::path top = fs::path(root) / folder;
    // Iterating a missing folder would throw, so a listed folder that is not in the tree is
    // skipped.
    if (!fs::is_directory(top)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(top))
      if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      const std::string relative = fs::relative(file, root).string();
      if (std::find(allowed.begin(), allowed.end(), relative) != allowed.end()) continue;
      const std::string source = contentsOf(file);
      // Matching runs on the blanked text, but the report quotes the original. A line with two
      // calls is reported once.
      std::istringstream code(codeOnly(source)), original(source);
      std::string codeLine, line;
      for (int number = 1; std::getline(code, codeLine) && std::getline(original, line); ++number)
        if (std::regex_search(codeLine, call))
          found.push_back(relative + ":" + std::to_string(number) + ": " + line);
    }
  }
  return found;
}
