// n-Octane (zDefineOrganicsHydrocarbonsP014, its second record): the
// identity, the saturated vapour's density and the liquid density isobars
// of 0.1 MPa to 250 MPa with the dL/L, MTE and CTE of each.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP011_Support.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Branched;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long OCTANE = 2113;
const Fluids& run() { return classRun(14, 40, 2); }
const BlockOfData& isobar(int property, int o) { return run().at(OCTANE, property, LIQUID_PHASE, o); }
const char* const PRESSURES[] = {"0.1 MPa", "10 MPa",  "20 MPa",  "30 MPa",  "40 MPa",  "50 MPa",
                                 "60 MPa",  "80 MPa",  "100 MPa", "120 MPa", "140 MPa", "160 MPa",
                                 "180 MPa", "200 MPa", "220 MPa", "240 MPa", "250 MPa"};
constexpr int COUNT = 17;

TEST(OrganicsHydrocarbonsP014_Octane, TheRecordFollowsCyclooctane) {
  const Material& m = run().record(1);
  expectFluidIdentity(
      m, {OCTANE, "CC(C8H18)CC (n-octane)", "111-65-9", "203-892-1", 8, 18, 568.6, 2.49, 0, 0, 216.4, 398.9, 114.23});
  EXPECT_EQ("n-C8H18", str(m.getOtherNames()));
  EXPECT_EQ(119, countSets(m).curves);
  for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(COUNT, countSets(m, p).curves) << p;
  EXPECT_EQ(COUNT + 1, countSets(m, P::DENSITY).curves);
}

// The saturated vapour of the chemical database, phase 2, no orientation.
TEST(OrganicsHydrocarbonsP014_Octane, SaturatedVapourDensity) {
  const BlockOfData& v = run().at(OCTANE, P::DENSITY, 2);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(OCTANE, P::DENSITY, 2));
  EXPECT_EQ(0u, str(v.getReference()).find(str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP)));
  EXPECT_NE(std::string::npos, str(v.getReference()).find("/chemical/1240"));
  EXPECT_EQ("990", str(v.getAddEditHistoryVersionStr()));
  EXPECT_EQ(nullptr, run().find(OCTANE, P::DENSITY, 2, 0));
  EXPECT_NEAR(6.04e-5, valueAt(v, P::DENSITY, 255), 0.01e-5);
  EXPECT_NEAR(6.95e-5, valueAt(v, P::DENSITY, 293), 0.01e-5);
  EXPECT_NEAR(2.77e-4, valueAt(v, P::DENSITY, 323.16), 0.01e-4);
}

// Each isobar of the four properties under its label, the chemical
// database at one atmosphere (version 948), the measurements after it
// (version 982: two separators to 60 MPa, one beyond), noted by the
// extrapolation from 25 C (the one-atmosphere expansion by the derivation).
TEST(OrganicsHydrocarbonsP014_Octane, IsobarsAtTheirOrientationsLabelsNotesAndReferences) {
  const std::string a = Liquids::joined(
      {IJTP::IJTP_P245_1991, IJTP::IJTP_1992_N_ALKANES_HIGH_PRESSURE, IJTP::IJTP_2004_FIVE_HYDROCARBONS_VISCOSITY});
  const std::string b = Liquids::joined({IJTP::IJTP_P245_1991, IJTP::IJTP_2004_FIVE_HYDROCARBONS_VISCOSITY});
  const std::string cameo = str(run().at(OCTANE, P::DENSITY, 2).getReference());
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(nullptr, run().find(OCTANE, p, LIQUID_PHASE));
    EXPECT_EQ(nullptr, run().find(OCTANE, p, LIQUID_PHASE, COUNT));
    for (int o = 0; o < COUNT; ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << PRESSURES[o]);
      const BlockOfData& d = isobar(p, o);
      const std::string label = Liquids::isobarLabel(PRESSURES[o]);
      EXPECT_EQ(label, run().orientationLabel(OCTANE, p, LIQUID_PHASE, o));
      const std::string tail = o > 0             ? ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C)
                               : p == P::DENSITY ? ""
                                                 : ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
      EXPECT_EQ(label + tail, str(d.getNote()));
      EXPECT_EQ(o == 0 ? cameo : o <= 6 ? a : b, str(d.getReference()));
      EXPECT_EQ(o == 0 ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) : "982",
                str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      expectBreakpoints(d, {o == 0 ? 255.0 : 293.0, o == 0 || o > 6 ? 348.16 : 448.16});
    }
  }
  EXPECT_EQ(std::string("2113|16|1|16"), str(isobar(P::CTE, 16).getDatasetUniqueIdentifierStr()));
}

// The expansion follows each isobar's density (dL/L within 2.9e-5 at one
// atmosphere, 5.1e-6 to 60 MPa, 1.4e-8 beyond; MTE within 0.3 %, 0.02 % and
// 0.0003 % of the density's mean coefficient), the CTE the derivative of
// the dL/L text; the density rises with pressure.
TEST(OrganicsHydrocarbonsP014_Octane, ExpansionFollowsEachIsobarsDensity) {
  for (int o = 0; o < COUNT; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const double dll = o == 0 ? 2.9e-5 : o <= 6 ? 5.1e-6 : 1.4e-8;
    const double mte = o == 0 ? 3e-3 : o <= 6 ? 2e-4 : 3e-6;
    expectCteIsDerivativeText(isobar(P::DL_L, o), isobar(P::CTE, o));
    const double lo = rho.getTemperature(0), hi = rho.getTemperature(1);
    EXPECT_NEAR(0, valueAt(isobar(P::DL_L, o), P::DL_L, 293), 2e-11);
    for (int k = 0; k <= 30; ++k) {
      const double T = lo + (hi - lo) * k / 30;
      const double e = dLLFromDensity(rho, 293, T);
      EXPECT_NEAR(e, valueAt(isobar(P::DL_L, o), P::DL_L, T), dll) << T;
      if (std::fabs(T - 293) > 0.5) {
        EXPECT_NEAR(e / (T - 293), valueAt(isobar(P::MTE, o), P::MTE, T), mte * e / (T - 293)) << T;
      }
      EXPECT_GT(valueAt(isobar(P::CTE, o), P::CTE, T), 0) << T;
      if (o > 0 && T >= 293 && T <= 348.16) {
        EXPECT_GT(valueAt(rho, P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)) << T;
      }
    }
  }
  EXPECT_NEAR(0.70359, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.81931, valueAt(isobar(P::DENSITY, 16), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(-0.014832, valueAt(isobar(P::DL_L, 0), P::DL_L, 255), 1e-6);
  EXPECT_NEAR(0.074024, valueAt(isobar(P::DL_L, 1), P::DL_L, 448.16), 1e-6);
  EXPECT_NEAR(4.0335e-4, valueAt(isobar(P::CTE, 0), P::CTE, 293), 1e-8);
  EXPECT_NEAR(4.0333e-4, valueAt(isobar(P::MTE, 0), P::MTE, 293), 1e-8);
}

}  // namespace
