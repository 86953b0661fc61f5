// Data-set identifiers typed into the quick search, history codes and links
// taken from reference texts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

#include "utilities/Utilities_voru.h"

namespace {

TEST(DatasetIdentifier, AcceptsAndRefusesByEveryRule) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"12|3|0|-1", true},   {"12|3|0|63", true},   {"0|51|85|0", true},
      {"|3|0|1", true},      // empty unique ID field reads 0
      {"12|3|0|", true},     // empty orientation field reads 0
      {"12|3|0|1-", true},   // a minus after the digits is no sign
      {"12|3|0|64", false},  {"12|52|0|1", false}, {"12|3|86|1", false},
      {"12|3|-1|1", false},  {"-12|3|0|1", false}, {"12|3|0|-2", false},
      {"12|3|0|-1|", false}, {"12 |3|0|1", false}, {"12|3|0|1.0", false},
      {"12|3||1", false},    {"12||3|1", false},   {"12|3|-0|-1", false},
      {"12|+3|0|1", false},  {"12|a|0|1", false},  {"12|3|0", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utilities_voru::isStringValidUniqueID(c.text, 13), c.valid) << c.text;
}

TEST(DatasetIdentifier, UniqueIdMustStayBelowTheMaterialCount) {
  EXPECT_FALSE(Utilities_voru::isStringValidUniqueID("12|3|0|-1", 12));
  EXPECT_TRUE(Utilities_voru::isStringValidUniqueID("11|3|0|-1", 12));
  EXPECT_FALSE(Utilities_voru::isStringValidUniqueID("99999999999|3|0|-1", 22000));
}

TEST(HistoryCode, CountsBlankSeparatedReleases) {
  EXPECT_EQ(Utilities_voru::getNumAddEditHistoryVersions("948"), 1);
  EXPECT_EQ(Utilities_voru::getNumAddEditHistoryVersions("948 982"), 2);
  EXPECT_EQ(Utilities_voru::getNumAddEditHistoryVersions(""), 1);
  EXPECT_EQ(Utilities_voru::getNumAddEditHistoryVersions("948  982"), 3);
}

TEST(ReferenceLink, TakesTheAddressThePositionLiesIn) {
  const FXString ref = "A. Author, TT(Title)TT, 1999, HtTp://Example.org/a?b=1 see also";
  const int start = ref.find("HtTp");
  const FXString link = "HtTp://Example.org/a?b=1";
  EXPECT_STREQ(Utilities_voru::getURLFromReference(ref, start + 10).text(), link.text());
  EXPECT_STREQ(Utilities_voru::getURLFromReference(ref, start).text(), link.text());
  EXPECT_STREQ(Utilities_voru::getURLFromReference(ref, start + 3).text(), link.text());
  // a cursor right behind the last character of the address
  EXPECT_STREQ(Utilities_voru::getURLFromReference(ref, start + link.length()).text(),
               link.text());
  // inside the word after the address, before it, or off the text: nothing
  EXPECT_TRUE(Utilities_voru::getURLFromReference(ref, ref.find("see") + 1).empty());
  EXPECT_TRUE(Utilities_voru::getURLFromReference(ref, 3).empty());
  EXPECT_TRUE(Utilities_voru::getURLFromReference(ref, -1).empty());
  EXPECT_TRUE(Utilities_voru::getURLFromReference(ref, ref.length() + 5).empty());
}

TEST(ReferenceLink, TextsThatChangeLengthInUpperCaseKeepTheirPositions) {
  // A dotless i is one byte shorter in upper case; a lone lead byte is no
  // character at all.  Neither moves the address found.
  for (const char* before : {"\xC4\xB1 see ", "\xFF see ", "\xF0"}) {
    const FXString ref = FXString(before) + "http://x.org/a";
    EXPECT_STREQ(Utilities_voru::getURLFromReference(ref, ref.find("x.org")).text(), "http://x.org/a")
        << before;
  }
}

