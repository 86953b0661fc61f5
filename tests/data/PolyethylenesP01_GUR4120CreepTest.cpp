// The creep data of GUR 4120 (zDefinePolyethylenesP01) to ISO 899-1 at 23
// and 40 C: the tensile creep moduli by stress (the sheet's 1 MPa curve
// stored in GPa), the isochronous curves by load time (1,000 h with its
// comma), the creep strengths by total strain read off them and their
// Larson-Miller master curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyethylenesP01_Support.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "support/LarsonMillerCheck.h"

namespace {

using namespace pe01;
using namespace pe01::Handbook;

constexpr long GUR4120 = 13059;

const Run& run() { return classRun(1, 5); }

// The test temperatures: phase (creep moduli, isochronous curves) or
// orientation (creep strengths), label and kelvin.
const struct {
  int index;
  const char* label;
  double kelvin;
} TESTS[] = {{0, "tested at $$23C$$", 296.15}, {1, "tested at $$40C$$", 313.15}};

// The creep moduli at 23 C from 1 to 8 MPa and at 40 C from 1 to 6 MPa,
// by their first hour.
const std::vector<std::vector<double>> MODULI_FROM = {{1, 1, 60, 280, 1, 1, 1, 1}, {100, 100, 1, 1, 1, 1}};

TEST(PolyethylenesP01_GUR4120Creep, CreepModuliByStress) {
  const std::string note =
      "ISO(899-1)ISO at 50% RH, tested" + str(ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION);
  for (const auto& t : TESTS) {
    SCOPED_TRACE(t.label);
    EXPECT_EQ(t.label, run().phaseLabel(GUR4120, CM, t.index));
    const std::vector<double>& from = MODULI_FROM[t.index];
    for (int o = 0; o < (int)from.size(); ++o) {
      SCOPED_TRACE(o);
      const double stress = o + 1;
      const BlockOfData& c = run().at(GUR4120, CM, t.index, o);
      EXPECT_EQ(str(UserLabels::getCreepModulusLabel(
                    stress, ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
                run().orientationLabel(GUR4120, CM, t.index, o));
      EXPECT_EQ(stress, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(t.kelvin, c.getRefTemperatureK());
      EXPECT_EQ(7, c.getEquationType());
      EXPECT_EQ(note, str(c.note));
      EXPECT_EQ(from[o], c.getTemperature(0));
      EXPECT_EQ(10000.0, c.getTemperature(c.getNumOfEqu()));
      expectSegmentsMeet(run(), GUR4120, CM, t.index, o);
      // Falling with time; at 1,000 h and on below the modulus at the next
      // lower stress.
      for (double h = from[o]; h < 10000; h *= 2)
        EXPECT_GT(run().value(GUR4120, CM, t.index, o, h), run().value(GUR4120, CM, t.index, o, std::min(2 * h, 1e4)))
            << h;
      if (o > 0) {
        for (double h : {1000.0, 10000.0})
          EXPECT_LT(run().value(GUR4120, CM, t.index, o, h), run().value(GUR4120, CM, t.index, o - 1, h)) << h;
      }
    }
    EXPECT_EQ(nullptr, run().find(GUR4120, CM, t.index, (int)from.size()));
  }
  // The sheet's 1 MPa curve at 23 C, its texts as written: 324 at 1 h, the
  // modulus in MPa where the others are stored in GPa.
  EXPECT_NEAR(324.198018, run().value(GUR4120, CM, 0, 0, 1.0), 1e-6);
  EXPECT_EQ(16.0, run().at(GUR4120, CM, 0, 0).getTemperature(1));
  EXPECT_EQ(nullptr, run().find(GUR4120, CM, 2, 0));
}

// The isochronous curves after 1 to 10,000 h: labelled and noted by the
// time shown, the hours as extra value, from zero stress, the segments
// meeting, rising with strain, lower at every strain the longer the load
// and reaching further.
TEST(PolyethylenesP01_GUR4120Creep, IsochronousCurvesByLoadTime) {
  const struct {
    std::string shown;
    double hours;
  } times[] = {{"1", 1},
               {"10", 10},
               {"100", 100},
               {str(FunctionsForDataInput::getValueAsStringWithCommas(1000)), 1000},
               {str(FunctionsForDataInput::getValueAsStringWithCommas(10000)), 10000}};
  EXPECT_EQ("1,000", times[3].shown);
  EXPECT_EQ("10,000", times[4].shown);
  for (const auto& t : TESTS) {
    SCOPED_TRACE(t.label);
    EXPECT_EQ(std::string(t.label) + ", " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(GUR4120, IC, t.index));
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(times[o].shown);
      const BlockOfData& d = run().at(GUR4120, IC, t.index, o);
      EXPECT_EQ(times[o].shown + " h", run().orientationLabel(GUR4120, IC, t.index, o));
      EXPECT_EQ(str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(times[o].shown.c_str())), str(d.note));
      EXPECT_EQ(times[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(t.kelvin, d.getRefTemperatureK());
      EXPECT_EQ(0, d.getEquationType());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_NEAR(0.0, run().value(GUR4120, IC, t.index, o, 0.0), 1e-12);
      expectSegmentsMeet(run(), GUR4120, IC, t.index, o);
      const double end = d.getTemperature(d.getNumOfEqu());
      for (int k = 1; k <= 50; ++k)
        EXPECT_GT(run().value(GUR4120, IC, t.index, o, end * k / 50), run().value(GUR4120, IC, t.index, o, end * (k - 1) / 50))
            << k;
      if (o > 0) {
        const BlockOfData& before = run().at(GUR4120, IC, t.index, o - 1);
        const double shorter = before.getTemperature(before.getNumOfEqu());
        EXPECT_GT(end, shorter);
        for (int k = 1; k <= 10; ++k)
          EXPECT_LT(run().value(GUR4120, IC, t.index, o, shorter * k / 10),
                    run().value(GUR4120, IC, t.index, o - 1, shorter * k / 10))
              << k;
      }
    }
    EXPECT_EQ(nullptr, run().find(GUR4120, IC, t.index, 5));
  }
  // Every curve ends at the highest stress of its temperature: 8 MPa at 23
  // C, 6 MPa at 40 C (within 1 %).
  for (int o = 0; o < 5; ++o) {
    const double e23 = run().at(GUR4120, IC, 0, o).getTemperature(run().at(GUR4120, IC, 0, o).getNumOfEqu());
    const double e40 = run().at(GUR4120, IC, 1, o).getTemperature(run().at(GUR4120, IC, 1, o).getNumOfEqu());
    EXPECT_NEAR(8.0, run().value(GUR4120, IC, 0, o, e23), 0.08) << o;
    EXPECT_NEAR(6.0, run().value(GUR4120, IC, 1, o, e40), 0.06) << o;
  }
}

// The creep strengths by total strain: 2 to 6 % at 23 C, 1 to 6 % at 40
// C, each from the first hour whose isochronous curve reaches the strain,
// the strain as extra value; falling with time, rising with the strain,
// lower at 40 C, and the isochronous curves' stress at that strain (within
// 2 %) at the times of those curves.
TEST(PolyethylenesP01_GUR4120Creep, CreepStrengthsReadOffTheIsochronousCurves) {
  const std::string note = str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", " +
                           str(ConstantsForCreepFatigueData::CS_FROM_IC_DATA);
  const double from[] = {1, 1, 1, 10, 100, 1000};
  const double hours[] = {1, 10, 100, 1000, 10000};
  for (int q = 0; q < 6; ++q) {
    SCOPED_TRACE(q + 1);
    EXPECT_EQ(std::to_string(q + 1) + "% " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(GUR4120, CS, q));
    for (const auto& t : TESTS) {
      if (q == 0 && t.index == 0) {
        EXPECT_EQ(nullptr, run().find(GUR4120, CS, 0, 0));
        continue;
      }
      SCOPED_TRACE(t.label);
      const BlockOfData& d = run().at(GUR4120, CS, q, t.index);
      EXPECT_EQ(t.label, run().orientationLabel(GUR4120, CS, q, t.index));
      EXPECT_EQ(note, str(d.note));
      EXPECT_EQ(q + 1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(t.kelvin, d.getRefTemperatureK());
      EXPECT_EQ(7, d.getEquationType());
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(from[q], d.getTemperature(0));
      EXPECT_EQ(10000.0, d.getTemperature(1));
      for (int o = 0; o < 5; ++o) {
        if (hours[o] < from[q]) continue;
        const double ic = run().value(GUR4120, IC, t.index, o, (q + 1) / 100.0);
        EXPECT_NEAR(ic, run().value(GUR4120, CS, q, t.index, hours[o]), 0.02 * ic) << hours[o];
        if (o > 0 && hours[o - 1] >= from[q]) {
          EXPECT_LT(run().value(GUR4120, CS, q, t.index, hours[o]), run().value(GUR4120, CS, q, t.index, hours[o - 1]));
        }
      }
      if (q > 1 || (q == 1 && t.index == 1)) {
        EXPECT_GT(run().value(GUR4120, CS, q, t.index, 10000), run().value(GUR4120, CS, q - 1, t.index, 10000));
      }
    }
    if (q > 0) {
      EXPECT_LT(run().value(GUR4120, CS, q, 1, 10000), run().value(GUR4120, CS, q, 0, 10000));
    }
  }
  EXPECT_EQ(nullptr, run().find(GUR4120, CS, 6, 1));
}

// The master curves (orientation 2) of the 2 to 6 % creep strengths: the
// Larson-Miller record (constant, 296 to 313 K, 5 % spread), reference
// temperature 0, from the parameter of the first hour at 296 K to that of
// 10,000 h at 313 K, and the creep strengths of both temperatures on it
// within 2 % (the 2 % master and the 6 % 23 C curve being the sheet's, the
// others fitted to them); none for 1 %.
TEST(PolyethylenesP01_GUR4120Creep, MasterCurvesOfTheCreepStrengths) {
  const double constants[] = {36, 33.5, 25.9, 22.8, 19.8}, from[] = {1, 1, 10, 100, 1000};
  EXPECT_EQ(nullptr, run().find(GUR4120, CS, 0, 2));
  for (int q = 1; q < 6; ++q) {
    SCOPED_TRACE(q + 1);
    const BlockOfData& m = run().at(GUR4120, CS, q, 2);
    const double c = constants[q - 1];
    EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), run().orientationLabel(GUR4120, CS, q, 2));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()), str(m.note));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE), str(m.getReference()));
    EXPECT_EQ(6, m.getEquationType());
    EXPECT_EQ(0.0, m.getRefTemperatureK());
    EXPECT_EQ(q + 1, m.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(c, m.getLMP_Constant());
    EXPECT_EQ(296, m.getLMP_MinT());
    EXPECT_EQ(313, m.getLMP_MaxT());
    EXPECT_EQ(5, m.getLMP_info().percentSpread);
    EXPECT_NEAR(LarsonMillerCheck::parameter(296, c, from[q - 1]), m.getTemperature(0), 5e-4);
    EXPECT_NEAR(LarsonMillerCheck::parameter(313, c, 10000), m.getTemperature(1), 5e-4);
    for (const auto& t : TESTS) {
      const BlockOfData& curve = run().at(GUR4120, CS, q, t.index);
      EXPECT_EQ(11, LarsonMillerCheck::expectOnMaster(curve, CS, m, t.index == 0 ? 296 : 313, c,
                                                      LarsonMillerCheck::logTimes(curve, 10), 0.02))
          << t.label;
    }
  }
}

// The sets of GUR 4120 cite the sheet, the master curves the creep
// strengths, all under the default version history.
TEST(PolyethylenesP01_GUR4120Creep, SourcesAndVersions) {
  int curves = 0;
  DataTest::forEachDataSet(run().byId(GUR4120), [&](int p, int, int r, const BlockOfData& d) {
    if (p != CM && p != IC && p != CS) return;
    ++curves;
    EXPECT_EQ(str(p == CS && r == 2 ? ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE
                                    : ReferencesCelanese::CELANESE_DATASHEET),
              str(d.getReference()));
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ(14 + 10 + 16, curves);
}

}  // namespace
