// Ti-6242 (Ti - 6 Al - 2 Sn - 4 Zr - 2 Mo), zDefineTiAlloysP23: the record
// and the keys of its data sets, the version codes and test temperatures,
// the elastic constants, the strain rates, the S-N metadata and the as-cast
// wedges' rupture, creep and isochronous data held together.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FunctionsForDataInput.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long TI6242 = 2846;
const Titanium& ti() { return classRun(23, 59, 1); }

TEST(TiAlloysP23, AppendsOneRecord) {
  EXPECT_EQ(ti().start() + 1, ti().end());
  expectIdentity(ti().record(0), TI6242, "Ti - 6 Al - 2 Sn - 4 Zr - 2 Mo (wt %)", "Ti6242S",
                 "bal. Ti, (5.5-6.5) Al, (3.6-4.4) Zr, (1.8-2.2) Sn, (1.8-2.2) Mo, 0.25 Fe, 0.15 O, 0.125 H, 0.1 Si, "
                 "0.05 N, 0.05 C (wt %)",
                 1958.15, 2013.15);
  expectDesignations(ti().record(0), {{0, "R54620"}, {7, "4975 / 4976"}, {1, "3.7145"}, {2, "TiAl6Sn2Zr4Mo2Si"}});
  EXPECT_EQ(52, countSets(ti().record(0)).curves);
  EXPECT_EQ(3, countSets(ti().record(0)).singles);
}

// Each property at phase level or at orientation level, never both; the
// 1 % creep strength only at 900 F, the isochronous curves at 700 F from
// orientation 1, so that one index is one time in both phases.
TEST(TiAlloysP23, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, two{0, 1}, three = slotRun(0, 2), four = slotRun(0, 3);
  std::vector<SetSlots> slots;
  for (int p : {P::DL_L, P::DENSITY, P::MTE, P::CTE, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY,
                P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS})
    slots.push_back({p, 0, true, none});
  slots.push_back({P::ELASTIC_MODULUS, 0, false, two});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) slots.push_back({p, 0, false, four});
  slots.push_back({P::COMP_YIELD_STRENGTH, 0, false, two});
  slots.push_back({P::PERCENT_ELONGATION, 0, false, {0}});
  slots.push_back({P::TRUE_STRESS_TRUE_STRAIN, 0, false, three});
  for (int ph = 0; ph < 2; ++ph) slots.push_back({P::FATIGUE_S_N_CURVE, ph, false, three});
  slots.push_back({P::STRESS_RUPTURE, 0, false, two});
  slots.push_back({P::STRESS_RUPTURE, 1, false, three});
  slots.push_back({P::CREEP_STRENGTH, 0, false, three});
  slots.push_back({P::CREEP_STRENGTH, 1, false, two});
  slots.push_back({P::CREEP_STRENGTH, 2, false, {1}});
  slots.push_back({P::ISOCHRONOUS_CREEP, 0, false, slotRun(1, 6)});
  slots.push_back({P::ISOCHRONOUS_CREEP, 1, false, slotRun(0, 5)});
  EXPECT_EQ(55, expectSetSlots(ti(), TI6242, slots));
}

// The usual version code but on the duplex annealed bar's rupture data
// ("978"); the test temperature of every tested label, converted from C or
// F at load, except the 900 F stress-strain curve, which keeps the
// source's 755.37 K; 0 for the master curves.
TEST(TiAlloysP23, VersionsAndTestTemperatures) {
  int tested = 0;
  expectVersionsAndReferenceTemperatures(
      ti(), TI6242, [](int p, int q) { return std::string(p == P::STRESS_RUPTURE && q == 1 ? "978" : "948"); },
      [&](int p, int, int r, const BlockOfData&, const std::string& label) {
        const std::string marker = "tested at $$";
        if (label.find(marker) != 0) return -1.0;
        ++tested;
        return p == P::TRUE_STRESS_TRUE_STRAIN && r == 2 ? 755.37 : testTemperatureK(label, marker.size());
      });
  EXPECT_EQ(30, tested);
  EXPECT_EQ(755.37, ti().at(TI6242, P::TRUE_STRESS_TRUE_STRAIN, 0, 2).getRefTemperatureK());
  EXPECT_EQ(0, ti().at(TI6242, P::STRESS_RUPTURE, 1, 2).getRefTemperatureK());
  EXPECT_EQ(0, ti().at(TI6242, P::CREEP_STRENGTH, 0, 2).getRefTemperatureK());
}

// The stated shear and bulk moduli follow from the sheet's modulus in
// tension at room temperature and the stated Poisson's ratio; the modulus
// in compression stands above it at every temperature.
TEST(TiAlloysP23, ElasticConstants) {
  const int E = P::ELASTIC_MODULUS;
  const double e = valueAt(ti().at(TI6242, E, 0, 0), E, 293);
  const double nu = valueAt(ti().at(TI6242, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15);
  EXPECT_NEAR(e / (2 * (1 + nu)), valueAt(ti().at(TI6242, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15), 0.005 * 43);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(ti().at(TI6242, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15),
              0.005 * 105.23);
  for (double T = 293; T <= 811; T += 25.9)
    EXPECT_LT(valueAt(ti().at(TI6242, E, 0, 0), E, T), valueAt(ti().at(TI6242, E, 0, 1), E, T)) << T;
}

// The as-cast wedges' strengths and elongation carry their strain rates and
// end at 700 K; the design minimums, without a rate, run to 811 K.
TEST(TiAlloysP23, StrainRatesAndRanges) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH, P::PERCENT_ELONGATION})
    for (int o = 0; o < 4; ++o) {
      const BlockOfData* d = ti().find(TI6242, p, 0, o);
      if (!d) continue;
      const bool slow = p == P::YIELD_STRENGTH || p == P::COMP_YIELD_STRENGTH;
      EXPECT_EQ(o > 0  ? 1e10
                : slow ? 4.17e-5
                       : 8.33e-4,
                d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
          << p << "|" << o;
      EXPECT_EQ(o > 0 ? 811 : 700, d->getTemperature(1)) << p << "|" << o;
    }
}

