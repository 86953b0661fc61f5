// The Radel A resins and Radel AG glass fibre grades
// (zDefinePolyethersulfonesP00): records and counts, the data the neat
// resins and each pair of glass fibre grades share, the fatigue lines under
// their two notes, the glass fibre grades' flexural moduli in the order of
// their glass content, the melt viscosity, the tensile creep at 20.7 MPa
// and the dielectric and stress-strain curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyethersulfonesTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PolyethersulfonesTest;

constexpr long A100 = 3087, A200 = 3078, A300 = 3082, AG210 = 3079, AG220 = 3080, AG230 = 3081, AG310 = 3083,
               AG320 = 3084;
constexpr long NEAT[] = {A100, A200, A300};
constexpr int SN = P::FATIGUE_S_N_CURVE, CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              UTS = P::ULTIMATE_TENSILE_STRENGTH, FM = P::FLEXURAL_MODULUS;

const Run& run() { return classRun(0, 9); }

const double TG = TempConversion::convertCtoK(220);

// clang-format off
const Record RECORDS[] = {
    {A100,  "Radel A-100",  TG, 0, 0,  5,  1},
    {A200,  "Radel A-200A", TG, 0, 0,  13, 1},
    {A300,  "Radel A-300A", TG, 0, 0,  10, 1},
    {-1,    "-----",        0,  0, 0,  0,  0},
    {AG210, "Radel AG-210", 0,  0, 10, 3,  1},
    {AG220, "Radel AG-220", TG, 0, 20, 5,  1},
    {AG230, "Radel AG-230", TG, 0, 30, 14, 1},
    {AG310, "Radel AG-310", 0,  0, 10, 2,  1},
    {AG320, "Radel AG-320", TG, 0, 20, 5,  1},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyethersulfonesP00_RadelAAndAG, AppendsEightGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  for (int i : {0, 1, 2, 4, 5, 6, 7, 8}) {
    const Material& m = run().record(i);
    SCOPED_TRACE(m.getUniqueID());
    const bool noted = m.getTg() > 0;
    EXPECT_EQ(noted ? text(UserLabels::getULFlammability("V-0")) : std::string(), text(m.getMaterialNote()));
    const std::string other = text(m.getOtherNames());
    EXPECT_EQ(other.size() - 25, other.find("PES PESU Polyethersulfone"));
    if (m.getFillerContentWtPct() > 0) {
      EXPECT_EQ(0u, other.find(std::to_string((int)m.getFillerContentWtPct()) + "% glass fibers, "));
      EXPECT_EQ(0u, text(m.getComposition()).find(other.substr(0, 17)));
    } else {
      EXPECT_EQ("PES PESU Polyethersulfone", other);
    }
  }
}

// Every set cites one of the three Solvay guides at the default version.
TEST(PolyethersulfonesP00_RadelAAndAG, ReferencesAndVersions) {
  const std::vector<std::string> guides = {text(ReferencesSolvay::SOLVAY_RADEL_DESIGN_GUIDE_PDF),
                                           text(ReferencesSolvay::SOLVAY_RADEL_A_RADEL_R_ACUDEL_DESIGN_GUIDE_PDF),
                                           text(ReferencesSolvay::SOLVAY_RADEL_VERADEL_ACUDEL_DESIGN_GUIDE)};
  for (int i = 0; i < 9; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << run().record(i).getUniqueID() << ": " << p << "|" << q << "|" << r);
      EXPECT_NE(guides.end(), std::find(guides.begin(), guides.end(), text(d.getReference())));
      EXPECT_EQ(text(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), text(d.getAddEditHistoryVersionStr()));
    });
  }
  // The 10 % grades' strengths share the line and cite different guides, as
  // do the 20 % grades' densities.
  EXPECT_NE(text(run().at(AG210, UTS, 0).getReference()), text(run().at(AG310, UTS, 0).getReference()));
  EXPECT_NE(text(run().at(AG220, P::DENSITY, 0).getReference()), text(run().at(AG320, P::DENSITY, 0).getReference()));
}