TEST(ReferenceLink, NearestAddressOfEitherSchemeEndingAtWhiteSpace) {
  const FXString ref = "first http://a.org/x then https://b.org/y\tnext\nhttp://c.org/z";
  EXPECT_STREQ(Utilities_voru::getURLFromReference(ref, ref.find("b.org")).text(),
               "https://b.org/y");
  EXPECT_STREQ(Utilities_voru::getURLFromReference(ref, ref.find("a.org")).text(),
               "http://a.org/x");
  EXPECT_STREQ(Utilities_voru::getURLFromReference(ref, ref.find("c.org")).text(),
               "http://c.org/z");
  EXPECT_STREQ(Utilities_voru::getURLFromReference(ref, ref.length()).text(), "http://c.org/z");
  EXPECT_TRUE(Utilities_voru::getURLFromReference(ref, ref.find("next") + 2).empty());
  EXPECT_TRUE(Utilities_voru::getURLFromReference("no address, only HTTP here", 20).empty());
  EXPECT_TRUE(Utilities_voru::getURLFromReference("plain text", 2).empty());
}

// The punctuation of the sentence around an address is not part of it, at
// whatever position inside the address the user clicks.
TEST(ReferenceLink, EndsBeforeTrailingPunctuation) {
  const struct {
    const char* text;
    const char* link;
  } CASES[] = {
      {"NOAA, https://cameochemicals.noaa.gov, silicon tetrachloride", "https://cameochemicals.noaa.gov"},
      {"see http://a.org/x; and more", "http://a.org/x"},
      {"at http://a.org/x.", "http://a.org/x"},
      {"(see http://a.org/x)", "http://a.org/x"},
      {"[http://a.org/x]", "http://a.org/x"},
      {"(see http://a.org/x).", "http://a.org/x"},
      {"\"http://a.org/x\", a title", "http://a.org/x"},
      {"'http://a.org/x'", "http://a.org/x"},
      {"\xe2\x80\x9chttp://a.org/x\xe2\x80\x9d,", "http://a.org/x"},
      {"\xc2\xabhttp://a.org/x\xc2\xbb", "http://a.org/x"},
      {"http://a.org/x.,;)\"", "http://a.org/x"},
      // Punctuation inside an address, and brackets it opens itself, stay.
      {"https://en.wikipedia.org/wiki/Manganese(II)_chloride, data", "https://en.wikipedia.org/wiki/Manganese(II)_chloride"},
      {"https://en.wikipedia.org/wiki/Mercury_(element).", "https://en.wikipedia.org/wiki/Mercury_(element)"},
      {"(https://en.wikipedia.org/wiki/Mercury_(element))", "https://en.wikipedia.org/wiki/Mercury_(element)"},
      {"http://a.org/x?a=1,2;b=3 next", "http://a.org/x?a=1,2;b=3"},
      {"http://a.org/[x] next", "http://a.org/[x]"},
      {"http://www.a.org/file.pdf", "http://www.a.org/file.pdf"},
  };
  for (const auto& c : CASES) {
    const FXString text = c.text;
    const int start = FoxCompat::upperAscii(text).find("HTTP");
    for (int at : {start, start + 8, start + (int)strlen(c.link) - 1})
      EXPECT_STREQ(Utilities_voru::getURLFromReference(text, at).text(), c.link) << c.text << " at " << at;
  }
  // A cursor on the punctuation right behind the address still touches it;
  // one further along does not.
  const FXString text = "NOAA, https://cameochemicals.noaa.gov, silicon";
  const int comma = text.find(".gov,") + 4;
  EXPECT_STREQ(Utilities_voru::getURLFromReference(text, comma).text(), "https://cameochemicals.noaa.gov");
  EXPECT_TRUE(Utilities_voru::getURLFromReference(text, comma + 1).empty());
}

// A reference of a user's file may hold an address of any length: one that
// ends in 400,000 brackets it did not open is read at once (it once held
// the window for minutes, the brackets counted again for each one).
TEST(ReferenceLink, AnAddressOfManyTrailingBracketsEndsAtOnce) {
  const std::string text = "see http://a.org/x" + std::string(200000, ')') + std::string(200000, ']');
  const auto start = std::chrono::steady_clock::now();
  EXPECT_STREQ(Utilities_voru::getURLFromReference(text.c_str(), 10).text(), "http://a.org/x");
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
}

}  // namespace
