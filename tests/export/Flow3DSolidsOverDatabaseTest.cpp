// FLOW-3D solids databases of real materials: at any export increment the
// density, specific-heat and rcobs tables of the file are the first, the
// last and every increment-th row of the one-degree tables the file holds at
// increment 1, whatever the data sets are (curves of one zone or many, short
// ranges, two tables over different ranges), and every row reads back as two
// finite numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/GlobalUnits.h"
#include "support/DataTestSupport.h"
#include "tests/export/ExportFileChecks.h"
#include "tests/export/ExportFixtures.h"

using namespace ExportFileChecks;
using namespace ExportFixtures;

namespace {

// The solids file of a material's density and specific heat, as the rows of
// its three tables.
struct SolidsFile {
  std::vector<std::string> rhobs, cobs, rcobs;
  int densityPoints = 0, heatPoints = 0;  ///< of the one-degree tables
  std::string messages;
};

std::vector<std::string> rowsOf(const std::vector<std::string>& l, const std::string& name) {
  std::vector<std::string> rows;
  bool inside = false;
  for (const std::string& line : l) {
    if (line == "#" + name) inside = true;
    else if (inside && (line.empty() || line[0] == '#')) break;
    else if (inside) rows.push_back(line);
  }
  return rows;
}

SolidsFile solidsFile(const Material& m, double increment) {
  std::vector<SolidWorksProp> r(SolidWorksProp::NUM_ENTRIES);
  for (int p : {DENSITY, SPECIFIC_HEAT}) tabulate(m, W::FLOW_3D_DBS, UO::FLOW_3D_FORMAT, p, r.data(), true, increment);
  FXString messages;
  const FXString text = W::getFlow3DFile(W::FLOW_3D_DBS, increment, W::FLOW3D_SI, OutputOptions::Formatting(), "M",
                                         "", r.data(), &messages);
  const std::vector<std::string> l = lines(text);
  SolidsFile f;
  f.rhobs = rowsOf(l, "rhobs");
  f.cobs = rowsOf(l, "cobs");
  f.rcobs = rowsOf(l, "rcobs");
  f.densityPoints = r[DENSITY].getProp() ? r[DENSITY].getArraySize() : 0;
  f.heatPoints = r[SPECIFIC_HEAT].getProp() ? r[SPECIFIC_HEAT].getArraySize() : 0;
  f.messages = messages.text();
  return f;
}

// The rows a table of these rows keeps when every step-th is written.
std::vector<std::string> thinned(const std::vector<std::string>& rows, int step) {
  std::vector<std::string> kept;
  for (size_t i = 0; i < rows.size(); ++i)
    if (i == 0 || i + 1 == rows.size() || i % step == 0) kept.push_back(rows[i]);
  return kept;
}

// The rows written are those kept; the first that differs is named.
::testing::AssertionResult keeps(const std::vector<std::string>& written, const std::vector<std::string>& rows,
                                 int step) {
  const std::vector<std::string> want = thinned(rows, step);
  for (size_t i = 0; i < written.size() && i < want.size(); ++i)
    if (written[i] != want[i])
      return ::testing::AssertionFailure() << "row " << i << " is \"" << written[i] << "\", not \"" << want[i] << "\"";
  if (written.size() != want.size())
    return ::testing::AssertionFailure() << written.size() << " rows, not " << want.size() << " of " << rows.size();
  return ::testing::AssertionSuccess();
}

bool twoFiniteNumbers(const std::string& row) {
  char* end = nullptr;
  const double t = std::strtod(row.c_str(), &end);
  if (end == row.c_str()) return false;
  const char* rest = end;
  const double v = std::strtod(rest, &end);
  return end != rest && *end == '\0' && std::isfinite(t) && std::isfinite(v);
}

}  // namespace

TEST(Flow3DSolidsOverDatabase, ThinnedTablesAreRowsOfTheOneDegreeTables) {
  // The program-wide units of a FLOW-3D SI database, for this test only.
  struct Flow3DUnits {
    Flow3DUnits() { __global_unitsIndexClass.setFlow_3D_units(W::FLOW3D_SI); }
    ~Flow3DUnits() { __global_unitsIndexClass = saved; }
    const UnitsIndexClass saved = __global_unitsIndexClass;
  } units;
  const MaterialDatabase& db = DataTest::wholeDatabase();
  long candidates = 0, tables = 0, withProduct = 0;
  for (long i = 0; i <= db.lastDatabaseIndex; ++i) {
    const Material& m = db.materials[(FXint)i];
    if (!m.getAvailableProperty(DENSITY) || !m.getAvailableProperty(SPECIFIC_HEAT)) continue;
    ++candidates;
    SCOPED_TRACE(m.getFullName().text());
    const SolidsFile every = solidsFile(m, 1.0);
    ASSERT_EQ((int)every.rhobs.size(), every.densityPoints);
    ASSERT_EQ((int)every.cobs.size(), every.heatPoints);
    for (const std::vector<std::string>* table : {&every.rhobs, &every.cobs, &every.rcobs})
      for (const std::string& row : *table) ASSERT_TRUE(twoFiniteNumbers(row)) << row;
    for (const int step : {2, 5, 10}) {
      SCOPED_TRACE(step);
      const SolidsFile thin = solidsFile(m, step);
      ASSERT_EQ(thin.messages, every.messages);
      ASSERT_TRUE(keeps(thin.rhobs, every.rhobs, step)) << "rhobs";
      ASSERT_TRUE(keeps(thin.cobs, every.cobs, step)) << "cobs";
      ASSERT_TRUE(keeps(thin.rcobs, every.rcobs, step)) << "rcobs";
    }
    tables += every.densityPoints > 1 && every.heatPoints > 1;
    withProduct += !every.rcobs.empty();
  }
  std::printf("%ld materials with density and specific heat, %ld with tables of both, %ld with an rcobs table\n",
              candidates, tables, withProduct);
  EXPECT_GT(tables, 1000);  // 1055 when this was written
  EXPECT_GT(withProduct, 1000);  // 1049
}
