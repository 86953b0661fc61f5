// New XML text in the encoding an XML file declares (see XmlTextEncoding.h).
#include "base/XmlTextEncoding.h"

#include <cstring>
#include <string>

#include "base/XmlScanner.h"

namespace {

// Too large for a single byte and not in the windows-1252 table, so encode() writes it as
// "&#65533;" or refuses it, like any character the encoding lacks.
const unsigned long REPLACEMENT = 0xFFFD;

// Entries must be lower case: declaredIn() lowers the declared name before named() compares it
// whole.
const char* const LATIN1_NAMES[] = {"iso-8859-1", "iso_8859-1", "iso8859-1", "iso_8859-1:1987", "latin1", "latin-1",
                                    "l1",         "iso-ir-100", "cp819",     "ibm819",          "csisolatin1"};
const char* const WINDOWS_1252_NAMES[] = {"windows-1252", "cp1252", "x-cp1252"};

// The characters of windows-1252's bytes 0x80 to 0x9F; 0 for the five it leaves out.
const unsigned short WINDOWS_1252_HIGH[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool named(const FXString& name, const char* const* names, size_t n) {
  for (size_t k = 0; k < n; ++k)
    if (name == names[k]) return true;
  return false;
}

// The code point of the UTF-8 character at s (n bytes left) and its length;
// a byte of no character is U+FFFD, one byte long.
unsigned long codePointAt(const char* s, int n, int* length) {
  const int k = FoxCompat::utf8CharLength(s, n);
  *length = k > 0 ? k : 1;
  if (k == 0) return REPLACEMENT;
  const unsigned char first = (unsigned char)s[0];
  if (k == 1) return first;
  // The lead byte of a k-byte character keeps its low 7 - k bits, and each later byte adds six.
  // For E2 82 AC, k is 3 and the mask 0x0F: 0x2, then 0x82, then 0x20AC.
  unsigned long c = first & (0xFF >> (k + 1));
  for (int i = 1; i < k; ++i) c = (c << 6) | ((unsigned char)s[i] & 0x3F);
  return c;
}

// Where a byte of XML stands, for what a character there may be written as.
enum Place { TEXT, TAG, ATTRIBUTE, COMMENT, CDATA, INSTRUCTION, DECLARATION };

const char* placeName(Place p) {
  switch (p) {
    case TAG: return "in a tag";
    case COMMENT: return "in a comment";
    case CDATA: return "in a CDATA section";
    case INSTRUCTION: return "in a processing instruction";
    case DECLARATION: return "in a declaration";
    // encode() asks only about places that take no character reference, so TEXT and ATTRIBUTE do
    // not get here from it.
    default: return "in text";
  }
}

// Follows the places of a text as its ASCII bytes go by.
class Places {
public:
  // Keeps a pointer into the caller's string, which must outlive this object unchanged.
  explicit Places(const FXString& xml) : s(xml.text()), n(xml.length()) {}
  Place at() const { return place; }
  /// The bytes at i are ASCII markup: moves past what starts or ends a
  /// place there and returns how many bytes that was (at least 1).
  int step(int i) {
    const char c = s[i];
    switch (place) {
      case TEXT:
        if (c != '<') return 1;
        // The longer markers are tried before "<!", which both begin with; otherwise a comment or
        // CDATA section would count as a declaration and end at its first '>'.
        if (starts(i, "<!--")) return go(COMMENT, 4);
        if (starts(i, "<![CDATA[")) return go(CDATA, 9);
        if (starts(i, "<?")) return go(INSTRUCTION, 2);
        if (starts(i, "<!")) return go(DECLARATION, 2);
        return go(TAG, 1);
      case TAG:
        // The opening quote is remembered because only the same one closes the value: in a="it's >
        // 1" neither the apostrophe nor the '>' ends anything.
        if (c == '"' || c == '\'') {
          quote = c;
          return go(ATTRIBUTE, 1);
        }
        return c == '>' ? go(TEXT, 1) : 1;
      case ATTRIBUTE: return c == quote ? go(TAG, 1) : 1;
      case COMMENT: return starts(i, "-->") ? go(TEXT, 3) : 1;
      case CDATA: return starts(i, "]]>") ? go(TEXT, 3) : 1;
      case INSTRUCTION: return starts(i, "?>") ? go(TEXT, 2) : 1;
      case DECLARATION: return c == '>' ? go(TEXT, 1) : 1;
    }
    return 1;
  }

private:
  bool starts(int i, const char* marker) const {
    const int k = (int)strlen(marker);
    // The length test comes first, so a marker cut off by the end of the text does not match.
    return i + k <= n && !strncmp(s + i, marker, (size_t)k);
  }
  // Returning the marker's full length keeps its bytes from being read twice: the dashes of "<!--"
  // cannot also begin the "-->" that closes the comment.
  int go(Place p, int bytes) {
    place = p;
    return bytes;
  }
  const char* s;
  int n;
  // The text is taken to begin outside all markup; a fragment starting inside a tag would be
  // judged as text.
  Place place = TEXT;
  char quote = 0;
};

}  // namespace

XmlTextEncoding XmlTextEncoding::declaredIn(const FXString& text) {
  XmlTextEncoding e;
  FXint begin = 0, end = 0;
  if (!XmlScanner::declaredEncoding(text, &begin, &end)) return e;
  // A name without its closing quote runs to the end of the text.
  e.name = text.mid(begin, (end < 0 ? text.length() : end) - begin);
  const FXString lower = FoxCompat::lowerAscii(e.name);
  if (lower.left(3) == "utf") e.kind = UTF8;
  else if (named(lower, LATIN1_NAMES, sizeof LATIN1_NAMES / sizeof *LATIN1_NAMES)) e.kind = LATIN1;
  else if (named(lower, WINDOWS_1252_NAMES, sizeof WINDOWS_1252_NAMES / sizeof *WINDOWS_1252_NAMES))
    e.kind = WINDOWS_1252;
  else e.kind = ASCII_ONLY;
  return e;
}

int XmlTextEncoding::byteOf(unsigned long c) const {
  if (c < 0x80) return (int)c;
  if (kind == LATIN1 && c <= 0xFF) return (int)c;
  if (kind != WINDOWS_1252) return -1;
  if (c >= 0xA0 && c <= 0xFF) return (int)c;
  // The position in the table gives the byte: U+2122 is entry 25, hence 0x99. Code points 0x80 to
  // 0x9F are not in the table and give -1, though Latin-1 takes them as they are.
  for (int k = 0; k < 32; ++k)
    if (WINDOWS_1252_HIGH[k] && WINDOWS_1252_HIGH[k] == c) return 0x80 + k;
  return -1;
}

bool XmlTextEncoding::encode(const FXString& xml, FXString* bytes, FXString* refused) const {
  *bytes = FXString();
  if (kind == UTF8) {
    *bytes = xml;
    return true;
  }
  std::string out;
  Places places(xml);
  for (FXint i = 0; i < xml.length();) {
    // Only ASCII bytes can change the place, since every byte of a longer UTF-8 character is 0x80
    // or above. One step may copy a whole marker.
    if ((unsigned char)xml[i] < 0x80) {
      const int k = places.step(i);
      out.append(xml.text() + i, (size_t)k);
      i += k;
      continue;
    }
    int length = 0;
    const unsigned long c = codePointAt(xml.text() + i, xml.length() - i, &length);
    const int b = byteOf(c);
    if (b >= 0) {
      out += (char)b;
    } else if (places.at() == TEXT || places.at() == ATTRIBUTE) {
      // The reference is decimal: U+20AC in a Latin-1 file becomes "&#8364;".
      out += FXStringFormat("&#%lu;", c).text();
    } else {
      std::string shown;
      FoxCompat::appendUtf8(shown, c);
      *refused = FXStringFormat("the character \"%s\" (U+%04lX) %s", shown.c_str(), c, placeName(places.at()));
      return false;
    }
    // Advances by the bytes read from the UTF-8 source, not by those written.
    i += length;
  }
  *bytes = FXString(out.data(), (FXint)out.size());
  return true;
}

FXString XmlTextEncoding::toUtf8(const FXString& bytes) const {
  if (kind == UTF8) return bytes;
  std::string out;
  for (FXint i = 0; i < bytes.length(); ++i) {
    const unsigned char b = (unsigned char)bytes[i];
    unsigned long c = b;
    // Latin-1 needs no case here, because its byte values are the code points themselves.
    if (b >= 0x80 && kind == ASCII_ONLY) c = REPLACEMENT;
    if (b >= 0x80 && b < 0xA0 && kind == WINDOWS_1252) {
      c = WINDOWS_1252_HIGH[b - 0x80];
      if (c == 0) c = REPLACEMENT;
    }
    FoxCompat::appendUtf8(out, c);
  }
  return FXString(out.data(), (FXint)out.size());
}
