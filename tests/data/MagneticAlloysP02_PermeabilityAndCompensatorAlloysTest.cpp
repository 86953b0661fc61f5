// HyMu 800, its wear-resistant grade, Hy-Ra 80, MagneDur 20-4 and the 30 %
// nickel temperature-compensator alloy (zDefineMagneticAlloysP02): the five
// records, every magnetisation slot stored for the flux density and both
// permeabilities beside its H-B curve, the thermal values and resistivity
// pairs, the three expansion groups and the compensator alloy's elastic
// constants of its three phases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/MagneticAlloysTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  // The set is built on the first call and then shared by the tests of this file; both the object
  // and the reference are const, so no test can change what a later one reads.
  static const MagneticAlloys run(2, 2, 70, 5);
  return run;
}

// These unique ids are the key of each lookup below. They do not follow the order of the records:
// 8954 stands fourth, between 1640 and 1642.
constexpr long HYMU800 = 1637, HYMU800A = 1639, HYRA80 = 1640, MAGNEDUR = 8954, COMPENSATOR = 1642;

TEST(MagneticAlloysP02_PermeabilityAndCompensatorAlloys, AppendsFiveAlloysAndNoSeparator) {
  // Counting from start() keeps the check independent of where the run is loaded; a sixth record,
  // such as a separator, would break it.
  EXPECT_EQ(m().start() + 5, m().end());
  expectIdentityRows(
      m(), {
               {HYMU800, "HyMu 800 alloy", "magnetic Vacumet", "Ni",
                "14 Fe, 80 Ni, 5 Mo, 0.15 Si, 0.5 Mn, 0.01 C (wt %)", "N14050", "Curie point near $$860F$$", 62, 4},
               {HYMU800A, "Wear Resistant HyMu 800A alloy", "magnetic", "Ni",
                "14 Fe, 80 Ni, 5 Mo, 0.3 CC(Al2O3)CC, 0.01 Si, 0.01 Mn, 0.005 C max (wt %)", "",
                "Curie point near $$460C$$", 46, 3},
               {HYRA80, "Hy-Ra 80 alloy", "magnetic", "Ni", "80 Ni, 15 Fe, 4.2 Mo, 0.35 Si, 0.5 Mn, 0.02 C (wt %)",
                "K94840", "Curie point near $$460C$$", 6, 4},
               {MAGNEDUR, "MagneDur 20-4 alloy", "magnetic", "Fe",
                "bal. Fe, 20 Ni, 4 Mo, 0.3 Mn, 0.2 Si, 0.01 C (wt %)", "", "", 4, 0},
               {COMPENSATOR, "Temperature compensator 30 (types 2, 3, 4)", "", "Fe",
                "bal. Fe, 30 Ni, 0.25 Si, 0.6 Mn, 0.12 C (wt %)", "", "Curie point near $$300F$$", 18, 6},
           });
}

TEST(MagneticAlloysP02_PermeabilityAndCompensatorAlloys, OneBHCurveServesTheFluxDensityAndBothPermeabilities) {
  // HyMu 800's three tapes at DC and four frequencies, the wear-resistant
  // grade's two sheets at five (no DC), Hy-Ra 80's tape at DC.
  const double tapeHz[] = {DC, 60, 400, 800, 1600};
  // The index into either array is the orientation of the stored set, so the order matters:
  // sheetHz[4] is the 1 MHz set whose label is read at the end of this test.
  const double sheetHz[] = {60, 1000, 10000, 100000, 1000000};
  // The list comes to 3 x 5 + 2 x 5 + 1 = 26 slots, so the three alloys go through the same checks
  // in one loop.
  std::vector<Slot> slots;
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 5; ++o) slots.push_back({HYMU800, q, o, tapeHz[o]});
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 5; ++o) slots.push_back({HYMU800A, q, o, sheetHz[o]});
  slots.push_back({HYRA80, 0, 0, DC});
  for (const Slot& s : slots) {
    const std::string base = expectMagnetisationSlot(m(), s);
    expectHBReadsBHBack(m(), s, 0.25);
    // A tape's DC note names the field; the AC notes are the tape's text.
    if (s.uid == HYMU800 && s.orientation == 0) {
      // Orientation 1 is the tape's 60 Hz set, whose note is the bare text; with ", DC" added it
      // must equal the note returned for orientation 0. This runs once for each of the three
      // tapes.
      EXPECT_EQ(str(m().at(HYMU800, P::MAGNETIC_FIELD_INTENSITY_H, s.phase, 1).getNote()) + ", DC", base);
    }
  }
  // The quoted segments of the thinnest tape at DC and the curve between.
  const BlockOfData& dc = m().at(HYMU800, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
  EXPECT_NEAR(0.008554, DataTest::curveValue(dc, 0.0818), 1e-6);
  EXPECT_NEAR(0.66794, DataTest::curveValue(dc, 5.859), 1e-4);
  EXPECT_NEAR(0.71776, DataTest::curveValue(dc, 731), 1e-4);
  // The H-B curve is stored on its own, so it gets its own value. It fits the first B-H point
  // above: 0.00864 / 0.08272 and 0.008554 / 0.0818 are both close to 0.1045 T per A/m.
  EXPECT_NEAR(0.08272, DataTest::curveValue(m().at(HYMU800, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0), 0.00864), 1e-5);
  EXPECT_NEAR(0.0091123, DataTest::curveValue(m().at(HYMU800A, P::MAGNETIC_FLUX_DENSITY_B, 0, 3), 1), 1e-7);
  EXPECT_EQ("tested at $$20C$$, 1 MHz", m().orientationLabel(HYMU800A, P::MAGNETIC_FLUX_DENSITY_B, 1, 4));
}

