// New XML text in the encoding an XML file declares: each character the
// encoding holds as its byte, any other as a character reference in text
// and attribute values, and refused where XML takes no reference.
#include <gtest/gtest.h>

#include "base/XmlTextEncoding.h"

namespace {

// Goes through declaredIn, as for a real file, so the tests below also depend on the name being
// recognised.
XmlTextEncoding declared(const char* name) {
  return XmlTextEncoding::declaredIn(FXStringFormat("<?xml version=\"1.0\" encoding=\"%s\"?>\n<a/>", name));
}

}  // namespace

TEST(XmlTextEncoding, TheDeclarationNamesTheEncoding) {
  struct Case {
    const char* declaration;
    XmlTextEncoding::Kind kind;
  };
  // No declaration, or one that names UTF-16, gives UTF8. Names match in any letter case, and one
  // outside the known sets gives ASCII_ONLY, which treats every character beyond ASCII as one the
  // encoding cannot hold.
  const Case cases[] = {
      {"<?xml version=\"1.0\"?>\n<a/>", XmlTextEncoding::UTF8},
      {"<a/>", XmlTextEncoding::UTF8},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", XmlTextEncoding::UTF8},
      {"<?xml version=\"1.0\" encoding='utf-16'?><a/>", XmlTextEncoding::UTF8},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>", XmlTextEncoding::LATIN1},
      {"<?xml version=\"1.0\" encoding=\"latin1\"?><a/>", XmlTextEncoding::LATIN1},
      {"<?xml version=\"1.0\" encoding=\"Windows-1252\"?><a/>", XmlTextEncoding::WINDOWS_1252},
      {"<?xml version=\"1.0\" encoding=\"cp1252\"?><a/>", XmlTextEncoding::WINDOWS_1252},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a/>", XmlTextEncoding::ASCII_ONLY},
      {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?><a/>", XmlTextEncoding::ASCII_ONLY},
  };
  for (const Case& c : cases) EXPECT_EQ(XmlTextEncoding::declaredIn(c.declaration).kind, c.kind) << c.declaration;
  // The name is kept as the file spells it, next to the kind it was matched to.
  EXPECT_STREQ(declared("Windows-1252").name.text(), "Windows-1252");
}

TEST(XmlTextEncoding, EachCharacterGoesInAsTheEncodingHoldsIt) {
  struct Case {
    const char* encoding;
    const char* xml;       ///< UTF-8
    const char* expected;  ///< the bytes written; "" when refused
    const char* refused;   ///< what the refusal names
  };
  // The euro sign, U+20AC or 8364, is byte 80 in windows-1252 but has to become "&#8364;" in
  // ISO-8859-1. Literals such as "\xB0" "C" are split because a hex escape takes in every hex
  // digit that follows, and the C would join it. The rows with a quote inside a value of the other
  // quote show that only the opening kind ends the value, and text after a comment takes
  // references again.
  const Case cases[] = {
      {"ISO-8859-1", "<m name=\"St\xC3\xA4hl\">M\xC3\xBCnze \xC2\xB0" "C</m>", "<m name=\"St\xE4hl\">M\xFCnze \xB0" "C</m>", ""},
      {"ISO-8859-1", "<m name=\"\xE2\x82\xAC 1\">\xC5\x81\xC3\xB3" "d\xC5\xBA</m>", "<m name=\"&#8364; 1\">&#321;\xF3" "d&#378;</m>", ""},
      {"windows-1252", "<m name=\"\xE2\x82\xAC-St\xC3\xA4hl\">\xE2\x80\x9Cq\xE2\x80\x9D</m>",
       "<m name=\"\x80-St\xE4hl\">\x93q\x94</m>", ""},
      {"windows-1252", "<m>\xC5\x81 \xC2\x81</m>", "<m>&#321; &#129;</m>", ""},  // U+0081 is no byte of it
      {"ISO-8859-15", "<m a='\xC3\xA4'>\xC3\xA4</m>", "<m a='&#228;'>&#228;</m>", ""},
      {"UTF-8", "<m>\xC5\x81\xE2\x82\xAC</m>", "<m>\xC5\x81\xE2\x82\xAC</m>", ""},
      // Only text and attribute values take a reference.
      {"ISO-8859-1", "<m><!-- \xC3\xA4 \xC5\x81 --></m>", "", "the character \"\xC5\x81\" (U+0141) in a comment"},
      {"ISO-8859-1", "<m><!-- \xC3\xA4 --></m>", "<m><!-- \xE4 --></m>", ""},
      {"ISO-8859-1", "<m\xE2\x82\xAC/>", "", "(U+20AC) in a tag"},
      {"windows-1252", "<m><![CDATA[\xC5\x81]]></m>", "", "(U+0141) in a CDATA section"},
      {"ISO-8859-1", "<m><!-- a --> \xC5\x81 <?pi \xC3\xA4?></m>", "<m><!-- a --> &#321; <?pi \xE4?></m>", ""},
      {"ISO-8859-1", "<m a=\"'\xC5\x81'\" b='\"\xC5\x81\"'/>", "<m a=\"'&#321;'\" b='\"&#321;\"'/>", ""},
      // Bytes of no UTF-8 character are U+FFFD.
      {"ISO-8859-1", "<m>\xFF</m>", "<m>&#65533;</m>", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.encoding) + ": " + c.xml);
    // bytes starts as "x" so that a refusal is seen to empty it; starting empty, an output left
    // untouched would pass as well.
    FXString bytes = "x", refused;
    const bool ok = declared(c.encoding).encode(c.xml, &bytes, &refused);
    // An empty refused text marks a row that must succeed.
    EXPECT_EQ(ok, !*c.refused);
    EXPECT_STREQ(bytes.text(), c.expected);
    if (*c.refused) {
      // The rows give only a part of the message, so a substring search is enough; find returns -1
      // when it is not there.
      EXPECT_GE(refused.find(c.refused), 0) << refused.text();
    }
  }
}

// The same byte reads differently by encoding: 80 is U+0080 in ISO-8859-1 and the euro sign in
// windows-1252. A byte with no known character, such as 81 in windows-1252 or E4 in an ASCII_ONLY
// encoding, becomes U+FFFD, so the result is still valid UTF-8.
TEST(XmlTextEncoding, TheFilesBytesAreShownAsTheCharactersTheyHold) {
  EXPECT_STREQ(declared("ISO-8859-1").toUtf8("St\xE4hl \x80").text(), "St\xC3\xA4hl \xC2\x80");
  EXPECT_STREQ(declared("windows-1252").toUtf8("\x80 \xE4 \x81").text(), "\xE2\x82\xAC \xC3\xA4 \xEF\xBF\xBD");
  EXPECT_STREQ(declared("ISO-8859-15").toUtf8("a\xE4").text(), "a\xEF\xBF\xBD");
  EXPECT_STREQ(declared("UTF-8").toUtf8("St\xC3\xA4hl").text(), "St\xC3\xA4hl");
}