// R = 0.1 throughout, the notched curves Kt 3 with no e-N rate; one smooth
// curve stands for 700 F and 900 F; each notched curve stands below the
// smooth one of its temperature, and the hotter notched curve below the
// cooler where their cycles overlap.
TEST(TiAlloysP23, FatigueCurves) {
  const int S = P::FATIGUE_S_N_CURVE;
  const double notchedStart[] = {3000, 2000, 1200};
  expectSNCurvesAt(
      ti(), TI6242, 2, 3, 0.1, [](int ph) { return ph == 1; },
      [&](int ph, int o) { return ph == 1 ? notchedStart[o] : 1000.0; });
  const BlockOfData &at700 = ti().at(TI6242, S, 0, 1), &at900 = ti().at(TI6242, S, 0, 2);
  for (int k = 0; k < 2; ++k) EXPECT_EQ(str(at700.getEquation(k)), str(at900.getEquation(k)));
  for (int k = 0; k <= 2; ++k) EXPECT_EQ(at700.getTemperature(k), at900.getTemperature(k));
  EXPECT_EQ(str(at700.note), str(at900.note));
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(1e10, ti().at(TI6242, S, 1, o).getTrueStrainAtOnsetOfNecking_eNStrainRate());
    for (double n = notchedStart[o]; n <= 1e7; n *= 2)
      EXPECT_LT(valueAt(ti().at(TI6242, S, 1, o), S, n), valueAt(ti().at(TI6242, S, 0, o), S, n)) << o << " " << n;
  }
  for (int o = 1; o < 3; ++o)
    for (double n = notchedStart[o - 1]; n <= 1e7; n *= 2)
      EXPECT_LT(valueAt(ti().at(TI6242, S, 1, o), S, n), valueAt(ti().at(TI6242, S, 1, o - 1), S, n)) << o << " " << n;
}

// The duplex annealed bar's rupture curves and the castings' 0.2 % creep
// strengths follow their master curves; the creep strengths rise with the
// strain, carry it, and stand below the as-cast rupture stress of their
// temperature; the isochronous curves run through them at their time, but
// the source's own 1 h curve at 900 F.
TEST(TiAlloysP23, RuptureAndCreepHoldTogether) {
  EXPECT_EQ(2, expectFollowMasterCurve(ti(), TI6242, P::STRESS_RUPTURE, 1, 2, 0.01));
  EXPECT_EQ(2, expectFollowMasterCurve(ti(), TI6242, P::CREEP_STRENGTH, 0, 2, 0.001));
  const auto& rupture = ti().at(TI6242, P::STRESS_RUPTURE, 1, 2).getLMP_info();
  EXPECT_EQ(755, rupture.minT);
  EXPECT_EQ(867, rupture.maxT);
  const auto& creep = ti().at(TI6242, P::CREEP_STRENGTH, 0, 2).getLMP_info();
  EXPECT_EQ(644, creep.minT);
  EXPECT_EQ(756, creep.maxT);
  expectCreepStrengthRisesWithStrain(ti(), TI6242, 3, 2);
  const double strains[] = {0.2, 0.5, 1};
  for (int ph = 0; ph < 3; ++ph)
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* c = ti().find(TI6242, P::CREEP_STRENGTH, ph, o);
      if (!c) continue;
      EXPECT_EQ(strains[ph], c->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
  int belowRupture = 0;
  for (int ph = 0; ph < 3; ++ph) belowRupture += expectCreepBelowRupture(ti(), TI6242, ph, 0, 2);
  EXPECT_EQ(5, belowRupture);
  EXPECT_EQ(12, expectIsochronousThroughCreepStrengths(ti(), TI6242, {0.002, 0.005, 0.01}, {}, 0, {{1, 0}}));
  for (int o = 1; o < 6; ++o)
    EXPECT_EQ(ti().at(TI6242, P::ISOCHRONOUS_CREEP, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              ti().at(TI6242, P::ISOCHRONOUS_CREEP, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
        << o;
  const std::string thousand = str(FunctionsForDataInput::getValueAsStringWithCommas(1000)) + " h";
  EXPECT_EQ(thousand, ti().orientationLabel(TI6242, P::ISOCHRONOUS_CREEP, 0, 5));
  EXPECT_EQ(thousand, ti().orientationLabel(TI6242, P::ISOCHRONOUS_CREEP, 1, 5));
  EXPECT_EQ("1 h", ti().orientationLabel(TI6242, P::ISOCHRONOUS_CREEP, 1, 0));
}

}  // namespace
