/*
 * Checks that XML_Utilities escapes text for XML and turns it back, and that the special character
 * constants hold the expected bytes, references or tags. Case rows cover each direction alone,
 * while the tests for escaping twice and for the round trip compare a result with an earlier text
 * and need no expected output of their own.
 */
#include <gtest/gtest.h>

#include "base/UnicodeXmlHTMLSpecialChars.h"
#include "base/XML_Utilities.h"

namespace {
struct Case {
  const char* in;
  const char* out;
};
}  // namespace

TEST(XML_Utilities, EscapesEveryAmpersandThatStartsNoReference) {
  // An ampersand stays when a name, decimal digits or "x" with hex digits and then a semicolon
  // follow it; "&#12a;" is none of these and is escaped. A pair "&&" is replaced as one, so "&&&"
  // gives two "&amp;".
  const Case cases[] = {
      {"A && B", "A &amp; B"},
      {"A & B", "A &amp; B"},
      {"A&B", "A&amp;B"},
      {"a & & b", "a &amp; &amp; b"},
      {"&&&", "&amp;&amp;"},
      {"&", "&amp;"},
      {"R&D;", "R&D;"},  // reads as the reference "&D;"
      {"AT&T", "AT&amp;T"},
      {"&#;", "&amp;#;"},
      {"&#x;", "&amp;#x;"},
      {"&#12a;", "&amp;#12a;"},
      {"&amp", "&amp;amp"},
      {"5 < x > 2", "5 &lt; x &gt; 2"},
      {"25&#176;C", "25&#176;C"},
      {"H&#x2082;O &deg; &amp; &#X1D65;", "H&#x2082;O &deg; &amp; &#X1D65;"},
      {"it's \"x\"", "it&apos;s &quot;x&quot;"},
      {"", ""},
  };
  // All four entry points are held to the same output, so a change of rule in one has to reach the
  // others.
  for (const Case& c : cases) {
    EXPECT_STREQ(XML_Utilities::replaceInvalidXMLchars(c.in).text(), c.out) << c.in;
    EXPECT_STREQ(XML_Utilities::replaceInvalidXMLcharacters(true, c.in).text(), c.out) << c.in;
    EXPECT_STREQ(XML_Utilities::replaceInvalidXMLcharacters(c.in).text(), c.out) << c.in;
    EXPECT_STREQ(XML_Utilities::cleanUpXML_Str(c.in).text(), c.out) << c.in;
  }
}

// The first pass turns "A&B < C" into "A&amp;B &lt; C". Each ampersand there now starts a
// reference, so the second pass leaves it alone.
TEST(XML_Utilities, EscapingTwiceChangesNothingMore) {
  const char* texts[] = {"A&B < C", "a & & b", "x's", "&&&"};
  for (const char* t : texts) {
    FXString once = XML_Utilities::replaceInvalidXMLchars(t);
    EXPECT_STREQ(XML_Utilities::replaceInvalidXMLchars(once).text(), once.text()) << t;
  }
}

TEST(XML_Utilities, TurnsEntitiesBack) {
  // The order of replacement matters: "&amp;lt;" becomes "&lt;" and then "<", while "&amp;amp;"
  // loses only one layer. The combining overline reference before a digit becomes a minus sign,
  // and "&#176;" is kept.
  const Case cases[] = {
      {"&#x305;1", "-1"},
      {"&nbsp;", " "},
      {"&amp;amp;", "&amp;"},
      {"&amp;lt;", "<"},
      {"&lt;BR&gt;", "<BR>"},
      {"&apos;a&apos; &quot;b&quot;", "'a' \"b\""},
      {"25&#176;C", "25&#176;C"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(XML_Utilities::replaceXMLcharacters(c.in).text(), c.out) << c.in;
  }
}

TEST(XML_Utilities, RoundTripKeepsQuotesAndSeparateAmpersands) {
  // No text here has adjacent ampersands, because escaping merges "&&" into one "&amp;" and the
  // way back cannot tell that there were two.
  const char* texts[] = {"Kt's \"notched\" bar", "A & B", "A&B", "x < 5 > 2"};
  for (const char* t : texts) {
    FXString back = XML_Utilities::replaceXMLcharacters(XML_Utilities::replaceInvalidXMLchars(t));
    EXPECT_STREQ(back.text(), t);
  }
}

TEST(UnicodeXmlHTMLSpecialChars, CharactersAreTheirUtf8Bytes) {
  struct Sym {
    FXString text;
    const char* bytes;
  };
  // The bytes are written as hex escapes, so the expected values do not depend on the encoding of
  // the source file: U+00B0, for example, is C2 B0.
  const Sym syms[] = {
      {UnicodeXmlHTMLSpecialChars::UNICODE_DEGREE_SYMBOL, "\xC2\xB0"},
      {UnicodeXmlHTMLSpecialChars::UNICODE_MICRO_SYMBOL, "\xC2\xB5"},
      {UnicodeXmlHTMLSpecialChars::UNICODE_OVERLINE_OPERATOR, "\xCC\x85"},
      {UnicodeXmlHTMLSpecialChars::UNICODE_GREEK_DELTA_SYMBOL, "\xCE\x94"},
      {UnicodeXmlHTMLSpecialChars::UNICODE_DOT_OPERATOR, "\xE2\x8B\x85"},
      {UnicodeXmlHTMLSpecialChars::UNICODE_RIGHT_ARROW, "\xE2\x86\x92"},
      {UnicodeXmlHTMLSpecialChars::UNICODE_SUBSCRIPT_p_SYMBOL, "\xE2\x82\x9A"},
      {UnicodeXmlHTMLSpecialChars::UNICODE_SUBSCRIPT_v_SYMBOL, "\xE1\xB5\xA5"},
      {UnicodeXmlHTMLSpecialChars::UNICODE_SUBSCRIPT_y_SYMBOL, "\xE1\xB5\xA7"},
  };
  for (const Sym& s : syms) EXPECT_STREQ(s.text.text(), s.bytes);
  EXPECT_STREQ(FXString(UnicodeXmlHTMLSpecialChars::XML_SUBSCRIPT_s_SYMBOL).text(), "&#x209b;");
  EXPECT_STREQ(FXString(UnicodeXmlHTMLSpecialChars::HTML_SUBSCRIPT_x_SYMBOL).text(), "<SUB>x</SUB>");
}
