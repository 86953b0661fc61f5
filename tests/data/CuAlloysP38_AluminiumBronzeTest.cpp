// The aluminium bronzes C61300 to C62300 (zDefineCuAlloysP38): the six
// records, their counts, the shared expansion and moduli, the resistivity
// pairs, the sheet whose tempers are its orientations, C61400's
// stress-strain curves from 4 K and stress rupture, C62300's moduli and
// stress rupture.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/DataChecker.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C61300 = 786, C61400 = 787, C61800 = 9720, C61900 = 9721, C62300 = 788;
const Coppers run(38, 38);
const int SS = DP::TRUE_STRESS_TRUE_STRAIN;

}  // namespace

TEST(CuAlloysP38, AppendsSixRecords) {
  expectAppends({38, 6, 1, C61300}, 193);
  ASSERT_EQ(6, run.end());
  const long ids[] = {C61300, C61400, C61800, C61900, -1, C62300};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ids[i], run.record(i).getUniqueID()) << i;
  for (long uid : {C61300, C61400, C61800, C61900, C62300}) {
    EXPECT_EQ(1313.15, run.byId(uid).getTsol()) << uid;
    EXPECT_EQ(uid == C61900 ? 1323.15 : 1318.15, run.byId(uid).getTliq()) << uid;
  }
}

TEST(CuAlloysP38, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles;
  } rows[] = {{C61300, 7, 25}, {C61400, 36, 0}, {C61800, 5, 17}, {C61900, 5, 29}, {C62300, 17, 9}};
  int curves = 0, singles = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const SetCounts n = countSets(run.byId(r.uid));
    curves += n.curves;
    singles += n.singles;
    perProperty(run.byId(r.uid));
  }
  EXPECT_EQ(70, curves);
  EXPECT_EQ(80, singles);
  EXPECT_EQ(36, countSets(run.byId(C61400)).curves + countSets(run.byId(C61400)).singles);
}

// The iron aluminium bronzes share one mean coefficient, each with its
// density; C61300 and C61400 share both moduli curves.
TEST(CuAlloysP38, SharedExpansionAndModuli) {
  const struct {
    long uid;
    double rho;
  } chains[] = {{C61300, 7.95}, {C61400, 7.89}, {C61800, 7.53}, {C61900, 7.50}, {C62300, 7.66}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, 293, 573.16, c.rho, 1e-3);
  for (long uid : {C61400, C61800, C61900})
    for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(run.at(C61300, p, 0), run.at(uid, p, 0), p);
  for (int o : {0, 1}) expectSameSet(run.at(C61300, DP::ELASTIC_MODULUS, 0, o), run.at(C61400, DP::ELASTIC_MODULUS, 0, o), DP::ELASTIC_MODULUS);
  EXPECT_NEAR(16 * ConstantsForSinglePointData::MSI_TO_GPA, run.rt(C61900, DP::ELASTIC_MODULUS, 0), 1e-6);
  // C62300's ratio and bulk modulus from G 45 and the average modulus
  const double E = run.value(C62300, DP::ELASTIC_MODULUS, 0, 2, 293), G = run.rt(C62300, DP::SHEAR_MODULUS, 0);
  EXPECT_NEAR(E / (2 * G) - 1, run.rt(C62300, DP::POISSONS_RATIO, 0), 0.01);
  // the sources' C62300 moduli rise between about 300 K and 450 K before
  // they fall steeply, to 41-72 GPa at 800 K; positive and under 170 GPa
  // over 91 K to 811 K
  for (int o : {0, 1, 2}) {
    for (double T = 100; T < 811; T += 50) {
      EXPECT_GT(run.value(C62300, DP::ELASTIC_MODULUS, 0, o, T), 30) << o << " " << T;
      EXPECT_LT(run.value(C62300, DP::ELASTIC_MODULUS, 0, o, T), 170) << o << " " << T;
    }
    EXPECT_GT(run.value(C62300, DP::ELASTIC_MODULUS, 0, o, 450), run.value(C62300, DP::ELASTIC_MODULUS, 0, o, 811)) << o;
  }
}

