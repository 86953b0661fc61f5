// ULTEM 2312EPR and, after a separator, ULTEM 2400, 2400F and 2410
// (zDefinePolyetherimidesP09): counts and the separator second, values to
// two standards, the expansion groups with their density lines and their
// sources, the conductivity as a value or a curve, ULTEM 2400's guide curves
// and the dielectric lines 2400 and 2400F share, and 2410's Vicat
// temperature as its sheet gives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long U2312EPR = 10144, U2400 = 2227, U2400F = 10145, U2410 = 10146;

const Polyetherimides& run() {
  static const Polyetherimides n(9, 9, 4, 5);
  return n;
}

TEST(PolyetherimidesP09_Ultem2312EPR2400, AppendsFourGradesAndASeparator) {
  EXPECT_EQ((std::vector<RecordCount>{{U2312EPR, 11, 10}, {-1, 0, 0}, {U2400, 16, 7}, {U2400F, 13, 7}, {U2410, 10, 7}}),
            recordCounts(run()));
  EXPECT_EQ(Material::BREAK_STRING, run().record(1).getFullName());
  EXPECT_EQ(30.0, run().byId(U2312EPR).getFillerContentWtPct());
  for (long uid : {U2312EPR, U2400, U2400F, U2410}) EXPECT_EQ(490.1, run().byId(uid).getTg()) << uid;
  for (long uid : {U2400, U2400F, U2410}) EXPECT_EQ(40.0, run().byId(uid).getFillerContentWtPct()) << uid;
}

// 2312EPR's values to ASTM at phase 0 and to the second standard at phase 1
// (its elongations both ASTM D638, at 5 and 2 mm/min); 2400's modulus to ISO
// 527 first.
TEST(PolyetherimidesP09_Ultem2312EPR2400, ValuesToTwoStandards) {
  EXPECT_EQ("ASTM D638, 5 mm/min", run().phaseLabel(U2312EPR, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("ASTM D638, 2 mm/min", run().phaseLabel(U2312EPR, P::PERCENT_ELONGATION, 1));
  EXPECT_EQ("ISO 527", run().phaseLabel(U2312EPR, P::ELASTIC_MODULUS, 1));
  EXPECT_EQ("ISO 178, 2 mm/min", run().phaseLabel(U2312EPR, P::FLEXURAL_STRENGTH, 1));
  EXPECT_EQ("ISO 178", run().phaseLabel(U2312EPR, P::FLEXURAL_MODULUS, 1));
  EXPECT_EQ(run().value(U2312EPR, P::YIELD_STRENGTH, 0, 0, 293),
            run().value(U2312EPR, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293));
  expectLabelsAtSpeed(run(), U2400, P::ELASTIC_MODULUS, "ISO 527", "1 mm/min", "1 mm/min");
  EXPECT_EQ("ASTM D638", run().phaseLabel(U2400, P::ELASTIC_MODULUS, 1));
  expectLabelsAtSpeed(run(), U2400F, P::PERCENT_ELONGATION, "ISO 527, 50 mm/min", "at break", "50 mm/min");
}

// The groups over their ranges (2400's and 2400F's from 293 K); 2400's cites
// the NORYL PPX sheet; the pairs hold one number each.
TEST(PolyetherimidesP09_Ultem2312EPR2400, ExpansionGroupsAndResistivities) {
  expectExpansionGroup(run(), {U2312EPR, 253, 423.16, 253, 423.16, 1.48}, 2e-6);
  for (long uid : {U2400, U2400F}) expectExpansionGroup(run(), {uid, 293, 423.16, 293, 423.16, 1.61}, 2e-6);
  expectExpansionGroup(run(), {U2410, 253, 423.16, 253, 423.16, 1.61}, 2e-6);
  EXPECT_NE(str(run().at(U2400, P::DENSITY, 0).getReference()), str(run().at(U2400F, P::DENSITY, 0).getReference()));
  for (long uid : {U2400, U2400F}) expectResistivityPair(run(), uid, 1e13, "IEC(60093)IEC");
  expectResistivityPair(run(), U2410, 1.5e14, "ASTM(D257)ASTM");
}

// 2400 has a room-temperature conductivity alone, 2312EPR and 2400F a curve
// from 293 to 557 K alone, 2410 neither.
TEST(PolyetherimidesP09_Ultem2312EPR2400, ConductivityAsValueOrCurve) {
  EXPECT_TRUE(run().at(U2400, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
  for (long uid : {U2312EPR, U2400F}) {
    const BlockOfData& k = run().at(uid, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_FALSE(k.isSinglePointData()) << uid;
    EXPECT_EQ(557.0, k.getTemperature(k.getNumOfEqu())) << uid;
  }
  EXPECT_EQ(nullptr, run().find(U2410, P::THERMAL_CONDUCTIVITY, 0));
}

// 2400's flexural modulus meets at 471.2 and 491 K; its stress-strain curve
// starts at zero stress; 2400 and 2400F share their dielectric lines.
TEST(PolyetherimidesP09_Ultem2312EPR2400, GuideCurvesAndSharedDielectricLines) {
  const BlockOfData& fm = run().at(U2400, P::FLEXURAL_MODULUS, 0);
  EXPECT_EQ(3, fm.getNumOfEqu());
  for (int s = 1; s < 3; ++s) {
    const double x = fm.getTemperature(s);
    EXPECT_NEAR(valueAt(fm, P::FLEXURAL_MODULUS, x * (1 - 1e-12)), valueAt(fm, P::FLEXURAL_MODULUS, x * (1 + 1e-12)),
                1e-3 * valueAt(fm, P::FLEXURAL_MODULUS, x))
        << x;
  }
  const BlockOfData& ss = run().at(U2400, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ(0.0, valueAt(ss, P::ENG_STRESS_ENG_STRAIN, 0));
  FeAlloysTest::expectExtras(ss, 0.015, 1e10, 1.0);
  FeAlloysTest::expectExtras(run().at(U2400, P::FATIGUE_S_N_CURVE, 0, 0), -1, 1e10, 1.0);
  for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR})
    EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U2400, p, 0, 0), run().at(U2400F, p, 0, 0))) << p;
}

// The data sheet's 2235 C for 2410's Vicat temperature has lost its decimal
// point (2400's is 234 C); the note keeps the sheet's figure.
TEST(PolyetherimidesP09_Ultem2312EPR2400, VicatTemperatureOf2410IsTheSheetsOwn) {
  const std::string note = str(run().byId(U2410).getMaterialNote());
  EXPECT_NE(std::string::npos, note.find("Vicat softening temperature (B, 50 N) = $$2235C$$, breakdown"));
  EXPECT_EQ(std::string::npos, note.find("223.5"));
  const std::string tail = ", at 1 kHz: Dk = 3.7, Df = 0.002";
  EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
}

}  // namespace