// The neat resins' density, specific heat, flexural modulus, strength and
// dielectric lines are one and the same on all three.
TEST(PolyethersulfonesP00_RadelAAndAG, NeatResinsShareTheirData) {
  const std::vector<std::vector<int>> keys = {
      {P::DENSITY, 0, -1}, {P::SPECIFIC_HEAT, 0, -1}, {FM, 0, -1}, {UTS, 0, -1}, {DK, 0, 0}, {DF, 0, 0}};
  for (long uid : {A200, A300}) {
    for (const std::vector<int>& k : keys) {
      SCOPED_TRACE(testing::Message() << uid << ", " << k[0]);
      const BlockOfData &a = run().at(A100, k[0], k[1], k[2]), &b = run().at(uid, k[0], k[1], k[2]);
      ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
      for (int s = 0; s < a.getNumOfEqu(); ++s) EXPECT_EQ(text(a.getEquation(s)), text(b.getEquation(s)));
      EXPECT_EQ(text(a.note), text(b.note));
    }
  }
  EXPECT_EQ(nullptr, run().find(A100, SN, 0, 0));
  EXPECT_EQ(nullptr, run().find(A100, P::APPARENT_VISCOSITY, 1, 0));
  for (long uid : {A100, A300}) {
    EXPECT_EQ(nullptr, run().find(uid, CM, 0, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, IC, 0, 0)) << uid;
  }
  // The specific heat's four pieces meet, rising to the glass transition.
  const BlockOfData& cp = run().at(A100, P::SPECIFIC_HEAT, 0);
  for (int i = 1; i < cp.getNumOfEqu(); ++i) {
    const double x = cp.getTemperature(i);
    EXPECT_NEAR(run().value(A100, P::SPECIFIC_HEAT, 0, -1, x - 1e-9),
                run().value(A100, P::SPECIFIC_HEAT, 0, -1, x + 1e-9), 1e-3);
  }
}

// Each grade pair shares its fatigue line; the measured grade's note is the
// short one, its partner's carries the guide's word that the results hold
// for it too.  All at 20 C, R = -1, from 1e4 to 1e8 cycles.
TEST(PolyethersulfonesP00_RadelAAndAG, FatigueLinesSharedByPairs) {
  const long pairs[][2] = {{A200, A300}, {AG210, AG310}, {AG220, AG320}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair[0]);
    const BlockOfData &a = run().at(pair[0], SN, 0, 0), &b = run().at(pair[1], SN, 0, 0);
    EXPECT_EQ(text(a.getEquation(0)), text(b.getEquation(0)));
    EXPECT_LT(text(a.note).size(), text(b.note).size());
    EXPECT_NE(std::string::npos, text(b.note).find("expected to have the same results"));
  }
  const std::string type =
      text(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::Fatigue_SN_Types(0)));
  for (long uid : {A200, A300, AG210, AG220, AG230, AG310, AG320}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, SN, 0, 0);
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    EXPECT_EQ("tested at $$20C$$, R = -1, " + type, run().orientationLabel(uid, SN, 0, 0));
    EXPECT_EQ(1e4, d.getTemperature(0));
    EXPECT_EQ(1e8, d.getTemperature(1));
    EXPECT_EQ(type, text(d.note).substr(text(d.note).size() - type.size()));
  }
  // More glass, a higher line at 1e6 cycles.
  EXPECT_LT(run().value(AG210, SN, 0, 0, 1e6), run().value(AG230, SN, 0, 0, 1e6));
}

