// The shielding alloys (zDefineMagneticAlloysP07): the UNS N14080 alloy and
// its Plus grade, their shared room-temperature values, the DC normal curve
// and the 50 Hz curves of each strip by total field and by its reactive and
// loss components (permeabilities for the total field only), and the first
// alloy's core loss of five strips up to 50 kHz.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/MagneticAlloysTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  // Built on the first call and then shared by the tests of this file, hence const. The last
  // argument, 2, matches the record count that start() and end() are checked for below.
  static const MagneticAlloys run(7, 7, 170, 2);
  return run;
}

constexpr long MUMETAL = 14934, PLUS = 14936;
const char* const NOTE = "Curie point near $$660F$$, annealed hardness HV 145, hard rolled hardness HV 310";

// The unit of x follows the property: K for the room-temperature values, A/m for B against H, T
// for the core loss. Sets without an orientation are asked for with -1.
double at(long uid, int property, int phase, int orientation, double x) {
  return DataTest::curveValue(m().at(uid, property, phase, orientation), x);
}

TEST(MagneticAlloysP07_ShieldingAlloys, AppendsTwoShieldingAlloysAndNoSeparator) {
  EXPECT_EQ(m().start() + 2, m().end());
  // The last two numbers of a row fit its count of magnetic curves and of other sets. For the
  // first alloy, 45 is 4 DC curves, 8 for each of three strips and 17 core losses; 9 is seven
  // shared properties and two tensile strengths.
  expectIdentityRows(m(), {
                              {MUMETAL, "Shielding alloy (UNS N14080)", "80NiFe Mumetal", "Ni",
                               "(77-80) Ni, (12-16) Fe, 6 Mo max, 5 Cu max, 2 Cr max, 0.5 Mn max, 0.4 Si max (wt %)",
                               "N14080", NOTE, 45, 9},
                              {PLUS, "Shielding alloy Plus", "", "Ni", "", "", NOTE, 20, 9},
                          });
  EXPECT_EQ("A753 alloy 4", str(m().byId(MUMETAL).getMaterialStandard(MaterialStandardsEnums::ASTM)));
  // Plus must carry no designation under any standard, so the whole enum is walked; the failing
  // index is printed.
  for (int t = 0; t < MaterialStandardsEnums::NUM_STANDARDS; ++t) {
    EXPECT_EQ("", str(m().byId(PLUS).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)t))) << t;
  }
  for (long uid : {MUMETAL, PLUS}) {
    expectEverySetCites(m(), uid, NI_FE_SHEET, "950", EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN);
    // Only the curves must refer to 293.15 K, which is 20 C; single-point sets are passed over.
    DataTest::forEachDataSet(m().byId(uid), [&](int, int, int, const BlockOfData& d) {
      if (!d.isSinglePointData()) {
        EXPECT_EQ(293.15, d.getRefTemperatureK());
      }
    });
  }
}

