// The acrylate glazing sheet 5105XP (zDefinePMMA_AcrylicsP10): its record,
// the test temperatures converted from Fahrenheit at load, the stress
// rupture and creep strength with their Larson-Miller master curves, the
// isochronous curves on their time ladder, the creep rates with their
// measured points, and the run of every curve.
#include <gtest/gtest.h>

#include <string>

#include "data/FunctionsForDataInput.h"
#include "data/PMMA_AcrylicsTestSupport.h"
#include "model/Orientation.h"

namespace {

using namespace PMMA_AcrylicsTest;

const Acrylics& run() { return classRun(10, 5, 1); }

constexpr long UID = 9470;
const int RUPTURE = P::STRESS_RUPTURE, CREEP = P::CREEP_STRENGTH, ISO = P::ISOCHRONOUS_CREEP, RATE = P::CREEP_RATE;

// 80 F, 160 F and 200 F in kelvin.
double kelvin(int o) { return (std::vector<double>{80, 160, 200}[o] - 32) / 1.8 + 273.15; }

TEST(PMMA_AcrylicsP10_AcrylateGlazingCreep, OneRecordOfFortyFiveCurves) {
  ASSERT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("5105XP acrylate", str(m.getFullName()));
  EXPECT_EQ("acrylic", str(m.getOtherNames()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ(2, (int)m.getGenericPolymerType());
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(45, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  DataTest::forEachDataSet(m, [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(p == P::CREEP_RATE ? "994" : "908", str(d.getAddEditHistoryVersionStr())) << p;
  });
  for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS}) {
    EXPECT_EQ("annealed", run().phaseLabel(UID, p, 0));
    EXPECT_EQ(0.0, run().at(UID, p, 0).getRefTemperatureK());
    EXPECT_EQ(run().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0).getReference(), run().at(UID, p, 0).getReference());
  }
  EXPECT_NE(run().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0).getReference(), run().at(UID, RUPTURE, 0, 0).getReference());
}

// Stress rupture at three temperatures and the master curve (C = 53).
TEST(PMMA_AcrylicsP10_AcrylateGlazingCreep, StressRupture) {
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(UID, RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(kelvin(o), d.getRefTemperatureK()) << o;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType()) << o;
    EXPECT_EQ(1000.0, d.getTemperature(1)) << o;
    EXPECT_GT(valueAt(d, RUPTURE, d.getTemperature(0)), valueAt(d, RUPTURE, 1000)) << o;
    if (o > 0) {
      EXPECT_GT(valueOf(run(), UID, RUPTURE, 0, o - 1, 10), valueOf(run(), UID, RUPTURE, 0, o, 10)) << o;
    }
  }
  const BlockOfData& master = run().at(UID, RUPTURE, 0, 3);
  EXPECT_EQ(EquationTypeEnums::LMP, master.getEquationType());
  EXPECT_EQ(0.0, master.getRefTemperatureK());
  EXPECT_EQ(53.0, master.getLMP_Constant());
  EXPECT_EQ(299, master.getLMP_MinT());
  EXPECT_EQ(367, master.getLMP_MaxT());
  EXPECT_EQ(5, master.getLMP_info().percentSpread);
  EXPECT_EQ("Master curve (LMP)", run().orientationLabel(UID, RUPTURE, 0, 3));
  EXPECT_EQ(nullptr, run().find(UID, RUPTURE, 0, 4));
}

