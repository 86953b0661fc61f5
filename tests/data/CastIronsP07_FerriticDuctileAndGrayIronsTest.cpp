// The ferritic ductile irons and the class 20 gray iron (zDefineCastIronsP07):
// the records with the separator tenth, the 2002 iron's resistivity pair and
// the conductivity, density, expansion and diffusivity that follow from it,
// the annealed Mo irons' strain rates and notes, the test conditions of the
// fatigue curves, stress-strain curves that start at the yield strength of
// their temperature, and segments that meet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/MaterialStandardsEnums.h"
#include "catalog/UserLabels.h"
#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& ferriticAndGray() {
  static const CastIrons c(7, 7, 70, 11);
  return c;
}

constexpr long THERMOPHYSICAL = 294, MO_IRONS[] = {295, 296, 297, 298}, SOLUTION_STRENGTHENED = 3391, A1 = 299,
               A2 = 300, SI_MO = 3292, GRAY_20 = 301;
// The Lorenz number of the Wiedemann-Franz law (W-ohm/K^2); the stored
// conductivity is in W/cm-K.
constexpr double LORENZ = 2.443e-8;

// The Si-Mo iron's test temperatures (C), orientations 0 to 7 of its
// tension and compression curves.
const double SI_MO_CELSIUS[] = {20, 250, 500, 550, 600, 650, 700, 750};

}  // namespace

