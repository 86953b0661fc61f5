// The XML scan: well-formed texts give their elements and text, each rule
// of XML broken is found at the byte that breaks it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/XmlScanner.h"

namespace {

// The tokens of a text, one word each ("<a", "/a", "'text'"), or the fault
// as "line:column what".
std::string scan(const std::string& xml, bool utf8 = true) {
  // The length is passed explicitly, since a text built from a bare C string would end at the NUL
  // bytes that some rows contain.
  const FXString text(xml.data(), (FXint)xml.size());
  XmlScanner scanner(text, utf8);
  XmlScanner::Token t;
  std::string out;
  // next() returns false both at the end of the text and at a fault, so failed() has to be asked
  // after the loop to tell the two apart.
  while (scanner.next(&t)) {
    if (!out.empty()) out += " ";
    if (t.kind == XmlScanner::Token::START) out += "<" + std::string(t.name.text());
    if (t.kind == XmlScanner::Token::END) out += "/" + std::string(t.name.text());
    // begin and end are byte offsets into the scanned text with end exclusive, so this shows the
    // source bytes as they stand, before any reference is decoded.
    if (t.kind == XmlScanner::Token::TEXT) out += "'" + std::string(text.mid(t.begin, t.end - t.begin).text()) + "'";
  }
  // On a fault the tokens gathered so far are dropped, and only the position and the reason are
  // compared.
  if (!scanner.failed()) return out;
  int line = 0, column = 0;
  // Lines and columns count from 1. In "<a>\n  x\0y" the NUL is the fourth byte of the second
  // line, hence "2:4".
  XmlScanner::position(text, scanner.faultAt(), &line, &column);
  return std::to_string(line) + ":" + std::to_string(column) + " " + scanner.what().text();
}

}  // namespace

// The declaration, the document type, comments and processing instructions give no token. "<b/>"
// gives a start and an end, and a CDATA section gives its content as plain text.
TEST(XmlScanner, WellFormedTextsGiveTheirTokens) {
  EXPECT_EQ(scan("<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ELEMENT a ANY>]>\n<a x='1' y = \"&lt;&#65;&#x42;\">"
                 "t<!-- c - d --><b/><![CDATA[<raw>]]><?pi data?></a>\n<!-- end -->\n"),
            "<a 't' <b /b '<raw>' /a");
  EXPECT_EQ(scan("<m:a>\xC3\xA9</m:a>"), "<m:a '\xC3\xA9' /m:a");
  // A lone E9 byte is no UTF-8 character; it passes here only because the scan is told that the
  // text is not UTF-8.
  EXPECT_EQ(scan("<a>\xE9</a>", false), "<a '\xE9' /a");  // a declared 8-bit text
}

