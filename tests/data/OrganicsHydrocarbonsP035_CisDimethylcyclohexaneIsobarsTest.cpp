// 1,cis-2-Dimethylcyclohexane, the first record of
// zDefineOrganicsHydrocarbonsP035: the liquid isobars of the 1989
// synthetic-fuel measurements at five pressures, pressure by pressure the
// density and its expansion, then conductivity, specific heat, heat
// capacity and diffusivity property by property.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP035_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using p035::run;

constexpr long DMCH = 17114;

const char* const MPA[] = {"0.1", "0.4", "3.5", "7", "9.7"};
const double HIGH[] = {359, 359, 406, 433, 461};
const double TRANSPORT_HIGH[] = {359.16, 359.16, 406, 433.16, 461.16};

std::string label(int o) {
  return o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                : str(UserLabels::getPressureMeasuredAtLabel((std::string(MPA[o]) + " MPa").c_str()));
}
std::string head(int o) { return o == 0 ? label(0) : std::string("measured at SS(") + MPA[o] + " MPa)SS, "; }
double at(int p, int o, double T) { return valueAt(run().at(DMCH, p, 1, o), p, T); }

// The eight properties at every pressure: the label, notes built from the
// pressure, the basis and the derivation; the 1989 reference, version 980
// (the 0.1 MPa diffusivity the default history); the breakpoints, the
// transport group from 325 K (at 3.5 MPa to 406 K, not 406.16).
TEST(OrganicsHydrocarbonsP035_CisDimethylcyclohexaneIsobars, TheFields) {
  const std::string base = str(ReferencesInternationalJournalOfThermophysics::IJTP_1989_SYNFUEL_DENSITY_BASE_NOTE);
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(MPA[o]);
    const std::string density = o == 0 ? label(0) + ", estimated from the high pressure data, " + base : head(o) + base;
    const std::string hotWire = o == 0 ? label(0) + ", calculated from the high pressure data"
                                       : head(o) + "single-wire transient hot-wire method";
    const std::string diffusivity =
        (o == 0 ? label(0) + ", " : head(o)) + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY);
    struct Set {
      int property;
      std::string note;
      double low, high, refT;
    };
    const Set SETS[] = {
        {P::DENSITY, density, 293, HIGH[o], 0},
        {P::DL_L, density + derived, 293, HIGH[o], 293},
        {P::MTE, density + derived, 293, HIGH[o], 293},
        {P::CTE, density + derived, 293, HIGH[o], 0},
        {P::THERMAL_CONDUCTIVITY, hotWire, 325, TRANSPORT_HIGH[o], 0},
        {P::SPECIFIC_HEAT, hotWire, 325, TRANSPORT_HIGH[o], 0},
        {P::HEAT_CAPACITY, hotWire, 325, TRANSPORT_HIGH[o], 0},
        {P::THERMAL_DIFFUSIVITY, diffusivity, 325, TRANSPORT_HIGH[o], 0},
    };
    for (const Set& s : SETS) {
      SCOPED_TRACE(s.property);
      const BlockOfData& d = run().at(DMCH, s.property, 1, o);
      EXPECT_EQ(label(o), run().orientationLabel(DMCH, s.property, 1, o));
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(DMCH, s.property, 1));
      EXPECT_EQ(s.note, str(d.getNote()));
      EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1989_SYNFUEL), str(d.getReference()));
      const bool defaultHistory = o == 0 && s.property == P::THERMAL_DIFFUSIVITY;
      EXPECT_EQ(defaultHistory ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) : std::string("980"),
                str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
      expectBreakpoints(d, {s.low, s.high});
      EXPECT_EQ(nullptr, run().find(DMCH, s.property, 1, 5));
      EXPECT_EQ(nullptr, run().find(DMCH, s.property, 1));
    }
  }
  EXPECT_EQ("17114|25|1|0", str(run().at(DMCH, P::THERMAL_DIFFUSIVITY, 1, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17114|25|1|1", str(run().at(DMCH, P::THERMAL_DIFFUSIVITY, 1, 1).getDatasetUniqueIdentifierStr()));
  // No transport set below 325 K, where the expansion group starts at 293 K.
  EXPECT_LT(300, run().at(DMCH, P::THERMAL_CONDUCTIVITY, 1, 0).getTemperature(0));
}

// At every pressure: the dL/L zero at 293 K and (rho(293 K) / rho(T))^(1/3)
// - 1 within 2.4e-6, the CTE its slope, the MTE its mean within 0.04 %;
// the heat capacity 112.2 times the specific heat; the diffusivity k /
// (4.184 cp rho) within 0.1 %; denser, more conducting and of lower
// specific heat with pressure.
TEST(OrganicsHydrocarbonsP035_CisDimethylcyclohexaneIsobars, TheRelations) {
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(MPA[o]);
    const BlockOfData& rho = run().at(DMCH, P::DENSITY, 1, o);
    EXPECT_NEAR(0, at(P::DL_L, o, 293), 1e-10);
    for (int k = 1; k <= 30; ++k) {
      const double T = 293 + (HIGH[o] - 293) * k / 30;
      const double d = dLLFromDensity(rho, 293, T);
      EXPECT_NEAR(d, at(P::DL_L, o, T), 2.4e-6) << T;
      EXPECT_NEAR(at(P::DL_L, o, T) / (T - 293), at(P::MTE, o, T), 4e-4 * at(P::MTE, o, T)) << T;
      const double h = 0.01, slope = (at(P::DL_L, o, T + h) - at(P::DL_L, o, T - h)) / (2 * h);
      EXPECT_NEAR(slope, at(P::CTE, o, T), 1e-6 * slope) << T;
    }
    for (int k = 0; k <= 30; ++k) {
      const double T = 325 + (TRANSPORT_HIGH[o] - 325) * k / 30;
      const double cp = at(P::SPECIFIC_HEAT, o, T);
      EXPECT_NEAR(112.2 * cp, at(P::HEAT_CAPACITY, o, T), 1e-8 * 112.2 * cp) << T;
      const double td = at(P::THERMAL_CONDUCTIVITY, o, T) / (4.184 * cp * at(P::DENSITY, o, T));
      EXPECT_NEAR(td, at(P::THERMAL_DIFFUSIVITY, o, T), 1e-3 * td) << T;
    }
    if (o > 0) {
      EXPECT_GT(at(P::DENSITY, o, 340), at(P::DENSITY, o - 1, 340));
      EXPECT_GT(at(P::THERMAL_CONDUCTIVITY, o, 340), at(P::THERMAL_CONDUCTIVITY, o - 1, 340));
      EXPECT_LT(at(P::SPECIFIC_HEAT, o, 340), at(P::SPECIFIC_HEAT, o - 1, 340));
      EXPECT_LT(at(P::CTE, o, 340), at(P::CTE, o - 1, 340));
    }
  }
}

// The 0.1 MPa values at 340 K: 0.76292 g/cm^3, 9.7460e-4 W/(cm-K), 0.37688
// cal/(g-K), 42.286 cal/(mol-K) (112.2 times it, not the record's 112.21)
// and 8.1009e-4 cm^2/s; the 7 MPa diffusivity's cubic, 8.1462e-4 cm^2/s
// at 340 K.
TEST(OrganicsHydrocarbonsP035_CisDimethylcyclohexaneIsobars, TheValues) {
  EXPECT_NEAR(0.76292, at(P::DENSITY, 0, 340), 1e-5);
  EXPECT_NEAR(9.7460e-4, at(P::THERMAL_CONDUCTIVITY, 0, 340), 1e-8);
  EXPECT_NEAR(0.37688, at(P::SPECIFIC_HEAT, 0, 340), 1e-5);
  EXPECT_NEAR(42.286, at(P::HEAT_CAPACITY, 0, 340), 1e-3);
  EXPECT_GT(std::fabs(112.21 * at(P::SPECIFIC_HEAT, 0, 340) - at(P::HEAT_CAPACITY, 0, 340)), 1e-3);
  EXPECT_NEAR(8.1009e-4, at(P::THERMAL_DIFFUSIVITY, 0, 340), 1e-8);
  EXPECT_NEAR(8.1462e-4, at(P::THERMAL_DIFFUSIVITY, 3, 340), 1e-8);
}

}  // namespace
