// The n-heptane and iso-octane mixtures of zDefineOrganicHydrocarbonMixesP11
// (49/51 and 75/25 mol %): the records in order with their identity and
// counts, their twelve isobars of 0.1 MPa to 400 MPa of the conductivity
// (two citations, edited in 982), density and expansion, each at its
// orientation under its label, note, reference, reference temperature,
// range and version code, and the expansion each isobar's density gives.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP10_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Line10;
using IJTP = ReferencesInternationalJournalOfThermophysics;
using EF = ConstantsForEstimatedFrom;

const Mixtures& run() { return classRun(11, 40, 2); }

/// The twelve pressures in MPa: by 25 MPa to 150 MPa, then by 50 MPa.
constexpr double TWELVE[] = {0.1, 25, 50, 75, 100, 125, 150, 200, 250, 300, 350, 400};

// Series in their order of making.
const int SERIES[] = {P::THERMAL_CONDUCTIVITY, P::DENSITY, P::DL_L, P::MTE, P::CTE};

/// A record of the class: unique ID, name, molar mass printed, the upper
/// breakpoint of its 0.1 MPa density and expansion sets, and its density
/// and conductivity at 293 K and 400 MPa.
struct Row {
  long uid;
  const char* name;
  double mw;
  double atmHigh;
  double rho400, k400;
};
const Row ROWS[] = {
    {17117, "49 CC(C7H16)CC - 51 CC(C8H18)CC (mol %) (n-heptane/iso-octane)", 107.36, 358.16, 0.839, 1.95e-3},
    {17118, "75 CC(C7H16)CC - 25 CC(C8H18)CC (mol %) (n-heptane/iso-octane)", 103.71, 359.16, 0.835, 2.00e-3},
};

const BlockOfData& isobar(const Row& r, int property, int o) { return run().at(r.uid, property, LIQUID_PHASE, o); }

/// How much a conductivity isobar falls over its range.
double drop(const BlockOfData& k) {
  return valueAt(k, P::THERMAL_CONDUCTIVITY, 293) - valueAt(k, P::THERMAL_CONDUCTIVITY, 358.16);
}

TEST(OrganicHydrocarbonMixesP11_HeptaneIsoOctane, TheRecordsAndTheirCounts) {
  EXPECT_EQ(run().start() + 2, run().end());
  for (int i = 0; i < 2; ++i) {
    const Row& r = ROWS[i];
    SCOPED_TRACE(r.uid);
    const Material& m = run().record(i);
    expectMixtureIdentity(
        m, {r.uid, r.name, "142-82-5", "540-84-1", "205-563-8", "208-759-1 / 247-861-0 / 921-678-2 / 695-043-0",
            "n-heptane iso-octane i-octane n-C7H16 i-C8H18", r.mw});
    EXPECT_EQ(60, FeAlloysTest::countSets(m).curves);
    EXPECT_EQ(0, FeAlloysTest::countSets(m).singles);
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      bool listed = false;
      for (int s : SERIES) listed = listed || s == p;
      EXPECT_EQ(listed ? 12 : 0, FeAlloysTest::countSets(m, p).curves) << p;
    }
  }
}

