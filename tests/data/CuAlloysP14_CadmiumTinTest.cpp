// The cadmium copper C16210 and the cadmium-tin copper C16500
// (zDefineCuAlloysP14): the two records it appends, their tables of counts,
// the data C16210 shares with C16200, the resistivity loops (two
// orientations a pass for C16500) and C16500's plastic-strain creep, the
// isochronous curves through the creep-strength lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C16200 = 763, C16210 = 764, C16500 = 9668;
const Coppers run(13, 14);

}  // namespace

TEST(CuAlloysP14, AppendsTwoRecordsAndNoSeparator) {
  expectAppends({14, 2, 0, C16210}, 67);
  ASSERT_EQ(5, run.end());
  EXPECT_EQ(C16500, run.record(4).getUniqueID());
  expectIdentity(run.byId(C16210), C16210, "UNS C16210", "Copper Cadmium Copper",
                 "bal. Cu, (0.8-1.2) Cd, small amount of Ag (wt %)");
  expectDesignations(run.byId(C16210), {{0, "C16210"}});
  EXPECT_EQ(1303.15, run.byId(C16210).getTsol());
  EXPECT_EQ(1349.15, run.byId(C16210).getTliq());
  const Material& sn = run.byId(C16500);
  expectIdentity(sn, C16500, "UNS C16500", "", "bal. Cu, (0.6-1) Cd, (0.5-0.7) Sn, 0.02 Fe max (wt %)");
  expectDesignations(sn, {{0, "C16500"}});
  EXPECT_EQ(1343.15, sn.getTliq());
  EXPECT_EQ(0, sn.getTsol());
}

// C16210: 4 single values and 28 curves; C16500: 1 single value and 26
// curves; only C16500's creep sets carry version 978.
TEST(CuAlloysP14, TableOfCounts) {
  EXPECT_EQ(4, countSets(run.byId(C16210)).singles);
  EXPECT_EQ(28, countSets(run.byId(C16210)).curves);
  EXPECT_EQ(1, countSets(run.byId(C16500)).singles);
  EXPECT_EQ(26, countSets(run.byId(C16500)).curves);
  EXPECT_EQ(4, countSets(run.byId(C16500), DP::ELECTRICAL_RESISTIVITY).curves + countSets(run.byId(C16500), DP::ELECTRICAL_CONDUCTIVITY).curves);
  EXPECT_EQ(4, countSets(run.byId(C16500), DP::CREEP_STRENGTH).curves);
  EXPECT_EQ(8, countSets(run.byId(C16500), DP::ISOCHRONOUS_CREEP).curves);
  for (long uid : {C16210, C16500})
    DataTest::forEachDataSet(run.byId(uid), [&](int p, int, int, const BlockOfData& d) {
      const bool creep = uid == C16500 && (p == DP::CREEP_STRENGTH || p == DP::ISOCHRONOUS_CREEP);
      EXPECT_EQ(creep ? "978" : "948", str(d.getAddEditHistoryVersionStr())) << uid << " property " << p;
    });
}

// C16210 carries C16200's expansion, tensile curves and creep, set for set.
TEST(CuAlloysP14, CadmiumCoppersShareTheirData) {
  int shared = 0;
  DataTest::forEachDataSet(run.byId(C16200), [&](int p, int q, int o, const BlockOfData& d) {
    const bool tn27 = p == DP::ULTIMATE_TENSILE_STRENGTH || p == DP::YIELD_STRENGTH || p == DP::PERCENT_ELONGATION ||
                      p == DP::CREEP_STRENGTH || p == DP::ISOCHRONOUS_CREEP;
    const bool expansion = p == DP::DL_L || p == DP::CTE || p == DP::MTE || p == DP::DENSITY || p == DP::SPECIFIC_HEAT;
    if (!tn27 && !expansion) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    ++shared;
    expectSameSet(d, run.at(C16210, p, q, o), p);
    expectExtras(run.at(C16210, p, q, o), d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
                 d.getTrueStrainAtOnsetOfNecking_eNStrainRate(), d.getKtForFatigue());
    if (o >= 0) {
      EXPECT_EQ(run.orientationLabel(C16200, p, q, o), run.orientationLabel(C16210, p, q, o));
    }
    EXPECT_EQ(run.phaseLabel(C16200, p, q), run.phaseLabel(C16210, p, q));
  });
  EXPECT_EQ(5 + 10 + 9, shared);
  for (int p : {DP::ELASTIC_MODULUS, DP::SHEAR_MODULUS, DP::POISSONS_RATIO, DP::BULK_MODULUS})
    EXPECT_EQ(run.rt(C16200, p, 0), run.rt(C16210, p, 0)) << p;
}

