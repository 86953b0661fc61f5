#include "export/ExportText.h"

namespace {

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Control characters to blanks.
FXString blankControls(const FXString& text) {
  FXString out = text;
  for (FXint i = 0; i < out.length(); ++i)
    if (isControl((unsigned char)out[i])) out[i] = ' ';
  return out;
}

// Runs of blanks shrunk to one, trimmed.
FXString shrinkBlanks(const FXString& s) {
  FXString out;
  for (FXint i = 0; i < s.length(); ++i) {
    if (s[i] == ' ' && out.length() > 0 && out[out.length() - 1] == ' ') continue;
    out.append(s[i]);
  }
  return out.trim();
}

// The position at or before pos where a character of a valid UTF-8 text
// starts (continuation bytes are 10xxxxxx); never below 1 unless pos is.
FXint characterStart(const FXString& s, FXint pos) {
  while (pos > 1 && pos < s.length() && ((unsigned char)s[pos] & 0xC0) == 0x80) --pos;
  return pos;
}

// U+FFFE and U+FFFF are no XML characters; the replacement character
// stands for them.
FXString withoutNonCharacters(FXString s) {
  s.substitute("\xef\xbf\xbe", "\xef\xbf\xbd", true);
  s.substitute("\xef\xbf\xbf", "\xef\xbf\xbd", true);
  return s;
}

}  // namespace

FXString ExportText::xml(const FXString& text) {
  const FXString s = withoutNonCharacters(blankControls(FoxCompat::validUtf8(text)));
  FXString out;
  for (FXint i = 0; i < s.length(); ++i) {
    switch (s[i]) {
      case '&': out.append("&amp;"); break;
      case '<': out.append("&lt;"); break;
      case '>': out.append("&gt;"); break;
      case '\'': out.append("&apos;"); break;
      case '"': out.append("&quot;"); break;
      default: out.append(s[i]); break;
    }
  }
  return out;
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
  return shrinkBlanks(s);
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
      cut = characterStart(rest, cut);  // never split a character
    }
    FXString piece = rest.left(cut);
    rest = rest.mid(cut, rest.length()).trim();
    out.append(head);
    out.append(piece.trim());
    out.append('\n');
  } while (!rest.empty());
  return out;
}

FXString ExportText::flow3d(const FXString& text, bool csv) {
  FXString s = blankControls(FoxCompat::validUtf8(text));
  if (csv) s.substitute("\"", "'", true);
  // Breaking one pair can make another ("*/*/"), so until none is left.
  while (s.find("*/") >= 0 || s.find("/*") >= 0) {
    s.substitute("*/", "* /", true);
    s.substitute("/*", "/ *", true);
  }
  s = shrinkBlanks(s);
  FXint hashes = 0;
  while (hashes < s.length() && (s[hashes] == '#' || s[hashes] == ' ')) ++hashes;
  s = s.mid(hashes, s.length());
  if (s.length() > FLOW3D_TEXT_LIMIT) {
    const FXString ellipsis = "...";
    s = s.left(characterStart(s, FLOW3D_TEXT_LIMIT - ellipsis.length())).trimEnd() + ellipsis;
  }
  return s;
}

FXString ExportText::csvField(const FXString& text) {
  FXString s = flow3d(text, false);
  if (s.find(',') < 0 && s.find('"') < 0) return s;
  s.substitute("\"", "\"\"", true);
  return "\"" + s + "\"";
}
