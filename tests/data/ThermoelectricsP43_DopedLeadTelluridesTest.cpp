// zDefineThermoelectricsP43: lead telluride with Ge and Na, Sb, Se, Sb and
// Se, Ti and Tl, each beside an undoped sample.  What could slip: the six
// records and their families, the undoped samples being lead telluride's
// own, the values the sources give, the tested compositions (none on the
// Sb samples' pairs), which sources gave resistivities, the signs, the
// single values' levels and the versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p43() { return classRun(43, 6); }
const Material& record(int i) { return p43().record(i); }
const Material& pbte() { return classRun(39, 3).record(1); }

const int TD = DefinePropNames::THERMAL_DIFFUSIVITY, FLEX = DefinePropNames::FLEXURAL_STRENGTH,
          RHO = DefinePropNames::DENSITY;
const int NA = 10, TI = 21, GE = 31, SE = 33, SB = 50, TE = 51, TL = 80, PB = 81;

TEST(ThermoelectricsP43, SixMaterialsWithoutSeparator) {
  EXPECT_EQ(p43().start() + 6, p43().end());
  const long ids[] = {15648, 2515, 15550, 15561, 15568, 15465};
  const int sets[] = {15, 25, 12, 8, 20, 5};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID());
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i)));
    EXPECT_EQ(i == 2 ? "Pb Te Se" : "Pb Te", str(record(i).getElementFamily()));
    EXPECT_EQ("", str(record(i).getOtherNames()));
    EXPECT_NEAR(i == 3 ? 0.526 * 207.2 + 0.474 * 127.6 : 207.2 + 127.6, record(i).getMolecularWeight(), 0.01) << i;
  }
}

// The undoped samples are lead telluride's cast, film, nanopowder, arc
// melted and single crystal samples.
TEST(ThermoelectricsP43, UndopedSamplesAreLeadTelluridesOwn) {
  const struct {
    int record, property, phase, orientation, pbtePhase, pbteOrientation;
  } shared[] = {{1, SEEBECK, 0, 0, 0, 0},   {1, K, 0, 0, 0, 0},     {1, RES, 0, 0, 0, 0},    {1, COND, 0, 0, 0, 0},
                {2, SEEBECK, 0, -1, 6, -1}, {2, RES, 0, -1, 6, -1}, {2, COND, 0, -1, 6, -1}, {3, SEEBECK, 0, 0, 5, -1},
                {3, K, 0, 0, 6, -1},        {3, RES, 0, 0, 5, 0},   {3, COND, 0, 0, 5, 0},   {4, SEEBECK, 0, 0, 1, 2},
                {4, K, 0, 0, 1, 1},         {4, RES, 0, 0, 1, 2},   {4, COND, 0, 0, 1, 2},   {5, K, 0, 0, 4, 0}};
  for (const auto& s : shared) {
    const BlockOfData &mine = set(record(s.record), s.property, s.phase, s.orientation),
                      &its = set(pbte(), s.property, s.pbtePhase, s.pbteOrientation);
    EXPECT_EQ(curveTexts(its), curveTexts(mine)) << s.record << " " << s.property;
    EXPECT_EQ(str(its.getNote()), str(mine.getNote())) << s.record << " " << s.property;
    EXPECT_EQ(str(its.getReference()), str(mine.getReference())) << s.record << " " << s.property;
    EXPECT_EQ("", str(mine.getComposition()));
  }
}

// What the sources give: the Ge/Na study's undoped Seebeck coefficient in
// two segments, its strengths, the Sb study's density, the film values and
// the first Ti sample's Seebeck coefficient.
TEST(ThermoelectricsP43, StatedValues) {
  const BlockOfData& s = set(record(0), SEEBECK, 0);
  EXPECT_EQ(2, s.getNumOfEqu());
  EXPECT_EQ(877, s.getTemperature(1));
  EXPECT_NEAR(-101.7, valueAt(s, SEEBECK, 293), 0.1);
  const BlockOfData& flex = set(record(0), FLEX, 0);
  EXPECT_TRUE(flex.isSinglePointData());
  EXPECT_NEAR(95.0, valueAt(flex, FLEX, 293.15), 1e-9);
  EXPECT_NEAR(45.41, valueAt(set(record(0), FLEX, 1, 0), FLEX, 293), 0.01);
  const BlockOfData& rho = set(record(1), RHO, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_NEAR(8.287, valueAt(rho, RHO, 293.15), 1e-9);
  // Its note is empty but for the single value's remark.
  EXPECT_EQ(std::string::npos, str(rho.getNote()).find("type"));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(record(1), RHO, 0)));
  EXPECT_EQ("undoped, cast", str(DataTest::phaseLabel(record(1), SEEBECK, 0)));
  const double film[] = {1100.0, 922.0, 780.0};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& f = set(record(2), SEEBECK, 1, o);
    EXPECT_TRUE(f.isSinglePointData());
    EXPECT_NEAR(film[o], valueAt(f, SEEBECK, 293.15), 1e-6);
  }
  EXPECT_NEAR(-157.28, valueAt(set(record(4), SEEBECK, 1, 0), SEEBECK, 348), 0.01);
}

