// The Fischer-Tropsch hard wax (zDefineOrganicsHydrocarbonsP094): its
// record, the 24 expansion sets along the three axes and of the polycrystal
// in two phases with their one note and reference, the polycrystal the mean
// of the axes and the CTE and mean CTE following the dL/L.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP093_Support.h"
#include "notes/ConstantsForDiscontinuities.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p093;

const Fluids& r() { return nextRun(); }

const int AXES[] = {1, 2, 3};

TEST(OrganicsHydrocarbonsP094_HardWax, TheRecord) {
  const Material& m = r().record(3);
  EXPECT_EQ(HARD_WAX, m.getUniqueID());
  EXPECT_EQ("Fischer-Tropsch hard wax", str(m.getFullName()));
  EXPECT_EQ("Paraffin Synthetic Wax", str(m.getOtherNames()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ("8002-74-2", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("232-315-6", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_DOUBLE_EQ(371, m.getTmp());
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(24, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// Phase I from 80 K to 308.16 K (reference 293 K), phase II from 308 K to
// the melting point (reference 308 K); the orientations a, b, c and the
// polycrystal; one note and one reference; the default version code.
TEST(OrganicsHydrocarbonsP094_HardWax, PhasesAndOrientations) {
  const std::string note = "hard wax, the highest distillation fraction from crude Fischer-Tropsch wax from Sasol "
                           "Technology Ltd, x-ray diffraction, " +
                           str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$308K$$";
  const std::string labels[] = {str(PhaseOrientationNames::POLYCRYSTAL()), str(PhaseOrientationNames::A_AXIS()),
                                str(PhaseOrientationNames::B_AXIS()), str(PhaseOrientationNames::C_AXIS())};
  const std::string ref = str(r().at(HARD_WAX, P::DL_L, 0, 0).getReference());
  EXPECT_NE(std::string::npos, ref.find("1986"));
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    for (int phase = 0; phase < 2; ++phase) {
      EXPECT_EQ(phase == 0 ? "phase I" : "phase II", r().phaseLabel(HARD_WAX, p, phase));
      EXPECT_EQ(nullptr, r().find(HARD_WAX, p, phase, 4));
      for (int o = 0; o < 4; ++o) {
        SCOPED_TRACE(testing::Message() << p << "|" << phase << "|" << o);
        const BlockOfData& d = r().at(HARD_WAX, p, phase, o);
        EXPECT_EQ(labels[o], r().orientationLabel(HARD_WAX, p, phase, o));
        EXPECT_EQ(note, str(d.getNote()));
        EXPECT_EQ(ref, str(d.getReference()));
        EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
        EXPECT_DOUBLE_EQ(p == P::CTE ? 0 : (phase == 0 ? 293 : 308), d.getRefTemperatureK());
        if (phase == 0) {
          expectBreakpoints(d, {80, 308.16});
        } else {
          expectBreakpoints(d, {308, 371});
        }
      }
    }
  }
}

// Each dL/L is zero at its reference temperature, the polycrystal's the
// mean of the three axes'; each CTE is its slope and each mean CTE
// (dL/L(T) - dL/L(Tr)) / (T - Tr).
TEST(OrganicsHydrocarbonsP094_HardWax, ExpansionSetsFollowTheDLL) {
  for (int phase = 0; phase < 2; ++phase) {
    const double lo = phase == 0 ? 80 : 308, hi = phase == 0 ? 308.16 : 371, ref = phase == 0 ? 293 : 308;
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << phase << "|" << o);
      const BlockOfData& dll = r().at(HARD_WAX, P::DL_L, phase, o);
      EXPECT_NEAR(0, valueAt(dll, P::DL_L, ref), 1e-8);
      for (double T = lo + 2; T < hi - 1; T += 7) {
        const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
        EXPECT_NEAR(slope, valueAt(r().at(HARD_WAX, P::CTE, phase, o), P::CTE, T), 1e-4 * std::fabs(slope) + 1e-9);
        if (std::fabs(T - ref) > 5) {
          const double mean = (valueAt(dll, P::DL_L, T) - valueAt(dll, P::DL_L, ref)) / (T - ref);
          EXPECT_NEAR(mean, valueAt(r().at(HARD_WAX, P::MTE, phase, o), P::MTE, T), 1e-5 * std::fabs(mean) + 1e-10);
        }
        if (o == 0) {
          double sum = 0;
          for (int a : AXES) sum += valueAt(r().at(HARD_WAX, P::DL_L, phase, a), P::DL_L, T);
          EXPECT_NEAR(sum / 3, valueAt(dll, P::DL_L, T), 1e-8) << T << " K";
        }
      }
    }
  }
}

// The wax grows along a and b on heating, more so in phase II, and barely
// along its chains (c).
TEST(OrganicsHydrocarbonsP094_HardWax, TheAxesExpandTheWaxWay) {
  for (int phase = 0; phase < 2; ++phase) {
    const double T = phase == 0 ? 293 : 340;
    for (int o : {1, 2}) EXPECT_GT(valueAt(r().at(HARD_WAX, P::CTE, phase, o), P::CTE, T), 5e-5) << phase << "|" << o;
    EXPECT_LT(std::fabs(valueAt(r().at(HARD_WAX, P::CTE, phase, 3), P::CTE, T)), 2e-5) << phase;
    EXPECT_GT(valueAt(r().at(HARD_WAX, P::CTE, 1, 0), P::CTE, 340), valueAt(r().at(HARD_WAX, P::CTE, 0, 0), P::CTE, 293));
  }
}

}  // namespace
