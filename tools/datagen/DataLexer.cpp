/*
 * Cuts the text of a data file into tokens in a single pass, noting for each its line and whether
 * a blank came before it. A newline ends a statement only when all brackets are closed and the
 * last token is not a plus or a comma, so long statements can run over several lines. An error
 * stops the scan and returns false, with the tokens read so far left in out.
 */
#include "DataLexer.h"

#include <cctype>

namespace {

// A $ can start a word but not continue one, so $a$b gives two words.
bool isWordStart(char c) { return std::isalpha((unsigned char)c) || c == '_' || c == '$'; }
bool isWordChar(char c) { return std::isalnum((unsigned char)c) || c == '_'; }

// Expects i on the opening quote and leaves it just after the closing one.
bool readString(const std::string& s, size_t& i, std::string& out, std::string& error, int line) {
  ++i;  // opening quote
  while (i < s.size() && s[i] != '"') {
    char c = s[i];
    // Since a string cannot span lines, the caller's line count stays right.
    if (c == '\n') {
      error = "line " + std::to_string(line) + ": unterminated string";
      return false;
    }
    if (c == '\\' && i + 1 < s.size()) {
      char e = s[++i];
      switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        default:
          error = "line " + std::to_string(line) + ": unknown escape \\" + e;
          return false;
      }
      ++i;
      continue;
    }
    out += c;
    ++i;
  }
  if (i >= s.size()) {
    error = "line " + std::to_string(line) + ": unterminated string";
    return false;
  }
  ++i;  // closing quote
  return true;
}

}  // namespace

bool DataLexer::tokenize(const std::string& s, std::vector<DataToken>& out, std::string& error) {
  int line = 1;
  int depth = 0;
  size_t i = 0;
  auto lastContinues = [&]() {
    if (out.empty()) return false;
    const DataToken& t = out.back();
    return t.isPunct('+') || t.isPunct(',');
  };
  while (i < s.size()) {
    char c = s[i];
    if (c == '\n') {
      // Blank lines and comment lines add no second END_OF_LINE.
      if (depth == 0 && !lastContinues() && !out.empty() && out.back().kind != DataToken::END_OF_LINE)
        out.push_back({DataToken::END_OF_LINE, "", line});
      ++line;
      ++i;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
    // Stops at the newline, not past it, so the statement before the comment still ends.
    if (c == '#') {
      while (i < s.size() && s[i] != '\n') ++i;
      continue;
    }
    // The newline is consumed here, so no END_OF_LINE is written and the line has to be counted by
    // hand.
    if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '\n' || s[i + 1] == '\r')) {
      while (i < s.size() && s[i] != '\n') ++i;
      ++line;
      ++i;
      continue;
    }
    DataToken t;
    t.line = line;
    t.spaced = i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t' || s[i - 1] == '\n' || s[i - 1] == '\r';
    if (c == '"') {
      t.kind = DataToken::STRING;
      if (!readString(s, i, t.text, error, line)) return false;
    } else if (std::isdigit((unsigned char)c) || (c == '.' && i + 1 < s.size() && std::isdigit((unsigned char)s[i + 1]))) {
      size_t j = i;
      while (j < s.size() && (std::isdigit((unsigned char)s[j]) || s[j] == '.')) ++j;
      if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        // The exponent is taken only if a digit follows: 1e-5 is one number, while 2e gives the
        // number 2 and the word e.
        if (k < s.size() && std::isdigit((unsigned char)s[k])) {
          j = k;
          while (j < s.size() && std::isdigit((unsigned char)s[j])) ++j;
        }
      }
      t.kind = DataToken::NUMBER;
      t.text = s.substr(i, j - i);
      i = j;
    } else if (isWordStart(c)) {
      size_t j = i + 1;
      while (j < s.size()) {
        if (isWordChar(s[j])) { ++j; continue; }
        // Keeps Holder::NAME together as one word.
        if (s[j] == ':' && j + 2 < s.size() && s[j + 1] == ':' && isWordStart(s[j + 2])) { j += 2; continue; }
        break;
      }
      t.kind = DataToken::WORD;
      t.text = s.substr(i, j - i);
      i = j;
    } else if (c == '(' || c == ')' || c == '[' || c == ']' || c == '+' || c == '-' || c == '*' || c == '/' || c == ',') {
      if (c == '(' || c == '[') ++depth;
      if (c == ')' || c == ']') --depth;
      if (depth < 0) {
        error = "line " + std::to_string(line) + ": unbalanced '" + std::string(1, c) + "'";
        return false;
      }
      t.kind = DataToken::PUNCT;
      t.text = std::string(1, c);
      ++i;
    } else {
      error = "line " + std::to_string(line) + ": unexpected character '" + std::string(1, c) + "'";
      return false;
    }
    out.push_back(t);
  }
  if (depth != 0) {
    error = "unbalanced brackets at end of file";
    return false;
  }
  // Closes the last statement when the text lacks a final newline.
  if (!out.empty() && out.back().kind != DataToken::END_OF_LINE) out.push_back({DataToken::END_OF_LINE, "", line});
  out.push_back({DataToken::END_OF_FILE, "", line});
  return true;
}