// Creep strength: the phases are the strains, the orientations the
// temperatures (3 the master curve); the extra value is the strain in %.
TEST(PMMA_AcrylicsP10_AcrylateGlazingCreep, CreepStrength) {
  const double strains[] = {1.5, 2, 3, 4, 5, 7};
  const bool present[6][4] = {{true, false, false, false}, {true, true, true, true},  {true, true, true, true},
                              {true, false, true, true},   {false, true, true, true}, {false, true, false, false}};
  const struct {
    double c;
    int minT, spread;
  } masters[6] = {{0, 0, 0}, {23.0, 299, 5}, {36.5, 299, 10}, {35.0, 299, 5}, {60.5, 344, 5}, {0, 0, 0}};
  for (int phase = 0; phase < 6; ++phase)
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << phase << "/" << o);
      const BlockOfData* d = run().find(UID, CREEP, phase, o);
      ASSERT_EQ(present[phase][o], d != nullptr);
      if (!d) continue;
      EXPECT_EQ(strains[phase], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (o < 3) {
        EXPECT_DOUBLE_EQ(kelvin(o), d->getRefTemperatureK());
        EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d->getEquationType());
        EXPECT_GT(valueAt(*d, CREEP, d->getTemperature(0)), valueAt(*d, CREEP, d->getTemperature(1)));
      } else {
        EXPECT_EQ(EquationTypeEnums::LMP, d->getEquationType());
        EXPECT_EQ(masters[phase].c, d->getLMP_Constant());
        EXPECT_EQ(masters[phase].minT, d->getLMP_MinT());
        EXPECT_EQ(367, d->getLMP_MaxT());
        EXPECT_EQ(masters[phase].spread, d->getLMP_info().percentSpread);
      }
    }
}

// The isochronous curves: phase the temperature, orientation the time step
// (0.1 h to 300 h), the extra value the hours; each starts at zero stress
// and rises with strain; the note is built from its first segment's end.
TEST(PMMA_AcrylicsP10_AcrylateGlazingCreep, IsochronousCurves) {
  const char* times[] = {"0.1", "0.3", "1", "3", "10", "30", "100", "300"};
  const int first[] = {2, 0, 2}, last[] = {7, 6, 7};
  int curves = 0;
  for (int phase = 0; phase < 3; ++phase)
    for (int o = 0; o < 8; ++o) {
      SCOPED_TRACE(testing::Message() << phase << "/" << o);
      const BlockOfData* d = run().find(UID, ISO, phase, o);
      ASSERT_EQ(o >= first[phase] && o <= last[phase], d != nullptr);
      if (!d) continue;
      ++curves;
      EXPECT_EQ(std::stod(times[o]), d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(std::string(times[o]) + " h", run().orientationLabel(UID, ISO, phase, o));
      EXPECT_DOUBLE_EQ(kelvin(phase), d->getRefTemperatureK());
      EXPECT_EQ(0.0, d->getTemperature(0));
      EXPECT_EQ(0.0, valueAt(*d, ISO, 0.0));
      const int n = d->getNumOfEqu();
      for (double e = 0.001; e < d->getTemperature(n); e += 0.001)
        EXPECT_GT(valueAt(*d, ISO, e + 0.001), valueAt(*d, ISO, e)) << e;
      const std::string expected =
          str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(d->getTemperature(1), FXString(times[o])));
      const std::string note = str(d->getNote());
      EXPECT_EQ(note.size() - expected.size(), note.rfind(expected)) << note;
    }
  EXPECT_EQ(19, curves);
  EXPECT_EQ(0.015, run().at(UID, ISO, 0, 4).getTemperature(1));
  EXPECT_EQ(0.03, run().at(UID, ISO, 1, 6).getTemperature(1));
  EXPECT_EQ(0.03, run().at(UID, ISO, 2, 7).getTemperature(1));
  // Longer under load, less stress for the same strain.
  EXPECT_GT(valueOf(run(), UID, ISO, 1, 0, 0.02), valueOf(run(), UID, ISO, 1, 6, 0.02));
}

// Stress over the minimum creep rate, with 4, 5 and 3 measured points.
TEST(PMMA_AcrylicsP10_AcrylateGlazingCreep, CreepRates) {
  const int points[] = {4, 5, 3};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(UID, RATE, 0, o);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType()) << o;
    EXPECT_DOUBLE_EQ(kelvin(o), d.getRefTemperatureK()) << o;
    EXPECT_EQ(2, d.getNumOfEqu()) << o;
    const Orientation* slot = run().orientation(UID, RATE, 0, o);
    ASSERT_NE(nullptr, slot) << o;
    ASSERT_TRUE(slot->hasRawData()) << o;
    EXPECT_EQ(points[o], slot->getRawData().getNumDataPoints()) << o;
    EXPECT_LT(valueAt(d, RATE, d.getTemperature(0)), valueAt(d, RATE, d.getTemperature(2))) << o;
  }
}

}  // namespace