// The resistivity pairs: single values holding the same number, C61400's
// a curve from 4 K.
TEST(CuAlloysP38, ResistivityPairs) {
  for (long uid : {C61300, C61800, C61900, C62300}) {
    const BlockOfData& rho = run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& sigma = run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(rho.isSinglePointData()) << uid;
    EXPECT_EQ(run.rt(uid, DP::ELECTRICAL_RESISTIVITY, 0), 1 / run.rt(uid, DP::ELECTRICAL_CONDUCTIVITY, 0)) << uid;
    EXPECT_NE(str(rho.note), str(sigma.note));
    EXPECT_EQ("annealed", run.phaseLabel(uid, DP::ELECTRICAL_RESISTIVITY, 0));
  }
  EXPECT_EQ(1.44e-7, run.rt(C61300, DP::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run.find(C61400, DP::ELECTRICAL_RESISTIVITY, 0));
  const BlockOfData& rho = run.at(C61400, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(rho, run.at(C61400, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), str(rho.note));
  EXPECT_LT(run.value(C61400, DP::ELECTRICAL_RESISTIVITY, 0, 0, 4), run.value(C61400, DP::ELECTRICAL_RESISTIVITY, 0, 0, 293));
}

// C61900's sheet is the phase and its tempers the orientations, the yield
// at 0.2% offset; C61800's half hard plate by thickness.
TEST(CuAlloysP38, Tempers) {
  EXPECT_EQ("LL(0.04 inch)LL thick sheet", run.phaseLabel(C61900, DP::ULTIMATE_TENSILE_STRENGTH, 0));
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const std::string stem = str(run.at(C61900, DP::ULTIMATE_TENSILE_STRENGTH, 0, o).note);
    EXPECT_EQ(0u, stem.find(run.orientationLabel(C61900, DP::ULTIMATE_TENSILE_STRENGTH, 0, o).substr(0, 4)));
    EXPECT_EQ(stem + ", 0.2% offset", str(run.at(C61900, DP::YIELD_STRENGTH, 0, o).note));
    EXPECT_EQ(stem + ", in LL(2 inch)LL", str(run.at(C61900, DP::PERCENT_ELONGATION, 0, o).note));
    EXPECT_LT(run.rt(C61900, DP::YIELD_STRENGTH, 0, o), run.rt(C61900, DP::ULTIMATE_TENSILE_STRENGTH, 0, o));
  }
  EXPECT_NEAR(152 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C61900, DP::ULTIMATE_TENSILE_STRENGTH, 0, 7), 1e-6);
  EXPECT_EQ(1.5, run.rt(C61900, DP::PERCENT_ELONGATION, 0, 5));
  EXPECT_NEAR(42.5 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C61800, DP::YIELD_STRENGTH, 0, 0), 1e-6);
  EXPECT_NEAR(80 * ConstantsForSinglePointData::KSI_TO_MPA, run.rt(C61300, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0), 1e-6);
  EXPECT_EQ("978", str(run.at(C61300, DP::YIELD_STRENGTH, 1, 2).getAddEditHistoryVersionStr()));
}

// C61400: stress-strain slots 0 to 4 from 4 K to 295 K, appended out of
// that order; the versions of the 36 micron curves; stress rupture at 500 C
// in ln of the hours, the 82 micron tube to 1000 h.
TEST(CuAlloysP38, C61400Curves) {
  const double refT[] = {4, 20, 76, 194.2611111111111, 295};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(C61400, SS, 0, o);
    EXPECT_NEAR(refT[o], d.getRefTemperatureK(), 1e-9);
    expectExtras(d, 0.00033, 1e10, 1.0);
    const double x = d.getTemperature(1);
    EXPECT_NEAR(DataChecker::value(d, SS, x - 1e-9), DataChecker::value(d, SS, x + 1e-9), 1.0);
  }
  EXPECT_EQ(nullptr, run.find(C61400, SS, 0, 5));
  const std::string v978 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 978";
  EXPECT_EQ(v978, str(run.at(C61400, DP::ULTIMATE_TENSILE_STRENGTH, 0, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ(v978, str(run.at(C61400, DP::YIELD_STRENGTH, 0, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948", str(run.at(C61400, DP::PERCENT_ELONGATION, 0, 1).getAddEditHistoryVersionStr()));
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = run.at(C61400, DP::STRESS_RUPTURE, q, 0);
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(773.15, d.getRefTemperatureK());
    EXPECT_EQ(q == 3 ? 1000 : 10000, d.getTemperature(1));
    EXPECT_GT(run.value(C61400, DP::STRESS_RUPTURE, q, 0, 100), run.value(C61400, DP::STRESS_RUPTURE, q, 0, d.getTemperature(1)));
  }
  const BlockOfData& r = run.at(C62300, DP::STRESS_RUPTURE, 0, 0);
  EXPECT_EQ(3, r.getEquationType());
  EXPECT_EQ(573.15, r.getRefTemperatureK());
  EXPECT_GT(run.value(C62300, DP::STRESS_RUPTURE, 0, 0, 100), run.value(C62300, DP::STRESS_RUPTURE, 0, 0, 1000));
}
