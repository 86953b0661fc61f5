// Ti-140A (Ti - 2 Cr - 2 Fe - 2 Mo), zDefineTiAlloysP16: the record and the
// keys of its 77 data sets, the version codes and test temperatures, the
// strain-rate, cold-work and hydrogen sets, the sheet's tensile values in
// the creep notes under their own unit, and the creep data held together:
// the test-temperature curves follow their master curves, the creep
// strengths rise with the strain and the isochronous curves run through
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

constexpr long UID = 2841;

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

const Titanium& ti() { return classRun(16, 29, 1); }

TEST(TiAlloysP16_Ti140A, AppendsOneRecord) {
  EXPECT_EQ(ti().start() + 1, ti().end());
  expectIdentity(ti().record(0), UID, "Ti-140A (Ti - 2 Cr - 2 Fe - 2 Mo (wt %))", "",
                 "bal. Ti, 2.1 Cr, 2.2 Fe, 2 Mo (wt %)", 0, 0);
  expectDesignations(ti().record(0), {});
  EXPECT_EQ(56, countSets(ti().record(0)).curves);
  EXPECT_EQ(21, countSets(ti().record(0)).singles);
}

// Every key once: no 600 F creep strength but at 0.3 %, master curves at
// 0.5 % and 1 % only, no 1 h isochronous curve at 800 F.
TEST(TiAlloysP16_Ti140A, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none;
  std::vector<SetSlots> rows;
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY,
                P::ELECTRICAL_CONDUCTIVITY, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    rows.push_back({p, 0, true, none});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) rows.push_back({p, 1, false, slotRun(0, 8)});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    rows.push_back({p, 2, false, slotRun(0, 6)});
  rows.push_back({P::CREEP_STRENGTH, 0, false, {1, 2}});
  rows.push_back({P::CREEP_STRENGTH, 1, false, {0, 1, 2}});
  rows.push_back({P::CREEP_STRENGTH, 2, false, {1, 2, 3}});
  rows.push_back({P::CREEP_STRENGTH, 3, false, {1, 2, 3}});
  rows.push_back({P::ISOCHRONOUS_CREEP, 0, false, slotRun(0, 5)});
  rows.push_back({P::ISOCHRONOUS_CREEP, 1, false, slotRun(1, 5)});
  rows.push_back({P::STRESS_RUPTURE, 0, false, slotRun(0, 3)});
  rows.push_back({P::CREEP_RATE, 0, false, {0, 1}});
  EXPECT_EQ(77, expectSetSlots(ti(), UID, rows));
}

TEST(TiAlloysP16_Ti140A, VersionsAndTestTemperatures) {
  EXPECT_EQ(28, expectVersionsAndTestTemperatures(ti(), UID, [](int p, int q) -> std::string {
              return (q >= 1 && p != P::CREEP_STRENGTH && p != P::ISOCHRONOUS_CREEP) || p == P::CREEP_RATE ? "994"
                                                                                                           : "948";
            }));
}

// The rod's sets carry their strain rate (the number of the label); the
// strip's single values are the ksi values of the source in MPa (two
// conditions share 141.2 ksi); both cite one report.
TEST(TiAlloysP16_Ti140A, StrainRateColdWorkAndHydrogen) {
  const std::string report = str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 1, 0).getReference());
  EXPECT_NE(std::string::npos, report.find("54-616"));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION})
    for (int o = 0; o < 9; ++o) {
      const BlockOfData& d = ti().at(UID, p, 1, o);
      EXPECT_EQ(std::atof(ti().orientationLabel(UID, p, 1, o).c_str()),
                d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(373.15, d.getTemperature(1));
      EXPECT_EQ(report, str(d.getReference()));
    }
  EXPECT_EQ(77, ti().at(UID, P::PERCENT_ELONGATION, 1, 0).getTemperature(0));
  EXPECT_EQ(194, ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 1, 0).getTemperature(0));
  const double ksi = ConstantsForSinglePointData::KSI_TO_MPA;
  const double uts[] = {129.1, 135.8, 141.2, 157.1, 162.6, 132.8, 141.2};
  const double ys[] = {126.0, 115.0, 126.7, 145.6, 150.4, 128.0, 133.8};
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(o);
    EXPECT_NEAR(uts[o] * ksi,
                valueAt(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 2, o), P::ULTIMATE_TENSILE_STRENGTH, 293.15), 0.001);
    EXPECT_NEAR(ys[o] * ksi, valueAt(ti().at(UID, P::YIELD_STRENGTH, 2, o), P::YIELD_STRENGTH, 293.15), 0.001);
    EXPECT_EQ(report, str(ti().at(UID, P::PERCENT_ELONGATION, 2, o).getReference()));
    EXPECT_EQ(1e10, ti().at(UID, P::YIELD_STRENGTH, 2, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

// Mended: the sheet's tensile values at the creep test temperatures are in
// MPa (637 MPa at 600 F; the room-temperature 133 ksi of the creep-rate
// notes is 917 MPa), so the creep, isochronous and rupture notes write them
// with the MPa label.
TEST(TiAlloysP16_Ti140A, SheetValuesAtTemperatureCarryTheirUnit) {
  int notes = 0;
  DataTest::forEachDataSet(ti().record(0), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != P::CREEP_STRENGTH && p != P::ISOCHRONOUS_CREEP && p != P::STRESS_RUPTURE) return;
    if (d.getEquationType() == 6) return;
    ++notes;
    const std::string note = str(d.note);
    EXPECT_NE(std::string::npos, note.find(" MPa)SS, YS = SS(")) << p << "|" << q << "|" << r;
    EXPECT_EQ(std::string::npos, note.find("ksi")) << p << "|" << q << "|" << r;
  });
  EXPECT_EQ(23, notes);
  EXPECT_NE(std::string::npos, str(ti().at(UID, P::STRESS_RUPTURE, 0, 0).note).find("UTS = SS(637.00 MPa)SS"));
  EXPECT_NEAR(917, valueAt(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293), 1);
  EXPECT_NEAR(637, valueAt(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 588.7), 1);
}

// The test-temperature curves follow their master curves (rupture within
// 1 %, creep strength within 2 %), the creep strengths rise with the
// strain, and the isochronous curves (700 F and 800 F, the creep-strength
// orientations 1 and 2) run through them; the quoted 1 h curve at 700 F
// is the source's own.
TEST(TiAlloysP16_Ti140A, CreepDataHoldTogether) {
  EXPECT_EQ(3, expectFollowMasterCurve(ti(), UID, P::STRESS_RUPTURE, 0, 3, 0.01));
  EXPECT_EQ(2, expectFollowMasterCurve(ti(), UID, P::CREEP_STRENGTH, 2, 3, 0.02));
  EXPECT_EQ(2, expectFollowMasterCurve(ti(), UID, P::CREEP_STRENGTH, 3, 3, 0.02));
  expectCreepStrengthRisesWithStrain(ti(), UID, 4, 3);
  EXPECT_EQ(11, expectIsochronousThroughCreepStrengths(ti(), UID, {0.001, 0.003, 0.005, 0.01}, {}, 1, {{0, 0}}));
  EXPECT_DOUBLE_EQ(23.5, ti().orientation(UID, P::CREEP_STRENGTH, 2, 3)->getLMP_Constant());
  EXPECT_EQ(588, ti().orientation(UID, P::STRESS_RUPTURE, 0, 3)->getLMP_MinT());
}

}  // namespace