// The glass fibre grades' strengths by pair; the flexural moduli rise with
// the glass content at both ends of their range (the guide's table swaps
// the 10 % and 30 % lines; they are stored in order).
TEST(PolyethersulfonesP00_RadelAAndAG, GlassFibreStrengthAndModulus) {
  EXPECT_EQ(text(run().at(AG210, UTS, 0).getEquation(0)), text(run().at(AG310, UTS, 0).getEquation(0)));
  EXPECT_EQ(text(run().at(AG220, UTS, 0).getEquation(0)), text(run().at(AG320, UTS, 0).getEquation(0)));
  for (double T : {296.15, 373.15, 453.15}) {
    SCOPED_TRACE(T);
    EXPECT_LT(run().value(AG210, UTS, 0, -1, T), run().value(AG220, UTS, 0, -1, T));
    EXPECT_LT(run().value(AG220, UTS, 0, -1, T), run().value(AG230, UTS, 0, -1, T));
    if (T < 423) {
      EXPECT_GT(run().value(AG210, UTS, 0, -1, T), run().value(A100, UTS, 0, -1, T));
    }
  }
  for (double T : {296.1, 458.16}) {
    SCOPED_TRACE(T);
    EXPECT_LT(run().value(A100, FM, 0, -1, 296), run().value(AG210, FM, 0, -1, T));
    EXPECT_LT(run().value(AG210, FM, 0, -1, T), run().value(AG220, FM, 0, -1, T));
    EXPECT_LT(run().value(AG220, FM, 0, -1, T), run().value(AG230, FM, 0, -1, T));
  }
  for (long uid : {AG210, AG220, AG230}) EXPECT_EQ("dry", run().phaseLabel(uid, FM, 0)) << uid;
  for (long uid : {AG310, AG320}) EXPECT_EQ(nullptr, run().find(uid, FM, 0)) << uid;
}

// The melt viscosity by test temperature.  A-300A, the high-viscosity
// grade, is stored at ten times the guide table's values: above A-200A's
// and within 10 % of its successor Veradel A-301's at 340 C from 100 to
// 3500 1/s.
TEST(PolyethersulfonesP00_RadelAAndAG, MeltViscosityByTestTemperature) {
  expectViscosityByTemperature(run(), A200, {345, 365, 385});
  expectViscosityByTemperature(run(), A300, {340, 360, 380, 400});
  expectViscosityByTemperature(run(), AG230, {345, 365, 385});
  const int AV = P::APPARENT_VISCOSITY;
  const PolyethersulfonesTest::Run& p07 = classRun(7, 6);
  for (double x : {100.0, 300.0, 1000.0, 3500.0}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(p07.value(3094, AV, 1, 0, x), run().value(A300, AV, 1, 0, x), 0.1 * p07.value(3094, AV, 1, 0, x));
    EXPECT_GT(run().value(A300, AV, 1, 0, x), run().value(A200, AV, 1, 0, x));
  }
  // The glass fibre melt is the more viscous.
  EXPECT_GT(run().value(AG230, P::APPARENT_VISCOSITY, 1, 0, 1000),
            run().value(A200, P::APPARENT_VISCOSITY, 1, 0, 1000));
}

