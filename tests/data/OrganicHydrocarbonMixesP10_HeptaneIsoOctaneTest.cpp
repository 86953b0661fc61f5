// The n-heptane and iso-octane mixture of zDefineOrganicHydrocarbonMixesP10
// (25/75 mol %) after its separator: the record's identity and counts, its
// twelve isobars of 0.1 MPa to 400 MPa of the conductivity, density and
// expansion, each at its orientation under its label, note (the pressure in
// the note's own words), reference, reference temperature, range and
// version code, and the expansion each isobar's density gives.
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

constexpr long UID = 17132;
const Mixtures& run() { return classRun(10, 40, 3); }
const BlockOfData& isobar(int property, int o) { return run().at(UID, property, LIQUID_PHASE, o); }

/// The twelve pressures in MPa: by 25 MPa to 150 MPa, then by 50 MPa.
constexpr double TWELVE[] = {0.1, 25, 50, 75, 100, 125, 150, 200, 250, 300, 350, 400};

// Series in their order of making.
const int SERIES[] = {P::THERMAL_CONDUCTIVITY, P::DENSITY, P::DL_L, P::MTE, P::CTE};

/// How much a conductivity isobar falls over its range.
double drop(const BlockOfData& k) {
  return valueAt(k, P::THERMAL_CONDUCTIVITY, 293) - valueAt(k, P::THERMAL_CONDUCTIVITY, 358.16);
}

TEST(OrganicHydrocarbonMixesP10_HeptaneIsoOctane, TheRecordAndItsCounts) {
  const Material& m = run().record(2);
  expectMixtureIdentity(
      m, {UID, "25 CC(C7H16)CC - 75 CC(C8H18)CC (mol %) (n-heptane/iso-octane)", "142-82-5", "540-84-1", "205-563-8",
          "208-759-1 / 247-861-0 / 921-678-2 / 695-043-0", "n-heptane iso-octane i-octane n-C7H16 i-C8H18", 110.72});
  EXPECT_EQ(60, FeAlloysTest::countSets(m).curves);
  EXPECT_EQ(0, FeAlloysTest::countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    bool listed = false;
    for (int s : SERIES) listed = listed || s == p;
    EXPECT_EQ(listed ? 12 : 0, FeAlloysTest::countSets(m, p).curves) << p;
  }
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(LIQUID_PHASE, q) << p;
    EXPECT_GE(r, 0) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    // One citation, no separator.
    EXPECT_EQ(str(IJTP::IJTP_V11_P987_1990), str(d.getReference())) << p << " at " << r;
    EXPECT_EQ(VERSION, str(d.getAddEditHistoryVersionStr())) << p << " at " << r;
    EXPECT_EQ(0, (int)d.getEquationType()) << p;
    expectBreakpoints(d, {293, 358.16});
  });
}

// Labels from the pressure; the notes open with the one-atmosphere label or
// "measured at" the pressure (with "pressure" in the density and expansion
// notes only), then the hot-wire note or the extrapolation from 35 C.
TEST(OrganicHydrocarbonMixesP10_HeptaneIsoOctane, LabelsNotesAndReferenceTemperatures) {
  for (int p : SERIES) {
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE, 12)) << p;
    const bool conductivity = p == P::THERMAL_CONDUCTIVITY;
    const std::string tail = conductivity      ? str(IJTP::IJTP_TC_BASE_NOTE)
                             : p == P::DENSITY ? str(EF::EXTRAP_35C_TO_20C)
                                               : str(EF::EXTRAP_35C_TO_20C) + ", " + str(EF::CALCULATED_FROM_DENSITY);
    for (int o = 0; o < 12; ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << mpa(TWELVE[o]));
      const BlockOfData& d = isobar(p, o);
      const std::string label = isobarLabel(TWELVE[o]);
      EXPECT_EQ(label, run().orientationLabel(UID, p, LIQUID_PHASE, o));
      const std::string opening =
          o == 0 ? label : "measured at SS(" + mpa(TWELVE[o]) + ")SS" + (conductivity ? "" : " pressure");
      EXPECT_EQ(opening + ", " + tail, str(d.getNote()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    }
  }
  EXPECT_EQ("at SS(200 MPa)SS", run().orientationLabel(UID, P::DENSITY, LIQUID_PHASE, 7));
  EXPECT_EQ(0u, str(isobar(P::THERMAL_CONDUCTIVITY, 1).getNote()).find("measured at SS(25 MPa)SS, "));
  EXPECT_EQ(0u, str(isobar(P::DENSITY, 1).getNote()).find("measured at SS(25 MPa)SS pressure, "));
}

