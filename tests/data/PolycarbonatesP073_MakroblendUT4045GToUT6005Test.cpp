// Covestro's Makroblend PC/PBT blends UT4045 G, UT5205 and UT6005
// (zDefinePolycarbonatesP073): counts, identities, their sheets' values and
// sources, resistivities, expansion and dielectric lines, and UT6005's yield
// lines, tensile curves and melts.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long KU2_7912 = 13702, M525 = 13701, UT3905 = 13651, UT4045G = 13653, UT5205 = 13700, UT6005 = 13654;

// From the class of KU2-7912 on.
const Polycarbonates& run() {
  static const Polycarbonates n(69, 73, 8, 19);
  return n;
}

// Three PC/PBT blends of the PBT polymer type, no separator; only UT4045 G
// is filled, UT5205 has no ISO designation, none a glass transition.
TEST(PolycarbonatesP073_MakroblendUT4045GToUT6005, AppendsThreeBlends) {
  const Polycarbonates only(73, 73, 8, 3);
  // clang-format off
  expectRecordCounts(only, {{UT4045G, 12, 10},
                            {UT5205, 12, 9},
                            {UT6005, 27, 9}});
  // clang-format on
  const double filler[] = {20, 0, 0};
  const bool designated[] = {true, false, true};
  for (int i = 0; i < 3; ++i) {
    const Material& m = only.record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(43, (int)m.getGenericPolymerType());
    EXPECT_EQ(filler[i], m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(designated[i], !str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
  }
  // UT6005 carries UT3905's designation, composition and breakdown strength.
  EXPECT_EQ(str(run().byId(UT3905).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)),
            str(run().byId(UT6005).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  EXPECT_EQ(str(run().byId(UT3905).getComposition()), str(run().byId(UT6005).getComposition()));
  // Only UT4045 G states a tensile strength; UT6005 its yield strength only
  // as a line over temperature.
  for (long uid : {UT5205, UT6005}) EXPECT_EQ(nullptr, run().byId(uid).getProperty(P::ULTIMATE_TENSILE_STRENGTH));
  EXPECT_FALSE(run().at(UT6005, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
}

// The sheets' single values; UT4045 G tested at 5 mm/min without the
// humidity, its flexural values from the product range; UT5205 entirely
// from the product range, worded as M525; UT6005's flexural modulus a
// phase-level value.  Every set carries the history 944, the surface
// resistivities 992.
TEST(PolycarbonatesP073_MakroblendUT4045GToUT6005, TheSheetsValuesAndSources) {
  EXPECT_NEAR(6.5, valueOf(run(), UT4045G, P::ELASTIC_MODULUS, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(100, valueOf(run(), UT4045G, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(100, valueOf(run(), UT4045G, P::YIELD_STRENGTH, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(3, valueOf(run(), UT4045G, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(3, valueOf(run(), UT4045G, P::PERCENT_ELONGATION, 0, 1, 293.15), 1e-9);
  EXPECT_NEAR(6.1, valueOf(run(), UT4045G, P::FLEXURAL_MODULUS, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(160, valueOf(run(), UT4045G, P::FLEXURAL_STRENGTH, 0, 0, 293.15), 1e-9);
  EXPECT_EQ(str(run().at(UT4045G, P::YIELD_STRENGTH, 0, 0).getNote()),
            str(run().at(UT4045G, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getNote()));
  EXPECT_EQ(str(run().at(UT4045G, P::FLEXURAL_MODULUS, 0, 0).getNote()),
            str(run().at(UT4045G, P::FLEXURAL_STRENGTH, 0, 0).getNote()));
  expectBreakElongationIsMinimum(run(), UT4045G, false);
  expectSetsOfApartFrom(run().byId(M525), run().byId(UT5205),
                        {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
  expectBreakElongationIsMinimum(run(), UT6005, true);
  EXPECT_NEAR(2.2, valueOf(run(), UT6005, P::ELASTIC_MODULUS, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(50, valueOf(run(), UT6005, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(2.15, valueOf(run(), UT6005, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(80, valueOf(run(), UT6005, P::FLEXURAL_STRENGTH, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(70, valueOf(run(), UT6005, P::FLEXURAL_STRENGTH, 0, 1, 293.15), 1e-9);
  EXPECT_NEAR(0.002, valueOf(run(), UT6005, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15), 1e-12);
  EXPECT_EQ(nullptr, run().byId(UT6005).getProperty(P::FLEXURAL_MODULUS)->getPhase(0)->getOrientation(0));
  const std::string sheet = referenceOf(run(), KU2_7912, P::SURFACE_ELECTRICAL_RESISTIVITY),
                    range = referenceOf(run(), KU2_7912, P::ELASTIC_MODULUS, 0);
  for (long uid : {UT4045G, UT5205, UT6005})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << " property " << p << ", orientation " << r);
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "944", str(d.getAddEditHistoryVersionStr()));
      const bool fromRange =
          uid == UT5205 || (uid == UT4045G && (p == P::FLEXURAL_MODULUS || p == P::FLEXURAL_STRENGTH));
      EXPECT_EQ(fromRange ? range : sheet, str(d.getReference()));
    });
}

// The resistivity pairs, each conductivity the reciprocal and noted as
// KU2-7912's; the surface resistivities noted as KU2-7912's but UT5205's,
// which names no standard.  The expansion of each grade from 293 to 328.16 K
// with its density line, UT4045 G's parallel coefficient half its
// transverse one, its mean-coefficient notes saying the sheet's directions
// were swapped; the dielectric lines through the values at 100 Hz and 1 MHz.
TEST(PolycarbonatesP073_MakroblendUT4045GToUT6005, ResistivitiesExpansionAndDielectricLines) {
  const DataSheetElectrical electrical[] = {{UT4045G, 1e15, 3.6, 3.4, 0.0013, 0.0144},
                                            {UT5205, 1e14, 3.2, 3.1, 0.0030, 0.0150},
                                            {UT6005, 1e15, 3.2, 3.0, 0.0007, 0.0045}};
  for (const DataSheetElectrical& g : electrical) {
    expectDataSheetElectrical(run(), g);
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ(str(run().at(KU2_7912, p, 0, 0).getNote()), str(run().at(g.uid, p, 0, 0).getNote())) << p;
    const std::string surface = str(run().at(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote());
    EXPECT_EQ(g.uid != UT5205, str(run().at(KU2_7912, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote()) == surface);
    EXPECT_EQ(g.uid != UT5205, surface.find("IEC") != std::string::npos) << surface;
  }
  EXPECT_NEAR(1e17, valueOf(run(), UT6005, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e8);
  EXPECT_NEAR(1e15, valueOf(run(), UT5205, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e6);
  expectFlowExpansions(run(), KU2_7912, {{UT5205, 1.22, 9e-5, 9e-5}, {UT6005, 1.20, 9e-5, 9e-5}});
  expectDataSheetExpansion(run(), UT4045G, 1.40, 1.2e-4);
  EXPECT_NEAR(2 * valueOf(run(), UT4045G, P::MTE, 0, 0, 310), valueOf(run(), UT4045G, P::MTE, 0, 1, 310), 1e-15);
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE})
    for (int o = 0; o < 3; ++o) {
      const std::string own = str(run().at(UT4045G, p, 0, o).getNote()),
                        usual = str(run().at(KU2_7912, p, 0, o).getNote());
      if (p == P::MTE && o < 2) {
        EXPECT_EQ(0u, own.find(usual + ", ")) << own;
        EXPECT_NE(std::string::npos, own.find("reversed")) << own;
      } else {
        EXPECT_EQ(usual, own) << p << " " << o;
      }
    }
  EXPECT_EQ(str(run().at(UT3905, P::DENSITY, 0).getEquation(0)), str(run().at(UT6005, P::DENSITY, 0).getEquation(0)));
}

// UT6005's yield strength falls in one line from 233 to 393.16 K, its
// elongation at yield in two segments meeting at 373 K; its tensile curves
// at 50 mm/min from -40 to 120 C start at zero, rise (to 0.03 MPa) to their
// stated ends near the yield lines and soften with temperature from -20 C
// on, the one at 23 C starting near the tensile modulus; from 40 to 100 C the
// last segment holds the end stress.
TEST(PolycarbonatesP073_MakroblendUT4045GToUT6005, UT6005sYieldLinesAndTensileCurves) {
  const BlockOfData& yield = run().at(UT6005, P::YIELD_STRENGTH, 0, 0);
  EXPECT_EQ(233.0, yield.getTemperature(0));
  EXPECT_EQ(1, yield.getNumOfEqu());
  for (double t = 233; t < 393; t += 10)
    EXPECT_GT(valueAt(yield, P::YIELD_STRENGTH, t), valueAt(yield, P::YIELD_STRENGTH, t + 10)) << t;
  EXPECT_GT(valueAt(yield, P::YIELD_STRENGTH, 393.16), 0);
  const BlockOfData& atYield = run().at(UT6005, P::PERCENT_ELONGATION, 0, 1);
  EXPECT_NEAR(373, atYield.getTemperature(1), 1e-12);
  expectSegmentsMeet(atYield, 1e-3);
  for (double t = 233; t <= 393.16; t += 8) EXPECT_GT(valueAt(atYield, P::PERCENT_ELONGATION, t), 3.5) << t;
  expectTensileFamilyOnYieldLines(run(), UT6005, 9, {79.89, 72.11, 64.08, 54.46, 45.23, 31.96, 23.83, 16.69, 8.55},
                                  0.03, 0.21, 1.6);
  const double h = 1e-6;
  double previous = 1e9;
  for (int o = 1; o < 9; ++o) {
    const double slope = valueOf(run(), UT6005, P::ENG_STRESS_ENG_STRAIN, 0, o, h) / h;
    EXPECT_LT(slope, previous) << o;
    EXPECT_GT(slope, 150) << o;
    previous = slope;
  }
  const double room = valueOf(run(), UT6005, P::ENG_STRESS_ENG_STRAIN, 0, 3, h) / h;
  EXPECT_NEAR(1000 * valueOf(run(), UT6005, P::ELASTIC_MODULUS, 0, 0, 293.15), room, 0.06 * room);
  for (int o = 4; o < 8; ++o) {
    const BlockOfData& d = run().at(UT6005, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const int n = d.getNumOfEqu();
    EXPECT_EQ(DataTest::polynomialValue(d.getEquation(n - 1), d.getTemperature(n - 1)),
              DataTest::polynomialValue(d.getEquation(n - 1), d.getTemperature(n)))
        << o;
  }
}

// UT6005's melts, without a note, thin with shear rate and temperature, from
// 1507 Pa-s at 25 1/s and 250 C to 22 Pa-s at 50000 1/s and 280 C.
TEST(PolycarbonatesP073_MakroblendUT4045GToUT6005, UT6005sMeltsThin) {
  const double stated[4][3] = {
      {1507.05, 388.28, 31.50}, {1001.50, 326.25, 27.82}, {683.75, 273.11, 24.79}, {478.59, 226.30, 22.30}};
  expectNotelessMeltsThin(run(), UT6005, stated, 5e-4, 523.15, 10);
}

}  // namespace
