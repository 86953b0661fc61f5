// Celanex 2300 GV1/50 to 2300 B GV1/30FC (zDefinePBTsP11): the four
// glass-filled grades, their counts, references and versions, the
// electrical values, the parallel expansion, the dielectric lines and
// melt, the strength and yield curves met by the stress-strain curves, and
// the creep of the 50 % glass fibre grade at 23 C.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/FunctionsForDataInput.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long GF50 = 12994, GB20 = 12995, GB30 = 12996, FC = 12997;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH,
              EL = P::PERCENT_ELONGATION, CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP,
              CS = P::CREEP_STRENGTH, VISC = P::APPARENT_VISCOSITY;

const PBTs& run() { return classRun(11, 4); }

const Record RECORDS[] = {{GF50, "Celanex 2300 GV1/50", 333.15, 498.15, 50, 25, 6},
                          {GB20, "Celanex 2300 GV3/20", 0, 498.15, 20, 12, 7},
                          {GB30, "Celanex 2300 GV3/30", 0, 498.15, 30, 14, 7},
                          {FC, "Celanex 2300 B GV1/30FC", 333.15, 498.15, 30, 7, 7}};

// The UL 94 rating and thickness each note opens with; the last grade's
// note has none.
const char* const UL_THICKNESS[] = {"1.6", "0.8-1.6", "0.82-1.6", nullptr};

