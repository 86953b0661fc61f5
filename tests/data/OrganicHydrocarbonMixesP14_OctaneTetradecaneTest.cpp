// The n-octane and n-tetradecane mixtures of zDefineOrganicHydrocarbonMixesP14
// (85/15 to 15/85 mol %): identity and composition, and their five
// phase-level liquid sets near room temperature, each under its note,
// reference, reference temperature, range and version code; the expansion
// the density gives.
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

const Mixtures& run() { return classRun(14, 40, 7); }

/// A record: unique ID, mole per cent n-octane, the composition's weight
/// per cent n-octane and molar mass.
struct Row {
  long uid;
  int octane;
  const char* weight;
  double mw;
};
const Row ROWS[] = {
    {17072, 85, "76.54 CC(C8H18)CC, 23.46", 126.85}, {17073, 65, "51.67 CC(C8H18)CC, 48.33", 143.69},
    {17074, 50, "36.54 CC(C8H18)CC, 63.46", 156.31}, {17075, 35, "23.67 CC(C8H18)CC, 76.33", 168.93},
    {17076, 15, "9.22 CC(C8H18)CC, 90.78", 185.77},
};

TEST(OrganicHydrocarbonMixesP14_OctaneTetradecane, IdentityAndComposition) {
  for (int i = 0; i < 5; ++i) {
    const Row& r = ROWS[i];
    SCOPED_TRACE(r.uid);
    const Material& m = run().record(2 + i);
    const std::string octane = std::to_string(r.octane), tetradecane = std::to_string(100 - r.octane);
    const std::string name =
        octane + " CC(C8H18)CC - " + tetradecane + " CC(C14H30)CC (mol %) (n-octane/n-tetradecane)";
    expectMixtureIdentity(m, {r.uid, name.c_str(), "111-65-9", "629-59-4", "203-892-1", "211-096-0",
                              "n-octane n-tetradecane n-C8H18 n-C14H30", r.mw});
    EXPECT_EQ(std::string(r.weight) + " CC(C14H30)CC (wt %) or " + octane + " CC(C8H18)CC, " + tetradecane +
                  " CC(C14H30)CC (mol %), MW = " + ElementTest::str(FXString().format("%.2f", r.mw)) + " g/mol",
              str(m.getComposition()));
  }
}

// Five phase-level sets each: density, dL/L and MTE from 293 K, CTE, and
// the viscosity from 303 K, all of the 1988 measurements (980).
TEST(OrganicHydrocarbonMixesP14_OctaneTetradecane, PhaseLevelSets) {
  const std::string extrapolated = str(EF::EXTRAP_30C_TO_20C);
  const std::string derived = extrapolated + ", " + str(EF::CALCULATED_FROM_DENSITY);
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().record((int)(r.uid - 17072) + 2);
    EXPECT_EQ(5, FeAlloysTest::countSets(m).curves);
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(p);
      EXPECT_EQ(LIQUID_PHASE, q);
      EXPECT_EQ(-1, o);
      EXPECT_EQ(str(IJTP::IJTP_V9_P365_1988), str(d.getReference()));
      EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    });
    const auto set = [&](int p) -> const BlockOfData& { return run().at(r.uid, p, LIQUID_PHASE); };
    EXPECT_EQ(extrapolated, str(set(P::DENSITY).getNote()));
    for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(derived, str(set(p).getNote())) << p;
    EXPECT_EQ("U-tube Ostwald viscometer", str(set(P::VISCOSITY).getNote()));
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
      expectBreakpoints(set(p), {293, 308.16});
      EXPECT_EQ(0, (int)set(p).getEquationType()) << p;
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, set(p).getRefTemperatureK()) << p;
    }
    expectBreakpoints(set(P::VISCOSITY), {303, 308.16});
    EXPECT_EQ(9, (int)set(P::VISCOSITY).getEquationType());
    expectExpansionOfDensity(set(P::DENSITY), set(P::DL_L), set(P::CTE), set(P::MTE), 293, 308.16, 6e-10);
  }
  EXPECT_EQ("17072|26|1|-1", str(run().at(17072, P::VISCOSITY, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(0.716284, valueAt(run().at(17072, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(6.316e-4, valueAt(run().at(17072, P::VISCOSITY, LIQUID_PHASE), P::VISCOSITY, 303), 1e-7);
}

}  // namespace