TEST(MagneticAlloysP02_PermeabilityAndCompensatorAlloys, ThermalValuesAndResistivityPairs) {
  SoldersTest::expectResistivityTwins(m(), HYMU800,
                                      "vacuum melted, values are reported to be within 1.5% of this value", 0);
  // These three expect an empty text where HyMu 800 has its melting remark; MagneDur 20-4 is in
  // neither call.
  for (long uid : {HYMU800A, HYRA80, COMPENSATOR}) SoldersTest::expectResistivityTwins(m(), uid, "", 0);
  // The tolerance is about 2e-9 of the value, so even a small change to a stored coefficient
  // shows.
  EXPECT_NEAR(6.227364725e-7,
              DataChecker::value(m().at(HYMU800, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293), 1e-15);
  // The specific heats as stored; the diffusivities agree with k / (rho cp)
  // in joules.
  const struct {
    long uid;
    // The stored specific heat is in calories and is compared as text, because Hy-Ra 80 differs
    // from the HyMu grades only in its last digits.
    const char* cpText;
    // cpJoules is the same specific heat in joules: 0.494 / 4.184 = 0.118069, the stored text.
    // Change both together.
    double k, rho, cpJoules;
  } thermal[] = {{HYMU800, "1.18068834E-01", 0.346, 8.747, 0.494},
                 {HYMU800A, "1.18068834E-01", 0.19, 8.77, 0.494},
                 {HYRA80, "1.18068800E-01", 0.346, 8.747, 0.494},
                 {COMPENSATOR, "1.19980880E-01", 0.115, 8.2, 0.502}};
  for (const auto& t : thermal) {
    SCOPED_TRACE(t.uid);
    EXPECT_EQ(t.cpText, str(m().at(t.uid, P::SPECIFIC_HEAT, 0).getEquation(0)));
    EXPECT_NEAR(t.k, DataTest::curveValue(m().at(t.uid, P::THERMAL_CONDUCTIVITY, 0), 293.15), 1e-12);
    // For HyMu 800 this is 0.346 / (8.747 x 0.494) = 0.0801. Dividing by the stored calories
    // instead would give a result 4.184 times too large. The tolerance is relative, 2e-4 of the
    // expected value.
    EXPECT_NEAR(t.k / (t.rho * t.cpJoules), DataTest::curveValue(m().at(t.uid, P::THERMAL_DIFFUSIVITY, 0), 293.15),
                2e-4 * t.k / (t.rho * t.cpJoules));
  }
  EXPECT_EQ("", str(m().at(HYMU800, P::DENSITY, 0).getReference()));
  // The version belongs to the data set and not to the alloy: two sets of the same record carry
  // different ones.
  EXPECT_EQ("948", str(m().at(HYRA80, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("974", str(m().at(HYRA80, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  // A phase index has a meaning only together with its property: phase 0 is "annealed" for the
  // yield strength and "solid" for the conductivity.
  EXPECT_EQ("annealed", m().phaseLabel(COMPENSATOR, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("solid", m().phaseLabel(COMPENSATOR, P::THERMAL_CONDUCTIVITY, 0));
}

TEST(MagneticAlloysP02_PermeabilityAndCompensatorAlloys, ExpansionGroupsHoldTogether) {
  for (long uid : {HYMU800A, MAGNEDUR, COMPENSATOR}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = m().at(uid, P::DL_L, 0);
    const BlockOfData& cte = m().at(uid, P::CTE, 0);
    const BlockOfData& mte = m().at(uid, P::MTE, 0);
    const BlockOfData& rho = m().at(uid, P::DENSITY, 0);
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-8);
    // getTemperature(1) is the upper end of the first segment, so the loop below samples that
    // segment only.
    const double rho293 = DataChecker::value(rho, P::DENSITY, 293), hi = dll.getTemperature(1);
    // Sampling starts 50 K above the reference, as e / (T - 293) is 0 / 0 at 293 K. If hi were 343
    // or less, the loop would check nothing.
    for (double T = 343; T < hi; T += (hi - 343) / 4) {
      const double e = DataChecker::value(dll, P::DL_L, T);
      EXPECT_NEAR(e / (T - 293), DataChecker::value(mte, P::MTE, T), 1e-3 * e / (T - 293)) << T;
      // The difference is taken over exactly 1 K, centred on T, so it is the slope itself and
      // needs no division.
      EXPECT_NEAR(DataChecker::value(dll, P::DL_L, T + 0.5) - DataChecker::value(dll, P::DL_L, T - 0.5),
                  DataChecker::value(cte, P::CTE, T), 1e-3 * DataChecker::value(cte, P::CTE, T))
          << T;
      // The mass stays constant while all three dimensions grow by 1 + e, hence the cube.
      EXPECT_NEAR(rho293, DataChecker::value(rho, P::DENSITY, T) * std::pow(1 + e, 3), 2e-4 * rho293) << T;
    }
  }
  // MagneDur 20-4 at 500 K.
  EXPECT_NEAR(1.37181e-5, DataChecker::value(m().at(MAGNEDUR, P::MTE, 0), P::MTE, 500), 1e-9);
  // This agrees with the mean coefficient above: 2.83964e-3 / (500 - 293) = 1.37181e-5.
  EXPECT_NEAR(2.83964e-3, DataChecker::value(m().at(MAGNEDUR, P::DL_L, 0), P::DL_L, 500), 1e-8);
  EXPECT_NEAR(1.46335e-5, DataChecker::value(m().at(MAGNEDUR, P::CTE, 0), P::CTE, 500), 1e-9);
}

TEST(MagneticAlloysP02_PermeabilityAndCompensatorAlloys, CompensatorElasticConstantsOfItsThreePhases) {
  const char* phases[] = {"austenite", "martensite", "95% martensite"};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(phases[q]);
    for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
      EXPECT_EQ(phases[q], m().phaseLabel(COMPENSATOR, p, q)) << p;
      EXPECT_EQ("bal. Fe, 30.1 Ni (wt %)", str(m().at(COMPENSATOR, p, q).getComposition())) << p;
    }
    // Poisson's ratio and the bulk modulus follow from E and G, the 95 %
    // martensite's smoothed.
    const double hi =
        m().at(COMPENSATOR, P::SHEAR_MODULUS, q).getTemperature(m().at(COMPENSATOR, P::SHEAR_MODULUS, q).getNumOfEqu());
    // The upper limit is the last bound of the shear modulus: n equations have n + 1 bounds, so
    // the index is the number of equations itself.
    for (double T = 300; T <= hi; T += (hi - 300) / 5) {
      const double E = DataTest::curveValue(m().at(COMPENSATOR, P::ELASTIC_MODULUS, q), T);
      const double G = DataTest::curveValue(m().at(COMPENSATOR, P::SHEAR_MODULUS, q), T);
      // At 293 K the austenite gives 170.68 / (2 x 68.475) - 1 = 0.2463, the value checked after
      // the loop. The tolerance is absolute, about 0.011.
      EXPECT_NEAR(E / (2 * G) - 1, DataTest::curveValue(m().at(COMPENSATOR, P::POISSONS_RATIO, q), T), 0.04 * 0.27)
          << T;
      // The formula needs 3G above E. Their difference is small, 205.4 - 170.7 = 34.7 for the
      // austenite at 293 K, so a slight change in either modulus moves the bulk modulus much more.
      EXPECT_NEAR(E * G / (3 * (3 * G - E)), DataTest::curveValue(m().at(COMPENSATOR, P::BULK_MODULUS, q), T),
                  0.04 * E * G / (3 * (3 * G - E)))
          << T;
    }
  }
  EXPECT_NEAR(170.68, DataTest::curveValue(m().at(COMPENSATOR, P::ELASTIC_MODULUS, 0), 293), 0.01);
  EXPECT_NEAR(68.475, DataTest::curveValue(m().at(COMPENSATOR, P::SHEAR_MODULUS, 0), 293), 0.01);
  EXPECT_NEAR(0.2463, DataTest::curveValue(m().at(COMPENSATOR, P::POISSONS_RATIO, 0), 293), 5e-4);
  EXPECT_EQ(3, m().at(COMPENSATOR, P::ELASTIC_MODULUS, 2).getNumOfEqu());
}

}  // namespace
