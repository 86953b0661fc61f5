// Search-result records and their orderings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utilities/Utilities_voru.h"

namespace {

// Exercises search hits, from their records to the functions that order them and the keys used to
// compare names. This helper gives each hit its input position as materialIndex, so the indices
// read back after a sort show which hit went where. The ordering functions work in place on a
// plain array and a count. Shown texts may stay unmade during sorting, since a record carries what
// it needs to make them later.
std::vector<SearchResults> hits(const std::vector<const char*>& keys) {
  std::vector<SearchResults> r(keys.size());
  for (size_t k = 0; k < keys.size(); ++k) {
    r[k].materialIndex = (long)k;
    r[k].sortKey = keys[k];
    r[k].displayText = keys[k];
  }
  return r;
}

std::vector<long> indices(const std::vector<SearchResults>& r) {
  std::vector<long> out;
  for (const SearchResults& s : r) out.push_back(s.materialIndex);
  return out;
}

TEST(SearchResultsRecord, DefaultsAndCopies) {
  SearchResults a;
  EXPECT_TRUE(a.getStatus());
  EXPECT_EQ(a.materialIndex, 0);
  EXPECT_EQ(a.fillerContentWtPct, 0.0);
  EXPECT_TRUE(a.displayText.empty() && a.sortKey.empty() && a.materialNote.empty());

  a.materialIndex = 7;
  a.displayText = "Row\tName";
  a.matchedReferences = "ref 1\n";
  a.fillerContentWtPct = 30.0;
  SearchResults b;
  // Assignment to an existing record is tested here, apart from copy construction, which a later
  // test uses.
  b = a;
  EXPECT_EQ(b.materialIndex, 7);
  EXPECT_STREQ(b.displayText.text(), "Row\tName");
  EXPECT_STREQ(b.matchedReferences.text(), "ref 1\n");
  EXPECT_EQ(b.fillerContentWtPct, 30.0);

  b = b;  // assigning to itself changes nothing
  EXPECT_EQ(b.materialIndex, 7);
  EXPECT_STREQ(b.displayText.text(), "Row\tName");
}

namespace {

// Shown texts made from the hit's material index, counted.
int textsMade = 0;
// Follows the callback form that showTextsFrom expects: source is the pointer registered with the
// hit, here a C string. The note names the hit's index, so a text made for the wrong record shows
// up.
void noteOfIndex(const void* source, SearchResults& hit) {
  ++textsMade;
  hit.materialNote = FXString(static_cast<const char*>(source)) + FXString().format("%ld", hit.materialIndex);
  hit.compositionText = "composition";
  hit.availablePropertiesText = "properties";
}

}  // namespace

// The texts of a hit are worked out when first read, once, for the hit
// itself, also once the hits are ordered (each record a copy of another).
TEST(SearchResultsRecord, ShownTextsAreWorkedOutWhenFirstReadForTheirOwnHit) {
  // Only the pointer is handed over and it is read when the texts are made, so the characters must
  // outlive the hits; static storage ensures that.
  static const char note[] = "note of ";
  std::vector<SearchResults> r = hits({"B", "C", "A"});
  for (SearchResults& h : r) h.showTextsFrom(&noteOfIndex, note);
  // The counter is shared at file scope and must start from zero for the counts below to hold.
  textsMade = 0;
  Utilities_voru::orderSearchResultsAlphabetically(3, r.data(), SearchResults::ALPHABETICAL_ASCENDING);
  EXPECT_EQ(textsMade, 0);
  EXPECT_TRUE(r[0].materialNote.empty());
  r[0].completeShownTexts();
  // The second call must find the texts made and not run the callback again.
  r[0].completeShownTexts();
  EXPECT_EQ(textsMade, 1);
  EXPECT_STREQ(r[0].materialNote.text(), "note of 2");  // "A", the third hit
  EXPECT_STREQ(r[0].availablePropertiesText.text(), "properties");
  // After sorting, r[1] is "B", the hit with index 0. The copy takes the pending callback along,
  // and completing it leaves the original's texts unmade.
  SearchResults copy = r[1];
  copy.completeShownTexts();
  EXPECT_STREQ(copy.materialNote.text(), "note of 0");
  EXPECT_TRUE(r[1].materialNote.empty());
  // Texts given are kept as they are.
  SearchResults given;
  given.materialNote = "given";
  given.completeShownTexts();
  EXPECT_STREQ(given.materialNote.text(), "given");
  // One call for r[0] and one for the copy; the record with a given note had no callback and adds
  // none.
  EXPECT_EQ(textsMade, 2);
}

// Equal keys may change places: exchanging the first B with A leaves the second B ahead of it. A
// stable sort would give 2, 0, 1 and fail here.
TEST(SearchResultsOrder, AlphabeticalIsTheUnstableExchangeOrder) {
  std::vector<SearchResults> r = hits({"B", "B", "A"});
  Utilities_voru::orderSearchResultsAlphabetically(3, r.data(), SearchResults::ALPHABETICAL_ASCENDING);
  EXPECT_EQ(indices(r), (std::vector<long>{2, 1, 0}));  // A, B (second), B (first)

  // Each order other than ALPHABETICAL_ASCENDING sorts descending here, even NUMERIC_ASCENDING: C,
  // B, A are hits 1, 0, 2.
  for (SearchResults::OrderType order :
       {SearchResults::ALPHABETICAL_DESCENDING, SearchResults::NUMERIC_ASCENDING,
        SearchResults::NUMERIC_DESCENDING}) {
    std::vector<SearchResults> d = hits({"B", "C", "A"});
    Utilities_voru::orderSearchResultsAlphabetically(3, d.data(), order);
    EXPECT_EQ(indices(d), (std::vector<long>{1, 0, 2})) << "order " << order;
  }
}

// The first byte of the accented key is 0xC3, or 195, above the 90 of "Z", so it comes last.
// Compared as signed characters it would be negative and come first. "ZIN" precedes "ZINC" because
// a prefix sorts ahead.
TEST(SearchResultsOrder, KeysCompareAsUnsignedBytesPrefixFirst) {
  std::vector<SearchResults> r = hits({"\xC3\x89TAIN", "ZINC", "ZIN"});
  Utilities_voru::orderSearchResultsAlphabetically(3, r.data(), SearchResults::ALPHABETICAL_ASCENDING);
  EXPECT_EQ(indices(r), (std::vector<long>{2, 1, 0}));
}

// A key without a leading number counts as 0, and text after the number is ignored, so "25 kg/m3"
// reads 25. Compared as text, "10" would wrongly precede "9".
TEST(SearchResultsOrder, NumericByLeadingNumberOfTheFirstColumn) {
  std::vector<SearchResults> r = hits({"10\tSteel", "9\tBrass", "word\tGlass", "25 kg/m3"});
  Utilities_voru::orderSearchResultsNumerically(4, r.data(), SearchResults::NUMERIC_ASCENDING);
  EXPECT_EQ(indices(r), (std::vector<long>{2, 1, 0, 3}));  // 0, 9, 10, 25
  Utilities_voru::orderSearchResultsNumerically(4, r.data(), SearchResults::NUMERIC_DESCENDING);
  EXPECT_EQ(indices(r), (std::vector<long>{3, 0, 1, 2}));
  // Starts from the descending result, so the call has to reorder the array to pass.
  Utilities_voru::orderSearchResultsNumerically(4, r.data(), SearchResults::ALPHABETICAL_DESCENDING);
  EXPECT_EQ(indices(r), (std::vector<long>{2, 1, 0, 3}));  // orders 0 and 1 ascend
}

// The value -1 marks content not given, which sorts below a true 0; descending order therefore
// puts it last.
TEST(SearchResultsOrder, FillerContentNotGivenThenUnfilledThenFilled) {
  const double contents[] = {30.0, 0.0, -1.0, 15.0, 0.0};
  std::vector<SearchResults> r(5);
  for (int k = 0; k < 5; ++k) {
    r[k].materialIndex = k;
    r[k].fillerContentWtPct = contents[k];
  }
  Utilities_voru::orderSearchResultsByFillerLoading(5, r.data(), SearchResults::NUMERIC_ASCENDING);
  std::vector<double> got;
  for (const SearchResults& s : r) got.push_back(s.fillerContentWtPct);
  EXPECT_EQ(got, (std::vector<double>{-1.0, 0.0, 0.0, 15.0, 30.0}));

  Utilities_voru::orderSearchResultsByFillerLoading(5, r.data(), SearchResults::NUMERIC_DESCENDING);
  got.clear();
  for (const SearchResults& s : r) got.push_back(s.fillerContentWtPct);
  EXPECT_EQ(got, (std::vector<double>{30.0, 15.0, 0.0, 0.0, -1.0}));

  Utilities_voru::orderSearchResultsByFillerLoading(5, r.data(),
                                                    SearchResults::ALPHABETICAL_ASCENDING);
  EXPECT_EQ(r[0].fillerContentWtPct, -1.0);
}

// The count, not the size of the vector, sets how much is sorted: with a count of 1, "Z" stays
// ahead of "A".
TEST(SearchResultsOrder, ShortArraysStayUntouched) {
  std::vector<SearchResults> r = hits({"Z", "A"});
  Utilities_voru::orderSearchResultsAlphabetically(1, r.data(), SearchResults::ALPHABETICAL_ASCENDING);
  Utilities_voru::orderSearchResultsNumerically(0, r.data(), SearchResults::NUMERIC_ASCENDING);
  Utilities_voru::orderSearchResultsByFillerLoading(1, r.data(), SearchResults::NUMERIC_DESCENDING);
  EXPECT_EQ(indices(r), (std::vector<long>{0, 1}));
  // With a count of 0 the array pointer may be null.
  Utilities_voru::orderSearchResultsAlphabetically(0, nullptr, SearchResults::ALPHABETICAL_ASCENDING);
}

TEST(NameKeys, KeysDropParenthesesNumbersAndSubscripts) {
  struct Case {
    UserLabels::Encoding encoding;
    const char* name;
    const char* key;
  } cases[] = {
      {UserLabels::PLAIN_TEXT_ENCODING, "Al2O3 (fused)", "ALO FUSED"},
      {UserLabels::PLAIN_TEXT_ENCODING, "1.4301", "1.4301"},
      {UserLabels::PLAIN_TEXT_ENCODING, "Glass 7.5 (soda)", "GLASS  SODA"},
      {UserLabels::PLAIN_TEXT_ENCODING, "(12)", "(12)"},
      {UserLabels::HTML_ENCODING, "Al<SUB>2</SUB>O<SUB>3</SUB>", "ALO"},
      {UserLabels::HTML_ENCODING, "Fe<SUB>x</SUB>O<SUB>y</SUB>", "FEO"},
      {UserLabels::UNICODE_ENCODING, "Al\u2082O\u2083 (sapphire)", "ALO SAPPHIRE"},
      {UserLabels::XML_ENCODING, "Al&#x2082;O&#x2083;", "ALO"},
      {UserLabels::PLAIN_TEXT_ENCODING, "Fe \xFF", "FE \xEF\xBF\xBD"},  // no UTF-8: not read past
      {UserLabels::PLAIN_TEXT_ENCODING, "\xC3\xA9tain", "\xC3\x89TAIN"},
  };
  // Keys are upper case, and removed numbers leave their surrounding blanks, hence the two blanks
  // in "GLASS  SODA". A name that is only a number, such as "1.4301" or "(12)", is kept whole
  // instead of giving an empty key. Marked-up subscripts go even when they are letters, and an
  // invalid byte becomes the UTF-8 replacement character.
  for (const Case& c : cases)
    EXPECT_STREQ(Utilities_voru::getNameOrderingKey(c.encoding, c.name).text(), c.key) << c.name;
}

TEST(NameKeys, NamesOrderAscendingWithTheirParallelArrays) {
  FXString names[] = {"Zinc 12", "(b) Brass", "Al2O3", "Copper"};
  long indices[] = {10, 11, 12, 13};
  FXString extra[] = {"z", "b", "a", "c"};
  int values[] = {0, 1, 2, 3};
  // Names are compared by their keys, so "(b) Brass" sorts as "B BRASS", but the names themselves
  // keep their spelling. Each array given moves along with them; a null pointer leaves one out.
  Utilities_voru::orderSearchResultsAlphabetically(UserLabels::PLAIN_TEXT_ENCODING, 4, names,
                                                   indices, extra, nullptr, values, 1);
  EXPECT_STREQ(names[0].text(), "Al2O3");
  EXPECT_STREQ(names[1].text(), "(b) Brass");
  EXPECT_STREQ(names[2].text(), "Copper");
  EXPECT_STREQ(names[3].text(), "Zinc 12");
  EXPECT_EQ(indices[0], 12);
  EXPECT_EQ(indices[3], 10);
  EXPECT_STREQ(extra[1].text(), "b");
  EXPECT_EQ(values[2], 3);

  FXString two[] = {"B", "A"};
  long idx[] = {1, 2};
  // The optional arrays can be omitted altogether; the order is still ascending.
  Utilities_voru::orderSearchResultsAlphabetically(UserLabels::PLAIN_TEXT_ENCODING, 2, two, idx);
  EXPECT_STREQ(two[0].text(), "A");
  EXPECT_EQ(idx[0], 2);
  Utilities_voru::orderSearchResultsAlphabetically(UserLabels::PLAIN_TEXT_ENCODING, 1, two, idx);
  EXPECT_STREQ(two[0].text(), "A");
}

// Tells whether a pair stands in the wrong order: a first argument of 1 asks for ascending order
// and 0 for descending. Equal strings need no exchange.
TEST(NameKeys, SwapDirectionAndExchange) {
  EXPECT_TRUE(Utilities_voru::swapStrings(1, "B", "A"));
  EXPECT_FALSE(Utilities_voru::swapStrings(1, "A", "B"));
  EXPECT_FALSE(Utilities_voru::swapStrings(1, "A", "A"));
  EXPECT_TRUE(Utilities_voru::swapStrings(0, "A", "B"));
  FXString a = "first", b = "second";
  Utilities_voru::swap(&a, &b);
  EXPECT_STREQ(a.text(), "second");
  EXPECT_STREQ(b.text(), "first");
}

}  // namespace