// Labels from the pressure; the conductivity notes open "at" the pressure,
// the others "measured at" it, both with the word "pressure"; the
// conductivity cites the 1989 and 1990 measurements (980 982), the rest the
// 1990 ones alone (982); the 0.1 MPa density and expansion of the 75/25
// mixture reach 359.16 K.
TEST(OrganicHydrocarbonMixesP11_HeptaneIsoOctane, LabelsNotesReferencesAndRanges) {
  const std::string tcReference =
      str(IJTP::IJTP_V10_P1041_1989) + str(NoteAndReference::getReferenceSeparator()) + str(IJTP::IJTP_V11_P987_1990);
  for (const Row& r : ROWS)
    for (int p : SERIES) {
      EXPECT_EQ(nullptr, run().find(r.uid, p, LIQUID_PHASE)) << p;
      EXPECT_EQ(nullptr, run().find(r.uid, p, LIQUID_PHASE, 12)) << p;
      const bool conductivity = p == P::THERMAL_CONDUCTIVITY;
      const std::string tail = conductivity      ? str(IJTP::IJTP_TC_BASE_NOTE)
                               : p == P::DENSITY ? str(EF::EXTRAP_35C_TO_20C)
                                                 : str(EF::EXTRAP_35C_TO_20C) + ", " + str(EF::CALCULATED_FROM_DENSITY);
      for (int o = 0; o < 12; ++o) {
        SCOPED_TRACE(testing::Message() << r.uid << ", " << p << " at " << mpa(TWELVE[o]));
        const BlockOfData& d = isobar(r, p, o);
        const std::string label = isobarLabel(TWELVE[o]);
        EXPECT_EQ(label, run().orientationLabel(r.uid, p, LIQUID_PHASE, o));
        const std::string opening =
            o == 0 ? label : (conductivity ? "at SS(" : "measured at SS(") + mpa(TWELVE[o]) + ")SS pressure";
        EXPECT_EQ(opening + ", " + tail, str(d.getNote()));
        EXPECT_EQ(conductivity ? tcReference : str(IJTP::IJTP_V11_P987_1990), str(d.getReference()));
        EXPECT_EQ(conductivity ? "980 982" : VERSION, str(d.getAddEditHistoryVersionStr()));
        EXPECT_EQ(982, d.getLastAddEditHistoryVersion());
        EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
        EXPECT_EQ(0, (int)d.getEquationType());
        expectBreakpoints(d, {293, o == 0 && !conductivity ? r.atmHigh : 358.16});
      }
    }
  EXPECT_EQ("17118|24|1|0", str(isobar(ROWS[1], P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17117|16|1|11", str(isobar(ROWS[0], P::CTE, 11).getDatasetUniqueIdentifierStr()));
}

// Each isobar's expansion is the one its density gives; density and
// conductivity rise with pressure step by step, the conductivity falls
// with temperature at every pressure, less so under pressure.
TEST(OrganicHydrocarbonMixesP11_HeptaneIsoOctane, ExpansionConductivityAndCompression) {
  for (const Row& r : ROWS) {
    for (int o = 0; o < 12; ++o) {
      SCOPED_TRACE(testing::Message() << r.uid << " at " << mpa(TWELVE[o]));
      expectExpansionOfDensity(isobar(r, P::DENSITY, o), isobar(r, P::DL_L, o), isobar(r, P::CTE, o),
                               isobar(r, P::MTE, o), 293, o == 0 ? r.atmHigh : 358.16, 1.6e-7);
      const BlockOfData& k = isobar(r, P::THERMAL_CONDUCTIVITY, o);
      EXPECT_GT(drop(k), 0);
      if (o == 0) continue;
      const BlockOfData& below = isobar(r, P::THERMAL_CONDUCTIVITY, o - 1);
      EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, 293), valueAt(below, P::THERMAL_CONDUCTIVITY, 293));
      EXPECT_LT(drop(k), drop(below));
      for (double T : {293.0, 358.16})
        EXPECT_GT(valueAt(isobar(r, P::DENSITY, o), P::DENSITY, T),
                  valueAt(isobar(r, P::DENSITY, o - 1), P::DENSITY, T));
    }
    EXPECT_NEAR(r.rho400, valueAt(isobar(r, P::DENSITY, 11), P::DENSITY, 293), 0.001) << r.uid;
    EXPECT_NEAR(r.k400, valueAt(isobar(r, P::THERMAL_CONDUCTIVITY, 11), P::THERMAL_CONDUCTIVITY, 293), 0.01e-3)
        << r.uid;
  }
  EXPECT_NEAR(0.6904, valueAt(isobar(ROWS[0], P::DENSITY, 0), P::DENSITY, 293), 1e-4);
  EXPECT_NEAR(0.6324, valueAt(isobar(ROWS[0], P::DENSITY, 0), P::DENSITY, 358.16), 1e-4);
  EXPECT_NEAR(0.02966, valueAt(isobar(ROWS[0], P::DL_L, 0), P::DL_L, 358.16), 1e-5);
}

}  // namespace
