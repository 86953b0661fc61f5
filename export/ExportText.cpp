/*
 * Rewrites outside text so that it fits the syntax of XML, ZADAR Classic and FLOW-3D files, and
 * turns XML references back into characters. The writers first make the text valid UTF-8 and blank
 * its control characters, then apply the rules of their format; the later cuts rely on that order,
 * because characterStart() needs valid UTF-8 to find a character's first byte. xmlComment() builds
 * on xml(), and csvField() on flow3d(), so a change to either base function reaches both forms.
 */
#include "export/ExportText.h"

namespace {

// The unsigned parameter matters: as signed values, UTF-8 bytes from 0x80 up would be negative and
// pass for control characters.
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

// The text cut to the FLOW-3D limit, a cut shown by "...".
FXString cappedForFlow3d(const FXString& s) {
  if (s.length() <= ExportText::FLOW3D_TEXT_LIMIT) return s;
  const FXString ellipsis = "...";
  // The cut starts at byte 997 and may move back to a character's start, so with the three dots
  // the result stays within 1000 bytes.
  return s.left(characterStart(s, ExportText::FLOW3D_TEXT_LIMIT - ellipsis.length())).trimEnd() + ellipsis;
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
    // A blank goes between neighbouring hyphens, so "---" becomes "- - -".
    if (s[i] == '-' && out.length() > 0 && out[out.length() - 1] == '-') out.append(' ');
    out.append(s[i]);
  }
  if (out.length() > 0 && out[out.length() - 1] == '-') out.append(' ');
  return out;
}

namespace {

// The UTF-8 bytes of code point c, or an empty text when c is none XML can
// hold.
FXString utf8Of(unsigned long c) {
  // The surrogates 0xD800 to 0xDFFF are left out, as are 0 and most control characters; the empty
  // result makes fromXml() keep the reference as it stands.
  const bool valid = (c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                      (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF));
  FXString out;
  if (!valid) return out;
  if (c < 0x80) {
    out.append((FXchar)c);
  } else if (c < 0x800) {
    // For example, 0xE9 gives the bytes 0xC3 0xA9.
    out.append((FXchar)(0xC0 | (c >> 6)));
    out.append((FXchar)(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.append((FXchar)(0xE0 | (c >> 12)));
    out.append((FXchar)(0x80 | ((c >> 6) & 0x3F)));
    out.append((FXchar)(0x80 | (c & 0x3F)));
  } else {
    out.append((FXchar)(0xF0 | (c >> 18)));
    out.append((FXchar)(0x80 | ((c >> 12) & 0x3F)));
    out.append((FXchar)(0x80 | ((c >> 6) & 0x3F)));
    out.append((FXchar)(0x80 | (c & 0x3F)));
  }
  return out;
}

// The text the reference "&name;" between `from` (after "&") and `semicolon`
// stands for; empty when it is none this program turns back.
FXString referenceText(const FXString& text, FXint from, FXint semicolon) {
  const FXString name = text.mid(from, semicolon - from);
  static const struct {
    const char* name;
    const char* text;
  } NAMED[] = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"apos", "'"}, {"quot", "\""}, {"nbsp", " "}};
  for (const auto& n : NAMED)
    if (name == n.name) return n.text;
  // The limit of 10 characters leaves at most 9 decimal or 8 hexadecimal digits, so the value fits
  // 32 bits and c cannot overflow.
  if (name.length() < 2 || name[0] != '#' || name.length() > 10) return FXString();
  const bool hex = name[1] == 'x' || name[1] == 'X';
  unsigned long c = 0;
  FXint i = hex ? 2 : 1;
  if (i >= name.length()) return FXString();
  for (; i < name.length(); ++i) {
    const FXchar d = name[i];
    int v = -1;
    if (d >= '0' && d <= '9') v = d - '0';
    else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
    else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
    if (v < 0) return FXString();
    c = c * (hex ? 16 : 10) + (unsigned long)v;
  }
  return utf8Of(c);
}

}  // namespace

FXString ExportText::fromXml(const FXString& text) {
  FXString out;
  FXint i = 0;
  while (i < text.length()) {
    if (text[i] == '&') {
      const FXint semicolon = text.find(';', i + 1);
      // Also fails when find() returns -1. If nothing is turned back, just the "&" is copied and
      // the scan goes on behind it, so in "A & B &lt; C" the second reference is still found.
      if (semicolon > i + 1 && semicolon - i <= 12) {
        const FXString c = referenceText(text, i + 1, semicolon);
        if (!c.empty()) {
          out.append(c);
          i = semicolon + 1;
          continue;
        }
      }
    }
    out.append(text[i]);
    ++i;
  }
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
  // A head of 5 characters leaves room for 75. The floor of 10 keeps the cut positive for a long
  // head, at the price of a line above the limit.
  const FXint room = CLASSIC_COMMENT_LINE - head.length() > 10 ? CLASSIC_COMMENT_LINE - head.length() : 10;
  do {
    FXint cut = rest.length();
    if (cut > room) {
      cut = room;
      const FXint blank = rest.rfind(' ', room);
      // A blank in the first half is ignored to avoid very short lines: with room 75, a blank at
      // 30 is passed over and the cut falls at 75. As characterStart() does not go below 1 here,
      // each round takes something from rest and the loop ends.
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
  // Shrinking leaves one blank standing, so the pairs broken above do not join again.
  s = shrinkBlanks(s);
  FXint hashes = 0;
  while (hashes < s.length() && (s[hashes] == '#' || s[hashes] == ' ')) ++hashes;
  // Hashes and blanks are skipped together, so "# #Steel" becomes "Steel" and no later "#" moves
  // to the front.
  return cappedForFlow3d(s.mid(hashes, s.length()));
}

FXString ExportText::flow3dLines(const FXString& lines) {
  FXString out;
  for (FXint start = 0; start < lines.length();) {
    FXint end = lines.find('\n', start);
    if (end < 0) end = lines.length();
    out += cappedForFlow3d(lines.mid(start, end - start));
    // A line feed is added only where the input had one, so a last line without it stays that way.
    if (end < lines.length()) out += "\n";
    start = end + 1;
  }
  return out;
}

FXString ExportText::csvField(const FXString& text) {
  // Quotes are kept here (csv is false) because they are doubled below: 2" bar, cold becomes "2""
  // bar, cold".
  FXString s = flow3d(text, false);
  if (s.find(',') < 0 && s.find('"') < 0) return s;
  s.substitute("\"", "\"\"", true);
  return "\"" + s + "\"";
}
