// The molybdenum alloys (zDefineRefractoryAlloysP01): the five records and
// their data sets by number, the Mo-1.5Nb tensile sets at their strain
// rates on the tested lot, its stress rupture at converted Fahrenheit
// temperatures and its master curve, and the Mo-Re expansion notes,
// joined references and stress-strain curves at converted temperatures.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/DataChecker.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;
using CEF = ConstantsForEstimatedFrom;

const Alloys& a() { return molybdenumAlloys(); }

constexpr int Nb = 40, Mo = 41, Re = 74;
constexpr long MO15NB = 9774, MO445RE = 2303, MO475RE = 2304;

const std::vector<Row> ROWS = {
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {MO15NB, "Mo - 1.5 Nb (wt %)", "Mo", Per::WT, {{Mo, 98.5}, {Nb, 1.5}}, 2892.15, 2894.15, 15, 1},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {MO445RE, "Mo - 44.5 Re (wt %)", "Mo Re", Per::WT, {{Mo, 55.5}, {Re, 44.5}}, 2810.15, 2825.15, 8, 0},
    {MO475RE, "Mo - 47.5 Re (wt %)", "Mo Re", Per::WT, {{Mo, 52.5}, {Re, 47.5}}, 2803.15, 2818.15, 17, 0},
};

double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

TEST(RefractoryAlloysP01_MolybdenumAlloys, AppendsFiveRecordsAtTheIndex) {
  expectRecords(a(), ROWS);
  // The estimated density is a single room-temperature value.
  const BlockOfData& d = a().at(MO15NB, P::DENSITY, 0);
  EXPECT_EQ(293.15, d.getTemperature(0));
  EXPECT_EQ(293.15, d.getTemperature(1));
  EXPECT_NEAR(10.17, at(MO15NB, P::DENSITY, 0, 293.15), 1e-12);
  EXPECT_EQ(0u, str(d.getNote()).find(str(CEF::VOLUME_AVERAGED_VALUE_FROM_ELEMENTS)));
}

// The twelve tensile sets of Mo-1.5Nb: two tempers (phases) and two
// directions (orientations) each, on the tested lot, the yield strength at
// a tenth of the other tests' strain rate, and one note per temper and
// direction.
TEST(RefractoryAlloysP01_MolybdenumAlloys, TensileSetsCarryTheirStrainRates) {
  const std::string lot = str(a().at(MO15NB, P::STRESS_RUPTURE, 0, 0).getComposition());
  EXPECT_FALSE(lot.empty());
  EXPECT_NE(lot, str(a().byId(MO15NB).getComposition()));
  const double LAST[2][2] = {{297, 339}, {321, 339}};  // [phase][orientation]
  for (int phase : {0, 1})
    for (int o : {0, 1}) {
      SCOPED_TRACE(testing::Message() << phase << " " << o);
      const std::string note = str(a().at(MO15NB, P::ULTIMATE_TENSILE_STRENGTH, phase, o).getNote());
      EXPECT_NE(std::string::npos, note.find(o == 0 ? "longitudinal" : "transverse"));
      for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
        const BlockOfData& d = a().at(MO15NB, p, phase, o);
        EXPECT_EQ(p == P::YIELD_STRENGTH ? 8.33e-05 : 0.000833,
                  d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(lot, str(d.getComposition()));
        EXPECT_EQ(note, str(d.getNote()));
        EXPECT_EQ(227.0, d.getTemperature(0));
        EXPECT_EQ(LAST[phase][o], d.getTemperature(d.getNumOfEqu()));
        EXPECT_EQ(0.0, d.getRefTemperatureK());
      }
      EXPECT_EQ(a().phaseLabel(MO15NB, P::ULTIMATE_TENSILE_STRENGTH, phase),
                a().phaseLabel(MO15NB, P::PERCENT_ELONGATION, phase));
      // Stronger than it yields.
      EXPECT_GT(at(MO15NB, P::ULTIMATE_TENSILE_STRENGTH, phase, 293, o), at(MO15NB, P::YIELD_STRENGTH, phase, 293, o));
    }
  const int SEGMENTS[2][2] = {{5, 4}, {2, 3}};
  for (int phase : {0, 1})
    for (int o : {0, 1}) EXPECT_EQ(SEGMENTS[phase][o], a().at(MO15NB, P::PERCENT_ELONGATION, phase, o).getNumOfEqu());
  // The source's elongation of the stress-relieved longitudinal sheet is a
  // constant below 233 K and its pieces meet.
  const BlockOfData& el = a().at(MO15NB, P::PERCENT_ELONGATION, 0, 0);
  for (int k = 1; k < el.getNumOfEqu(); ++k)
    EXPECT_NEAR(DataTest::polynomialValue(el.getEquation(k - 1), el.getTemperature(k)),
                DataTest::polynomialValue(el.getEquation(k), el.getTemperature(k)), 1e-4);
}

