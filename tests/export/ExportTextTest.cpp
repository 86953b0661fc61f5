// The forms outside texts take in the export files.
#include <gtest/gtest.h>

#include <string>

#include "export/ExportText.h"

TEST(ExportText, XmlEscapesEverythingXmlCannotTake) {
  struct Case { const char* in; const char* out; } cases[] = {
      {"R&D", "R&amp;D"},
      {"a < b > c", "a &lt; b &gt; c"},
      {"\"q\" 'a'", "&quot;q&quot; &apos;a&apos;"},
      {"&amp; &#176; &#x2082;", "&amp; &#176; &#x2082;"},
      {"&deg; &nbsp; &D;", "&amp;deg; &amp;nbsp; &amp;D;"},   // undeclared entities
      {"&#0; &#xFFFFFFFFF;", "&amp;#0; &amp;#xFFFFFFFFF;"},  // no XML character
      {"line\nbreak\x01", "line break "},
  };
  for (const Case& c : cases) EXPECT_STREQ(ExportText::xml(c.in).text(), c.out) << c.in;
}

TEST(ExportText, XmlCommentsHoldNoDoubleHyphen) {
  struct Case { const char* in; const char* out; } cases[] = {
      {"a -- b", "a - - b"}, {"--->", "- - -&gt;"}, {"ends -", "ends - "}, {"x-y", "x-y"}};
  for (const Case& c : cases) EXPECT_STREQ(ExportText::xmlComment(c.in).text(), c.out) << c.in;
}

TEST(ExportText, ClassicLinesCannotStartCommands) {
  EXPECT_STREQ(ExportText::classicLine("a\n/CLEAR\r\nMPDEL; x\t\x7f").text(), "a /CLEAR MPDEL, x");
  const FXString head = "/COM note: ";
  FXString longText;
  for (int i = 0; i < 40; ++i) longText += "word ";
  const FXString lines = ExportText::classicComments(head, longText + "\nFINISH");
  FXint start = 0, count = 0;
  for (FXint i = 0; i < lines.length(); ++i) {
    if (lines[i] != '\n') continue;
    const FXString line = lines.mid(start, i - start);
    EXPECT_EQ(line.find(head.text()), 0) << line.text();
    EXPECT_LE(line.length(), ExportText::CLASSIC_COMMENT_LINE) << line.text();
    start = i + 1;
    ++count;
  }
  EXPECT_GE(count, 3);
  // Bytes that start no character once ran the cutting in circles.
  const FXString odd = ExportText::classicComments(head, FXString(std::string(120, '\x80').c_str()) + "\xe2\x82\x82 x");
  EXPECT_GE(odd.length(), head.length());
  for (FXint at = 0, next; at < odd.length(); at = next + 1) {
    next = odd.find('\n', at);
    ASSERT_GE(next, 0);
    EXPECT_LE(next - at, ExportText::CLASSIC_COMMENT_LINE);
  }
  EXPECT_STREQ(ExportText::classicComments("/COM note: ", "").text(), "/COM note: \n");
}

TEST(ExportText, Flow3DAndCsv) {
  EXPECT_STREQ(ExportText::flow3dComment("a */ b /* c").text(), "a * / b /* c");
  EXPECT_STREQ(ExportText::singleLine(" a\nb\r ").text(), "a b");
  struct Case { const char* in; const char* out; } cases[] = {
      {"density", "density"}, {"a, b", "\"a, b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "two lines"}};
  for (const Case& c : cases) EXPECT_STREQ(ExportText::csvField(c.in).text(), c.out) << c.in;
}
