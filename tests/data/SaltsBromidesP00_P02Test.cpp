// The third bromide part (zDefineSaltsBromidesP02): potassium, lanthanum
// and lithium bromide, lithium bromide in water and magnesium bromide.
// Records and set counts, potassium bromide's solid expansion and density
// from 7 K, its refractive index at 22 C and its AC conductivity, lithium
// bromide's conductivity at eleven pressures and its specific heats, and
// the solutions' compositions from the element records' weights.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SaltsBromidesP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SaltsBromidesP00;

constexpr long KBR = 2440, LABR3 = 5180, LIBR = 2441, SOLUTIONS = 17472, MGBR2 = 3466;

const Salts& p02() {
  static const Salts s = bromides(2, 5);
  return s;
}

double at(const BlockOfData& d, int p, double T) { return valueAt(d, p, T); }

}  // namespace

TEST(SaltsBromidesP02, RecordsInOrderWithTheirSets) {
  const Salts& r = p02();
  EXPECT_EQ(r.start() + 5, r.end());
  const struct {
    long uid;
    int curves, singles;
  } rows[] = {{KBR, 28, 0}, {LABR3, 6, 1}, {LIBR, 34, 0}, {SOLUTIONS, 12, 0}, {MGBR2, 11, 1}};
  for (int i = 0; i < 5; ++i) {
    const Material& m = r.record(i);
    SCOPED_TRACE(str(m.getFullName()));
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    EXPECT_EQ(rows[i].curves, FeAlloysTest::countSets(m).curves);
    EXPECT_EQ(rows[i].singles, FeAlloysTest::countSets(m).singles);
  }
  EXPECT_EQ("water H2O aqueous", str(r.byId(SOLUTIONS).getOtherNames()));
  // Only lithium bromide has a gas phase.
  for (long uid : {KBR, LABR3, SOLUTIONS, MGBR2}) EXPECT_EQ(nullptr, r.find(uid, P::HEAT_CAPACITY, 2)) << uid;
  EXPECT_NE(nullptr, r.find(LIBR, P::HEAT_CAPACITY, 2));
}

// The solutions' sets carry the composition of their concentration, its
// mole per cent taken from the element records' weights when the data are
// loaded.
TEST(SaltsBromidesP02, SolutionCompositionsFromTheElementWeights) {
  const Salts& r = p02();
  // (Named "82.819792 H2O - 17.180208 LiBr (mol %)" and "76.268269 H2O -
  // 23.731731 LiBr (mol %)" for the builder, which prints its compounds to
  // two decimals.)
  const char* names[] = {"50 CC(H2O)CC, 50 LiBr (wt %) or 82.82 CC(H2O)CC, 17.18 LiBr (mol %) or ",
                         "40 CC(H2O)CC, 60 LiBr (wt %) or 76.27 CC(H2O)CC, 23.73 LiBr (mol %) or "};
  for (int o = 0; o < 2; ++o) {
    const std::string composition = str(r.at(SOLUTIONS, P::DENSITY, 1, o).getComposition());
    EXPECT_EQ(0u, composition.find(names[o])) << composition;
    for (int p : {P::DL_L, P::CTE, P::MTE, P::VISCOSITY, P::SPECIFIC_HEAT})
      EXPECT_EQ(composition, str(r.at(SOLUTIONS, p, 1, o).getComposition())) << p;
  }
  EXPECT_EQ(nullptr, r.find(SOLUTIONS, P::DENSITY, 1, 2));
  // The stronger solution is the denser and the more viscous.
  for (double T : {293.0, 333.0, 373.0}) {
    EXPECT_GT(at(r.at(SOLUTIONS, P::DENSITY, 1, 1), P::DENSITY, T), at(r.at(SOLUTIONS, P::DENSITY, 1, 0), P::DENSITY, T));
    EXPECT_GT(at(r.at(SOLUTIONS, P::VISCOSITY, 1, 1), P::VISCOSITY, T),
              at(r.at(SOLUTIONS, P::VISCOSITY, 1, 0), P::VISCOSITY, T));
  }
}

// Potassium bromide's solid: the density is 2.75 g/cm3 at 293 K over
// (1 + dL/L)^3 from 7 K; the coefficient the slope of the quoted dL/L where
// a segment of each holds (40 to 225 K, 253 K up), positive throughout.
TEST(SaltsBromidesP02, PotassiumBromideSolidExpansion) {
  const Salts& r = p02();
  const BlockOfData& dll = r.at(KBR, P::DL_L, 0);
  const BlockOfData& cte = r.at(KBR, P::CTE, 0);
  const BlockOfData& rho = r.at(KBR, P::DENSITY, 0);
  for (double T = 7; T <= 973; T *= 1.1) {
    SCOPED_TRACE(T);
    EXPECT_NEAR(2.75 / std::pow(1 + at(dll, P::DL_L, T), 3), at(rho, P::DENSITY, T), 3e-4 * 2.75);
    EXPECT_GT(at(cte, P::CTE, T), 0);
    if ((T > 41 && T < 224) || T > 254) {
      const double slope = at(dll, P::DL_L, T + 0.25) - at(dll, P::DL_L, T - 0.25);
      EXPECT_NEAR(slope / 0.5, at(cte, P::CTE, T), 0.005 * slope / 0.5);
    }
  }
}

