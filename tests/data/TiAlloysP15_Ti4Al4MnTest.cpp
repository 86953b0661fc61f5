// Ti - 4 Al - 4 Mn and RS-120 (Ti - 6 Mn), zDefineTiAlloysP15: the two
// records and the keys of their data sets, the version codes and test
// temperatures, the interstitial batches with their strain rates and
// notes, the diffusivity from the conductivity, specific heat and density,
// and the creep data held together: the creep strengths rise with the
// strain and the isochronous curves run through them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "model/RawData.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long UID = 2838, RS120 = 2842;
const Titanium& ti() { return classRun(15, 31, 2); }

TEST(TiAlloysP15_Ti4Al4Mn, AppendsTwoRecords) {
  EXPECT_EQ(ti().start() + 2, ti().end());
  expectIdentity(ti().record(0), UID, "Ti - 4 Al - 4 Mn (wt %)", "C-130AM RC-130B", "bal. Ti, 4 Al, 4 Mn (wt %)", 0, 0);
  expectIdentity(ti().record(1), RS120, "RS-120 (Ti - 6 Mn (wt %))", "", "bal. Ti, 5.7 Mn, 0.1 C, 0.022 Ni (wt %)", 0,
                 0);
  for (int i = 0; i < 2; ++i) expectDesignations(ti().record(i), {});
  EXPECT_EQ(58, countSets(ti().record(0)).curves);
  EXPECT_EQ(8, countSets(ti().record(0)).singles);
  EXPECT_EQ(1, countSets(ti().record(1)).curves);
  EXPECT_EQ(1, countSets(ti().record(1)).singles);
  EXPECT_DOUBLE_EQ(4.6, valueAt(ti().at(RS120, P::DENSITY, 0), P::DENSITY, 293.15));
}

// Every key once: the isochronous curves of 700 F and 850 F start at
// orientation 2, the interstitial elongations stand at three batches only.
TEST(TiAlloysP15_Ti4Al4Mn, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, first{0}, two{0, 1}, three{0, 1, 2};
  std::vector<SetSlots> rows;
  for (int p :
       {P::DL_L, P::DENSITY, P::MTE, P::CTE, P::SPECIFIC_HEAT, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
    rows.push_back({p, 0, true, none});
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH,
                P::PERCENT_ELONGATION, P::COMP_YIELD_STRENGTH})
    rows.push_back({p, 0, false, first});
  rows.push_back({P::ELASTIC_MODULUS, 0, false, two});
  rows.push_back({P::ULTIMATE_TENSILE_STRENGTH, 1, false, slotRun(0, 9)});
  rows.push_back({P::ULTIMATE_TENSILE_STRENGTH, 2, false, slotRun(0, 9)});
  rows.push_back({P::PERCENT_ELONGATION, 1, false, {1}});
  rows.push_back({P::PERCENT_ELONGATION, 2, false, {0, 3}});
  for (int ph = 0; ph < 4; ++ph) rows.push_back({P::CREEP_STRENGTH, ph, false, three});
  rows.push_back({P::ISOCHRONOUS_CREEP, 0, false, slotRun(2, 5)});
  rows.push_back({P::ISOCHRONOUS_CREEP, 1, false, slotRun(2, 4)});
  rows.push_back({P::ISOCHRONOUS_CREEP, 2, false, slotRun(0, 5)});
  rows.push_back({P::CREEP_RATE, 0, false, three});
  EXPECT_EQ(66, expectSetSlots(ti(), UID, rows));
  EXPECT_EQ(2, expectSetSlots(
                   ti(), RS120,
                   std::vector<SetSlots>{{P::DENSITY, 0, true, none}, {P::HEMI_TOTAL_EMISSIVITY, 0, false, first}}));
}

// The version codes ("948 976" for the conductivity, "994" for the
// interstitial and creep-rate sets) and the reference temperatures: 293 K
// for dL/L and the mean coefficient, the test temperature of the label
// (converted from Fahrenheit) for the creep data, 0 elsewhere.
TEST(TiAlloysP15_Ti4Al4Mn, VersionsAndTestTemperatures) {
  EXPECT_EQ(28, expectVersionsAndTestTemperatures(ti(), UID, [](int p, int q) -> std::string {
              if (p == P::THERMAL_CONDUCTIVITY) return "948 976";
              if (((p == P::ULTIMATE_TENSILE_STRENGTH || p == P::PERCENT_ELONGATION) && q >= 1) || p == P::CREEP_RATE)
                return "994";
              return "948";
            }));
}

