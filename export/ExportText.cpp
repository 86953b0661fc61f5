#include "export/ExportText.h"

#include "base/XML_Utilities.h"

namespace {

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Control characters to blanks.
FXString blankControls(const FXString& text) {
  FXString out = text;
  for (FXint i = 0; i < out.length(); ++i)
    if (isControl((unsigned char)out[i])) out[i] = ' ';
  return out;
}

bool isPredefinedEntity(const FXString& name) {
  return name == "amp" || name == "lt" || name == "gt" || name == "apos" || name == "quot";
}

// Whether a numeric reference names a character XML allows.
bool isXmlCharacter(unsigned long c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool referenceIsWellFormed(const FXString& ref) {  // ref without '&' and ';'
  if (ref.length() > 1 && ref[0] == '#') {
    const bool hex = ref[1] == 'x' || ref[1] == 'X';
    const FXString digits = ref.mid(hex ? 2 : 1, ref.length());
    if (digits.empty() || digits.length() > 8) return false;
    const unsigned long c = strtoul(digits.text(), nullptr, hex ? 16 : 10);
    return isXmlCharacter(c);
  }
  return isPredefinedEntity(ref);
}

}  // namespace

FXString ExportText::xml(const FXString& text) {
  FXString s = XML_Utilities::cleanUpXML_Str(blankControls(FoxCompat::validUtf8(text)));
  // The escaper keeps references already in the text; XML itself knows only
  // the predefined entities and character references.
  for (FXint pos = 0; pos < s.length(); ++pos) {
    if (s[pos] != '&') continue;
    const FXint end = s.find(';', pos);
    if (!XML_Utilities::startsReference(s, pos) || end < 0 ||
        !referenceIsWellFormed(s.mid(pos + 1, end - pos - 1)))
      s.replace(pos, 1, "&amp;");
  }
  return s;
}

FXString ExportText::xmlComment(const FXString& text) {
  const FXString s = xml(text);
  FXString out;
  for (FXint i = 0; i < s.length(); ++i) {
    if (s[i] == '-' && out.length() > 0 && out[out.length() - 1] == '-') out.append(' ');
    out.append(s[i]);
  }
  if (out.length() > 0 && out[out.length() - 1] == '-') out.append(' ');
  return out;
}

FXString ExportText::classicLine(const FXString& text) {
  FXString s = blankControls(FoxCompat::validUtf8(text));
  s.substitute(";", ",", true);
  FXString out;
  for (FXint i = 0; i < s.length(); ++i) {
    if (s[i] == ' ' && out.length() > 0 && out[out.length() - 1] == ' ') continue;
    out.append(s[i]);
  }
  return out.trim();
}

FXString ExportText::classicComments(const FXString& head, const FXString& text) {
  FXString rest = classicLine(text);
  FXString out;
  const FXint room = CLASSIC_COMMENT_LINE - head.length() > 10 ? CLASSIC_COMMENT_LINE - head.length() : 10;
  do {
    FXint cut = rest.length();
    if (cut > room) {
      cut = room;
      const FXint blank = rest.rfind(' ', room);
      if (blank > room / 2) cut = blank;
      // Never split a UTF-8 character (the text is valid UTF-8, so at most
      // three bytes back a character starts).
      while (cut > 1 && ((unsigned char)rest[cut] & 0xC0) == 0x80) --cut;
    }
    FXString piece = rest.left(cut);
    rest = rest.mid(cut, rest.length()).trim();
    out.append(head);
    out.append(piece.trim());
    out.append('\n');
  } while (!rest.empty());
  return out;
}

FXString ExportText::flow3dComment(const FXString& text) {
  FXString s = text;
  s.substitute("*/", "* /", true);
  return s;
}

FXString ExportText::singleLine(const FXString& text) {
  FXString s = blankControls(text);
  return s.trim();
}

FXString ExportText::csvField(const FXString& text) {
  const FXString s = singleLine(text);
  if (s.find(',') < 0 && s.find('"') < 0) return s;
  FXString quoted = s;
  quoted.substitute("\"", "\"\"", true);
  return "\"" + quoted + "\"";
}