// The refractive index at 22 C, converted when loaded; its inner segments
// meet the quoted end segments and give 1.5598 at the sodium D line.  The
// AC conductivity of the solid is an orientation of its own, with no
// resistivity beside it.
TEST(SaltsBromidesP02, PotassiumBromideOpticalAndSolidConductivity) {
  const Salts& r = p02();
  const BlockOfData& n = r.at(KBR, P::REFRACTIVE_INDEX_VS_WL, 0);
  EXPECT_NEAR(295.15, n.getRefTemperatureK(), 1e-9);
  EXPECT_EQ("tested at $$22C$$", r.phaseLabel(KBR, P::REFRACTIVE_INDEX_VS_WL, 0));
  EXPECT_NEAR(1.5598, at(n, P::REFRACTIVE_INDEX_VS_WL, 589.3), 2e-4);
  for (int k = 1; k < n.getNumOfEqu(); ++k) {
    const double x = n.getTemperature(k);
    EXPECT_NEAR(at(n, P::REFRACTIVE_INDEX_VS_WL, x - 1e-6), at(n, P::REFRACTIVE_INDEX_VS_WL, x + 1e-6), 1e-6) << x;
  }
  const std::string ac = str(ConstantsForEstimatedFrom::getACConductivityLabelNote("100 kHz"));
  EXPECT_EQ(ac, r.orientationLabel(KBR, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ(ac + ", less than 1 ppm divalent impurities", str(r.at(KBR, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getNote()));
  EXPECT_EQ(nullptr, r.find(KBR, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, r.find(KBR, P::ELECTRICAL_CONDUCTIVITY, 0));
}

// Lithium bromide's solid conductivity at eleven pressures, orientations 0
// to 10, each a tenth of the way from 0.1 MPa to 2 GPa further on, rising
// with pressure; no phase-level set.
TEST(SaltsBromidesP02, LithiumBromideConductivityAtElevenPressures) {
  const Salts& r = p02();
  EXPECT_EQ(nullptr, r.find(LIBR, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(PhaseOrientationNames::AT_0p1_MPa_1_ATM().text(), r.orientationLabel(LIBR, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("at SS(1 GPa)SS", r.orientationLabel(LIBR, P::THERMAL_CONDUCTIVITY, 0, 5));
  EXPECT_EQ("at SS(1.6 GPa)SS", r.orientationLabel(LIBR, P::THERMAL_CONDUCTIVITY, 0, 8));
  EXPECT_EQ(nullptr, r.find(LIBR, P::THERMAL_CONDUCTIVITY, 0, 11));
  for (double T : {120.0, 200.0, 300.0, 390.0}) {
    const double k0 = at(r.at(LIBR, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T);
    const double k10 = at(r.at(LIBR, P::THERMAL_CONDUCTIVITY, 0, 10), P::THERMAL_CONDUCTIVITY, T);
    EXPECT_GT(k10, k0);
    for (int o = 1; o < 10; ++o) {
      const BlockOfData& d = r.at(LIBR, P::THERMAL_CONDUCTIVITY, 0, o);
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
      EXPECT_NEAR(k0 + (k10 - k0) * o / 10, at(d, P::THERMAL_CONDUCTIVITY, T), 1e-7) << o << " at " << T;
    }
  }
}

// Lithium bromide's specific heats are its heat capacities over its own
// molecular weight in every phase, the melt's too.
TEST(SaltsBromidesP02, LithiumBromideSpecificHeatsPerGram) {
  const Salts& r = p02();
  EXPECT_NEAR(86.845, r.byId(LIBR).getMolecularWeight(), 1e-3);
  SaltsTest::expectSpecificHeatsPerGram(r.byId(LIBR), 1e-5);
  EXPECT_NEAR(at(r.at(LIBR, P::HEAT_CAPACITY, 1), P::HEAT_CAPACITY, 1500) / 86.845,
              at(r.at(LIBR, P::SPECIFIC_HEAT, 1), P::SPECIFIC_HEAT, 1500), 1e-6);
}

TEST(SaltsBromidesP02, FamilyRecordChecks) {
  const Salts& r = p02();
  for (int i = 0; i < 5; ++i) SaltsTest::expectSaltRecord(r.record(i));
}
