// The XML rules a scan holds a text to, token by token (see XmlScanner.h).
#include "base/XmlScanner.h"

#include <algorithm>
#include <cstring>

namespace {

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Bytes from 0x80 up count as name characters, so a name with non-ASCII letters stays whole
// without being decoded.
bool isNameStart(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool isNameCharacter(int c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// Tests a decoded code point. Surrogates (0xD800 to 0xDFFF), 0xFFFE, 0xFFFF and values above
// 0x10FFFF fail, which is how referenceEnd turns down "&#0;" or "&#xD800;".
bool isXmlCharacter(unsigned long c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// The first byte that is no allowed character, or `n`: a control character
// other than TAB, LF and CR, and with `utf8` a byte of no UTF-8 character
// or one of the two noncharacters U+FFFE and U+FFFF.
FXint firstDisallowed(const char* s, FXint n, bool utf8) {
  for (FXint i = 0; i < n;) {
    const unsigned char c = (unsigned char)s[i];
    if (c < 0x20) {
      if (c != '\t' && c != '\n' && c != '\r') return i;
      ++i;
    } else if (c < 0x80 || !utf8) {
      ++i;
    } else {
      const int k = FoxCompat::utf8CharLength(s + i, n - i);
      if (k == 0) return i;
      // U+FFFE and U+FFFF are the byte sequences EF BF BE and EF BF BF, so they need a test of
      // their own beside the length.
      if (k == 3 && c == 0xEF && (unsigned char)s[i + 1] == 0xBF && (unsigned char)s[i + 2] >= 0xBE) return i;
      i += k;
    }
  }
  return n;
}

// The only named references accepted. Entities declared in a document type declaration are not
// added, because doctype() skips over its contents.
const char* const ENTITIES[] = {"lt", "gt", "amp", "quot", "apos"};

}  // namespace

// The first disallowed byte is looked for once, here, but reported only when the scan gets to it.
// Tokens before it are still delivered, and an earlier fault is named first.
XmlScanner::XmlScanner(const FXString& text, bool checkUtf8)
    : text(text), s(text.text()), length(text.length()), limit(firstDisallowed(text.text(), text.length(), checkUtf8)) {}

// Searches from `from` up to limit, not to the end of the text. The first test also keeps the size
// passed to memmem from going negative and wrapping to a huge value.
FXint XmlScanner::find(const char* marker, FXint from) const {
  if (from >= limit) return -1;
  const void* hit = memmem(s + from, (size_t)(limit - from), marker, strlen(marker));
  return hit ? (FXint)((const char*)hit - s) : -1;
}

// Always returns false, so that callers can record a fault and leave in one statement. next()
// delivers nothing more once a fault is set.
bool XmlScanner::stop(FXint offset, const FXString& what) {
  fault = what;
  faultOffset = offset;
  return false;
}

// A construct that runs into the first character not allowed is stopped by
// that character; one that runs into the end of the text is cut short.
bool XmlScanner::stopAtLimit(const char* what) {
  // With no disallowed byte, limit equals length and `what` describes the fault at the end of the
  // text. Otherwise `what` is dropped and the byte at limit is named instead.
  if (limit >= length) return stop(length, what);
  const unsigned char c = (unsigned char)s[limit];
  if (c == 0) return stop(limit, "a NUL byte");
  if (c < 0x20) return stop(limit, FXStringFormat("the control character 0x%02X", c));
  return stop(limit, "bytes that are no UTF-8 character");
}

// Returns `from` itself when no name starts there; callers compare the result with their start to
// notice a missing name.
FXint XmlScanner::nameEnd(FXint from) const {
  if (!isNameStart(at(from))) return from;
  FXint i = from + 1;
  while (isNameCharacter(at(i))) ++i;
  return i;
}

FXint XmlScanner::blanksEnd(FXint from) const {
  while (isBlank(at(from))) ++from;
  return from;
}

// Offset just behind the ";" of the reference whose "&" is at `from`, or -1. For "&#x41;" at 0 the
// digits start at 3, value becomes 65, the ";" is at 5 and the result is 6.
FXint XmlScanner::referenceEnd(FXint from) const {
  if (at(from + 1) == '#') {
    // Only a lower-case "x" marks a hexadecimal reference, as XML demands; "&#X41;" finds no digit
    // and fails.
    const bool hex = at(from + 2) == 'x';
    FXint i = from + 2 + (hex ? 1 : 0);
    unsigned long value = 0;
    const FXint first = i;
    for (;; ++i) {
      const int c = at(i);
      int digit;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      else break;
      // Held at 0x110000, the first value past the Unicode range, so a very long run of digits
      // cannot overflow and wrap back to an allowed character.
      value = std::min<unsigned long>(value * (hex ? 16 : 10) + digit, 0x110000);
    }
    if (i == first || at(i) != ';' || !isXmlCharacter(value)) return -1;
    return i + 1;
  }
  const FXint end = nameEnd(from + 1);
  if (at(end) != ';') return -1;
  const FXString name = text.mid(from + 1, end - from - 1);
  for (const char* e : ENTITIES)
    if (name == e) return end + 1;
  return -1;
}

// Checks the raw bytes from `from` up to `to`. References are only verified, not replaced, so
// offsets in tokens keep pointing into the original text.
bool XmlScanner::checkCharacters(FXint from, FXint to, bool inAttribute) {
  for (FXint i = from; i < to; ++i) {
    const char c = s[i];
    if (c == '<' && inAttribute) return stop(i, "a \"<\" in an attribute value");
    if (c == '&') {
      const FXint end = referenceEnd(i);
      if (end < 0 || end > to) return stop(i, "an \"&\" that starts no known reference");
      // Leaves i on the ";", and the loop's ++i then steps behind the reference.
      i = end - 1;
    }
    if (c == ']' && !inAttribute && i + 2 < to && s[i + 1] == ']' && s[i + 2] == '>')
      return stop(i, "\"]]>\" in text");
  }
  return true;
}

bool XmlScanner::comment() {
  // Starting behind the four characters of "<!--" keeps the opening dashes from closing the
  // comment, so "<!-->" is still open while "<!---->" is complete.
  const FXint dashes = find("--", pos + 4);
  if (dashes < 0) return stopAtLimit("a comment that is not closed");
  if (at(dashes + 2) == -1) return stopAtLimit("a comment that is not closed");
  if (at(dashes + 2) != '>') return stop(dashes, "\"--\" inside a comment");
  pos = dashes + 3;
  return true;
}

bool XmlScanner::instruction() {
  const FXint end = nameEnd(pos + 2);
  if (end == pos + 2) return at(end) == -1 ? stopAtLimit("a broken tag") : stop(pos, "a broken tag");
  // The target "xml" in any letter case is reserved for the declaration at offset 0; even one
  // blank before it makes it a fault.
  if (FoxCompat::lowerAscii(text.mid(pos + 2, end - pos - 2)) == "xml" && pos != 0)
    return stop(pos, "an XML declaration that is not at the start");
  const FXint close = find("?>", end);
  if (close < 0) return stopAtLimit("a processing instruction that is not closed");
  // A target must be followed by a blank or directly by "?>". "<?a?>" passes because close equals
  // end.
  if (close != end && !isBlank(at(end))) return stop(pos, "a broken tag");
  pos = close + 2;
  return true;
}

bool XmlScanner::doctype() {
  if (rootSeen) return stop(pos, "a document type declaration after the root element");
  int depth = 0, quote = 0;
  // Looks for the ">" outside quotes and brackets, starting behind "<!DOCTYPE". In <!DOCTYPE a
  // [<!ENTITY b ">">]> the first ">" is quoted and the second is at depth 1, so the last one ends
  // the declaration. What lies between is not checked.
  for (FXint i = pos + 9;; ++i) {
    const int c = at(i);
    if (c == -1) return stopAtLimit("a document type declaration that is not closed");
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      ++depth;
    } else if (c == ']') {
      --depth;
    } else if (c == '>' && depth <= 0) {
      pos = i + 1;
      return true;
    }
  }
}

bool XmlScanner::endTag(Token* token) {
  const FXint end = nameEnd(pos + 2);
  if (end == pos + 2) return at(end) == -1 ? stopAtLimit("a broken tag") : stop(pos, "a broken end tag");
  const FXString name = text.mid(pos + 2, end - pos - 2);
  const FXint close = blanksEnd(end);
  if (at(close) == -1) return stopAtLimit("the file ends inside a tag");
  if (at(close) != '>') return stop(pos, "a broken end tag");
  if (open.empty()) return stop(pos, "the end tag " + shown("/" + name) + " closes no element");
  // Elements must close in the reverse order of opening: in "<a><b></a>" the last open name is
  // "b", so "/a" is a fault.
  if (open.back() != name) return stop(pos, "the element " + shown(open.back()) + " is closed by " + shown("/" + name));
  open.pop_back();
  token->kind = Token::END;
  token->name = name;
  token->attributes.clear();
  token->begin = pos;
  token->end = close + 1;
  pos = close + 1;
  return true;
}

// Reads from the end of the tag name to the closing ">" or "/>". On success *end is the offset
// behind it and *empty tells which of the two it was; both are left unset on failure.
bool XmlScanner::attributes(FXint from, Token* token, FXint* end, bool* empty) {
  token->attributes.clear();
  for (FXint i = from;;) {
    const FXint j = blanksEnd(i);
    const int c = at(j);
    if (c == -1) return stopAtLimit("the file ends inside a tag");
    if (c == '>' || c == '/') {
      if (c == '/' && at(j + 1) != '>') return at(j + 1) == -1 ? stopAtLimit("a broken tag") : stop(j, "a broken tag");
      *empty = c == '/';
      *end = j + (c == '/' ? 2 : 1);
      break;
    }
    const FXint nameStop = nameEnd(j);
    // j equal to i means no blank came before the attribute, so a="1"b="2" is refused.
    if (j == i || nameStop == j) return stop(j, "a broken tag");
    const FXint equals = blanksEnd(nameStop);
    if (at(equals) == -1) return stopAtLimit("the file ends inside a tag");
    if (at(equals) != '=') return stop(j, "an attribute without a value");
    const FXint quoteAt = blanksEnd(equals + 1);
    const int quote = at(quoteAt);
    if (quote == -1) return stopAtLimit("the file ends inside a tag");
    if (quote != '"' && quote != '\'') return stop(quoteAt, "an attribute value without quotes");
    const void* closing = memchr(s + quoteAt + 1, quote, (size_t)(limit - quoteAt - 1));
    if (!closing) return stopAtLimit("an attribute value that is not closed");
    const FXint close = (FXint)((const char*)closing - s);
    if (!checkCharacters(quoteAt + 1, close, true)) return false;
    // The stored offsets leave out the quotes and frame the value as written, with its references
    // unresolved.
    token->attributes.push_back({text.mid(j, nameStop - j), quoteAt + 1, close});
    i = close + 1;
  }
  if (token->attributes.size() > 1) {
    std::vector<FXString> names;
    for (const Attribute& a : token->attributes) names.push_back(a.name);
    // Sorting a copy brings equal names side by side, so one pass finds a duplicate without
    // comparing every pair, and the token keeps the attributes in file order.
    std::sort(names.begin(), names.end(), [](const FXString& a, const FXString& b) { return compare(a, b) < 0; });
    for (size_t k = 1; k < names.size(); ++k)
      if (names[k] == names[k - 1]) return stop(from, "the attribute \"" + names[k].left(40) + "\" given twice");
  }
  return true;
}

bool XmlScanner::startTag(Token* token) {
  const FXint end = nameEnd(pos + 1);
  if (end == pos + 1) return at(end) == -1 ? stopAtLimit("a broken tag") : stop(pos, "a \"<\" that starts no tag");
  const FXString name = text.mid(pos + 1, end - pos - 1);
  if (rootSeen && open.empty()) return stop(pos, "a second root element");
  FXint close = 0;
  bool empty = false;
  // The scanner's own state changes only after the attributes have passed, so a faulty tag is
  // never pushed on the open elements.
  if (!attributes(end, token, &close, &empty)) return false;
  rootSeen = true;
  open.push_back(name);
  // An empty element is pushed like any other, and the following next() pops it. "<a/>" thus gives
  // a START and an END token, both with the offsets of the whole tag.
  emptyPending = empty;
  emptyBegin = pos;
  emptyEnd = close;
  token->kind = Token::START;
  token->name = name;
  token->begin = pos;
  token->end = close;
  pos = close;
  return true;
}

// Character data up to the next tag: a token inside the root element,
// nothing but blanks outside it.  1 for a token, 0 for none, -1 at a fault.
int XmlScanner::characters(Token* token) {
  const void* lt = memchr(s + pos, '<', (size_t)(limit - pos));
  // Without a further "<" the run ends at limit; next() then decides whether that is a disallowed
  // byte, an unclosed element or the proper end.
  const FXint end = lt ? (FXint)((const char*)lt - s) : limit;
  if (open.empty()) {
    for (FXint i = pos; i < end; ++i)
      if (!isBlank((unsigned char)s[i])) {
        stop(i, "text outside the root element");
        return -1;
      }
    pos = end;
    return 0;
  }
  if (!checkCharacters(pos, end, false)) return -1;
  token->kind = Token::TEXT;
  token->name = "";
  token->attributes.clear();
  token->begin = pos;
  token->end = end;
  pos = end;
  return 1;
}

bool XmlScanner::cdata(Token* token) {
  if (open.empty()) return stop(pos, "a CDATA section outside the root element");
  const FXint close = find("]]>", pos + 9);
  if (close < 0) return stopAtLimit("a CDATA section that is not closed");
  token->kind = Token::TEXT;
  token->name = "";
  token->attributes.clear();
  // The token covers only the content between the nine-character opening and "]]>", and "<" and
  // "&" in it are not checked. Text next to a section arrives as a separate TEXT token, and an
  // empty section gives one of length zero.
  token->begin = pos + 9;
  token->end = close;
  pos = close + 3;
  return true;
}

bool XmlScanner::startsWith(FXint from, const char* marker) const {
  for (FXint k = 0; marker[k]; ++k)
    if (at(from + k) != (unsigned char)marker[k]) return false;
  return true;
}

// Delivers one token per call. Comments, instructions, the document type and blanks outside the
// root are passed over within the loop. False means either the proper end or a fault; failed()
// tells them apart.
bool XmlScanner::next(Token* token) {
  if (failed()) return false;
  if (emptyPending) {
    emptyPending = false;
    token->kind = Token::END;
    token->name = open.back();
    token->attributes.clear();
    token->begin = emptyBegin;
    token->end = emptyEnd;
    open.pop_back();
    return true;
  }
  for (;;) {
    if (pos >= limit) {
      // The empty message is never shown: with limit below length, stopAtLimit names the offending
      // byte.
      if (limit < length) return stopAtLimit("");
      if (!open.empty()) return stop(length, "the element " + shown(open.back()) + " is not closed");
      if (!rootSeen) return stop(length, "no element");
      return false;
    }
    if (s[pos] != '<') {
      const int found = characters(token);
      // Zero means only outer blanks were passed and pos has moved on, so the loop looks at what
      // follows them.
      if (found != 0) return found > 0;
      continue;
    }
    if (startsWith(pos, "<!--")) {
      if (!comment()) return false;
    } else if (startsWith(pos, "<![CDATA[")) {
      return cdata(token);
    } else if (startsWith(pos, "<!DOCTYPE")) {
      if (!doctype()) return false;
    } else if (at(pos + 1) == '!') {
      // A marker cut short by a character not allowed is stopped by it.
      for (const char* marker : {"<!--", "<![CDATA[", "<!DOCTYPE"})
        if (limit - pos < (FXint)strlen(marker) && !strncmp(s + pos, marker, (size_t)(limit - pos)))
          return stopAtLimit("the file ends inside a tag");
      return stop(pos, "a broken tag");
    } else if (at(pos + 1) == '?') {
      if (!instruction()) return false;
    } else if (at(pos + 1) == '/') {
      return endTag(token);
    } else {
      return startTag(token);
    }
  }
}

// Hands out the value as written, references included; *value is untouched when the attribute is
// absent.
bool XmlScanner::value(const Token& token, const char* attribute, FXString* value) const {
  for (const Attribute& a : token.attributes)
    if (a.name == attribute) {
      *value = text.mid(a.valueBegin, a.valueEnd - a.valueBegin);
      return true;
    }
  return false;
}

void XmlScanner::position(const FXString& text, FXint offset, int* line, int* column) {
  const char* s = text.text();
  const FXint to = std::min(std::max(offset, 0), text.length());
  int lines = 1;
  FXint lineStart = 0;
  for (const char* p = s; (p = (const char*)memchr(p, '\n', (size_t)(s + to - p))); ++p) {
    ++lines;
    lineStart = (FXint)(p - s) + 1;
  }
  *line = lines;
  *column = to - lineStart + 1;
}

// Offsets of the encoding name without its quotes: <?xml encoding="utf-8"?> gives 16 and 21. A
// declaration without "?>" yields false. *end is negative when the closing quote is missing, even
// though the result is true.
bool XmlScanner::declaredEncoding(const FXString& text, FXint* begin, FXint* end) {
  if (text.left(5) != "<?xml") return false;
  const FXint close = text.find("?>");
  const FXString declaration = FoxCompat::lowerAscii(text.left(close < 0 ? 0 : close));
  const FXint at = declaration.find("encoding");
  const FXint quote = at < 0 ? -1 : declaration.find_first_of("\"'", at);
  if (quote < 0) return false;
  *begin = quote + 1;
  *end = declaration.find(declaration[quote], quote + 1);
  return true;
}

FXString XmlScanner::shown(const FXString& name) {
  const FXint most = 40;
  if (name.length() <= most) return "<" + name + ">";
  // Steps back while the byte at the cut is a UTF-8 continuation byte, so no character is split:
  // 39 ASCII letters followed by a two-byte character are cut at 39, not 40.
  FXint cut = most;
  while (cut > 0 && ((unsigned char)name[cut] & 0xC0) == 0x80) --cut;
  return "<" + name.left(cut) + "...>";
}
