// Every web address in the references and notes of the built-in database, as
// the data sheet shows them, opens as itself: the link taken at any address
// ends in none of the punctuation of the sentence around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "catalog/OutputOptions.h"
#include "catalog/UserLabels.h"
#include "model/NoteAndReference.h"
#include "support/DataTestSupport.h"
#include "utilities/Utilities_voru.h"

namespace {

bool endsInPunctuation(const std::string& link) {
  if (link.empty()) return true;
  const char last = link.back();
  if (last == ',' || last == ';' || last == '.' || last == '"' || last == '\'') return true;
  for (const char* quote : {"\xe2\x80\x9d", "\xe2\x80\x99", "\xc2\xbb"})
    if (link.size() >= 3 && link.compare(link.size() - strlen(quote), strlen(quote), quote) == 0) return true;
  auto count = [&link](char c) { return std::count(link.begin(), link.end(), c); };
  return (last == ')' && count('(') < count(')')) || (last == ']' && count('[') < count(']'));
}

// Each address of a text, taken at its first character.
int checkAddresses(const FXString& text, std::set<std::string>* links, std::set<std::string>* faults) {
  int n = 0;
  const FXString upper = FoxCompat::upperAscii(text);
  for (FXint at = upper.find("HTTP"); at >= 0; at = upper.find("HTTP", at + 1)) {
    if (upper.find("HTTP://", at) != at && upper.find("HTTPS://", at) != at) continue;
    const std::string link = Utilities_voru::getURLFromReference(text, at).text();
    links->insert(link);
    ++n;
    if (endsInPunctuation(link)) faults->insert(link + "   in   " + text.text());
  }
  return n;
}

}  // namespace

TEST(ReferenceLinksOverDatabase, NoAddressEndsInPunctuation) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  const OutputOptions::Formatting formatting = OutputOptions().formatting;
  std::set<std::string> texts, links, faults;
  for (long i = 0; i <= db.lastDatabaseIndex; ++i) {
    const Material& m = db.materials[(FXint)i];
    texts.insert(UserLabels::getLabel(formatting, m.getMaterialNote()).text());
    DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) {
      // The reference as the data sheet shows it (titles in quotes), and the note.
      for (const bool quoted : {true, false})
        texts.insert(UserLabels::getLabel(formatting, NoteAndReference::getReference(
                                                          &d, true, quoted, UserLabels::UNICODE_ENCODING))
                         .text());
      texts.insert(UserLabels::getLabel(formatting, d.getNote()).text());
    });
  }
  int occurrences = 0;
  for (const std::string& t : texts) occurrences += checkAddresses(t.c_str(), &links, &faults);
  std::printf("%d addresses, %zu distinct, in %zu distinct texts\n", occurrences, links.size(), texts.size());
  EXPECT_GT(links.size(), 600u);  // 635 when this was written
  std::string report;
  for (const std::string& f : faults) report += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " address(es) ending in punctuation:\n" << report;
}