TEST(CastIronsP07, DuctileIronsThenSeparatorThenGrayIron) {
  const CastIrons& r = ferriticAndGray();
  expectRecordsInARow(r, {THERMOPHYSICAL, 295, 296, 297, 298, SOLUTION_STRENGTHENED, A1, A2, SI_MO, -1, GRAY_20});
  const Material& separator = r.record(9);
  EXPECT_EQ(Material::BREAK_STRING, separator.getFullName());
  EXPECT_EQ("Fe", str(separator.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  EXPECT_EQ(1373.15, r.byId(THERMOPHYSICAL).getTsol());
  EXPECT_EQ(1463.15, r.byId(THERMOPHYSICAL).getTliq());
  const Material& gray = r.byId(GRAY_20);
  EXPECT_EQ("F11401", str(gray.getMaterialStandard(MaterialStandardsEnums::UNS)));
  EXPECT_EQ("A48-76", str(gray.getMaterialStandard(MaterialStandardsEnums::ASTM)));
  EXPECT_EQ("Ft10D", str(gray.getMaterialStandard(MaterialStandardsEnums::AFNOR)));
  EXPECT_EQ("SS 01 10-00", str(gray.getOtherNames()));
  // Every material has the approximate density but the 2002 iron, whose
  // density follows its expansion.
  for (int i = 1; i < 11; ++i) {
    if (i == 9) continue;
    const BlockOfData& rho = r.at(r.record(i).getUniqueID(), P::DENSITY, 0);
    EXPECT_TRUE(rho.isSinglePointData()) << i;
    EXPECT_EQ(7.15, valueAt(rho, P::DENSITY, 293.15)) << i;
  }
}

// The resistivity is stored for itself and the conductivity, solid and
// melt; the conductivity is its Wiedemann-Franz value, as the source
// calculated the one from the other.
TEST(CastIronsP07, ResistivityPairAndWiedemannFranzConductivity) {
  const CastIrons& r = ferriticAndGray();
  for (int phase : {0, 1}) {
    SCOPED_TRACE(phase);
    const BlockOfData& res = r.at(THERMOPHYSICAL, P::ELECTRICAL_RESISTIVITY, phase);
    const BlockOfData& cond = r.at(THERMOPHYSICAL, P::ELECTRICAL_CONDUCTIVITY, phase);
    EXPECT_TRUE(FeAlloysTest::sameCurve(res, cond));
    EXPECT_EQ(str(res.getNote()) + ", calculated as the reciprocal of the resistivity", str(cond.getNote()));
    EXPECT_EQ(str(res.getReference()), str(cond.getReference()));
    const BlockOfData& k = r.at(THERMOPHYSICAL, P::THERMAL_CONDUCTIVITY, phase);
    const double lo = res.getTemperature(0), hi = res.getTemperature(res.getNumOfEqu());
    for (int i = 0; i <= 20; ++i) {
      const double T = lo + (hi - lo) * i / 20;
      const double wf = LORENZ * T / valueAt(res, P::ELECTRICAL_RESISTIVITY, T) / 100;
      EXPECT_NEAR(wf, valueAt(k, P::THERMAL_CONDUCTIVITY, T), 0.005 * wf) << T;
    }
  }
  EXPECT_EQ(0u,
            str(r.at(THERMOPHYSICAL, P::ELECTRICAL_RESISTIVITY, 0).getNote()).find("25% error at room temperature"));
}

// The solid's density follows 7.10 g/cm3 and the quoted expansion; the melt
// starts at the solid's last density, is densest at the liquidus and its
// expansion and mean coefficient run from there; the diffusivity is
// k / (rho cp) where the specific heat is given.
TEST(CastIronsP07, ThermophysicalCurvesFollowOneAnother) {
  const CastIrons& r = ferriticAndGray();
  const long U = THERMOPHYSICAL;
  expectFollowsLinearExpansion(r.at(U, P::DL_L, 0), r.at(U, P::DENSITY, 0), nullptr, 0.001);
  EXPECT_NEAR(7.10, valueAt(r.at(U, P::DENSITY, 0), P::DENSITY, 293), 0.001);
  const BlockOfData& melt = r.at(U, P::DENSITY, 1);
  EXPECT_TRUE(melt.getNote().empty());
  EXPECT_NEAR(valueAt(r.at(U, P::DENSITY, 0), P::DENSITY, 1373.16), valueAt(melt, P::DENSITY, 1373), 0.002);
  const double liquidus = r.byId(U).getTliq();
  for (double T : {1380.0, 1420.0, 1455.0, 1480.0, 1550.0, 1620.0})
    EXPECT_LT(valueAt(melt, P::DENSITY, T), valueAt(melt, P::DENSITY, liquidus)) << T;
  const BlockOfData& dll = r.at(U, P::DL_L, 1);
  EXPECT_EQ(1463.0, dll.getRefTemperatureK());
  for (double T = 1373; T <= 1623; T += 25) {
    const double expected = std::cbrt(valueAt(melt, P::DENSITY, 1463) / valueAt(melt, P::DENSITY, T)) - 1;
    EXPECT_NEAR(expected, valueAt(dll, P::DL_L, T), 2e-5) << T;
  }
  const BlockOfData& mte = r.at(U, P::MTE, 1);
  EXPECT_EQ(1, mte.getNumOfEqu());
  EXPECT_EQ(1463.0, mte.getTemperature(0));
  EXPECT_EQ(1463.0, mte.getRefTemperatureK());
  for (double T = 1493; T <= 1623; T += 30)
    EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 1463), valueAt(mte, P::MTE, T), 0.01 * valueAt(mte, P::MTE, T)) << T;
  expectDiffusivityFollows(r, U, r.at(U, P::SPECIFIC_HEAT, 0).getTemperature(1), 0.02);
  // The solid curves end at 1373.16 K, the melt's start at 1373 K.
  for (int p : {P::DL_L, P::DENSITY, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    const BlockOfData& solid = r.at(U, p, 0);
    EXPECT_EQ(1373.16, solid.getTemperature(solid.getNumOfEqu())) << p;
    EXPECT_EQ(1373.0, r.at(U, p, 1).getTemperature(0)) << p;
  }
}

// Only 295 stores its strain rates; every yield note is its tensile note
// with the offset after the strain rates; the conductivities from the UTS
// correlation carry version 976.
TEST(CastIronsP07, AnnealedMoIronsStrainRatesAndNotes) {
  const CastIrons& r = ferriticAndGray();
  EXPECT_EQ(0.00083,
            r.at(295, P::ULTIMATE_TENSILE_STRENGTH, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(8.3e-05, r.at(295, P::YIELD_STRENGTH, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const std::string rates = "/s up to yielding then EE(8.3^-4)EE /s to failure, ";
  for (long uid : MO_IRONS) {
    SCOPED_TRACE(uid);
    const BlockOfData& uts = r.at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0);
    const BlockOfData& ys = r.at(uid, P::YIELD_STRENGTH, 0);
    if (uid != 295) {
      EXPECT_EQ(1e10, uts.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(1e10, ys.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
    std::string note = str(uts.getNote());
    const size_t at = note.find(rates);
    ASSERT_NE(std::string::npos, at);
    note.insert(at + rates.size(), "0.2% offset, ");
    EXPECT_EQ(note, str(ys.getNote()));
    EXPECT_EQ("annealed", r.phaseLabel(uid, P::YIELD_STRENGTH, 0));
    EXPECT_EQ("976", str(r.at(uid, P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ("976", str(r.at(SI_MO, P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948", str(r.at(SI_MO, P::DENSITY, 0).getAddEditHistoryVersionStr()));
}

// Test temperatures become reference temperatures; the stress-life curve of
// 3391 levels off at 2e6 cycles for its tested lot at R = 0; the fatigue
// notes of A1 and A2 carry their strength at the test temperature.
TEST(CastIronsP07, FatigueTestConditions) {
  const CastIrons& r = ferriticAndGray();
  const BlockOfData& sn = r.at(SOLUTION_STRENGTHENED, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(2, sn.getNumOfEqu());
  EXPECT_EQ(2000000.0, sn.getTemperature(1));
  EXPECT_EQ(100000000.0, sn.getTemperature(2));
  EXPECT_EQ(valueAt(sn, P::FATIGUE_S_N_CURVE, 3e6), valueAt(sn, P::FATIGUE_S_N_CURVE, 9e7));
  EXPECT_DOUBLE_EQ(293.15, sn.getRefTemperatureK());
  FeAlloysTest::expectExtras(sn, 0, 1e10, 1.0);
  EXPECT_EQ(str(r.byId(SOLUTION_STRENGTHENED).getComposition()), str(sn.getComposition()));
  const struct {
    long uid;
    int orientation;
    int celsius;
    double uts, ys, elongation;
  } strainLife[] = {{A1, 0, 600, 185.0, 154.0, 38.8},
                    {A1, 1, 800, 35.4, 25.5, 58.0},
                    {A2, 0, 600, 241.0, 191.0, 21.0},
                    {A2, 1, 800, 50.3, 48.8, 31.9}};
  for (const auto& c : strainLife) {
    SCOPED_TRACE(testing::Message() << c.uid << " at " << c.celsius << " C");
    const BlockOfData& en = r.at(c.uid, P::FATIGUE_E_N_CURVE, 0, c.orientation);
    EXPECT_DOUBLE_EQ(c.celsius + 273.15, en.getRefTemperatureK());
    FeAlloysTest::expectExtras(en, -1, 1e10, 1.0);
    const std::string strength = str(UserLabels::UTS_et_al_MPa_at_T(c.celsius, c.uts, c.ys, c.elongation));
    const std::string note = str(en.getNote());
    EXPECT_NE(std::string::npos,
              note.find(strength + ", axial fatigue, tested in air at 0.1 Hz to 1 Hz, total strain range"));
    // The tension curve at the same temperature (A2 has none at 800 C)
    // starts at the yield strength and stays under the tensile strength in
    // engineering terms.
    const BlockOfData* tension = r.find(c.uid, P::TRUE_STRESS_TRUE_STRAIN, 0, c.orientation + 1);
    if (c.uid == A2 && c.celsius == 800) {
      EXPECT_EQ(nullptr, tension);
      continue;
    }
    ASSERT_NE(nullptr, tension);
    EXPECT_DOUBLE_EQ(c.celsius + 273.15, tension->getRefTemperatureK());
    EXPECT_EQ(0.00133, tension->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(c.ys, valueAt(*tension, P::TRUE_STRESS_TRUE_STRAIN, 0), 0.02 * c.ys);
    const double strain = tension->getTemperature(1);
    EXPECT_LT(valueAt(*tension, P::TRUE_STRESS_TRUE_STRAIN, strain) / std::exp(strain), c.uts);
  }
  // A hot test's note says how long the sample was held before it.
  const std::string speed = str(UserLabels::getCrossHeadSpeedNote(2));
  for (long uid : {A1, A2}) {
    std::string note = str(r.at(uid, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getNote());
    const size_t at = note.find(speed + ", ");
    ASSERT_NE(std::string::npos, at) << uid;
    note.replace(at + speed.size(), 2, ", held at test temperature for 30 minutes before test, ");
    EXPECT_EQ(note, str(r.at(uid, P::TRUE_STRESS_TRUE_STRAIN, 0, 1).getNote())) << uid;
  }
  const double celsius[] = {23, 400, 700};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = r.at(SI_MO, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_DOUBLE_EQ(celsius[o] + 273.15, d.getRefTemperatureK()) << o;
    FeAlloysTest::expectExtras(d, -1, 1e10, 1.0);
  }
}

// The Si-Mo iron's tension and compression curves start at its tensile or
// compressive yield strength at their test temperature; its three texts
// extend one another; the gray iron's curves start at its offset yield in
// tension and its compressive yield.
TEST(CastIronsP07, StressStrainCurvesStartAtTheYieldOfTheirTemperature) {
  const CastIrons& r = ferriticAndGray();
  const struct {
    int curve, yield;
    double rate;
  } kinds[] = {{P::TRUE_STRESS_TRUE_STRAIN, P::YIELD_STRENGTH, 0.0333},
               {P::COMP_TRUE_STRESS_STRAIN, P::COMP_YIELD_STRENGTH, 5e-05}};
  for (const auto& k : kinds) {
    const BlockOfData& yield = r.at(SI_MO, k.yield, 0);
    for (int o = 0; o < 8; ++o) {
      SCOPED_TRACE(testing::Message() << k.curve << "|" << o);
      const BlockOfData& d = r.at(SI_MO, k.curve, 0, o);
      const double T = SI_MO_CELSIUS[o] + 273.15;
      EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
      EXPECT_EQ(k.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const double y = valueAt(yield, k.yield, T);
      EXPECT_NEAR(y, valueAt(d, k.curve, 0), 0.02 * y);
      EXPECT_EQ(str(r.at(SI_MO, P::ULTIMATE_TENSILE_STRENGTH, 0).getNote()), str(d.getNote()));
    }
  }
  const BlockOfData& hot = r.at(SI_MO, P::TRUE_STRESS_TRUE_STRAIN, 0, 7);
  EXPECT_EQ(3, hot.getNumOfEqu());
  EXPECT_EQ(0.0055, hot.getTemperature(2));
  const std::string tensile = str(r.at(SI_MO, P::ULTIMATE_TENSILE_STRENGTH, 0).getNote());
  const std::string specimen = str(r.at(SI_MO, P::ELASTIC_MODULUS, 0, 1).getNote());
  const std::string resonance = str(r.at(SI_MO, P::FATIGUE_S_N_CURVE, 0, 0).getNote());
  EXPECT_EQ(specimen + ", tested at 0.0075/s to yield then at 0.0333/s to failure", tensile);
  EXPECT_EQ(0u, specimen.find(resonance.substr(0, resonance.find(", electromechanical"))));
  const std::string degree = str(UserLabels::getDegreeSymbolLeadingSpace());
  int degrees = 0;
  for (size_t at = resonance.find(degree); at != std::string::npos; at = resonance.find(degree, at + 1)) ++degrees;
  EXPECT_EQ(2, degrees);
  // Gray iron yields far higher in compression than in tension.
  const BlockOfData& tension = r.at(GRAY_20, P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  const BlockOfData& compression = r.at(GRAY_20, P::COMP_TRUE_STRESS_STRAIN, 0, 0);
  const double cys = valueAt(r.at(GRAY_20, P::COMP_YIELD_STRENGTH, 0), P::COMP_YIELD_STRENGTH, 293);
  EXPECT_NEAR(cys, valueAt(compression, P::COMP_TRUE_STRESS_STRAIN, 0), 0.02 * cys);
  EXPECT_GT(valueAt(compression, P::COMP_TRUE_STRESS_STRAIN, 0), 1.5 * valueAt(tension, P::TRUE_STRESS_TRUE_STRAIN, 0));
  for (const BlockOfData* d : {&tension, &compression}) {
    EXPECT_EQ(1e10, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(293.15, d->getRefTemperatureK());
  }
  EXPECT_EQ("tested at $$20C$$, unknown strain rate", r.orientationLabel(GRAY_20, P::COMP_TRUE_STRESS_STRAIN, 0, 0));
  for (int p : {P::ELASTIC_MODULUS, P::COMP_YIELD_STRENGTH})
    EXPECT_EQ(0.0, r.at(GRAY_20, p, 0).getRefTemperatureK()) << p;
}

// Every piecewise set meets at its inner breakpoints; the melt's expansion
// is zero at the liquidus, where its segments meet within 1e-9.
TEST(CastIronsP07, SegmentsMeetAtTheirBreakpoints) {
  const CastIrons& r = ferriticAndGray();
  for (int i = 0; i < 11; ++i) {
    const bool melt = r.record(i).getUniqueID() == THERMOPHYSICAL;
    expectSegmentsMeet(r.record(i), 1e-4, melt ? std::vector<SetSlot>{{P::DL_L, 1, -1}} : std::vector<SetSlot>{});
  }
  const BlockOfData& dll = r.at(THERMOPHYSICAL, P::DL_L, 1);
  EXPECT_EQ(1463.0, dll.getTemperature(2));
  EXPECT_NEAR(0.0, segmentValue(dll, 1, 1463), 1e-6);
  EXPECT_NEAR(segmentValue(dll, 1, 1463), segmentValue(dll, 2, 1463), 1e-9);
  EXPECT_NEAR(segmentValue(dll, 0, 1413), segmentValue(dll, 1, 1413), 1e-9);
}
