// Telcalloy A and Telcalloy B (zDefineMagneticAlloysP10): two records of
// one set of data, whose magnetic curves are the UNS N14080 shielding
// alloy's (zDefineMagneticAlloysP07) from one place, with notes that name
// every strip; loaded here with the classes between them.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/MagneticAlloysTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// The shielding alloys to Telcalloy, loaded away from 0 and from the other
// classes' runs: 2 + 4 + 3 + 2 records.
const MagneticAlloys& m() {
  static const MagneticAlloys run(7, 10, 230, 11);
  return run;
}

constexpr long TELCALLOY_A = 14935, TELCALLOY_B = 14938, SHIELDING = 14934;
const char* const NOTE = "Curie point near $$660F$$, annealed hardness HV 150, hard rolled hardness HV 320";

bool magnetic(int p) {
  return p == P::MAGNETIC_FLUX_DENSITY_B || p == P::ABSOLUTE_PERMEABILITY || p == P::RELATIVE_PERMEABILITY ||
         p == P::MAGNETIC_FIELD_INTENSITY_H || p == P::MAGNETIC_CORE_LOSS;
}

TEST(MagneticAlloysP10_Telcalloy, AppendsTelcalloyAAndB) {
  const int first = 9;  // after the shielding alloys' 2, the Super Shielding alloys' 4, the Radiometals' 3
  EXPECT_EQ(m().start() + 11, m().end());
  expectIdentityRows(
      m(),
      {
          {TELCALLOY_A, "Telcalloy A", "MIL-N-14411", "Ni Fe", "bal. Fe, (47-50) Ni (wt %)", "", NOTE, 45, 9},
          {TELCALLOY_B, "Telcalloy B", "MIL-N-14411", "Ni Fe", "bal. Fe, (47-50) Ni (wt %)", "", NOTE, 45, 9},
      },
      first);
  for (long uid : {TELCALLOY_A, TELCALLOY_B}) {
    EXPECT_EQ("A753", str(m().byId(uid).getMaterialStandard(MaterialStandardsEnums::ASTM)));
    expectEverySetCites(m(), uid, NI_FE_SHEET, "950", EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN);
  }
}

TEST(MagneticAlloysP10_Telcalloy, TelcalloyBHoldsTelcalloyAsData) {
  int compared = 0;
  DataTest::forEachDataSet(m().byId(TELCALLOY_A), [&](int p, int ph, int o, const BlockOfData& a) {
    const std::string id = str(a.getDatasetUniqueIdentifierStr());
    SCOPED_TRACE(id);
    const BlockOfData& b = m().at(TELCALLOY_B, p, ph, o);
    EXPECT_EQ("14938" + id.substr(id.find('|')), str(b.getDatasetUniqueIdentifierStr()));
    FeAlloysTest::expectSameCurve(a, b);
    EXPECT_EQ(str(a.note), str(b.note));
    EXPECT_EQ(a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              b.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(m().phaseLabel(TELCALLOY_A, p, ph), m().phaseLabel(TELCALLOY_B, p, ph));
    ++compared;
  });
  EXPECT_EQ(54, compared);
}

// The magnetic sets are the shielding alloy's: the same breakpoints, texts,
// labels and frequencies; the notes of the 0.2 mm and 0.1 mm strips name
// the strip where the shielding alloy's do not.
TEST(MagneticAlloysP10_Telcalloy, MagneticDataAreTheShieldingAlloys) {
  int shared = 0;
  DataTest::forEachDataSet(m().byId(TELCALLOY_A), [&](int p, int ph, int o, const BlockOfData& t) {
    if (!magnetic(p)) return;
    SCOPED_TRACE(str(t.getDatasetUniqueIdentifierStr()));
    const BlockOfData& s = m().at(SHIELDING, p, ph, o);
    EXPECT_TRUE(sameCurve(s, t));
    EXPECT_EQ(s.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(m().orientationLabel(SHIELDING, p, ph, o), m().orientationLabel(TELCALLOY_A, p, ph, o));
    const std::string strip = m().phaseLabel(TELCALLOY_A, p, ph);
    const bool renamed = p != P::MAGNETIC_CORE_LOSS && (ph == 2 || ph == 3);
    const std::string thickness = strip.substr(0, strip.find(" at "));
    EXPECT_EQ(renamed ? thickness + ", " + str(s.getNote()) : str(s.getNote()), str(t.getNote()));
    ++shared;
  });
  EXPECT_EQ(45, shared);
  EXPECT_EQ(nullptr, m().find(TELCALLOY_A, P::ABSOLUTE_PERMEABILITY, 2, 1));
  EXPECT_EQ("tested at $$20C$$, 1.6 kHz", m().orientationLabel(TELCALLOY_B, P::MAGNETIC_CORE_LOSS, 3, 0));
  EXPECT_EQ(
      50000,
      m().at(TELCALLOY_B, P::MAGNETIC_CORE_LOSS, 3, 4).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.65, m().at(TELCALLOY_A, P::MAGNETIC_CORE_LOSS, 4, 1).getTemperature(1));
}

TEST(MagneticAlloysP10_Telcalloy, RoomTemperatureValues) {
  const auto value = [](int p, int phase) { return DataTest::curveValue(m().at(TELCALLOY_A, p, phase), 293.15); };
  EXPECT_EQ(650, value(P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(1050, value(P::ULTIMATE_TENSILE_STRENGTH, 1));
  EXPECT_EQ("hard rolled", str(m().at(TELCALLOY_A, P::ULTIMATE_TENSILE_STRENGTH, 1).note));
  EXPECT_NEAR(0.46 * ConstantsForSinglePointData::JOULES_TO_CALS, value(P::SPECIFIC_HEAT, 0), 1e-9);
  EXPECT_NEAR(0.33 / (8.8 * 0.46), value(P::THERMAL_DIFFUSIVITY, 0), 1e-8);
  FeAlloysTest::expectTwin(m().at(TELCALLOY_A, P::ELECTRICAL_RESISTIVITY, 0),
                           m().at(TELCALLOY_A, P::ELECTRICAL_CONDUCTIVITY, 0), "");
}

}  // namespace