// Each isobar's expansion is the one its density gives (closer at higher
// pressure); the liquid grows denser and conducts better with pressure at
// each step, and cools into a better conductor at every pressure.
TEST(OrganicHydrocarbonMixesP10_HeptaneIsoOctane, ExpansionConductivityAndCompression) {
  for (int o = 0; o < 12; ++o) {
    SCOPED_TRACE(mpa(TWELVE[o]));
    expectExpansionOfDensity(isobar(P::DENSITY, o), isobar(P::DL_L, o), isobar(P::CTE, o), isobar(P::MTE, o), 293,
                             358.16,
                             o == 0    ? 2.2e-7
                             : o == 11 ? 3.8e-9
                                       : 1.2e-7);
    const BlockOfData& k = isobar(P::THERMAL_CONDUCTIVITY, o);
    EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, 293), valueAt(k, P::THERMAL_CONDUCTIVITY, 358.16));
    if (o == 0) continue;
    const BlockOfData& below = isobar(P::THERMAL_CONDUCTIVITY, o - 1);
    EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, 293), valueAt(below, P::THERMAL_CONDUCTIVITY, 293));
    // The slope shrinks step by step.
    EXPECT_LT(drop(k), drop(below));
    EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, 293), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, 293));
  }
  const BlockOfData& atm = isobar(P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_NEAR(1.04269e-3, valueAt(atm, P::THERMAL_CONDUCTIVITY, 293), 1e-8);
  EXPECT_NEAR(9.33406e-4, valueAt(atm, P::THERMAL_CONDUCTIVITY, 358.16), 1e-9);
  EXPECT_NEAR(0.696307, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.628641, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 358.16), 1e-6);
  EXPECT_NEAR(3.46636e-2, valueAt(isobar(P::DL_L, 0), P::DL_L, 358.16), 1e-7);
  EXPECT_NEAR(5.31976e-4, valueAt(isobar(P::MTE, 0), P::MTE, 358.16), 1e-9);
  EXPECT_NEAR(5.69650e-4, valueAt(isobar(P::CTE, 0), P::CTE, 358.16), 1e-9);
  // 400 MPa at 293 K: about 1.84e-3 W/cm-K and 0.842 g/cm^3, the
  // conductivity's slope down to about 4.6e-8 W/cm-K per K.
  const BlockOfData& top = isobar(P::THERMAL_CONDUCTIVITY, 11);
  EXPECT_NEAR(1.84e-3, valueAt(top, P::THERMAL_CONDUCTIVITY, 293), 0.01e-3);
  EXPECT_NEAR(0.842, valueAt(isobar(P::DENSITY, 11), P::DENSITY, 293), 0.001);
  EXPECT_NEAR(4.6e-8, drop(top) / (358.16 - 293), 0.2e-8);
}

// The identifiers carry the unique ID, property, phase and orientation.
TEST(OrganicHydrocarbonMixesP10_HeptaneIsoOctane, DataSetIdentifiers) {
  EXPECT_EQ("17132|1|1|11", str(isobar(P::THERMAL_CONDUCTIVITY, 11).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17132|16|1|0", str(isobar(P::CTE, 0).getDatasetUniqueIdentifierStr()));
}

}  // namespace
