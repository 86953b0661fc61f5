// The cyclohexane and n-hexadecane mixture of zDefineOrganicHydrocarbonMixesP10
// (80/20 mol %): the class's three records in order, the mixture's identity
// and counts, its twelve density and expansion isobars and 25 viscosity
// isobars, each at its orientation under its label, note, reference,
// reference temperature, range and version code, and the expansion each
// isobar's density gives.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP10_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Line10;
using IJTP = ReferencesInternationalJournalOfThermophysics;
using EF = ConstantsForEstimatedFrom;

constexpr long UID = 17156;
const Mixtures& run() { return classRun(10, 40, 3); }
const BlockOfData& isobar(int property, int o) { return run().at(UID, property, LIQUID_PHASE, o); }

/// The density and expansion pressures in MPa.
constexpr double TWELVE[] = {0.1, 10, 20, 30, 40, 50, 60, 80, 100, 120, 140, 150};
/// The viscosity pressure of orientation o: one atmosphere, then 5 MPa steps.
double viscosityPressure(int o) { return o == 0 ? 0.1 : 5.0 * o; }

const int DENSITY_LIKE[] = {P::DENSITY, P::DL_L, P::MTE, P::CTE};

TEST(OrganicHydrocarbonMixesP10_CyclohexaneHexadecane, TheClassAppendsThreeRecordsInOrder) {
  EXPECT_EQ(run().start() + 3, run().end());
  EXPECT_EQ(UID, run().record(0).getUniqueID());
  expectSeparator(run().record(1));
  EXPECT_EQ(17132, run().record(2).getUniqueID());
}

TEST(OrganicHydrocarbonMixesP10_CyclohexaneHexadecane, TheRecordAndItsCounts) {
  const Material& m = run().record(0);
  // No other names: the record leaves them empty.
  expectMixtureIdentity(m, {UID, "80 CC(C6H12)CC - 20 CC(C16H34)CC (mol %) (cyclohexane/n-hexadecane)", "110-82-7",
                            "544-76-3", "203-806-2 / 601-849-5", "208-878-9", "", 112.62});
  EXPECT_EQ(
      "59.79 CC(C6H12)CC, 40.21 CC(C16H34)CC (wt %) or 80 CC(C6H12)CC, 20 CC(C16H34)CC (mol %), MW = 112.62 g/mol",
      str(m.getComposition()));
  EXPECT_EQ(73, FeAlloysTest::countSets(m).curves);
  EXPECT_EQ(0, FeAlloysTest::countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const int expected = p == P::VISCOSITY                                                 ? 25
                         : (p == P::DENSITY || p == P::DL_L || p == P::MTE || p == P::CTE) ? 12
                                                                                           : 0;
    EXPECT_EQ(expected, FeAlloysTest::countSets(m, p).curves) << p;
  }
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(LIQUID_PHASE, q) << p;
    EXPECT_GE(r, 0) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(str(IJTP::IJTP_V12_P245_1991), str(d.getReference())) << p << " at " << r;
    EXPECT_EQ(VERSION, str(d.getAddEditHistoryVersionStr())) << p << " at " << r;
  });
}

// Density from the burette, the expansion calculated from it: each note
// opens with the isobar's label, then 25 C or 50 C as the lowest measured
// temperature; dL/L and MTE from 293 K.
TEST(OrganicHydrocarbonMixesP10_CyclohexaneHexadecane, DensityAndExpansionIsobars) {
  for (int p : DENSITY_LIKE) {
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE, 12)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(UID, p, LIQUID_PHASE));
    const std::string last =
        p == P::DENSITY ? str(IJTP::IJTP_V12_P245_1991_DENSITY_BASE_NOTE) : str(EF::CALCULATED_FROM_DENSITY);
    for (int o = 0; o < 12; ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << mpa(TWELVE[o]));
      const BlockOfData& d = isobar(p, o);
      const std::string label = isobarLabel(TWELVE[o]);
      EXPECT_EQ(label, run().orientationLabel(UID, p, LIQUID_PHASE, o));
      const FXString& extrapolated = TWELVE[o] < 50 ? EF::EXTRAP_25C_TO_20C : EF::EXTRAP_50C_TO_20C;
      EXPECT_EQ(label + ", " + str(extrapolated) + ", " + last, str(d.getNote()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      EXPECT_EQ(0, (int)d.getEquationType());
      expectBreakpoints(d, {293, 348.16});
    }
  }
  EXPECT_EQ("at SS(50 MPa)SS, extrapolated from $$50C$$ to $$20C$$, calculated from the density",
            str(isobar(P::DL_L, 5).getNote()));
}

