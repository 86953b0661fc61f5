// The forms outside texts take in the export files.
#include <gtest/gtest.h>

#include <string>

#include "export/ExportText.h"

TEST(ExportText, XmlEscapesEverythingXmlCannotTake) {
  // A control character or line break becomes a space, so "line\nbreak\x01" ends in one. U+FFFE
  // and U+FFFF are well-formed UTF-8 but barred from XML, so each becomes U+FFFD.
  struct Case { const char* in; const char* out; } cases[] = {
      {"R&D", "R&amp;D"},
      {"a < b > c", "a &lt; b &gt; c"},
      {"\"q\" 'a'", "&quot;q&quot; &apos;a&apos;"},
      // Outside text is text: what looks like a reference is its characters.
      {"&amp; &#176; &#x41;", "&amp;amp; &amp;#176; &amp;#x41;"},
      {"&deg; &nbsp; &D; &&", "&amp;deg; &amp;nbsp; &amp;D; &amp;&amp;"},
      {"&#0; &#xFFFFFFFFF;", "&amp;#0; &amp;#xFFFFFFFFF;"},
      {"line\nbreak\x01", "line break "},
      {"\xef\xbf\xbe\xef\xbf\xbf", "\xef\xbf\xbd\xef\xbf\xbd"},  // no XML characters
  };
  for (const Case& c : cases) EXPECT_STREQ(ExportText::xml(c.in).text(), c.out) << c.in;
}

// A name read from a file shows the characters it stands for; what the
// program escaped comes back exactly, reference-like text and all.
TEST(ExportText, FromXmlTurnsReferencesBackInOnePass) {
  // "&amp;lt;" must stop at "&lt;": a second pass over the result would make it "<". References
  // that are malformed or name no valid character stay as typed. The literal "25\xc2\xb0" "C AB"
  // is split because a hex escape would otherwise take the C as another digit.
  struct Case { const char* in; const char* out; } cases[] = {
      {"R&amp;D &lt;1&gt; &quot;q&quot; &apos;a&apos;", "R&D <1> \"q\" 'a'"},
      {"&amp;lt; &amp;amp;", "&lt; &amp;"},
      {"25&#176;C &#x41;&#X42;", "25\xc2\xb0" "C AB"},
      {"&#x1F600;", "\xf0\x9f\x98\x80"},
      {"&nbsp;", " "},
      {"&deg; &D; & ; &; &#; &#x; &#0; &#xFFFFFFFFF; &#12a;", "&deg; &D; & ; &; &#; &#x; &#0; &#xFFFFFFFFF; &#12a;"},
      {"&amp", "&amp"},
  };
  for (const Case& c : cases) EXPECT_STREQ(ExportText::fromXml(c.in).text(), c.out) << c.in;
  // The round trip holds for texts without control characters; xml() turns a line break into a
  // space, which cannot come back.
  for (const char* typed : {"&amp; &#x41; <b>", "R&D \"1\"", "a & b", "&&"})
    EXPECT_STREQ(ExportText::fromXml(ExportText::xml(typed)).text(), typed);
}

TEST(ExportText, XmlCommentsHoldNoDoubleHyphen) {
  // A hyphen at the end gets a space too, or it would join the closing "-->" into a double hyphen.
  struct Case { const char* in; const char* out; } cases[] = {
      {"a -- b", "a - - b"}, {"--->", "- - -&gt;"}, {"ends -", "ends - "}, {"x-y", "x-y"}};
  for (const Case& c : cases) EXPECT_STREQ(ExportText::xmlComment(c.in).text(), c.out) << c.in;
}

TEST(ExportText, ClassicLinesCannotStartCommands) {
  EXPECT_STREQ(ExportText::classicLine("a\n/CLEAR\r\nMPDEL; x\t\x7f").text(), "a /CLEAR MPDEL, x");
  const FXString head = "/COM note: ";
  FXString longText;
  // 200 characters force wrapping, and the line break before FINISH must not put that word at the
  // start of a line.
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
  // Every line, the last included, must end in a line break. The assertion also ends the test when
  // find gives -1, since at would return to 0 and the loop would never finish.
  for (FXint at = 0, next; at < odd.length(); at = next + 1) {
    next = odd.find('\n', at);
    ASSERT_GE(next, 0);
    EXPECT_LE(next - at, ExportText::CLASSIC_COMMENT_LINE);
  }
  EXPECT_STREQ(ExportText::classicComments("/COM note: ", "").text(), "/COM note: \n");
}

TEST(ExportText, Flow3DLines) {
  // Only a leading # is dropped: in the fourth case the one before rhobs stays, as its line break
  // is now a space. The two forms differ in double quotes alone, which become single in the CSV.
  struct Case { const char* in; const char* database; const char* csv; } cases[] = {
      {"a */ b /* c", "a * / b / * c", "a * / b / * c"},
      {"*/*/ /*/", "* / * / / * /", "* / * / / * /"},
      {" a\nb\r\n\t c ", "a b c", "a b c"},
      {"#Start Tables:\n#rhobs", "Start Tables: #rhobs", "Start Tables: #rhobs"},
      {"# # x", "x", "x"},
      {"say \"hi\"", "say \"hi\"", "say 'hi'"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(ExportText::flow3d(c.in, false).text(), c.database) << c.in;
    EXPECT_STREQ(ExportText::flow3d(c.in, true).text(), c.csv) << c.in;
  }
  // Long texts are cut, never inside a character.
  const FXString cut = ExportText::flow3d(FXString(std::string(996, 'x').c_str()) + "\xe2\x82\x82 tail", false);
  // Of 1004 bytes in, the 996 x's stay and the three-byte character goes whole; the other 3 are
  // the dots.
  EXPECT_EQ(cut.length(), 996 + 3);
  EXPECT_TRUE(FoxCompat::isValidUtf8(cut));
  EXPECT_EQ(cut.right(3), FXString("..."));
}

TEST(ExportText, CsvFields) {
  // The line break is replaced before quoting is decided, so "two lines" needs no quotes. Inner
  // double quotes are doubled here, not made single.
  struct Case { const char* in; const char* out; } cases[] = {
      {"density", "density"}, {"a, b", "\"a, b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "two lines"}, {"#1, */", "\"1, * /\""}};
  for (const Case& c : cases) EXPECT_STREQ(ExportText::csvField(c.in).text(), c.out) << c.in;
}
