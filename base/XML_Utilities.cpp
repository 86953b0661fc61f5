/*
 * Escapes text for XML while keeping the references it already holds, and turns a fixed set of
 * entities back into characters. Every escaping entry point ends in replaceInvalidXMLchars, which
 * asks startsReference about each ampersand. Ampersands are dealt with before the other four
 * characters, because the entities put in for those begin with an ampersand too. Nothing is kept
 * between calls.
 */
#include "base/XML_Utilities.h"

#include "base/UnicodeXmlHTMLSpecialChars.h"

namespace {

bool isNameStart(FXchar c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}

bool isNameChar(FXchar c) {
  return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool isDecimal(FXchar c) { return c >= '0' && c <= '9'; }

bool isHex(FXchar c) {
  return isDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Length of the run of characters from pos that satisfy the test.
FXint runLength(const FXString& text, FXint pos, bool (*test)(FXchar)) {
  FXint n = 0;
  while (pos + n < text.length() && test(text[pos + n])) ++n;
  return n;
}

}  // namespace

bool XML_Utilities::startsReference(const FXString& text, FXint pos) {
  if (pos < 0 || pos >= text.length() || text[pos] != '&') return false;
  FXint p = pos + 1;
  FXint n = 0;
  if (p < text.length() && text[p] == '#') {
    ++p;
    if (p < text.length() && (text[p] == 'x' || text[p] == 'X')) {
      ++p;
      n = runLength(text, p, isHex);
    } else {
      n = runLength(text, p, isDecimal);
    }
  } else if (p < text.length() && isNameStart(text[p])) {
    n = runLength(text, p, isNameChar);
  }
  // The run needs at least one character and a closing ";", so "&;", "&#;" and "&amp" are no
  // references. The name is not looked up: "&foo;" counts as one.
  return n > 0 && p + n < text.length() && text[p + n] == ';';
}

FXString XML_Utilities::replaceInvalidXMLchars(FXString text) {
  // Has to come before the loop, which would escape the pair one by one: "A&&B" becomes "A&amp;B",
  // not "A&amp;&amp;B".
  text.substitute("&&", UnicodeXmlHTMLSpecialChars::HTML_AMPERSAND_SYMBOL, true);
  // Every other lone ampersand would make the file ill-formed.
  for (FXint pos = text.find('&'); pos >= 0; pos = text.find('&', pos + 1)) {
    // The search goes on at pos + 1, behind the ampersand just written, so the new "&amp;" is not
    // escaped again.
    if (!startsReference(text, pos)) text.replace(pos, 1, "&amp;");
  }
  text.substitute("<", UnicodeXmlHTMLSpecialChars::HTML_LESS_THAN_SYMBOL, true);
  text.substitute(">", UnicodeXmlHTMLSpecialChars::HTML_GREATER_THAN_SYMBOL, true);
  text.substitute("'", UnicodeXmlHTMLSpecialChars::HTML_APOSTROPHE_SYMBOL, true);
  text.substitute("\"", UnicodeXmlHTMLSpecialChars::HTML_QUOTE_SYMBOL, true);
  return text;
}

FXString XML_Utilities::replaceInvalidXMLcharacters(bool, FXString text) {
  return replaceInvalidXMLchars(text);
}

FXString XML_Utilities::replaceInvalidXMLcharacters(FXString text) {
  return replaceInvalidXMLchars(text);
}

FXString XML_Utilities::cleanUpXML_Str(FXString text) {
  return replaceInvalidXMLchars(text);
}

FXString XML_Utilities::replaceXMLcharacters(FXString text) {
  text.substitute(UnicodeXmlHTMLSpecialChars::HTML_AMPERSAND_SYMBOL, "&", true);
  text.substitute(UnicodeXmlHTMLSpecialChars::HTML_LESS_THAN_SYMBOL, "<", true);
  text.substitute(UnicodeXmlHTMLSpecialChars::HTML_GREATER_THAN_SYMBOL, ">", true);
  text.substitute(UnicodeXmlHTMLSpecialChars::HTML_APOSTROPHE_SYMBOL, "'", true);
  text.substitute(UnicodeXmlHTMLSpecialChars::HTML_QUOTE_SYMBOL, "\"", true);
  text.substitute(UnicodeXmlHTMLSpecialChars::HTML_NON_BLANK_SPACE, " ", true);
  text.substitute(UnicodeXmlHTMLSpecialChars::HTML_OVERLINE_OPERATOR, "-", true);
  return text;
}