// The annealed batch of C16210: conductivity and resistivity on orientation
// 0 with the batch's composition, the diffusivity at phase level from them.
TEST(CuAlloysP14, AnnealedBatchOfC16210) {
  const BlockOfData& k = run.at(C16210, DP::THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ("bal. Cu, 0.9 Cd, 0.07 Fe (wt %)", str(k.getComposition()));
  EXPECT_EQ(nullptr, run.find(C16210, DP::THERMAL_CONDUCTIVITY, 0));
  EXPECT_NE(nullptr, run.find(C16210, DP::THERMAL_DIFFUSIVITY, 0));
  const BlockOfData& rho = run.at(C16210, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(rho, run.at(C16210, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), "annealed at $$750C$$ for 1.5 h");
  EXPECT_EQ(str(k.getComposition()), str(rho.getComposition()));
  for (double T = 293; T <= 473; T += 20) {
    const double cp = run.value(C16210, DP::SPECIFIC_HEAT, 0, -1, T), d = run.value(C16210, DP::DENSITY, 0, -1, T);
    EXPECT_NEAR(valueAt(k, DP::THERMAL_CONDUCTIVITY, T) / (4.184 * cp * d), run.value(C16210, DP::THERMAL_DIFFUSIVITY, 0, -1, T), 0.0008) << T;
    // Wiedemann-Franz: k rho / T of an annealed copper alloy near 2.4e-8 W-ohm/K^2
    EXPECT_NEAR(2.4e-8, 100 * valueAt(k, DP::THERMAL_CONDUCTIVITY, T) * valueAt(rho, DP::ELECTRICAL_RESISTIVITY, T) / T, 0.2e-8) << T;
  }
}

// C16500's loop writes both orientations a pass: resistivity annealed and
// cold worked, then conductivity annealed and cold worked.
TEST(CuAlloysP14, ResistivityOfAnnealedAndColdWorkedC16500) {
  const char* notes[] = {"annealed, +/- 10% spread in the data", "fully cold worked, +/- 10% spread in the data"};
  for (int o : {0, 1}) {
    const BlockOfData& rho = run.at(C16500, DP::ELECTRICAL_RESISTIVITY, 0, o);
    expectTwin(rho, run.at(C16500, DP::ELECTRICAL_CONDUCTIVITY, 0, o), notes[o]);
    EXPECT_EQ("bal. Cu, (0.5-1) Cd, (0.2-0.6) Sn (wt %)", str(rho.getComposition()));
    EXPECT_EQ(273, rho.getTemperature(0));
  }
  // cold work raises the resistivity; the quoted lines, of different
  // slopes, meet at the top of their range (373 K)
  for (double T = 273; T <= 363; T += 10)
    EXPECT_LT(run.value(C16500, DP::ELECTRICAL_RESISTIVITY, 0, 0, T), run.value(C16500, DP::ELECTRICAL_RESISTIVITY, 0, 1, T)) << T;
  for (double T = 300; T <= 573; T += 30) {
    EXPECT_NEAR(run.value(C16500, DP::MTE, 0, -1, T) * (T - 293), run.value(C16500, DP::DL_L, 0, -1, T), 2e-9) << T;
    EXPECT_NEAR(8.83 / std::pow(1 + run.value(C16500, DP::DL_L, 0, -1, T), 3), run.value(C16500, DP::DENSITY, 0, -1, T), 2e-5) << T;
    EXPECT_LT(run.value(C16500, DP::YIELD_STRENGTH, 0, 0, T), run.value(C16500, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0, T)) << T;
  }
}

// Plastic-strain creep at 200 C: straight lines in ln t over 1,000 to
// 2,000 h, the hard rod far stronger, more strain more stress; each
// isochronous curve passes 0, the 0.1% line at 0.001 and the 0.2% line at
// 0.002 at its time, and rises.
TEST(CuAlloysP14, PlasticStrainCreepOfC16500) {
  const double strain[] = {0.1, 0.2, 0.1, 0.2};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = run.at(C16500, DP::CREEP_STRENGTH, q, 0);
    expectExtras(d, strain[q], 1e10, 1.0);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(200), d.getRefTemperatureK());
    EXPECT_EQ(1000, d.getTemperature(0));
    EXPECT_EQ(2000, d.getTemperature(1));
    EXPECT_EQ("tested at $$200C$$", run.orientationLabel(C16500, DP::CREEP_STRENGTH, q, 0));
    EXPECT_GT(run.value(C16500, DP::CREEP_STRENGTH, q, 0, 1000), run.value(C16500, DP::CREEP_STRENGTH, q, 0, 2000));
  }
  EXPECT_EQ(run.phaseLabel(C16500, DP::CREEP_STRENGTH, 0).substr(0, 5), run.phaseLabel(C16500, DP::CREEP_STRENGTH, 2).substr(0, 5));
  const double hours[] = {1000, 1300, 1500, 2000};
  const char* texts[] = {"1,000 h", "1,300 h", "1,500 h", "2,000 h"};
  for (int q : {0, 1})
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = run.at(C16500, DP::ISOCHRONOUS_CREEP, q, o);
      expectExtras(d, hours[o], 1e10, 1.0);
      EXPECT_EQ(texts[o], run.orientationLabel(C16500, DP::ISOCHRONOUS_CREEP, q, o));
      EXPECT_NE(std::string::npos, str(d.note).find(std::string("data for ") + texts[o] + ", plastic strain"));
      EXPECT_NE(std::string::npos, str(d.note).find("EE(1^-3)EE"));
      EXPECT_EQ(0, run.value(C16500, DP::ISOCHRONOUS_CREEP, q, o, 0));
      EXPECT_NEAR(run.value(C16500, DP::CREEP_STRENGTH, 2 * q, 0, hours[o]), run.value(C16500, DP::ISOCHRONOUS_CREEP, q, o, 0.001), 0.01);
      EXPECT_NEAR(run.value(C16500, DP::CREEP_STRENGTH, 2 * q + 1, 0, hours[o]), run.value(C16500, DP::ISOCHRONOUS_CREEP, q, o, 0.002), 0.01);
      for (double e = 0.0001; e < 0.002; e += 0.0001)
        EXPECT_LT(run.value(C16500, DP::ISOCHRONOUS_CREEP, q, o, e), run.value(C16500, DP::ISOCHRONOUS_CREEP, q, o, e + 0.0001)) << e;
    }
  EXPECT_NEAR(115.84, run.value(C16500, DP::ISOCHRONOUS_CREEP, 1, 3, 0.001), 0.01);
  EXPECT_NEAR(179.27, run.value(C16500, DP::ISOCHRONOUS_CREEP, 1, 3, 0.002), 0.01);
}