// Stress rupture at 2400 F and 3000 F keeps the converted temperatures;
// the master curve, C = 15, spans the Larson-Miller parameters of both
// tests and agrees with each at its ends.
TEST(RefractoryAlloysP01_MolybdenumAlloys, StressRuptureAndItsMasterCurve) {
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(2400), a().at(MO15NB, P::STRESS_RUPTURE, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(3000), a().at(MO15NB, P::STRESS_RUPTURE, 0, 1).getRefTemperatureK());
  const BlockOfData& master = a().at(MO15NB, P::STRESS_RUPTURE, 0, 2);
  EXPECT_EQ(6, (int)master.getEquationType());
  EXPECT_EQ(0.0, master.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(15, master.getLMP_Constant());
  EXPECT_EQ(1588, master.getLMP_MinT());
  EXPECT_EQ(1923, master.getLMP_MaxT());
  EXPECT_EQ(5, master.getLMP_info().getPercentSpread());
  EXPECT_EQ("Master curve (LMP)", a().orientationLabel(MO15NB, P::STRESS_RUPTURE, 0, 2));
  for (int o : {0, 1}) {
    const BlockOfData& test = a().at(MO15NB, P::STRESS_RUPTURE, 0, o);
    EXPECT_EQ(3, (int)test.getEquationType());
    EXPECT_EQ(str(test.getComposition()), str(master.getComposition()));
    for (int k : {0, 1}) {
      const double t = test.getTemperature(k);
      const double lmp = test.getRefTemperatureK() * (15 + std::log10(t)) / 1000;
      EXPECT_NEAR(DataChecker::value(master, P::STRESS_RUPTURE, lmp), DataChecker::value(test, P::STRESS_RUPTURE, t),
                  0.03 * DataChecker::value(test, P::STRESS_RUPTURE, t))
          << o << " " << t;
    }
  }
}

// The Mo-Re expansion groups share one note prefix; the strengths of
// Mo-47.5Re cite the data sheet and the low-temperature study together,
// its elongation the data sheet alone.
TEST(RefractoryAlloysP01_MolybdenumAlloys, MolybdenumRheniumNotesAndReferences) {
  for (long uid : {MO445RE, MO475RE}) {
    SCOPED_TRACE(uid);
    const std::string mte = str(a().at(uid, P::MTE, 0).getNote());
    EXPECT_EQ(mte + ", " + str(CEF::CALCULATED_FROM_MTE()), str(a().at(uid, P::DL_L, 0).getNote()));
    EXPECT_EQ(mte + ", " + str(CEF::CALCULATED_FROM_MTE()), str(a().at(uid, P::CTE, 0).getNote()));
    EXPECT_EQ(mte + ", " + str(CEF::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(a().at(uid, P::DENSITY, 0).getNote()));
    for (int p : {P::DL_L, P::MTE}) EXPECT_EQ(293.0, a().at(uid, p, 0).getRefTemperatureK());
    EXPECT_EQ(2, a().at(uid, P::PERCENT_ELONGATION, 0).getNumOfEqu());
  }
  const std::string sheet = str(a().at(MO475RE, P::PERCENT_ELONGATION, 0).getReference());
  const std::string study = str(a().at(MO475RE, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getReference());
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) {
    EXPECT_EQ(sheet + str(NoteAndReference::getReferenceSeparator()) + study, str(a().at(MO475RE, p, 0).getReference()));
    EXPECT_EQ(77.0, a().at(MO475RE, p, 0).getTemperature(0));
    EXPECT_EQ(sheet, str(a().at(MO445RE, p, 0).getReference()));
  }
}

// Nine stress-strain curves over five strain rates (phases) and three test
// temperatures (orientations), the Celsius and Fahrenheit temperatures
// converted at load; colder and faster, the flow stress is higher.
TEST(RefractoryAlloysP01_MolybdenumAlloys, StressStrainCurvesAtRatesAndTemperatures) {
  struct Curve {
    int phase, orientation;
    double refT, rate, lastStrain;
  };
  const double RT = TempConversion::convertCtoK(20), COLD = TempConversion::convertFtoK(-110);
  const Curve CURVES[] = {{0, 0, RT, 20, 0.072},   {1, 0, RT, 1, 0.072},      {1, 1, COLD, 1, 0.1},
                          {1, 2, 77, 1, 0.12},     {2, 0, RT, 0.05, 0.12},    {3, 0, RT, 0.001, 0.16},
                          {3, 1, COLD, 0.001, 0.16}, {3, 2, 77, 0.001, 0.16}, {4, 0, RT, 5e-05, 0.16}};
  const std::string note = str(a().at(MO475RE, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getNote());
  for (const Curve& c : CURVES) {
    SCOPED_TRACE(testing::Message() << c.phase << " " << c.orientation);
    const BlockOfData& d = a().at(MO475RE, P::TRUE_STRESS_TRUE_STRAIN, c.phase, c.orientation);
    EXPECT_DOUBLE_EQ(c.refT, d.getRefTemperatureK());
    EXPECT_EQ(c.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(c.lastStrain, d.getTemperature(1));
    EXPECT_EQ(note, str(d.getNote()));
  }
  EXPECT_NEAR(194.2611, COLD, 1e-4);
  auto flow = [](int phase, int o) { return at(MO475RE, P::TRUE_STRESS_TRUE_STRAIN, phase, 0.05, o); };
  EXPECT_GT(flow(3, 2), flow(3, 1));
  EXPECT_GT(flow(3, 1), flow(3, 0));
  EXPECT_GT(flow(0, 0), flow(1, 0));
  EXPECT_GT(flow(1, 0), flow(3, 0));
  EXPECT_GT(flow(3, 0), flow(4, 0));
  EXPECT_NE(std::string::npos, note.find(str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN)));
}

}  // namespace
