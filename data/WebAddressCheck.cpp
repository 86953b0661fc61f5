#include "data/WebAddressCheck.h"

#include <cstring>

namespace {

// The top-level domains the database's sources use, and the common ones
// beside them; a dotted word ending in one of these is taken for a host.
const char* const DOMAINS[] = {"com", "org", "gov", "net", "edu", "info", "int", "io", "biz", "de", "uk",
                               "jp",  "fr",  "ch",  "eu",  "us",  "ca",   "au",  "cn", "kr",  "nl", "se",
                               "it",  "es",  "at",  "be",  "dk",  "fi",   "no",  "ru", "in",  "tw"};

bool isHostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// A host ends at the end of the text or before a path, query, fragment,
// blank or punctuation.
bool endsHost(const std::string& t, size_t at) {
  return at == t.size() || std::strchr("/?#,;)\" \t\r\n", t[at]) != nullptr;
}

bool isKnownDomain(const std::string& label) {
  for (const char* d : DOMAINS)
    if (label == d) return true;
  return false;
}

}  // namespace

std::string WebAddressCheck::firstAddressWithoutScheme(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    if (!isHostChar(text[i])) {
      ++i;
      continue;
    }
    // A dotted word: labels of host characters joined by single dots.
    const size_t start = i;
    size_t lastDot = std::string::npos;
    while (i < text.size() && (isHostChar(text[i]) || (text[i] == '.' && i + 1 < text.size() && isHostChar(text[i + 1])))) {
      if (text[i] == '.') lastDot = i;
      ++i;
    }
    if (lastDot == std::string::npos || !endsHost(text, i)) continue;
    if (!isKnownDomain(text.substr(lastDot + 1, i - lastDot - 1))) continue;
    // After a scheme, a slash (a path) or an at sign (a mail box) the word
    // is part of something else.
    if (start > 0 && std::strchr("/:@.%", text[start - 1])) continue;
    size_t end = i;
    while (end < text.size() && !std::strchr(" \t\r\n,;\"", text[end])) ++end;
    return text.substr(start, end - start);
  }
  return std::string();
}