TEST(MagneticAlloysP07_ShieldingAlloys, BothAlloysShareTheirRoomTemperatureValues) {
  for (int p : {P::DENSITY, P::ELASTIC_MODULUS, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY,
                P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    // The equation texts are compared, not just their values, so a change made to one record alone
    // fails here.
    EXPECT_EQ(m().at(MUMETAL, p, 0).getEquation(0), m().at(PLUS, p, 0).getEquation(0)) << p;
    EXPECT_EQ(str(m().at(MUMETAL, p, 0).note), str(m().at(PLUS, p, 0).note)) << p;
  }
  for (long uid : {MUMETAL, PLUS}) {
    EXPECT_EQ(640, at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ(1000, at(uid, P::ULTIMATE_TENSILE_STRENGTH, 1, -1, 293.15));
    EXPECT_EQ("hard rolled", str(m().at(uid, P::ULTIMATE_TENSILE_STRENGTH, 1).note));
    // The specific heat is held in calories, so the 0.46 J/(g-K) is converted before it is
    // compared.
    EXPECT_NEAR(0.46 * ConstantsForSinglePointData::JOULES_TO_CALS, at(uid, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
    // Conductivity over density times specific heat, with the heat in joules: 0.33 / (8.8 * 0.46)
    // is about 0.0815 cm2/s. The calorie value stored above would not fit this formula.
    EXPECT_NEAR(0.33 / (8.8 * 0.46), at(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-8);
    FeAlloysTest::expectTwin(m().at(uid, P::ELECTRICAL_RESISTIVITY, 0), m().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  }
}

// The strip phases of each alloy, thickest first.
const struct {
  // Phase 0 is the DC curve, so the strips start at phase 1.
  long uid;
  int phase;
} STRIPS[] = {{MUMETAL, 1}, {MUMETAL, 2}, {MUMETAL, 3}, {PLUS, 1}, {PLUS, 2}};

TEST(MagneticAlloysP07_ShieldingAlloys, DcAndStripCurvesByComponent) {
  for (long uid : {MUMETAL, PLUS}) {
    const Slot dc = {uid, 0, 0, DC};
    const std::string base = expectMagnetisationSlot(m(), dc);
    EXPECT_NE(std::string::npos, base.find("typical DC normal curve"));
    EXPECT_EQ("measured with a DC field", m().phaseLabel(uid, P::MAGNETIC_FLUX_DENSITY_B, 0));
    // The quoted pair of the first alloy reads back within 40 % (the
    // source's own), the Plus grade's within 5 %.
    expectHBReadsBHBack(m(), dc, uid == MUMETAL ? 0.4 : 0.05);
    // On an H-B curve getTemperature gives breakpoints of flux density in T, not temperatures. A
    // curve of n equations has n + 1 breakpoints, so index getNumOfEqu() is its upper end, which
    // must meet B at 100 A/m within 0.005 T.
    const BlockOfData& h = m().at(uid, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0);
    EXPECT_EQ(0.00162, h.getTemperature(0));
    EXPECT_NEAR(h.getTemperature(h.getNumOfEqu()), at(uid, P::MAGNETIC_FLUX_DENSITY_B, 0, 0, 100), 0.005);
  }
  // Plus is the more permeable grade up to the knee.
  for (double H : {0.1, 0.5, 1.0, 2.0}) {
    EXPECT_GT(at(PLUS, P::MAGNETIC_FLUX_DENSITY_B, 0, 0, H), at(MUMETAL, P::MAGNETIC_FLUX_DENSITY_B, 0, 0, H)) << H;
  }
  for (const auto& s : STRIPS) {
    const std::string base = str(m().at(s.uid, P::MAGNETIC_FLUX_DENSITY_B, s.phase, 0).getNote());
    EXPECT_NE(std::string::npos, base.find("total RMS field"));
    // The final false says that the reactive and loss components have no permeabilities of their
    // own.
    expectStripComponents(m(), s.uid, s.phase, 50, 0.03, false);
  }
  // The 0.2 mm strip is phase 2 of the first alloy and phase 1 of Plus.
  EXPECT_EQ(m().phaseLabel(MUMETAL, P::MAGNETIC_FLUX_DENSITY_B, 2),
            m().phaseLabel(PLUS, P::MAGNETIC_FLUX_DENSITY_B, 1));
  EXPECT_EQ("tested at $$20C$$, loss component", m().orientationLabel(PLUS, P::MAGNETIC_FIELD_INTENSITY_H, 2, 2));
}

TEST(MagneticAlloysP07_ShieldingAlloys, CoreLossOfFiveStripsUpTo50kHz) {
  // The outer index is the phase, the inner one the orientation. An orientation is no fixed
  // frequency: 1600 Hz is orientation 2 of phase 1 but orientation 0 of phase 3.
  const std::vector<std::vector<double>> hz = {
      {50}, {50, 400, 1600, 3200}, {50, 400, 1600, 3200}, {1600, 3200, 10000, 25000, 50000}, {10000, 25000, 50000}};
  const char* const kHz[] = {"1.6 kHz", "3.2 kHz", "10 kHz", "25 kHz", "50 kHz"};
  for (int phase = 0; phase < 5; ++phase) {
    const std::string label = m().phaseLabel(MUMETAL, P::MAGNETIC_CORE_LOSS, phase);
    for (size_t o = 0; o < hz[phase].size(); ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << phase << ", orientation " << o);
      const BlockOfData& d = m().at(MUMETAL, P::MAGNETIC_CORE_LOSS, phase, (int)o);
      const double f = hz[phase][o];
      EXPECT_EQ(f, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // Labels give Hz below 1600 and kHz from there on. The empty text keeps the search running;
      // steps and kHz must stay in the same order, so that 3200 stops at k = 1 with "3.2 kHz".
      // Exact comparison works because both lists hold the same literals.
      std::string text = f < 1600 ? std::to_string((int)f) + " Hz" : "";
      for (int k = 0; text.empty() && k < 5; ++k) {
        const double steps[] = {1600, 3200, 10000, 25000, 50000};
        if (steps[k] == f) text = kHz[k];
      }
      EXPECT_EQ("tested at $$20C$$, " + text, m().orientationLabel(MUMETAL, P::MAGNETIC_CORE_LOSS, phase, (int)o));
      EXPECT_EQ(label + ", same data given for Shielding alloy (UNS N14080) and Telcalloy", str(d.getNote()));
      // Breakpoints 0 and 1 bound the flux density in T. The thinnest strip starts lower, at
      // 0.004, and its 25 and 50 kHz curves reach 0.65 instead of 0.6.
      EXPECT_EQ(phase == 4 ? 0.004 : 0.04, d.getTemperature(0));
      EXPECT_EQ(phase == 4 && o > 0 ? 0.65 : 0.6, d.getTemperature(1));
      // Loss must rise with frequency within a strip. 0.3 T lies inside the range of every curve,
      // and orientation 0 has no lower frequency to compare with.
      if (o > 0) {
        EXPECT_GT(DataTest::curveValue(d, 0.3), at(MUMETAL, P::MAGNETIC_CORE_LOSS, phase, (int)o - 1, 0.3));
      }
    }
  }
  // At one frequency the thinner strip loses less.
  EXPECT_LT(at(MUMETAL, P::MAGNETIC_CORE_LOSS, 1, 0, 0.3), at(MUMETAL, P::MAGNETIC_CORE_LOSS, 0, 0, 0.3));
  EXPECT_LT(at(MUMETAL, P::MAGNETIC_CORE_LOSS, 2, 3, 0.3), at(MUMETAL, P::MAGNETIC_CORE_LOSS, 1, 3, 0.3));
  // Both sides are 50 kHz, which is orientation 2 of phase 4 but orientation 4 of phase 3.
  EXPECT_LT(at(MUMETAL, P::MAGNETIC_CORE_LOSS, 4, 2, 0.3), at(MUMETAL, P::MAGNETIC_CORE_LOSS, 3, 4, 0.3));
  // The fit is linear in the logarithms, so the loss is exp(a ln B + b), about 0.0117 at 0.3 T.
  // This pins the coefficients and the return from the logarithm.
  EXPECT_NEAR(std::exp(2.0108087 * std::log(0.3) - 2.0306689), at(MUMETAL, P::MAGNETIC_CORE_LOSS, 0, 0, 0.3), 1e-9);
  EXPECT_EQ(nullptr, m().find(PLUS, P::MAGNETIC_CORE_LOSS, 0, 0));
}

}  // namespace