// Each isobar's expansion is the one its density gives, the liquid grows
// denser and expands less with pressure, and the one-atmosphere values.
TEST(OrganicHydrocarbonMixesP10_CyclohexaneHexadecane, ExpansionOfEachDensityAndCompression) {
  for (int o = 0; o < 12; ++o) {
    SCOPED_TRACE(mpa(TWELVE[o]));
    expectExpansionOfDensity(isobar(P::DENSITY, o), isobar(P::DL_L, o), isobar(P::CTE, o), isobar(P::MTE, o), 293,
                             348.16, 5.2e-8);
    if (o == 0) continue;
    for (double T : {293.0, 348.16})
      EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)) << T;
    EXPECT_LT(valueAt(isobar(P::CTE, o), P::CTE, 320), valueAt(isobar(P::CTE, o - 1), P::CTE, 320));
  }
  EXPECT_NEAR(0.773179, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.728946, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 348.16), 1e-6);
  EXPECT_NEAR(0.841116, valueAt(isobar(P::DENSITY, 11), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.019831, valueAt(isobar(P::DL_L, 0), P::DL_L, 348.16), 1e-6);
  EXPECT_NEAR(3.4572e-4, valueAt(isobar(P::MTE, 0), P::MTE, 293), 1e-8);
  EXPECT_NEAR(3.4572e-4, valueAt(isobar(P::CTE, 0), P::CTE, 293), 1e-8);
}

// Viscosity: 25 isobars, one atmosphere to 40 MPa from 293 K (extrapolated
// from 25 C), 45 MPa to 120 MPa from 323 K with no extrapolation; ln of
// Pa-s against 1/T; thicker with pressure, thinner with temperature.
TEST(OrganicHydrocarbonMixesP10_CyclohexaneHexadecane, ViscosityIsobars) {
  EXPECT_EQ(nullptr, run().find(UID, P::VISCOSITY, LIQUID_PHASE, 25));
  const std::string base = str(IJTP::IJTP_V12_P245_1991_VISCO_BASE_NOTE);
  for (int o = 0; o < 25; ++o) {
    SCOPED_TRACE(mpa(viscosityPressure(o)));
    const BlockOfData& d = isobar(P::VISCOSITY, o);
    const std::string label = isobarLabel(viscosityPressure(o));
    EXPECT_EQ(label, run().orientationLabel(UID, P::VISCOSITY, LIQUID_PHASE, o));
    const bool low = o <= 8;
    EXPECT_EQ(label + ", " + (low ? str(EF::EXTRAP_25C_TO_20C) + ", " : "") + base, str(d.getNote()));
    EXPECT_EQ(9, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, {low ? 293.0 : 323.0, 348.16});
    EXPECT_GT(valueAt(d, P::VISCOSITY, 323), valueAt(d, P::VISCOSITY, 348.16));
    if (o > 0) { EXPECT_GT(valueAt(d, P::VISCOSITY, 330), valueAt(isobar(P::VISCOSITY, o - 1), P::VISCOSITY, 330)); }
  }
  EXPECT_NEAR(1.4582e-3, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(6.4999e-4, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 348.16), 1e-8);
  EXPECT_NEAR(3.0314e-3, valueAt(isobar(P::VISCOSITY, 24), P::VISCOSITY, 323), 1e-7);
}

}  // namespace
