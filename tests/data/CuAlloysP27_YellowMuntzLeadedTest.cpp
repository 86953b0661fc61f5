// The yellow brasses C27200 and C27400, the 60/40 brass C28000, the beta
// brass C28580 and the leaded commercial bronzes C31400 and C31600
// (zDefineCuAlloysP27): the eight records with their two separators, the
// tables of counts, the data the grades share, C27200's mended
// conductivity, its tempers, the values converted at load, the master
// curve against its tests, the strain rates, the single-crystal moduli and
// the melt of C31400.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C27000 = 9683, C27200 = 12448, C27400 = 9684, C28000 = 773, C28580 = 774, C31400 = 775, C31600 = 9685;
const long RECORDS[] = {C27200, C27400, -1, C28000, C28580, -1, C31400, C31600};
const Coppers run(26, 27);  // the yellow brass C27000 and the class's records (from index 4)
const long FIRST = 4;

std::string versionOf(const BlockOfData& d) { return str(d.getAddEditHistoryVersionStr()); }

}  // namespace

TEST(CuAlloysP27, AppendsSixMaterialsInThreeGroups) {
  expectAppends({27, 8, 2, C27200}, 120);
  ASSERT_EQ(FIRST + 8, run.end());
  for (int i = 0; i < 8; ++i) {
    const Material& r = run.record(FIRST + i);
    EXPECT_EQ(RECORDS[i], r.getUniqueID()) << i;
    EXPECT_EQ("Cu", str(r.getElementFamily())) << i;
    if (RECORDS[i] < 0) {
      EXPECT_EQ(str(Material::BREAK_STRING), str(r.getFullName()));
      EXPECT_EQ(0, DataTest::countDataSets(r));
    }
  }
  expectIdentity(run.byId(C27200), C27200, "UNS C27200", "yellow brass M37 M38 CW508L",
                 "bal. Cu, (34-37) Zn, 0.07 Fe max, 0.07 Pb max (wt %)");
  expectDesignations(run.byId(C27200), {{0, "C27200"}, {1, "2.0321"}, {2, "CuZn36 / CuZn37"}});
  expectDesignations(run.byId(C27400), {{0, "C27400"}, {2, "CW508L / CuZn37"}});
  expectIdentity(run.byId(C28000), C28000, "UNS C28000", "Varlo Metal Yellow Brass CuZn40Al2 A402",
                 "bal. Cu, (38-42) Zn, 0.3 Pb max, 0.07 Fe max (wt %)");
  expectDesignations(run.byId(C28000), {{0, "C28000"},
                                        {1, "2.0550"},
                                        {2, "CuZn40 / CW509L"},
                                        {4, "B36 / B111 / B135 / B395"},
                                        {8, "UZ40 / CuZn40"}});
  expectIdentity(run.byId(C28580), C28580, "UNS C28580", "Brass", "52 Cu, 48 Zn (wt %)");
  expectIdentity(run.byId(C31400), C31400, "UNS C31400", "leaded bronze lead bronze Leaded Commercial Bronze",
                 "(87.5-90.5) Cu, 9.1 Zn, (1.3-2.5) Pb, 0.7 Ni max, 0.1 Fe max (wt %)");
  expectDesignations(run.byId(C31400), {{0, "C31400"}, {2, "CuZn9Pb2"}, {4, "B140"}});
  expectIdentity(run.byId(C31600), C31600, "UNS C31600", "leaded commercial bronze, nickel bearing",
                 "bal. Cu, (9-11) Zn, (1.3-2.5) Pb, (0.7-1.2) Ni, 0.1 Fe max, 0.1 P max (wt %)");
  expectMelting(run, {{C27200, 0, 1189.15},
                      {C27400, 0, 1189.15},
                      {C28000, 1173.15, 1178.15},
                      {C28580, 0, 0},
                      {C31400, 1283.15, 1313.15},
                      {C31600, 1283.15, 1313.15}});
}

TEST(CuAlloysP27, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978, v974, v994, v948978;
  } rows[] = {{C27200, 10, 29, 5, 0, 0, 0}, {C27400, 11, 11, 5, 4, 0, 0}, {C28000, 21, 2, 2, 0, 2, 3},
              {C28580, 5, 1, 0, 0, 0, 0},   {C31400, 10, 11, 3, 0, 0, 1},  {C31600, 5, 11, 6, 0, 0, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    perProperty(run.byId(r.uid));
    std::map<std::string, int> versions;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int, int, int, const BlockOfData& d) { ++versions[versionOf(d)]; });
    EXPECT_EQ(r.v978, versions["978"]);
    EXPECT_EQ(r.v974, versions["974"]);
    EXPECT_EQ(r.v994, versions["994"]);
    EXPECT_EQ(r.v948978, versions["948 978"]);
    EXPECT_EQ(r.curves + r.singles, versions["948"] + r.v978 + r.v974 + r.v994 + r.v948978);
  }
  EXPECT_EQ(4, countSets(run.byId(C28000), DP::STRESS_RUPTURE).curves);
}