// A construct left open is reported one past the last byte: "<a><!-- a </a>" has 14 bytes, so its
// fault is at column 15. A wrong end tag is reported at its "<". EF BF BE is correctly formed
// UTF-8 for U+FFFE, but XML does not allow that character, so it is refused like broken bytes.
TEST(XmlScanner, EachBrokenRuleIsFoundWhereItIs) {
  struct Case {
    // A std::string, because the rows with a NUL need a length of their own.
    std::string xml;
    const char* fault;
  } cases[] = {
      {std::string("<a>\n  x\0y</a>", 11), "2:4 a NUL byte"},
      {"<a>\x01</a>", "1:4 the control character 0x01"},
      {"<a>\xE9t\xE9</a>", "1:4 bytes that are no UTF-8 character"},
      {"<a>\xEF\xBF\xBE</a>", "1:4 bytes that are no UTF-8 character"},
      {"<a><b></a>", "1:7 the element <b> is closed by </a>"},
      {"<a>\n<b>", "2:4 the element <b> is not closed"},
      {"<a/>\n<b/>", "2:1 a second root element"},
      {"<a/>x", "1:5 text outside the root element"},
      {"x<a/>", "1:1 text outside the root element"},
      {"</a>", "1:1 the end tag </a> closes no element"},
      {"<a>&nbsp;</a>", "1:4 an \"&\" that starts no known reference"},
      {"<a>&#0;</a>", "1:4 an \"&\" that starts no known reference"},
      {"<a>a & b</a>", "1:6 an \"&\" that starts no known reference"},
      {"<a><!-- a -- b --></a>", "1:11 \"--\" inside a comment"},
      {"<a><!-- a </a>", "1:15 a comment that is not closed"},
      {"<a x=1/>", "1:6 an attribute value without quotes"},
      {"<a x/>", "1:4 an attribute without a value"},
      {"<a x=\"1\"y=\"2\"/>", "1:9 a broken tag"},
      {"<a x=\"1\" x=\"2\"/>", "1:3 the attribute \"x\" given twice"},
      {"<a x=\"<\"/>", "1:7 a \"<\" in an attribute value"},
      {"<a x=\"1/>", "1:10 an attribute value that is not closed"},
      {"<a>]]></a>", "1:4 \"]]>\" in text"},
      {"<a>< b</a>", "1:4 a \"<\" that starts no tag"},
      {"<a/><?xml version=\"1.0\"?>", "1:5 an XML declaration that is not at the start"},
      {"<a><![CDATA[x</a>", "1:18 a CDATA section that is not closed"},
      {"<a x=\"1\"", "1:9 the file ends inside a tag"},
      {"", "1:1 no element"},
      // A construct cut short by a character not allowed is stopped there.
      {std::string("<a><!-\0", 7), "1:7 a NUL byte"},
      {std::string("<a x=\"1\0\"/>", 10), "1:8 a NUL byte"},
  };
  for (const Case& c : cases) EXPECT_EQ(scan(c.xml), c.fault) << c.xml;
}

TEST(XmlScanner, NamesInMessagesAreCutShort) {
  EXPECT_STREQ(XmlScanner::shown("material").text(), "<material>");
  // Names are cut after 40 characters and marked with "...", so a huge name cannot flood a
  // message.
  EXPECT_STREQ(XmlScanner::shown(FXString('n', 100)).text(), ("<" + std::string(40, 'n') + "...>").c_str());
}

// The encoding a declaration names, between its quotes, whatever the case
// of the word; none without a declaration or a quote after the word.
TEST(XmlScanner, TheDeclaredEncodingIsFoundBetweenItsQuotes) {
  const struct {
    const char* text;
    const char* encoding;  ///< null for none
    bool closed;
  } cases[] = {
      {"<?xml version=\"1.0\" encoding=\"UTF-16LE\"?><a/>", "UTF-16LE", true},
      {"<?xml version='1.0' ENCODING='latin1' ?>\n<a/>", "latin1", true},
      {"<?xml version=\"1.0\" encoding=\"utf-8?>", "utf-8", false},
      {"<?xml version=\"1.0\"?><a encoding=\"x\"/>", nullptr, false},
      {"<a/><?xml encoding=\"x\"?>", nullptr, false},
      {"<?xml encoding=\"x\"", nullptr, false},
  };
  // The last row has no "?>" and so holds no declaration, even though the word and its quotes are
  // there.
  for (const auto& c : cases) {
    FXint begin = -2, end = -2;
    const FXString text = c.text;
    ASSERT_EQ(XmlScanner::declaredEncoding(text, &begin, &end), c.encoding != nullptr) << c.text;
    // Where no encoding is found, begin and end carry no meaning and are not looked at.
    if (!c.encoding) continue;
    // A name without its closing quote still counts as found, but end is then negative; a caller
    // must check it before taking the piece between the two.
    EXPECT_EQ(end >= 0, c.closed) << c.text;
    // Without an end, only as many bytes as the expected name has are compared: five for
    // "utf-8?>".
    EXPECT_STREQ(text.mid(begin, c.closed ? end - begin : (FXint)strlen(c.encoding)).text(), c.encoding) << c.text;
  }
}
