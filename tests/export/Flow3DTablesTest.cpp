// The numbers of the FLOW-3D files: the CSV rows over the range every kept
// property covers, a CSV with a problem never written, the solids tables
// tabulated one degree apart and written thinned by the export increment,
// and the rcobs product of specific heat and density at each row's own
// temperature; every value is the data sheet's at the temperature its row
// shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "catalog/GlobalUnits.h"
#include "tests/export/ExportFileChecks.h"
#include "tests/export/ExportFixtures.h"

using namespace ExportFileChecks;
using namespace ExportFixtures;

namespace {

// Data sheet values in SI: density 7.9 - 3e-4 T g/cm^3, specific heat
// 0.1 + 5e-5 T cal/(g-K).
const char* const DENSITY_EQUATION = "-3.0E-04x + 7.9E+00";
const char* const SPECIFIC_HEAT_EQUATION = "5.0E-05x + 1.0E-01";
double density(double T) { return (7.9 - 3e-4 * T) * 1000.0; }
double specificHeat(double T) { return (0.1 + 5e-5 * T) * 4184.0; }

// The program-wide units of a FLOW-3D SI database for one test.
class Flow3DTables : public ::testing::Test {
protected:
  void SetUp() override {
    saved = __global_unitsIndexClass;
    __global_unitsIndexClass.setFlow_3D_units(W::FLOW3D_SI);
  }
  void TearDown() override { __global_unitsIndexClass = saved; }

  // The file of the properties of m (tabulated into r), named "M".
  FXString file(int format, const Material& m, std::initializer_list<int> properties,
                double increment = 5.0) {
    r.assign(SolidWorksProp::NUM_ENTRIES, SolidWorksProp());
    for (int p : properties) tabulate(m, format, UO::FLOW_3D_FORMAT, p, r.data());
    return W::getFlow3DFile(format, increment, W::FLOW3D_SI, OutputOptions::Formatting(), "M", "",
                            r.data(), &messages);
  }
  // A solids database of the data sheet's specific heat and density over
  // their ranges.
  FXString solidsFile(double heatLo, double heatHi, double densityLo, double densityHi,
                      double increment = 5.0) {
    Material m;
    m.setFullName("Steel");
    addSet(&m, SPECIFIC_HEAT, heatLo, heatHi, SPECIFIC_HEAT_EQUATION);
    addSet(&m, DENSITY, densityLo, densityHi, DENSITY_EQUATION);
    return file(W::FLOW_3D_DBS, m, {DENSITY, SPECIFIC_HEAT}, increment);
  }
  UnitsIndexClass saved;
  std::vector<SolidWorksProp> r;
  FXString messages;
};

// The "temperature value" lines of one table of a database.
std::vector<std::pair<double, double>> table(const FXString& file, const char* name) {
  std::vector<std::pair<double, double>> out;
  bool inside = false;
  for (const std::string& line : lines(file)) {
    if (line == std::string("#") + name) {
      inside = true;
    } else if (inside && line[0] == '#') {
      break;
    } else if (inside) {
      char* end = nullptr;
      const double t = std::strtod(line.c_str(), &end);
      out.push_back({t, std::strtod(end, nullptr)});
    }
  }
  return out;
}

}  // namespace

TEST_F(Flow3DTables, CsvPropertyDroppedForLackOfOverlapLeavesTheRangeAlone) {
  Material both;
  both.setFullName("Melt");
  both.setMatArrayIndex(500);
  addSet(&both, DENSITY, 300.0, 960.0, DENSITY_EQUATION);
  addSet(&both, CONDUCTIVITY, 961.0, 1500.0, "5.0E-01");  // meets density nowhere
  const FXString text = file(W::FLOW_3D_CSV, both, {DENSITY, CONDUCTIVITY});
  EXPECT_TRUE(messages.empty()) << messages.text();
  const std::string path = save("overlap.csv", text);
  // Rows from 300.5 (the density's range less the margin), each holding the
  // density at its own temperature, the last below 959.5.
  const char* script =
      "import csv, sys\n"
      "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
      "start = [i for i, r in enumerate(rows) if r and r[0] == 'temperature']\n"
      "assert len(start) == 1, start\n"
      "assert len(rows[start[0]]) == 2, rows[start[0]]\n"
      "data = rows[start[0] + 1:]\n"
      "assert float(data[0][0]) == 300.5, data[0]\n"
      "assert 954.5 <= float(data[-1][0]) < 959.5, data[-1]\n"
      "for t, v in data:\n"
      "    rho = (7.9 - 3e-4 * float(t)) * 1000\n"
      "    assert abs(float(v) / rho - 1) < 1e-6, (t, v, rho)\n";
  EXPECT_EQ(python(script, {path}), 0) << path;
}