// The data the grades share: C27200's and C27400's tensile curves over
// temperature (the notes naming the other grade), C27200's expansion texts
// and C27000's, C31600's dL/L and coefficients and C31400's.
TEST(CuAlloysP27, SharedData) {
  const struct {
    int p, q200, q400, o;
  } tensile[] = {{DP::ULTIMATE_TENSILE_STRENGTH, 11, 1, -1}, {DP::YIELD_STRENGTH, 11, 1, 0}, {DP::PERCENT_ELONGATION, 11, 1, -1},
                 {DP::ULTIMATE_TENSILE_STRENGTH, 12, 2, -1}, {DP::PERCENT_ELONGATION, 12, 2, -1}};
  for (const auto& t : tensile) {
    SCOPED_TRACE(testing::Message() << t.p << "|" << t.q200);
    const BlockOfData& a = run.at(C27200, t.p, t.q200, t.o);
    const BlockOfData& b = run.at(C27400, t.p, t.q400, t.o);
    expectSameSegments(a, b);
    EXPECT_EQ(str(a.reference), str(b.reference));
    EXPECT_EQ("978", versionOf(b));
    EXPECT_EQ(run.phaseLabel(C27200, t.p, t.q200), run.phaseLabel(C27400, t.p, t.q400));
    std::string na = str(a.note), nb = str(b.note);
    ASSERT_NE(std::string::npos, na.find("same data as for C27400"));
    na.replace(na.find("C27400"), 6, "C27200");
    EXPECT_EQ(na, nb);
  }
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) {
    expectSameSegments(run.at(C27000, p, 0), run.at(C27200, p, 0));
    EXPECT_NE(str(run.at(C27000, p, 0).reference), str(run.at(C27200, p, 0).reference)) << p;
  }
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(run.at(C31400, p, 0), run.at(C31600, p, 0), p);
  for (long uid : {C27200, C27400, C28000, C31400, C31600})
    expectExpansionChain(run, uid, uid == C27200 ? 273 : 293, 573.16, run.value(uid, DP::DENSITY, 0, -1, 293), 2e-4);
}

// The source's conductivity text for C27200 gives a tenth of a yellow
// brass's value; stored ten times over, it is the conductivity its own
// diffusivity was made from and lies with C27400's.
TEST(CuAlloysP27, YellowBrassConductivityMended) {
  const double k = run.value(C27200, DP::THERMAL_CONDUCTIVITY, 0, -1, 293);
  const double rho = run.value(C27200, DP::DENSITY, 0, -1, 293);
  EXPECT_NEAR(k / (4.184 * rho * run.rt(C27200, DP::SPECIFIC_HEAT, 0)), run.rt(C27200, DP::THERMAL_DIFFUSIVITY, 0), 2e-3);
  EXPECT_NEAR(run.value(C27400, DP::THERMAL_CONDUCTIVITY, 0, -1, 293), k, 0.05 * k);
  EXPECT_GT(k, 1.0);
  // the source's rise with temperature kept
  EXPECT_NEAR(1.57698675e-3, run.value(C27200, DP::THERMAL_CONDUCTIVITY, 0, -1, 373) - run.value(C27200, DP::THERMAL_CONDUCTIVITY, 0, -1, 372), 1e-9);
}

