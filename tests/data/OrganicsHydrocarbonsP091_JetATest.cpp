// Jet A of zDefineOrganicsHydrocarbonsP091: the last record of the class;
// the liquid density isobars at 0.0834, 15 and 30 MPa, the low one labelled
// by its measured pressure, each with the expansion its density gives and
// made pressure by pressure; the bulk modulus at 0.083 MPa; the viscosity
// and the eight conductivity isobars (no 35 MPa member) at atmospheric
// pressure and above, the last two from 320 K without the extrapolation.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP091_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
namespace p091 = OrganicsHydrocarbonsTest::p091;

// Reads the loaded Jet A record back and checks its data sets property by property. The tests all
// go through run(), which hands out a const reference, so they look at the loaded class without
// changing it. A set is addressed by unique ID, property, phase and orientation index, and the
// loops use that index to pick the expected pressure label as well. An isobar's texts and range
// are checked first, then its values against the isobar one index below, so the pressure tables
// have to stay in rising order.
constexpr long JET_A = 17843;
constexpr int LIQ = p091::LIQUID_PHASE;
const char* const DENSITY_PRESSURES[] = {"0.0834 MPa", "15 MPa", "30 MPa"};
// The position in this table is the orientation index. Entry 0 serves as trace text alone, because
// its expected label comes from atmospheric(). Entries 6 and 7, 30 and 40 MPa, are the ones whose
// range starts at 320 K.
const char* const CONDUCTIVITY_PRESSURES[] = {"0.1 MPa", "5 MPa", "10 MPa", "15 MPa",
                                              "20 MPa",  "25 MPa", "30 MPa", "40 MPa"};

const Fluids& run() { return p091::p091Run(); }

std::string atmospheric() { return str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()); }

TEST(OrganicsHydrocarbonsP091_JetA, TheLastRecord) {
  const Material& m = run().record(39);
  EXPECT_EQ(JET_A, m.getUniqueID());
  EXPECT_EQ("Jet A fuel", str(m.getFullName()));
  EXPECT_EQ("aviation fuel turbine fuel", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  // The 22 curves are 3 density isobars of 4 properties, 1 bulk modulus, 1 viscosity and 8
  // conductivity isobars: 12 + 1 + 1 + 8. A set added to the record changes this number.
  EXPECT_EQ(22, countSets(m).curves);
  // Positions count from 0, so record 39 is the last one when 40 records lie between start() and
  // end().
  EXPECT_EQ(40, run().end() - run().start());
}

TEST(OrganicsHydrocarbonsP091_JetA, TheDensityIsobars) {
  const std::string ref = str(ReferencesGovernment::NIST_EF_V23_P1626_2009);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(DENSITY_PRESSURES[o]);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(DENSITY_PRESSURES[o]));
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      SCOPED_TRACE(p);
      const BlockOfData& d = run().at(JET_A, p, LIQ, o);
      expectBreakpoints(d, {278, 470});
      EXPECT_EQ(label, run().orientationLabel(JET_A, p, LIQ, o));
      EXPECT_EQ(p == P::DENSITY ? label : label + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
                str(d.getNote()));
      EXPECT_EQ(ref, str(d.getReference()));
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      // dL/L and the mean expansion are measured from 293 K and carry that reference temperature;
      // the density and the CTE have none, which reads back as 0.
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    }
    expectExpansionOfDensity(run().at(JET_A, P::DENSITY, LIQ, o), run().at(JET_A, P::DL_L, LIQ, o),
                             run().at(JET_A, P::CTE, LIQ, o), run().at(JET_A, P::MTE, LIQ, o), {330, 400, 470},
                             3e-3);
    if (o == 0) continue;
    for (double T : {278.0, 470.0})
      EXPECT_GT(valueAt(run().at(JET_A, P::DENSITY, LIQ, o), P::DENSITY, T),
                valueAt(run().at(JET_A, P::DENSITY, LIQ, o - 1), P::DENSITY, T))
          << T;
  }
  EXPECT_NE(atmospheric(), run().orientationLabel(JET_A, P::DENSITY, LIQ, 0));
  EXPECT_EQ(nullptr, run().find(JET_A, P::DENSITY, LIQ, 3));
}

// The bulk modulus at its own low pressure, the viscosity at one
// atmosphere of the 2010 report, ln y in 1/T.
TEST(OrganicsHydrocarbonsP091_JetA, TheBulkModulusAndViscosity) {
  const std::string low = str(UserLabels::getPressureMeasuredAtLabel("0.083 MPa"));
  const BlockOfData& b = run().at(JET_A, P::BULK_MODULUS, LIQ, 0);
  expectBreakpoints(b, {278, 343.16});
  EXPECT_EQ(low, run().orientationLabel(JET_A, P::BULK_MODULUS, LIQ, 0));
  EXPECT_EQ(low, str(b.getNote()));
  // Both sets sit at orientation 0 of their own property, yet 0.0834 MPa and 0.083 MPa must stay
  // two labels: an equal index in two properties does not mean an equal pressure.
  EXPECT_NE(run().orientationLabel(JET_A, P::DENSITY, LIQ, 0), low);
  EXPECT_EQ(str(ReferencesGovernment::NIST_EF_V23_P1626_2009), str(b.getReference()));
  EXPECT_EQ(nullptr, run().find(JET_A, P::BULK_MODULUS, LIQ, 1));
  const BlockOfData& mu = run().at(JET_A, P::VISCOSITY, LIQ, 0);
  expectBreakpoints(mu, {263, 373.16});
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, mu.getEquationType());
  EXPECT_EQ(atmospheric(), run().orientationLabel(JET_A, P::VISCOSITY, LIQ, 0));
  EXPECT_EQ(atmospheric(), str(mu.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_6659_2010), str(mu.getReference()));
  EXPECT_EQ(nullptr, run().find(JET_A, P::VISCOSITY, LIQ, 1));
}

TEST(OrganicsHydrocarbonsP091_JetA, TheConductivityIsobars) {
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(CONDUCTIVITY_PRESSURES[o]);
    const std::string label =
        o == 0 ? atmospheric() : str(UserLabels::getPressureMeasuredAtLabel(CONDUCTIVITY_PRESSURES[o]));
    const BlockOfData& k = run().at(JET_A, P::THERMAL_CONDUCTIVITY, LIQ, o);
    expectBreakpoints(k, {o < 6 ? 293.0 : 320.0, 500});
    EXPECT_EQ(label, run().orientationLabel(JET_A, P::THERMAL_CONDUCTIVITY, LIQ, o));
    EXPECT_EQ(o < 6 ? label + extrapolated : label, str(k.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::NIST_6659_2010), str(k.getReference()));
    EXPECT_EQ("990", str(k.getAddEditHistoryVersionStr()));
    if (o == 0) continue;
    // 320 K is the lowest temperature all eight ranges share. Comparing at 293 K would leave the
    // range of the isobars at index 6 and 7.
    for (double T : {320.0, 500.0})
      EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, T),
                valueAt(run().at(JET_A, P::THERMAL_CONDUCTIVITY, LIQ, o - 1), P::THERMAL_CONDUCTIVITY, T))
          << T;
  }
  EXPECT_EQ(nullptr, run().find(JET_A, P::THERMAL_CONDUCTIVITY, LIQ, 8));
}

}  // namespace
