// The Super Shielding alloys (zDefineMagneticAlloysP08): the annealed alloy
// and its grades 150, 200 and 300, their room-temperature values (the
// hard-rolled tensile strength at its own phase by grade), the annealed
// alloy's DC normal curve and each grade's 50 Hz strip curves by total
// field and component, with permeabilities for every component of grade
// 150 only.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  static const MagneticAlloys run(8, 8, 190, 4);
  return run;
}

constexpr long ANNEALED = 14937, GRADE150 = 14939, GRADE200 = 14940, GRADE300 = 14941;
const long ALL[] = {ANNEALED, GRADE150, GRADE200, GRADE300};

double at(long uid, int property, int phase, int orientation, double x) {
  return DataTest::curveValue(m().at(uid, property, phase, orientation), x);
}

TEST(MagneticAlloysP08_SuperShielding, AppendsFourGradesAndNoSeparator) {
  EXPECT_EQ(m().start() + 4, m().end());
  const std::string curie = "Curie point near $$660F$$, ";
  const std::string hv310 = curie + "hard rolled hardness HV 310", hv320 = curie + "hard rolled hardness HV 320";
  const std::string annealed = curie + "annealed hardness HV 145, hard rolled hardness HV 310";
  expectIdentityRows(m(), {
                              {ANNEALED, "Super Shielding alloy", "Mumetal", "Ni", "", "", annealed.c_str(), 12, 9},
                              {GRADE150, "Super Shielding alloy 150", "Mumetal", "Ni", "", "", hv310.c_str(), 12, 8},
                              {GRADE200, "Super Shielding alloy 200", "Mumetal", "Ni", "", "", hv320.c_str(), 8, 8},
                              {GRADE300, "Super Shielding alloy 300", "Mumetal", "Ni", "", "", hv320.c_str(), 8, 8},
                          });
  for (long uid : ALL) expectEverySetCites(m(), uid, NI_FE_SHEET, "950", EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN);
}

TEST(MagneticAlloysP08_SuperShielding, RoomTemperatureValuesByGrade) {
  // The annealed alloy's hard-rolled strength is its phase 1, the grades'
  // their phase 0; grades 200 and 300 are the stronger.
  EXPECT_EQ(640, at(ANNEALED, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ("annealed", m().phaseLabel(ANNEALED, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(1000, at(ANNEALED, P::ULTIMATE_TENSILE_STRENGTH, 1, -1, 293.15));
  const double rolled[] = {1000, 1050, 1050};
  for (int k = 0; k < 3; ++k) {
    const long uid = ALL[k + 1];
    EXPECT_EQ("hard rolled", m().phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
    EXPECT_EQ(rolled[k], at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ(nullptr, m().find(uid, P::ULTIMATE_TENSILE_STRENGTH, 1));
  }
  for (long uid : ALL) {
    for (int p : {P::DENSITY, P::ELASTIC_MODULUS, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
      EXPECT_EQ(m().at(ANNEALED, p, 0).getEquation(0), m().at(uid, p, 0).getEquation(0)) << uid << " " << p;
    }
    EXPECT_NEAR(0.46 * ConstantsForSinglePointData::JOULES_TO_CALS, at(uid, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
    EXPECT_NEAR(0.33 / (8.8 * 0.46), at(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-8);
    FeAlloysTest::expectTwin(m().at(uid, P::ELECTRICAL_RESISTIVITY, 0), m().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  }
}

TEST(MagneticAlloysP08_SuperShielding, DcNormalCurveAndStripCurves) {
  const Slot dc = {ANNEALED, 0, 0, DC};
  EXPECT_EQ("typical DC normal curve", expectMagnetisationSlot(m(), dc));
  EXPECT_EQ(0.02, m().at(ANNEALED, P::RELATIVE_PERMEABILITY, 0, 0).getTemperature(0));
  // The source's own pair reads back within 40 %: its B-H curve is nearly
  // flat above 23 A/m.
  expectHBReadsBHBack(m(), dc, 0.4);
  const struct {
    long uid;
    int phase;
    double tolerance;
  } strips[] = {{ANNEALED, 1, 0.03}, {GRADE150, 0, 0.03}, {GRADE200, 0, 0.03}, {GRADE300, 0, 0.03}};
  for (const auto& s : strips) expectStripComponents(m(), s.uid, s.phase, 50, s.tolerance, s.uid == GRADE150);
  EXPECT_EQ("LL(0.065 mm)LL thick strip at 50 Hz", m().phaseLabel(GRADE200, P::MAGNETIC_FLUX_DENSITY_B, 0));
  EXPECT_EQ(m().phaseLabel(GRADE200, P::MAGNETIC_FIELD_INTENSITY_H, 0),
            m().phaseLabel(GRADE300, P::MAGNETIC_FIELD_INTENSITY_H, 0));
  // The 0.065 mm strip of grade 200 tops out at 0.57 T, the others at 0.6 T.
  EXPECT_EQ(0.57, m().at(GRADE200, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0).getTemperature(2));
  EXPECT_EQ(0.6, m().at(GRADE300, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0).getTemperature(3));
  EXPECT_EQ("reactive component, cos(theta)", str(m().at(GRADE300, P::MAGNETIC_FIELD_INTENSITY_H, 0, 2).getNote()));
}

}  // namespace