// C27200's tempers from the data sheet: R tempers with minimum yield
// strengths (R300's a maximum) and elongations, the two hardest without
// elongation, R630's tensile strength a minimum without spread; H tempers
// with the tensile strength alone.
TEST(CuAlloysP27, DataSheetTempers) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  expectDataSheetTempers(run, C27200,
                         {11,
                          {{5, minimum}},
                          {{0, "maximum value"}, {1, minimum}, {2, minimum}, {3, minimum}, {4, minimum}, {5, minimum}},
                          {{0, minimum}, {1, minimum}, {2, minimum}, {3, minimum}},
                          {5},
                          {4, 5},
                          0,
                          {6, 7, 8, 9, 10}});
  // C27400's sheet of the welding study: the temper its orientation, the
  // product its phase
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
    EXPECT_EQ("974", versionOf(run.at(C27400, p, 0, 0))) << p;
    EXPECT_EQ(str(run.at(C27400, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).note), str(run.at(C27400, p, 0, 0).note));
  }
  EXPECT_LT(run.rt(C27400, DP::YIELD_STRENGTH, 0, 0), run.rt(C27400, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
}

// Strengths in ksi and kgf/mm2 and test temperatures in Celsius and
// Fahrenheit are stored converted.
TEST(CuAlloysP27, ConvertedAtLoad) {
  EXPECT_DOUBLE_EQ(37 * 6.895, run.rt(C31600, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_DOUBLE_EQ(57 * 6.895, run.rt(C31600, DP::YIELD_STRENGTH, 1, 0));
  EXPECT_DOUBLE_EQ(27 * 9.81, run.rt(C31400, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_DOUBLE_EQ(7 * 9.81, run.rt(C31400, DP::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(150 + 273.15, run.at(C28000, DP::STRESS_RUPTURE, 0, 1).getRefTemperatureK());
  EXPECT_EQ((300 - 32.0) / 1.8 + 273.15, run.at(C28000, DP::CREEP_RATE, 0, 0).getRefTemperatureK());
  EXPECT_EQ((400 - 32.0) / 1.8 + 273.15, run.at(C28000, DP::CREEP_RATE, 0, 1).getRefTemperatureK());
  for (long uid : {C27400, C28000}) EXPECT_EQ(20 + 273.15, run.at(uid, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0).getRefTemperatureK());
}

// The master curve carries C 18, 373 K to 474 K and 5 %; at the parameter
// of each rupture test it gives the test's stress within that spread.
TEST(CuAlloysP27, MasterCurveFollowsItsTests) {
  const BlockOfData& m = run.at(C28000, DP::STRESS_RUPTURE, 0, 3);
  ElementTest::expectLmp(&m, run.orientation(C28000, DP::STRESS_RUPTURE, 0, 3), {18.0, 373, 474, 5});
  EXPECT_EQ(2, m.getNumOfEqu());
  EXPECT_EQ(9.94, m.getTemperature(2));
  expectMasterFollowsTests(run, C28000, DP::STRESS_RUPTURE, 0, 3, 18.0, 0.05, 14);
}

// Each stress-strain curve carries the strain rate its label names; the
// 60/40 brass tested at 100/s is the stronger.
TEST(CuAlloysP27, StrainRates) {
  expectExtras(run.at(C27400, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0), 0.013, 1e10, 1.0);
  EXPECT_EQ(2, run.at(C27400, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0).getNumOfEqu());
  expectExtras(run.at(C28000, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0), 0.001, 1e10, 1.0);
  expectExtras(run.at(C28000, DP::TRUE_STRESS_TRUE_STRAIN, 0, 1), 100.0, 1e10, 1.0);
  EXPECT_GT(run.value(C28000, DP::TRUE_STRESS_TRUE_STRAIN, 0, 1, 0.1), run.value(C28000, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0.1));
}

// The beta brass: the moduli of single crystals written [100], [110], then
// [111] into slot 0, the stiffest; a density with neither note nor
// reference; a resistivity curve from 66 K.
TEST(CuAlloysP27, BetaBrass) {
  const char* labels[] = {"[111]", "[100]", "[110]"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(labels[o], run.orientationLabel(C28580, DP::ELASTIC_MODULUS, 0, o));
    EXPECT_EQ(3, run.at(C28580, DP::ELASTIC_MODULUS, 0, o).getNumOfEqu());
  }
  const double e111 = run.value(C28580, DP::ELASTIC_MODULUS, 0, 0, 293), e100 = run.value(C28580, DP::ELASTIC_MODULUS, 0, 1, 293),
               e110 = run.value(C28580, DP::ELASTIC_MODULUS, 0, 2, 293);
  EXPECT_LT(e100, e110);
  EXPECT_LT(e110, e111);
  const BlockOfData& d = run.at(C28580, DP::DENSITY, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_EQ("", str(d.note));
  EXPECT_EQ("", str(d.reference));
  expectTwin(run.at(C28580, DP::ELECTRICAL_RESISTIVITY, 0), run.at(C28580, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
  EXPECT_EQ(66, run.at(C28580, DP::ELECTRICAL_RESISTIVITY, 0).getTemperature(0));
}

// C31400's melt: dL/L zero at the liquidus, the mean coefficient and the
// coefficient consistent with it, the density falling; the viscosity; the
// solid's conductivity with its tested batch.
TEST(CuAlloysP27, LeadedBronzeMelt) {
  const int L = 1;
  EXPECT_EQ("liquid", run.phaseLabel(C31400, DP::DENSITY, L));
  EXPECT_NEAR(0, run.value(C31400, DP::DL_L, L, -1, 1313), 1e-6);
  EXPECT_EQ(1313, run.at(C31400, DP::DL_L, L).getRefTemperatureK());
  for (double T = 1350; T < 1520; T += 40) {
    const double e = run.value(C31400, DP::DL_L, L, -1, T);
    EXPECT_NEAR(run.value(C31400, DP::MTE, L, -1, T) * (T - 1313), e, 1e-6) << T;
    EXPECT_NEAR(run.value(C31400, DP::CTE, L, -1, T), run.value(C31400, DP::DL_L, L, -1, T + 0.5) - run.value(C31400, DP::DL_L, L, -1, T - 0.5), 1e-8) << T;
    EXPECT_LT(run.value(C31400, DP::DENSITY, L, -1, T), run.value(C31400, DP::DENSITY, L, -1, T - 40)) << T;
  }
  const BlockOfData& v = run.at(C31400, DP::VISCOSITY, L);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, v.getEquationType());
  EXPECT_EQ("948 978", versionOf(v));
  EXPECT_GT(run.value(C31400, DP::VISCOSITY, L, -1, 1300), run.value(C31400, DP::VISCOSITY, L, -1, 1400));
  EXPECT_NE("", str(run.at(C31400, DP::THERMAL_CONDUCTIVITY, 0, 0).getComposition()));
  EXPECT_NE(str(run.byId(C31400).getComposition()), str(run.at(C31400, DP::THERMAL_CONDUCTIVITY, 0, 0).getComposition()));
}
