// Beard hair and human blood (zDefineOrganicsHydrocarbonsP095): the hair's
// modulus and its dry and wet true stress-true strain curves; the blood's
// typical density and its resistivities of settled whole blood and stored
// plasma, stored again as the conductivity.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP095_Support.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p095;

const std::string CHEEK = "sample taken from cheek, LL(10 mm)LL gage length";

// The modulus 3.6 GPa of the dry hair; the curves tested at 20 C and
// 0.0083/s, from strain 0, continuous at their inner breakpoints: dry
// 124.0 MPa, 147.53 MPa at 0.01, 222.63 MPa at 0.223; wet 37.015 MPa,
// 43.872 MPa at 0.02, 86.443 MPa at 0.223, 129.91 MPa at 0.3.  The wet
// hair is the weaker.  One citation for the three sets.
TEST(OrganicsHydrocarbonsP095_HairAndBlood, TheBeardHair) {
  const std::string REF = str(run().at(HAIR, P::ELASTIC_MODULUS, 0).getReference());
  EXPECT_NE(std::string::npos, REF.find("TT("));
  const BlockOfData& e = expectSet(HAIR, {P::ELASTIC_MODULUS, 0, -1, "dry", "", singleNote(CHEEK), REF, "948"});
  EXPECT_DOUBLE_EQ(3.6, valueAt(e, P::ELASTIC_MODULUS, 293.15));
  const std::string YIELD = ", yield was determined at 1% strain, " +
                            str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN);
  const BlockOfData& dry = expectSet(HAIR, {P::TRUE_STRESS_TRUE_STRAIN, 0, 0, "dry", "tested at $$20C$$, 0.0083/s",
                                            CHEEK + YIELD, REF, "948"});
  const BlockOfData& wet =
      expectSet(HAIR, {P::TRUE_STRESS_TRUE_STRAIN, 1, 0, "wet", "tested at $$20C$$, 0.0083/s",
                       CHEEK + ", soaked in water for 30 minutes before the test" + YIELD, REF, "948"});
  for (const BlockOfData* d : {&dry, &wet}) {
    EXPECT_DOUBLE_EQ(293.15, d->getRefTemperatureK());
    EXPECT_DOUBLE_EQ(0.0083, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  expectBreakpointValues(dry, P::TRUE_STRESS_TRUE_STRAIN, {0, 0.01, 0.223}, {124.0, 147.53, 222.63}, 1e-4);
  expectBreakpointValues(wet, P::TRUE_STRESS_TRUE_STRAIN, {0, 0.02, 0.223, 0.3}, {37.015, 43.872, 86.443, 129.91},
                         1e-4);
  for (double s = 0.01; s <= 0.223; s += 0.01)
    EXPECT_LT(valueAt(wet, P::TRUE_STRESS_TRUE_STRAIN, s), valueAt(dry, P::TRUE_STRESS_TRUE_STRAIN, s)) << s;
}

// The typical density 1.06 g/cm^3 with no reference; then five
// resistivities and the same five as conductivities: one label, value and
// range each, the conductivity's note the resistivity's and the reciprocal
// text, its value the reciprocal (1/2.33 = 0.4292 S/m ...); the plasma
// 1.1832 ohm-m at 298 K and 0.87742 ohm-m at 313.16 K.
TEST(OrganicsHydrocarbonsP095_HairAndBlood, TheBlood) {
  const std::string LIQUID = str(PhaseOrientationNames::LIQUID_PHASE);
  const BlockOfData& rho =
      expectSet(BLOOD, {P::DENSITY, 1, -1, LIQUID, "", singleNote(str(ConstantsForEstimatedFrom::TYPICAL_VALUE)), "", "948"});
  EXPECT_DOUBLE_EQ(1.06, valueAt(rho, P::DENSITY, 293.15));
  const struct {
    const char *label, *note;
    double low, high, resistivityLow;
  } ROWS[] = {
      {"whole blood, 0 minutes settling time", "whole blood, 0 minutes settling time in a horizontal hematocrit",
       293.15, 293.15, 2.33},
      {"whole blood, 60 minutes settling time", "whole blood, 60 minutes settling time in a horizontal hematocrit",
       293.15, 293.15, 2.88},
      {"whole blood, 120 minutes settling time", "whole blood, 120 minutes settling time in a horizontal hematocrit",
       293.15, 293.15, 3.52},
      {"plasma, cryogenically stored for 0 months", "blood plasma, cryogenically stored for 0 months", 298, 313.16,
       1.1832},
      {"plasma, cryogenically stored for 2 months", "blood plasma, cryogenically stored for 2 months", 298, 313.16,
       0},
  };
  const std::string REF = str(run().at(BLOOD, P::ELECTRICAL_RESISTIVITY, 1, 0).getReference());
  EXPECT_NE(std::string::npos, REF.find("TT("));
  const std::string RECIPROCAL = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  for (int o = 0; o < 5; ++o) {
    const auto& r = ROWS[o];
    const bool single = r.low == r.high;
    const std::string note = single ? singleNote(r.note) : std::string(r.note);
    const BlockOfData& res =
        expectSet(BLOOD, {P::ELECTRICAL_RESISTIVITY, 1, o, LIQUID, r.label, note, REF, "948"});
    const BlockOfData& con = expectSet(
        BLOOD, {P::ELECTRICAL_CONDUCTIVITY, 1, o, LIQUID, r.label,
                single ? singleNote(r.note + RECIPROCAL) : r.note + RECIPROCAL, REF, "948"});
    EXPECT_EQ(single, res.isSinglePointData());
    expectBreakpoints(res, {r.low, r.high});
    expectBreakpoints(con, {r.low, r.high});
    for (double T : {r.low, 0.5 * (r.low + r.high), r.high}) {
      const double rho_e = valueAt(res, P::ELECTRICAL_RESISTIVITY, T);
      EXPECT_GT(rho_e, 0) << o;
      EXPECT_NEAR(1 / rho_e, valueAt(con, P::ELECTRICAL_CONDUCTIVITY, T), 1e-9) << o;
    }
    if (r.resistivityLow > 0) {
      EXPECT_NEAR(r.resistivityLow, valueAt(res, P::ELECTRICAL_RESISTIVITY, r.low), 1e-4 * r.resistivityLow) << o;
    }
  }
  EXPECT_NEAR(0.4292, valueAt(run().at(BLOOD, P::ELECTRICAL_CONDUCTIVITY, 1, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-4);
  EXPECT_NEAR(0.3472, valueAt(run().at(BLOOD, P::ELECTRICAL_CONDUCTIVITY, 1, 1), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-4);
  EXPECT_NEAR(0.2841, valueAt(run().at(BLOOD, P::ELECTRICAL_CONDUCTIVITY, 1, 2), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-4);
  EXPECT_NEAR(0.87742, valueAt(run().at(BLOOD, P::ELECTRICAL_RESISTIVITY, 1, 3), P::ELECTRICAL_RESISTIVITY, 313.16),
              1e-4);
  EXPECT_EQ(5, countSets(run().byId(BLOOD), P::ELECTRICAL_RESISTIVITY).curves +
                   countSets(run().byId(BLOOD), P::ELECTRICAL_RESISTIVITY).singles);
  EXPECT_EQ(5, countSets(run().byId(BLOOD), P::ELECTRICAL_CONDUCTIVITY).curves +
                   countSets(run().byId(BLOOD), P::ELECTRICAL_CONDUCTIVITY).singles);
}

}  // namespace