// Every doped sample's sets carry the composition its label gives, but
// the Sb samples' pairs; the Ti amounts follow the labels' at% of the Pb
// sites.
TEST(ThermoelectricsP43, TestedCompositions) {
  for (int o = 0; o < 2; ++o) {
    const double x = amountIn(str(DataTest::orientationLabel(record(0), SEEBECK, 1, o)), "x = ");
    for (int p : {SEEBECK, K, RES, COND, FLEX})
      EXPECT_EQ(compositionOf({{PB, 1 - x - 0.007}, {NA, x}, {GE, 0.007}, {TE, 1}}),
                str(set(record(0), p, 1, o).getComposition()))
          << o << " " << p;
  }
  for (int o = 0; o < 4; ++o) {
    const double x = std::atof(str(DataTest::orientationLabel(record(1), SEEBECK, 1, o)).c_str()) / 100;
    for (int p : {SEEBECK, K, TD})
      EXPECT_EQ(compositionOf({{PB, 1 - x}, {SB, x}, {TE, 1}}), str(set(record(1), p, 1, o).getComposition()));
    for (int p : {RES, COND}) EXPECT_EQ("", str(set(record(1), p, 1, o).getComposition())) << o;
  }
  for (int o = 0; o < 3; ++o) {
    const double x = std::atof(str(DataTest::orientationLabel(record(2), SEEBECK, 1, o)).c_str()) / 100;
    for (int p : {SEEBECK, RES, COND})
      EXPECT_EQ(compositionOf({{PB, 1}, {SE, x}, {TE, 1 - x}}), str(set(record(2), p, 1, o).getComposition()));
  }
  for (int p : {SEEBECK, K, RES, COND})
    EXPECT_EQ(compositionOf({{PB, 47.5}, {TE, 41.67}, {SB, 6.25}, {SE, 4.58}}),
              str(set(record(3), p, 1, 0).getComposition()));
  for (int o = 0; o < 4; ++o) {
    const double x = std::atof(str(DataTest::orientationLabel(record(4), SEEBECK, 1, o)).c_str()) / 100;
    for (int p : {SEEBECK, K, RES, COND})
      EXPECT_EQ(compositionOf({{PB, 1 - x}, {TE, 1}, {TI, x}}), str(set(record(4), p, 1, o).getComposition()));
    const double tl = std::atof(str(DataTest::orientationLabel(record(5), K, 1, o)).c_str()) / 100;
    EXPECT_EQ(compositionOf({{PB, 1 - tl}, {TE, 1 - tl}, {TL, tl}}), str(set(record(5), K, 1, o).getComposition()));
  }
}

// The Ge/Na, Sb and Ti studies gave conductivities, the film and
// nanopowder studies resistivities; each Seebeck coefficient of one
// carrier type has its sign; the Ge/Na samples' resistivities are their
// carriers' 1 / (n e mu).
TEST(ThermoelectricsP43, PairsSignsAndCarriers) {
  const int pairs[] = {3, 5, 4, 2, 5, 0}, signs[] = {3, 3, 4, 2, 5, 0};
  for (int i = 0; i < 6; ++i) {
    const bool gaveResistivity = i == 2 || i == 3;
    EXPECT_EQ(pairs[i], expectResistivityPairs(record(i), [&](int, const BlockOfData&) { return gaveResistivity; }));
    EXPECT_EQ(signs[i], expectRecordCarrierSigns(record(i))) << i;
  }
  EXPECT_EQ(2, expectStatedCarrierResistivities(record(0), 0.02));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, set(record(3), RES, 1, 0).getEquationType());
  EXPECT_EQ(123, set(record(3), RES, 1, 0).getTemperature(0));
}

TEST(ThermoelectricsP43, Versions) {
  const int version[] = {968, 964, 964, 964, 966, 964};
  for (int i = 0; i < 6; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(version[i], d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
    });
}

}  // namespace
