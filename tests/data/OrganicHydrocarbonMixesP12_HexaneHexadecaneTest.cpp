// The mixture of 20 mol % n-hexane and 80 mol % n-hexadecane that closes
// zDefineOrganicHydrocarbonMixesP12: its identity and counts, its eight
// density and expansion isobars of 0.1 MPa to 300 MPa (dL/L and MTE from
// 348 K) and 36 viscosity isobars, each at its orientation under its
// label, note, reference, reference temperature, range and version code,
// and the expansion each isobar's density gives.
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

constexpr long UID = 17675;
const Mixtures& run() { return classRun(12, 40, 12); }
const BlockOfData& isobar(int property, int o) { return run().at(UID, property, LIQUID_PHASE, o); }

/// The density isobars: pressure in MPa and lower breakpoint.
struct DensityIsobar {
  double p, low;
};
constexpr DensityIsobar DENSITY_ISOBARS[] = {{0.1, 298}, {15, 298},  {35, 298},  {60, 323},
                                             {100, 323}, {150, 323}, {225, 348}, {300, 348}};

/// The viscosity pressure of orientation o and its lower breakpoint.
double viscosityPressure(int o) {
  if (o == 0) return 0.1;
  if (o <= 10) return 5.0 * o;
  return 60.0 + 10 * (o - 11);
}
double viscosityLow(int o) { return o <= 8 ? 293 : o <= 21 ? 323 : 348; }

const int DENSITY_LIKE[] = {P::DENSITY, P::DL_L, P::CTE, P::MTE};

TEST(OrganicHydrocarbonMixesP12_HexaneHexadecane, TheRecordAndItsCounts) {
  expectSeparator(run().record(10));
  const Material& m = run().record(11);
  expectMixtureIdentity(m, {UID, "20 CC(C6H14)CC - 80 CC(C16H34)CC (mol %) (n-hexane/n-hexadecane)", "110-54-3",
                            "544-76-3", "203-777-6", "208-878-9", "n-hexane n-hexadecane n-C6H14 n-C16H34", 198.391});
  EXPECT_EQ(68, FeAlloysTest::countSets(m).curves);
  EXPECT_EQ(0, FeAlloysTest::countSets(m).singles);
  for (int p : DENSITY_LIKE) EXPECT_EQ(8, FeAlloysTest::countSets(m, p).curves) << p;
  EXPECT_EQ(36, FeAlloysTest::countSets(m, P::VISCOSITY).curves);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(LIQUID_PHASE, q) << p;
    EXPECT_GE(o, 0) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(str(IJTP::IJTP_V1_P345_1980), str(d.getReference())) << p << " at " << o;
    EXPECT_EQ(988, d.getLastAddEditHistoryVersion()) << p << " at " << o;
    EXPECT_DOUBLE_EQ(373.16, d.getTemperature(1)) << p << " at " << o;
  });
  EXPECT_EQ("17675|26|1|35", str(isobar(P::VISCOSITY, 35).getDatasetUniqueIdentifierStr()));
}

// The density noted by its label alone, the expansion calculated from it
// from 348 K; the one-atmosphere expansion sets carry the default history
// before 988.
TEST(OrganicHydrocarbonMixesP12_HexaneHexadecane, DensityAndExpansionIsobars) {
  for (int p : DENSITY_LIKE) {
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE)) << p;
    for (int o = 0; o < 8; ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << mpa(DENSITY_ISOBARS[o].p));
      const BlockOfData& d = isobar(p, o);
      const std::string label = isobarLabel(DENSITY_ISOBARS[o].p);
      EXPECT_EQ(label, run().orientationLabel(UID, p, LIQUID_PHASE, o));
      EXPECT_EQ(p == P::DENSITY ? label : label + ", " + str(EF::CALCULATED_FROM_DENSITY), str(d.getNote()));
      const std::string history = p != P::DENSITY && o == 0
                                      ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988"
                                      : std::string("988");
      EXPECT_EQ(history, str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 348 : 0, d.getRefTemperatureK());
      EXPECT_EQ(0, (int)d.getEquationType());
      expectBreakpoints(d, {DENSITY_ISOBARS[o].low, 373.16});
    }
  }
}

// Each isobar's expansion is the one its density gives from 348 K (the
// one-atmosphere cubic, the source's own, within 5.1e-8 rather than
// 5e-8), the liquid grows denser and expands less with pressure.
TEST(OrganicHydrocarbonMixesP12_HexaneHexadecane, ExpansionOfEachDensityAndCompression) {
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(mpa(DENSITY_ISOBARS[o].p));
    expectExpansionOfDensity(isobar(P::DENSITY, o), isobar(P::DL_L, o), isobar(P::CTE, o), isobar(P::MTE, o),
                             DENSITY_ISOBARS[o].low, 373.16, o == 0 ? 5.1e-8 : 5e-8);
    if (o == 0) continue;
    EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, 360), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, 360));
    EXPECT_LT(valueAt(isobar(P::CTE, o), P::CTE, 360), valueAt(isobar(P::CTE, o - 1), P::CTE, 360));
  }
  EXPECT_NEAR(0.759809, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 298), 1e-6);
  EXPECT_NEAR(8.44938e-3, valueAt(isobar(P::DL_L, 0), P::DL_L, 373.16), 1e-8);
  EXPECT_NEAR(3.30234e-4, valueAt(isobar(P::CTE, 0), P::CTE, 348), 1e-9);
  EXPECT_NEAR(3.30232e-4, valueAt(isobar(P::MTE, 0), P::MTE, 348), 1e-9);
}

// Viscosity: 36 isobars from 293 K (extrapolated from 25 C) up to 40 MPa,
// from 323 K to 160 MPa, from 348 K above; quadratic in 1/T up to 60 MPa,
// linear from 70 MPa; thicker with pressure, thinner with temperature.
TEST(OrganicHydrocarbonMixesP12_HexaneHexadecane, ViscosityIsobars) {
  EXPECT_EQ(nullptr, run().find(UID, P::VISCOSITY, LIQUID_PHASE, 36));
  for (int o = 0; o < 36; ++o) {
    SCOPED_TRACE(mpa(viscosityPressure(o)));
    const BlockOfData& d = isobar(P::VISCOSITY, o);
    const std::string label = isobarLabel(viscosityPressure(o));
    EXPECT_EQ(label, run().orientationLabel(UID, P::VISCOSITY, LIQUID_PHASE, o));
    EXPECT_EQ(o <= 8 ? label + ", " + str(EF::EXTRAP_25C_TO_20C) : label, str(d.getNote()));
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(9, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, {viscosityLow(o), 373.16});
    // Linear in 1/T from 70 MPa: no x2 term.
    EXPECT_EQ(o >= 12, str(d.getEquation(0)).find("x2") == std::string::npos);
    EXPECT_GT(valueAt(d, P::VISCOSITY, 350), valueAt(d, P::VISCOSITY, 373.16));
    if (o > 0) EXPECT_GT(valueAt(d, P::VISCOSITY, 360), valueAt(isobar(P::VISCOSITY, o - 1), P::VISCOSITY, 360));
  }
  EXPECT_NEAR(2.48468e-3, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-8);
  EXPECT_NEAR(7.35022e-4, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 373.16), 1e-9);
  EXPECT_NEAR(2.91894e-3, valueAt(isobar(P::VISCOSITY, 12), P::VISCOSITY, 323), 1e-8);
}

}  // namespace