TEST(PBTsP11_Celanex2300GV1_50ToCelanex2300BGV1_30FC, FourRecordsOfTheDataSheet) {
  expectRecords(run(), RECORDS);
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), vicat = "Vicat softening temperature";
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Material& m = run().record(i);
    const std::string note = str(m.getMaterialNote());
    if (UL_THICKNESS[i]) {
      EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("HB", UL_THICKNESS[i])) + ", " + vicat));
    } else {
      EXPECT_EQ(0u, note.find(vicat));
    }
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(sheet, str(d.getReference())) << p << "|" << q << "|" << o;
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()))
          << p << "|" << q << "|" << o;
    });
  }
  // The fibre grades' names share their composition's words.
  for (long uid : {GF50, FC}) {
    std::string other = str(run().byId(uid).getOtherNames());
    other.insert(other.find(" PBT"), ",");
    EXPECT_EQ(other, str(run().byId(uid).getComposition())) << uid;
  }
  // Creep data for the 50 % fibre grade alone; no flexural strength,
  // dielectric, melt viscosity or stress-strain data for the last grade.
  for (long uid : {GB20, GB30, FC}) {
    EXPECT_EQ(nullptr, run().find(uid, CM, 0, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, CS, 0, 0)) << uid;
  }
  EXPECT_EQ(nullptr, run().find(FC, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ(nullptr, run().find(FC, P::DISSIPATION_FACTOR, 0, 0));
  EXPECT_EQ(nullptr, run().find(FC, VISC, 1, 0));
  EXPECT_EQ(nullptr, run().find(FC, SS, 0, 0));
  EXPECT_EQ(nullptr, run().find(GF50, P::DENSITY, 1));
}

// Per grade: density, MTE in the flow, permittivity and dissipation factor
// at 100 Hz and 1 MHz (0: none).
struct Sheet {
  long uid;
  double rho, mte, dk100, dk1M, df100, df1M;
};
const Sheet SHEETS[] = {{GF50, 1.71, 1.5e-5, 4.4, 4.1, 0.0016, 0.019},
                        {GB20, 1.45, 1.1e-4, 4.4, 4.2, 0.0085, 0.018},
                        {GB30, 1.55, 1.0e-4, 4.6, 4.4, 0.009, 0.012},
                        {FC, 1.55, 2.5e-5, 0, 0, 0, 0}};

// The electrical values, the parallel expansion alone, the density value,
// the dielectric lines, the melt viscosities falling with shear rate and
// temperature, and the last grade's melt constants from its melting point.
TEST(PBTsP11_Celanex2300GV1_50ToCelanex2300BGV1_30FC, ElectricalExpansionDielectricAndMelt) {
  for (const Sheet& s : SHEETS) {
    SCOPED_TRACE(s.uid);
    expectResistivityValuePair(run(), s.uid, 1e13, 0);
    EXPECT_NEAR(1e15, run().value(s.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e6);
    expectConstantDirection(run(), s.uid, 0, ConstantsForPlasticsData::ISO_10350_MIN_T,
                            ConstantsForPlasticsData::ISO_10350_MAX_T, s.mte, true);
    EXPECT_EQ(nullptr, run().find(s.uid, P::DL_L, 0, 1));
    EXPECT_EQ(nullptr, run().find(s.uid, P::DL_L, 0, 2));
    EXPECT_TRUE(run().at(s.uid, P::DENSITY, 0).isSinglePointData());
    EXPECT_EQ("ISO(1183)ISO", str(run().at(s.uid, P::DENSITY, 0).note));
    EXPECT_NEAR(s.rho, run().value(s.uid, P::DENSITY, 0, -1, 293.15), 1e-9);
    if (s.dk100 == 0) continue;
    expectDielectricAt23C(run(), s.uid, s.dk100, s.dk1M, s.df100, s.df1M);
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run().at(s.uid, VISC, 1, o);
      EXPECT_EQ(TempConversion::convertCtoK(250 + 10 * o), d.getRefTemperatureK()) << o;
      EXPECT_EQ("", str(d.note)) << o;
      for (double g = 100; g < 10000; g *= 1.5) {
        EXPECT_GT(run().value(s.uid, VISC, 1, o, g), run().value(s.uid, VISC, 1, o, g * 1.5)) << o << " at " << g;
        if (o > 0) {
          EXPECT_LT(run().value(s.uid, VISC, 1, o, g), run().value(s.uid, VISC, 1, o - 1, g)) << o << " at " << g;
        }
      }
    }
  }
  // More glass, thicker melt.
  EXPECT_GT(run().value(GF50, VISC, 1, 0, 1000), run().value(GB30, VISC, 1, 0, 1000));
  EXPECT_GT(run().value(GB30, VISC, 1, 0, 1000), run().value(GB20, VISC, 1, 0, 1000));
  expectMeltConstants(run(), FC);
  EXPECT_NEAR(498.15, run().at(FC, P::DENSITY, 1).getTemperature(0), 1e-9);
}

// The 50 % fibre grade's strength falls with temperature and its
// stress-strain curves to fracture end at the strength and elongation
// curves' values; the bead grades' curves to the yield end at the yield
// curve's value, the 30 % grade's -40 C and 80 C curves to fracture.
TEST(PBTsP11_Celanex2300GV1_50ToCelanex2300BGV1_30FC, StressStrainCurvesMeetTheStrengthCurves) {
  const double fibre[] = {23, 60, 120}, beads20[] = {23, 60, 120}, beads30[] = {-40, 23, 60, 80, 120};
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectStressStrainAtSpeed(run(), GF50, 5, rate, fibre);
  expectStressStrainAtSpeed(run(), GB20, 5, rate, beads20);
  expectStressStrainAtSpeed(run(), GB30, 5, rate, beads30);
  for (double T = 303; T <= 393; T += 10) {
    EXPECT_LT(run().value(GF50, UTS, 0, 0, T), run().value(GF50, UTS, 0, 0, T - 10)) << T;
    EXPECT_LT(run().value(GB20, YS, 0, 0, T), run().value(GB20, YS, 0, 0, T - 10)) << T;
    EXPECT_LT(run().value(GB30, YS, 0, 0, T), run().value(GB30, YS, 0, 0, T - 10)) << T;
  }
  EXPECT_EQ(233.0, run().at(GB30, YS, 0, 0).getTemperature(0));
  EXPECT_EQ(293.0, run().at(GB20, YS, 0, 0).getTemperature(0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(GB20, YS, 0, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(GB30, YS, 0, 0));
  const std::string toBreak = str(ConstantsForPlasticsData::TESTED_TO_BREAK),
                    toYield = str(ConstantsForPlasticsData::TESTED_TO_YIELD),
                    converted = str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  struct Curve {
    long uid;
    int o, strength;
    bool broken, isConverted;
  };
  const Curve CURVES[] = {{GF50, 0, UTS, true, true},  {GF50, 1, UTS, true, false}, {GF50, 2, UTS, true, false},
                          {GB20, 0, YS, false, false}, {GB20, 1, YS, false, false}, {GB20, 2, YS, false, false},
                          {GB30, 0, YS, true, true},   {GB30, 1, YS, false, false}, {GB30, 2, YS, false, false},
                          {GB30, 3, YS, true, true},   {GB30, 4, YS, false, false}};
  for (const Curve& c : CURVES) {
    SCOPED_TRACE(std::to_string(c.uid) + "|" + std::to_string(c.o));
    const BlockOfData& d = run().at(c.uid, SS, 0, c.o);
    const std::string label = run().orientationLabel(c.uid, SS, 0, c.o), note = str(d.note),
                      stop = c.broken ? toBreak : toYield;
    EXPECT_EQ(label.size() - stop.size(), label.rfind(stop));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO, " + stop + ", " +
                  str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE) + (c.isConverted ? ", " + converted : ""),
              note);
    const double T = d.getRefTemperatureK(), end = d.getTemperature(d.getNumOfEqu());
    if (c.uid == GB30 && c.o % 3 == 0) continue;  // fracture beyond or below the yield curve
    const double s = run().value(c.uid, c.strength, 0, 0, T);
    EXPECT_NEAR(s, run().value(c.uid, SS, 0, c.o, end), 0.01 * s);
    if (c.uid == GF50) {
      EXPECT_NEAR(run().value(GF50, EL, 0, 0, T), 100 * end, 0.01 * 100 * end);
    }
  }
  // The bead grade's yield strength at -40 C is its fracture stress there.
  EXPECT_NEAR(run().value(GB30, SS, 0, 0, 0.0217), run().value(GB30, YS, 0, 0, 233), 0.1);
  EXPECT_NEAR(17.0, run().value(GF50, SS, 0, 0, 1e-6) / 1e-6 / 1000, 0.1);
}

// The 50 % fibre grade's creep moduli in tension at 20 to 65 MPa, falling
// with time and lower at the higher stress; its isochronous curves after 1
// to 1,000 h, labelled by the time with thousands separated and noted with
// the minimum strain 0.002, end where the 65 MPa modulus puts a stress
// near it, and pass the creep strengths at 0.3 % (4 %) and 0.5 % (1 %).
TEST(PBTsP11_Celanex2300GV1_50ToCelanex2300BGV1_30FC, CreepModuliIsochronousCurvesAndCreepStrengths) {
  const double stresses[] = {20, 30, 40, 50, 60, 65};
  EXPECT_EQ("tested at $$23C$$", run().phaseLabel(GF50, CM, 0));
  EXPECT_EQ(nullptr, run().find(GF50, CM, 0, 6));
  EXPECT_EQ(nullptr, run().find(GF50, CM, 1, 0));
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(GF50, CM, 0, o);
    EXPECT_EQ(str(UserLabels::getCreepModulusLabel(stresses[o],
                                                   ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
              run().orientationLabel(GF50, CM, 0, o));
    EXPECT_EQ(stresses[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(1.0, d.getTemperature(0));
    EXPECT_EQ(1000.0, d.getTemperature(1));
    for (double t = 1; t < 1000; t *= 2) {
      EXPECT_GT(run().value(GF50, CM, 0, o, t), run().value(GF50, CM, 0, o, t * 2)) << t;
      if (o > 0) {
        EXPECT_LT(run().value(GF50, CM, 0, o, t), run().value(GF50, CM, 0, o - 1, t)) << t;
      }
    }
  }
  const double hours[] = {1, 10, 100, 1000};
  EXPECT_EQ(nullptr, run().find(GF50, IC, 0, 4));
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(GF50, IC, 0, o);
    const FXString shown = hours[o] < 1000 ? FXString(std::to_string((int)hours[o]).c_str())
                                           : FunctionsForDataInput::getValueAsStringWithCommas(hours[o]);
    EXPECT_EQ(str(shown) + " h", run().orientationLabel(GF50, IC, 0, o));
    EXPECT_EQ(str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(0.002, shown)), str(d.note));
    EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ(1, d.getNumOfEqu());
    const double t = hours[o], end = d.getTemperature(1), top = run().value(GF50, IC, 0, o, end);
    EXPECT_NEAR(top / (1000 * run().value(GF50, CM, 0, 5, t)), end, 0.01 * end);
    EXPECT_GT(top, 55.0);
    const double cs3 = run().value(GF50, CS, 0, 0, t), cs5 = run().value(GF50, CS, 1, 0, t);
    EXPECT_NEAR(cs3, run().value(GF50, IC, 0, o, 0.003), 0.04 * cs3);
    EXPECT_NEAR(cs5, run().value(GF50, IC, 0, o, 0.005), 0.01 * cs5);
  }
  const double strains[] = {0.3, 0.5};
  for (int q = 0; q < 2; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = run().at(GF50, CS, q, 0);
    EXPECT_EQ(strains[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(GF50, CS, q, 0));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", " +
                  str(ConstantsForCreepFatigueData::CS_FROM_IC_DATA),
              str(d.note));
    EXPECT_EQ(1.0, d.getTemperature(0));
    EXPECT_EQ(1000.0, d.getTemperature(1));
    EXPECT_GT(run().value(GF50, CS, q, 0, 1), run().value(GF50, CS, q, 0, 1000));
  }
  EXPECT_EQ(nullptr, run().find(GF50, CS, 2, 0));
}

}  // namespace
