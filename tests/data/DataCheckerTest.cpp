// The data checker over every compiled data class: what a transcription or
// a fit got wrong shows here, with the record and the data set.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "data/DataChecker.h"
#include "data/DataClassRegistry.h"
#include "data/DataSetWriter.h"
#include "data/WebAddressCheck.h"
#include "support/DataTestSupport.h"

namespace {

// Classes whose data are being revised: their problems are printed, not
// counted.  Keep this list empty but for work in progress.
const std::set<std::string> BEING_REVISED = {};

std::map<std::tuple<long, int, int, int>, std::uint32_t> hints;
// How often each place of a record got a data set: a second set at the same
// place replaces the first without a word, so a group written twice (or a
// set given the place of another) would pass every other check.
std::map<std::tuple<long, int, int, int>, int> writes;
std::vector<std::tuple<long, int, int, int>> writtenAgain;

void remember(long index, int property, int phase, int orientation, std::uint32_t h) {
  const auto place = std::make_tuple(index, property, phase, orientation);
  if (h) hints[place] = h;
  if (++writes[place] == 2) writtenAgain.push_back(place);
}

std::string writtenAgainText(const std::tuple<long, int, int, int>& place) {
  return "record " + std::to_string(std::get<0>(place)) + ": the data set " + std::to_string(std::get<1>(place)) +
         "|" + std::to_string(std::get<2>(place)) + "|" + std::to_string(std::get<3>(place)) +
         " is written more than once";
}

std::uint32_t lookup(long index, int property, int phase, int orientation) {
  auto it = hints.find(std::make_tuple(index, property, phase, orientation));
  return it == hints.end() ? 0 : it->second;
}

}  // namespace

TEST(DataChecker, EveryCompiledDataSetPasses) {
  int n = 0;
  const DataClassRegistry::Entry* all = DataClassRegistry::entries(n);
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(all[i].className);
  // Element classes first: the others take the atomic weights from them.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    bool ea = a.rfind("zDefineElementsP", 0) == 0, eb = b.rfind("zDefineElementsP", 0) == 0;
    return ea != eb ? ea : a < b;
  });
  FXArray<Material> materials;
  materials.no(30000);
  double weights[103] = {0};
  long index = 0;
  std::vector<std::string> problems, revised;
  DataSetWriter::setObserver(remember);
  for (const std::string& name : names) {
    long first = index;
    DataClassRegistry::find(name.c_str())(materials, &index, weights);
    for (long j = first; j < index && name.rfind("zDefineElementsP", 0) == 0 && j < 103; ++j)
      weights[j] = materials[(FXint)j].getMolecularWeight();
    std::vector<std::string>& into = BEING_REVISED.count(name) ? revised : problems;
    for (const auto& place : writtenAgain) into.push_back(name + " " + writtenAgainText(place));
    writtenAgain.clear();
    for (long j = first; j < index; ++j) {
      size_t before = into.size();
      DataChecker::check(materials[(FXint)j], j, lookup, into);
      for (size_t k = before; k < into.size(); ++k) into[k] = name + " " + into[k];
    }
  }
  DataSetWriter::setObserver(nullptr);
  for (const std::string& r : revised) std::printf("being revised: %s\n", r.c_str());
  std::string report;
  for (size_t i = 0; i < problems.size() && i < 200; ++i) report += problems[i] + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s):\n" << report;
}

// A text the program cannot read is a problem of its own, even where the
// rest of the set is sound (the compiler takes any text).
TEST(DataChecker, RefusesAnEquationTextTheProgramCannotRead) {
  const double x[3] = {300, 500, 800};
  const FXString readable[2] = {"1.0E-03x + 1.0E+00", "1.0E-03x + 1.0E+00"};
  // Eight terms: one more than the program's polynomials hold.
  const FXString slip[2] = {"1.0E-03x + 1.0E+00", "1x7 + 1x6 + 1x5 + 1x4 + 1x3 + 1x2 + 1x + 1"};
  for (const FXString* texts : {readable, slip}) {
    Material m;
    m.setData(1, 0, "solid", "", "", 0, 2, EquationTypeEnums::POLYNOMINAL, x, texts, "948");
    std::vector<std::string> problems;
    DataChecker::check(m, 0, nullptr, problems);
    bool unreadable = !problems.empty() && problems[0].find("does not read") != std::string::npos;
    EXPECT_EQ(texts == slip, unreadable) << (problems.empty() ? std::string("no problem") : problems[0]);
  }
}

// A web address without its scheme is found wherever it stands; addresses
// with a scheme, mail boxes, file names and decimal numbers are not
// addresses to mend.
TEST(DataChecker, FindsWebAddressesWithoutTheirScheme) {
  const struct {
    const char* text;
    const char* found;
  } CASES[] = {
      {"NOAA, TT(CAMEO Chemical database)TT, cameochemicals.noaa.gov/chemical/2272", "cameochemicals.noaa.gov/chemical/2272"},
      {"Specialty Coating Systems (2007), www.scscoatings.com", "www.scscoatings.com"},
      {"Apiezon N Product Datasheet apiezon.com", "apiezon.com"},
      {"en.wikipedia.org/wiki/Manganese(II)_chloride", "en.wikipedia.org/wiki/Manganese(II)_chloride"},
      {"see pubchem.ncbi.nlm.nih.gov/compound/resorcinol; measured", "pubchem.ncbi.nlm.nih.gov/compound/resorcinol"},
      {"NOAA, https://cameochemicals.noaa.gov/chemical/2272", ""},
      {"http://www.example.org/a.com/b and https://x.info", ""},
      {"write to sales@example.com", ""},
      {"ASTM E1461, 0.5 mm disc, data.txt, Fig. 3", ""},
      {"", ""},
  };
  for (const auto& c : CASES) EXPECT_EQ(c.found, WebAddressCheck::firstAddressWithoutScheme(c.text)) << c.text;
  Material m;
  const double x[2] = {300, 500};
  const FXString texts[1] = {"1.0E+00"};
  m.setData(1, 0, "solid", "", "en.wikipedia.org/wiki/Copper", 0, 1, EquationTypeEnums::POLYNOMINAL, x, texts, "948");
  std::vector<std::string> problems;
  DataChecker::check(m, 0, nullptr, problems);
  ASSERT_EQ(1u, problems.size());
  EXPECT_NE(std::string::npos, problems[0].find("\"en.wikipedia.org/wiki/Copper\" without its scheme")) << problems[0];
}