// The tensile creep at 20.7 MPa: creep modulus and 100 h isochronous curve
// share orientation 0 and take the test temperature as phase; the
// isochronous curve reaches 20.7 MPa near the strain the creep modulus at
// 100 h gives (within 15 %).
TEST(PolyethersulfonesP00_RadelAAndAG, TensileCreepAtTwentyMegapascals) {
  struct Creep {
    long uid;
    int phase;
    int celsius;
  };
  const Creep cases[] = {{A200, 0, 23}, {A200, 1, 85}, {AG230, 0, 23}, {AG230, 1, 85}, {AG230, 2, 170}};
  for (const Creep& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uid << " at " << c.celsius << " C");
    const BlockOfData& cm = run().at(c.uid, CM, c.phase, 0);
    EXPECT_EQ(20.7, cm.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), cm.getRefTemperatureK());
    EXPECT_EQ("tested at $$" + std::to_string(c.celsius) + "C$$", run().phaseLabel(c.uid, CM, c.phase));
    EXPECT_EQ(text(UserLabels::getCreepModulusLabel(20.7, ConstantsForPlasticsData::CREEP_MOD_IN_TENSION)),
              run().orientationLabel(c.uid, CM, c.phase, 0));
    EXPECT_GT(run().value(c.uid, CM, c.phase, 0, 1), run().value(c.uid, CM, c.phase, 0, 1e5));
    expectIsochronousAt(run(), c.uid, c.phase, 0, "100", 100, c.celsius);
    const double strain = 20.7 / (1000 * run().value(c.uid, CM, c.phase, 0, 100));
    EXPECT_NEAR(20.7, run().value(c.uid, IC, c.phase, 0, strain), 0.15 * 20.7);
  }
  EXPECT_EQ(nullptr, run().find(A200, CM, 2, 0));
  EXPECT_EQ(nullptr, run().find(AG230, CM, 3, 0));
  // The glass fibre grade creeps less.
  EXPECT_GT(run().value(AG230, CM, 1, 0, 1000), 2 * run().value(A200, CM, 1, 0, 1000));
  EXPECT_EQ(text(run().at(A200, CM, 0, 0).note), text(run().at(AG230, CM, 2, 0).note));
  EXPECT_NE(text(run().at(A200, CM, 0, 0).getReference()), text(run().at(AG230, CM, 0, 0).getReference()));
}

// The dielectric lines at 23 C from 60 Hz to 1 MHz: the 20 % grades share
// theirs; the glass fibre permittivity is a constant to 1 kHz meeting the
// line on to 1 MHz, above the neat resins'.
TEST(PolyethersulfonesP00_RadelAAndAG, DielectricLines) {
  for (int p : {DK, DF}) {
    EXPECT_EQ(text(run().at(AG220, p, 0, 0).getEquation(0)), text(run().at(AG320, p, 0, 0).getEquation(0))) << p;
    EXPECT_EQ(text(run().at(AG220, p, 0, 0).note), text(run().at(AG320, p, 0, 0).note)) << p;
  }
  for (long uid : {AG220, AG230}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dk = run().at(uid, DK, 0, 0);
    ASSERT_EQ(2, dk.getNumOfEqu());
    EXPECT_EQ(1000.0, dk.getTemperature(1));
    EXPECT_EQ(run().value(uid, DK, 0, 0, 60), run().value(uid, DK, 0, 0, 900));
    EXPECT_NEAR(run().value(uid, DK, 0, 0, 999.999), run().value(uid, DK, 0, 0, 1000.001), 1e-6);
    EXPECT_GT(run().value(uid, DK, 0, 0, 1e6), run().value(A100, DK, 0, 0, 1e6));
    EXPECT_EQ(1, run().at(uid, DF, 0, 0).getNumOfEqu());
  }
  for (long uid : {A100, AG220, AG230}) {
    EXPECT_EQ(TempConversion::convertCtoK(23), run().at(uid, DF, 0, 0).getRefTemperatureK()) << uid;
    EXPECT_EQ("ASTM D150", run().phaseLabel(uid, DK, 0)) << uid;
  }
  for (long uid : {AG210, AG310}) EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
}

// AG-320's dry stress-strain curve at 23 C ends at its strength at 23 C.
TEST(PolyethersulfonesP00_RadelAAndAG, StressStrainEndsAtTheStrength) {
  const int ES = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& d = run().at(AG320, ES, 0, 0);
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_NEAR(0.0, run().value(AG320, ES, 0, 0, 0), 1e-12);
  const double uts = run().value(AG320, UTS, 0, -1, d.getRefTemperatureK());
  EXPECT_NEAR(uts, run().value(AG320, ES, 0, 0, d.getTemperature(1)), 0.03 * uts);
  EXPECT_EQ("tested at $$23C$$, " + text(ConstantsForPlasticsData::TESTED_TO_BREAK),
            run().orientationLabel(AG320, ES, 0, 0));
  for (long uid : {A100, A200, A300, AG210, AG220, AG230, AG310}) EXPECT_EQ(nullptr, run().find(uid, ES, 0, 0)) << uid;
}

}  // namespace