TEST_F(Flow3DTables, CsvRowsStartPastEveryKeptPropertysMargin) {
  Material m;
  m.setFullName("Three");
  for (int p : {DENSITY, SPECIFIC_HEAT, CONDUCTIVITY}) addSet(&m, p, 300.0, 900.0, "1.0E+00");
  addSet(&m, MODULUS, 300.0, 300.8, "2.0E+02");  // inside the others' margin: dropped
  const FXString text = file(W::FLOW_3D_CSV, m, {DENSITY, SPECIFIC_HEAT, CONDUCTIVITY, MODULUS});
  EXPECT_TRUE(messages.empty()) << messages.text();
  const std::vector<std::string> l = lines(text);
  size_t header = 0;
  while (header < l.size() && l[header].rfind("temperature", 0) != 0) ++header;
  ASSERT_LT(header + 1, l.size());
  EXPECT_EQ(std::count(l[header].begin(), l[header].end(), ','), 3) << l[header];
  EXPECT_EQ(l[header + 1].rfind("301.5,", 0), 0u) << l[header + 1];
  EXPECT_EQ(text.find("0.000000e+00"), -1);
}

TEST_F(Flow3DTables, CsvWithNothingToWriteIsNoFile) {
  Material m;
  m.setFullName("Short");
  addSet(&m, DENSITY, 300.0, 300.8, "7.85E+00");
  const FXString text = file(W::FLOW_3D_CSV, m, {DENSITY});
  EXPECT_STREQ(messages.text(), "There is no data to write");
  EXPECT_TRUE(text.empty()) << text.text();
}

namespace {

// The indices a table of n points keeps when every step-th is written.
std::vector<int> keptIndices(int n, int step) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i)
    if (i == 0 || i == n - 1 || i % step == 0) out.push_back(i);
  return out;
}

}  // namespace

// The one-degree tables of density and specific heat are the grid; the file
// holds their first, their last and every s-th point, s the increment, and
// the rcobs rows the same of theirs.
TEST_F(Flow3DTables, SolidsTablesAndRcobsThinnedByTheIncrement) {
  const struct {
    double increment;
    int step;
  } CASES[] = {{1.0, 1}, {2.0, 2}, {5.0, 5}, {10.0, 10}};
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.increment);
    // Density from 293.15 K, specific heat from 300 K: rcobs starts at the
    // specific heat's first point.
    const FXString text = solidsFile(300.0, 1000.0, 293.15, 1200.0, c.increment);
    EXPECT_TRUE(messages.empty()) << messages.text();
    for (int p : {DENSITY, SPECIFIC_HEAT}) {
      const SolidWorksProp& tabulated = r[p];
      ASSERT_GT(tabulated.getArraySize(), 699);  // one degree apart
      const auto written = table(text, p == DENSITY ? "rhobs" : "cobs");
      const std::vector<int> kept = keptIndices(tabulated.getArraySize(), c.step);
      ASSERT_EQ(written.size(), kept.size()) << p;
      for (size_t i = 0; i < kept.size(); ++i) {
        ASSERT_NEAR(written[i].first, tabulated.getTemperature(kept[i]), 0.005) << p << " " << i;
        ASSERT_NEAR(written[i].second / tabulated.getValue(kept[i]), 1.0, 1e-6) << p << " " << i;
      }
    }
    const SolidWorksProp& heat = r[SPECIFIC_HEAT];
    const auto rows = table(text, "rcobs");
    const std::vector<int> kept = keptIndices(heat.getArraySize(), c.step);
    ASSERT_EQ(rows.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
      const double t = std::round(heat.getTemperature(kept[i]) * 10.0) / 10.0;
      ASSERT_NEAR(rows[i].first, t, 1e-9) << i;
      ASSERT_NEAR(rows[i].second / (specificHeat(t) * density(t)), 1.0, 1e-6) << t;
    }
    EXPECT_EQ(rows.back().first, 1000.0);
  }
}

// An increment from an edited settings file that is below 0.9, no number
// or huge still thins to a step that writes the table's ends.
TEST(Flow3DThinning, StepOfAnyIncrement) {
  const struct {
    double increment;
    int step;
  } CASES[] = {{1.0, 1}, {2.0, 2}, {5.0, 5}, {10.0, 10}, {9.95, 10}, {0.5, 1}, {0.0, 1}, {-3.0, 1},
               {NAN, 1}, {1e300, 1000000}};
  for (const auto& c : CASES) EXPECT_EQ(W::thinningStep(c.increment), c.step) << c.increment;
}

TEST_F(Flow3DTables, RcobsTakesBothPropertiesAtTheRowsTemperature) {
  // Two ranges, so the two tables step 1.0014 K and 1.0009 K apart; at an
  // increment of 1 K every row is written.
  const FXString text = solidsFile(300.0, 1000.0, 293.15, 1200.0, 1.0);
  EXPECT_TRUE(messages.empty()) << messages.text();
  ASSERT_NE(r[DENSITY].getTemperature(1) - r[DENSITY].getTemperature(0),
            r[SPECIFIC_HEAT].getTemperature(1) - r[SPECIFIC_HEAT].getTemperature(0));
  const auto rows = table(text, "rcobs");
  ASSERT_GT(rows.size(), 690u);
  EXPECT_EQ(rows.front().first, 300.0);
  EXPECT_EQ(rows.back().first, 1000.0);
  for (const auto& row : rows) {
    const double expected = specificHeat(row.first) * density(row.first);
    ASSERT_NEAR(row.second / expected, 1.0, 1e-6) << row.first;
  }
  // And the tables themselves are the data sheet's at their temperatures
  // as written.
  for (const auto& p : table(text, "rhobs")) ASSERT_NEAR(p.second / density(p.first), 1.0, 2e-6) << p.first;
}
