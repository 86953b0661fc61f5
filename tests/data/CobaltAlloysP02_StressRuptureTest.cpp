// Haynes 25 (zDefineCobaltAlloysP02): stress rupture of the maker's sheet
// and hot-rolled bar, of the nickel handbook's bar and of the 1965 report's
// annealed and quenched bar, each phase closed by its master curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/EquationTypeEnums.h"
#include "data/CobaltAlloysP02_Support.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace Haynes25Test;

// One row per phase, indexed by phase number. `master` serves twice: it counts the isothermal
// curves and, as orientations start at 0, is also the orientation of the master curve behind them.
// With 7, orientations 0 to 6 are isothermal and 7 is the master.
struct RupturePhase {
  int master;
  ElementTest::Lmp lmp;
  // Ends of the master curve in Larson-Miller parameter, T(C + log10 t)/1000. For the first row,
  // 1200 F is about 922 K, so C = 20 and t = 10 give 922 * 21 / 1000 = 19.36, close to its 19.37.
  double first, last;
  const char* version;
  // Test temperatures in Fahrenheit by orientation. Rows with five curves leave the last two
  // entries zero, so reads must stop before `master`.
  double F[7];
};
const RupturePhase PHASES[] = {
    {7, {20, 923, 1254, 10}, 19.37, 28.83, "948", {1200, 1300, 1400, 1500, 1600, 1700, 1800}},
    {5, {21, 1003, 1254, 10}, 22.06, 30.08, "948", {1350, 1500, 1600, 1700, 1800}},
    {7, {20, 922, 1256, 10}, 20.28, 28.87, "948", {1200, 1300, 1400, 1500, 1600, 1700, 1800}},
    {5, {17, 922, 1256, 12}, 16.273, 25.366, "982", {1200, 1350, 1500, 1650, 1800}}};

TEST(CobaltAlloysP02_StressRupture, PhasesAndTheirMasterCurves) {
  const Material& m = haynes25().byId(H25);
  const std::string lot = str(set(P::CREEP_STRENGTH, 2, 0).getComposition());
  for (int phase = 0; phase < 4; ++phase) {
    SCOPED_TRACE(phase);
    const RupturePhase& r = PHASES[phase];
    expectOrientationSets(SR, phase, r.master + 1);
    const std::string note = str(set(SR, phase, 0).getNote()), ref = str(set(SR, phase, 0).getReference());
    // Runs through the master curve itself, so that its version and composition are checked too;
    // the break then keeps F from being read at that index.
    for (int o = 0; o <= r.master; ++o) {
      const BlockOfData& d = set(SR, phase, o);
      EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr())) << o;
      EXPECT_EQ(phase == 3 ? lot : "", str(d.getComposition())) << o;
      if (o == r.master) break;
      EXPECT_EQ(note, str(d.getNote())) << o;
      EXPECT_EQ(ref, str(d.getReference())) << o;
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType()) << o;
      EXPECT_DOUBLE_EQ(fToK(r.F[o]), d.getRefTemperatureK()) << o;
      // Position 0 means the label opens with this text. The cast to int matters because
      // std::to_string of a double would give "1200.000000".
      EXPECT_EQ(
          0u,
          str(DataTest::orientationLabel(m, SR, phase, o)).find("tested at $$" + std::to_string((int)r.F[o]) + "F$$"))
          << o;
    }
    const BlockOfData& master = set(SR, phase, r.master);
    FeAlloysTest::expectMasterCurve(&master, haynes25().orientation(H25, SR, phase, r.master), r.lmp, r.first, r.last);
    EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_STRESS_RUPTURE_REFERENCE), str(master.getReference()));
    // The handbook master curve's note drops the "bar material, " of its phase.
    EXPECT_EQ(phase == 2 ? note.substr(note.find(", ") + 2) : note, str(master.getNote()));
  }
  // Only the master curves carry Larson-Miller information.
  EXPECT_EQ(0, set(SR, 0, 0).getLMP_Constant());
}

// The sheet, bar and handbook curves return their stated stresses; the
// report's two-line curves meet where the lines cross.
TEST(CobaltAlloysP02_StressRupture, CurvesReturnTheirStresses) {
  // Rows are orientations, columns the times 10, 100 and 1000.
  const double SHEET[7][3] = {{565, 475, 395}, {440, 345, 260}, {325, 250, 180}, {235, 170, 125},
                              {165, 120, 83},  {120, 81, 50},   {81, 50, 28}};
  const double BAR[5][3] = {{295, 250, 210}, {205, 150, 115}, {160, 115, 83}, {115, 83, 58}, {79, 52, 34}};
  const double HANDBOOK[7][2] = {{330, 270}, {270, 220}, {195, 165}, {150, 120}, {105, 72}, {69, 44}, {48, 25}};
  for (int o = 0; o < 7; ++o)
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(SHEET[o][k], at(SR, 0, std::pow(10.0, k + 1), o), 1e-3 * SHEET[o][k]) << o << " " << k;
      // BAR has only five rows, while the shared loop runs to seven.
      if (o < 5) {
        EXPECT_NEAR(BAR[o][k], at(SR, 1, std::pow(10.0, k + 1), o), 1e-3 * BAR[o][k]) << o << " " << k;
      }
      if (k < 2) {
        // The handbook columns start a decade later, at 100 and 1000, hence k + 2.
        EXPECT_NEAR(HANDBOOK[o][k], at(SR, 2, std::pow(10.0, k + 2), o), 1e-3 * HANDBOOK[o][k]) << o << " " << k;
      }
    }
  const double MEET[3][2] = {{101.7803119, 164.108}, {59.09037363, 102.280}, {54.55114929, 60.248}};
  for (int o = 2; o < 5; ++o) {
    const BlockOfData& d = set(SR, 3, o);
    EXPECT_EQ(MEET[o - 2][0], d.getTemperature(1));
    // Each segment is evaluated by index at the shared breakpoint, so a jump on either side shows.
    EXPECT_NEAR(MEET[o - 2][1], value(d, SR, 0, MEET[o - 2][0]), 1e-3);
    EXPECT_NEAR(MEET[o - 2][1], value(d, SR, 1, MEET[o - 2][0]), 1e-3);
  }
  // Orientation 7 is the master curve, so x is a Larson-Miller parameter here, not a time.
  EXPECT_NEAR(568.40, at(SR, 0, 19.37, 7), 0.01);
  EXPECT_NEAR(29.56, at(SR, 0, 28.83, 7), 0.01);
  EXPECT_NEAR(392.79, at(SR, 3, 16.273, 5), 0.01);
  EXPECT_NEAR(28.25, at(SR, 3, 25.366, 5), 0.01);
}

}  // namespace
