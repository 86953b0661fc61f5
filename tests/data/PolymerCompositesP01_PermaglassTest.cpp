// zDefinePolymerCompositesP01, its glass-cloth laminate Permaglass 22 FE:
// tensile strength, elongation at break and modulus at four angles to the
// warp from 77 to 400 K.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolymerCompositesP00_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace pc00;
constexpr long PERMAGLASS = 2267;

const Run& run() { return classRun(1, 20); }

// The angles' breakpoints of the strength curves.
const std::vector<double> STRENGTH_BREAKS[] = {
    {77, 335, 400}, {77, 173, 345, 400}, {77, 173, 338, 400}, {77, 158, 329, 400}};

}  // namespace

// Strength and elongation label the four angles alike, under the sheet
// and "at break", and carry the tests' strain rate; the modulus, under the
// same sheet, names the first two angles as they do and 25 and 45 degrees
// in the singular, and keeps the default extra values.
TEST(PolymerCompositesP01_Permaglass, LabelsAndStrainRate) {
  const std::string ref = str(run().at(PERMAGLASS, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getReference()),
                    sheet = run().phaseLabel(PERMAGLASS, P::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_FALSE(ref.empty());
  EXPECT_EQ(sheet, run().phaseLabel(PERMAGLASS, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().phaseLabel(PERMAGLASS, P::PERCENT_ELONGATION, 0));
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const std::string label = run().orientationLabel(PERMAGLASS, P::ULTIMATE_TENSILE_STRENGTH, 0, o);
    EXPECT_EQ(label, run().orientationLabel(PERMAGLASS, P::PERCENT_ELONGATION, 0, o));
    EXPECT_EQ(o < 2 ? label : label.substr(0, label.size() - 1),
              run().orientationLabel(PERMAGLASS, P::ELASTIC_MODULUS, 0, o));
    EXPECT_EQ('s', label.back());
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION, P::ELASTIC_MODULUS}) {
      const BlockOfData& d = run().at(PERMAGLASS, p, 0, o);
      const bool rated = p != P::ELASTIC_MODULUS;
      EXPECT_EQ(rated ? 0.00033 : 1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
      EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate()) << p;
      EXPECT_EQ(0.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(ref, str(d.getReference())) << p;
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
    }
    EXPECT_EQ(str(run().at(PERMAGLASS, P::ULTIMATE_TENSILE_STRENGTH, 0, o).note) + ", " +
                  str(ConstantsForPlasticsData::AT_BREAK),
              str(run().at(PERMAGLASS, P::PERCENT_ELONGATION, 0, o).note));
  }
}

// The strength curves' segments meet at their inner breakpoints (0 & 8
// degrees: 221.728 MPa at 335 K from both); elongation and modulus are one
// segment from 77 to 400 K; the source gives one modulus for 25 and 45
// degrees.
TEST(PolymerCompositesP01_Permaglass, BreakpointsAndSegments) {
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& s = run().at(PERMAGLASS, P::ULTIMATE_TENSILE_STRENGTH, 0, o);
    ASSERT_EQ((int)STRENGTH_BREAKS[o].size() - 1, s.getNumOfEqu());
    for (int k = 0; k <= s.getNumOfEqu(); ++k) EXPECT_EQ(STRENGTH_BREAKS[o][k], s.getTemperature(k));
    for (int k = 1; k < s.getNumOfEqu(); ++k) {
      const double x = s.getTemperature(k);
      EXPECT_NEAR(DataChecker::value(s, P::ULTIMATE_TENSILE_STRENGTH, x - 1e-9),
                  DataChecker::value(s, P::ULTIMATE_TENSILE_STRENGTH, x + 1e-9), 1e-4)
          << x;
    }
    for (int p : {P::PERCENT_ELONGATION, P::ELASTIC_MODULUS}) {
      const BlockOfData& d = run().at(PERMAGLASS, p, 0, o);
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(77.0, d.getTemperature(0));
      EXPECT_EQ(400.0, d.getTemperature(1));
    }
  }
  EXPECT_NEAR(221.728, run().value(PERMAGLASS, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 335), 1e-3);
  EXPECT_NEAR(441.61, run().value(PERMAGLASS, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 77), 1e-2);
  EXPECT_NEAR(138.254, run().value(PERMAGLASS, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 400), 1e-3);
  EXPECT_EQ(str(run().at(PERMAGLASS, P::ELASTIC_MODULUS, 0, 2).getEquation(0)),
            str(run().at(PERMAGLASS, P::ELASTIC_MODULUS, 0, 3).getEquation(0)));
}

// Further from the warp the laminate is weaker and, up to 25 degrees,
// softer: strength falls from 0 & 8 to 45 degrees and the modulus from 0 &
// 8 to 25 degrees at every temperature; the 0 & 8 degree elongation is the
// least of the four (the fibre-dominated laminate breaks at 1.8 % to 2.3 %).
TEST(PolymerCompositesP01_Permaglass, OffAxisOrder) {
  for (double x = 77; x <= 400; x += 17) {
    SCOPED_TRACE(x);
    for (int o = 1; o < 4; ++o) {
      EXPECT_LT(run().value(PERMAGLASS, P::ULTIMATE_TENSILE_STRENGTH, 0, o, x),
                run().value(PERMAGLASS, P::ULTIMATE_TENSILE_STRENGTH, 0, o - 1, x))
          << o;
      EXPECT_GT(run().value(PERMAGLASS, P::PERCENT_ELONGATION, 0, o, x),
                run().value(PERMAGLASS, P::PERCENT_ELONGATION, 0, 0, x))
          << o;
    }
    for (int o = 1; o < 3; ++o)
      EXPECT_LT(run().value(PERMAGLASS, P::ELASTIC_MODULUS, 0, o, x),
                run().value(PERMAGLASS, P::ELASTIC_MODULUS, 0, o - 1, x))
          << o;
    const double e0 = run().value(PERMAGLASS, P::PERCENT_ELONGATION, 0, 0, x);
    EXPECT_GT(e0, 1.7);
    EXPECT_LT(e0, 2.3);
  }
}