// The interstitial batches: the rate of each phase, the batch's
// composition, and the note's tail for the as-received and annealed
// batches (and the left-out point of one curve).
TEST(TiAlloysP15_Ti4Al4Mn, InterstitialBatches) {
  const std::vector<std::pair<int, double>> rates = {{1, 0.02}, {2, 2.0}};
  EXPECT_EQ(20,
            expectInterstitialBatches(ti(), UID, P::ULTIMATE_TENSILE_STRENGTH, rates, "bal. Ti, 4.5 Al, 4.16 Mn, "));
  EXPECT_EQ(3, expectInterstitialBatches(ti(), UID, P::PERCENT_ELONGATION, rates, "bal. Ti, 4.5 Al, 4.16 Mn, "));
  const std::string forged = str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 1, 2).note);
  const std::string annealed = ", annealed 1 h at $$1300F$$, furnace cooled to $$1000F$$, air cooled";
  EXPECT_EQ(0u, forged.find("LL(3 inch x 2.5 inch)LL ingots forged at $$1750F$$"));
  for (int ph : {1, 2}) {
    EXPECT_EQ(forged + ", as-received", str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, ph, 0).note));
    EXPECT_EQ(0u, str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, ph, 1).note).find(forged + annealed));
    for (int o = 2; o < 10; ++o) EXPECT_EQ(forged, str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, ph, o).note));
  }
  EXPECT_EQ(forged + annealed + ", daat point at $$75F$$ was assumed to be bad and left out",
            str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 2, 1).note));
  EXPECT_EQ(forged + annealed, str(ti().at(UID, P::PERCENT_ELONGATION, 2, 0).note));
  EXPECT_EQ(forged, str(ti().at(UID, P::PERCENT_ELONGATION, 2, 3).note));
  EXPECT_DOUBLE_EQ(36.2, valueAt(ti().at(UID, P::PERCENT_ELONGATION, 1, 1), P::PERCENT_ELONGATION, 293.15));
  EXPECT_EQ(77, ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 2, 9).getTemperature(0));
}

// The diffusivity stands beside the annealed conductivity, so the checker
// does not relate it to the phase-level specific heat and density: here it
// is k / (4.184 cp density) within 0.1 %.
TEST(TiAlloysP15_Ti4Al4Mn, DiffusivityFromConductivitySpecificHeatAndDensity) {
  const BlockOfData& dif = ti().at(UID, P::THERMAL_DIFFUSIVITY, 0, 0);
  for (double T = 293; T <= 811; T += 37) {
    const double k = valueAt(ti().at(UID, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T);
    const double cp = valueAt(ti().at(UID, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T);
    const double rho = valueAt(ti().at(UID, P::DENSITY, 0), P::DENSITY, T);
    EXPECT_NEAR(k / (4.184 * cp * rho), valueAt(dif, P::THERMAL_DIFFUSIVITY, T),
                0.001 * valueAt(dif, P::THERMAL_DIFFUSIVITY, T))
        << T;
  }
}

// Creep strength rises with the strain at each test temperature; the
// isochronous curves run through it (the 850 F 10 h note names 0.3 % as
// the source gives it, short of its one segment's 0.5 %); the quoted
// 850 F 1 h curve gives the 850 F curves their values at 1 h.
TEST(TiAlloysP15_Ti4Al4Mn, IsochronousCurvesRunThroughTheCreepStrengths) {
  const std::vector<double> strains = {0.001, 0.003, 0.005, 0.01};
  for (int ph = 0; ph < 4; ++ph)
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(100 * strains[ph],
                ti().at(UID, P::CREEP_STRENGTH, ph, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  expectCreepStrengthRisesWithStrain(ti(), UID, 4, 3);
  EXPECT_EQ(13, expectIsochronousThroughCreepStrengths(ti(), UID, strains, {{{1, 4}, 0.003}}));
  EXPECT_EQ(0.005, ti().at(UID, P::ISOCHRONOUS_CREEP, 1, 4).getTemperature(1));
  EXPECT_NEAR(308.14, valueAt(ti().at(UID, P::CREEP_STRENGTH, 0, 1), P::CREEP_STRENGTH, 1), 0.01);
}

// The measured creep-rate points are kept as given (the 1000 F stresses
// not rising with the rate), and the 700 F line passes its first point.
TEST(TiAlloysP15_Ti4Al4Mn, CreepRatePoints) {
  const int points[] = {2, 2, 3};
  for (int o = 0; o < 3; ++o) {
    FXArray<double> x, y;
    RawData::getData(ti().orientation(UID, P::CREEP_RATE, 0, o)->getRawData().getDataPoints(), &x, &y);
    EXPECT_EQ(points[o], x.no());
  }
  FXArray<double> x, y;
  RawData::getData(ti().orientation(UID, P::CREEP_RATE, 0, 2)->getRawData().getDataPoints(), &x, &y);
  EXPECT_GT(y[1], y[2]);
  EXPECT_NEAR(620.6, valueAt(ti().at(UID, P::CREEP_RATE, 0, 0), P::CREEP_RATE, 8.861111E-09), 0.1);
}

}  // namespace
