// The n-octane and n-hexadecane mixtures of zDefineOrganicHydrocarbonMixesP15
// (85/15 to 20/80 mol %) after their separator: identity and composition,
// and their five phase-level liquid sets near room temperature, each under
// its note, reference, reference temperature, range and version code; the
// expansion the density gives.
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

// The run holds six entries: the separator at record 0, then the five mixtures at records 1 to 5
// in the order of ROWS, so row i is read from record 1 + i in both tests.
const Mixtures& run() { return classRun(15, 40, 6); }

/// A record: unique ID, mole per cent n-octane and the composition text.
struct Row {
  long uid;
  int octane;
  // Held whole, because formatting mw with two decimals would give 204.00 for the last record,
  // whose text reads 204.0.
  const char* composition;
  double mw;
};
// Mole shares weight the molar masses, about 114.23 for C8H18 and 226.44 for C16H34: at 85/15,
// 97.096 + 33.966 = 131.06 g/mol, and 97.096 / 131.06 gives the 74.08 wt %.
const Row ROWS[] = {
    {17067, 85,
     "74.08 CC(C8H18)CC, 25.92 CC(C16H34)CC (wt %) or 85 CC(C8H18)CC, 15 CC(C16H34)CC (mol %), MW = 131.06 g/mol",
     131.06},
    {17068, 65,
     "48.37 CC(C8H18)CC, 51.63 CC(C16H34)CC (wt %) or 65 CC(C8H18)CC, 35 CC(C16H34)CC (mol %), MW = 153.51 g/mol",
     153.51},
    {17069, 50,
     "33.53 CC(C8H18)CC, 66.47 CC(C16H34)CC (wt %) or 50 CC(C8H18)CC, 50 CC(C16H34)CC (mol %), MW = 170.34 g/mol",
     170.34},
    {17070, 36,
     "22.10 CC(C8H18)CC, 77.90 CC(C16H34)CC (wt %) or 36 CC(C8H18)CC, 64 CC(C16H34)CC (mol %), MW = 186.05 g/mol",
     186.05},
    // 204.00 at two decimals: written with one.
    {17071, 20,
     "11.20 CC(C8H18)CC, 88.80 CC(C16H34)CC (wt %) or 20 CC(C8H18)CC, 80 CC(C16H34)CC (mol %), MW = 204.0 g/mol",
     204.0},
};

TEST(OrganicHydrocarbonMixesP15_OctaneHexadecane, TheRecordsIdentityAndComposition) {
  EXPECT_EQ(run().start() + 6, run().end());
  expectSeparator(run().record(0));
  for (int i = 0; i < 5; ++i) {
    const Row& r = ROWS[i];
    SCOPED_TRACE(r.uid);
    const Material& m = run().record(1 + i);
    const std::string name = std::to_string(r.octane) + " CC(C8H18)CC - " + std::to_string(100 - r.octane) +
                             " CC(C16H34)CC (mol %) (n-octane/n-hexadecane)";
    // The name stays in a local string so that the pointer from c_str() is valid throughout the
    // call.
    expectMixtureIdentity(m, {r.uid, name.c_str(), "111-65-9", "544-76-3", "203-892-1", "208-878-9",
                              "paraffin wax n-octane n-hexadecane n-C8H18 n-C16H34", r.mw});
    EXPECT_EQ(r.composition, str(m.getComposition()));
  }
}

// Five phase-level sets each of the 1987 measurements (980): density
// without a note, dL/L and MTE from 293 K, CTE, and the viscosity from
// 318 K.
TEST(OrganicHydrocarbonMixesP15_OctaneHexadecane, PhaseLevelSets) {
  const std::string derived = str(EF::CALCULATED_FROM_DENSITY);
  for (int i = 0; i < 5; ++i) {
    const Row& r = ROWS[i];
    SCOPED_TRACE(r.uid);
    const Material& m = run().record(1 + i);
    EXPECT_EQ(5, FeAlloysTest::countSets(m).curves);
    // An orientation of -1 marks a set held at phase level, with no isobar beneath it. Together
    // with the count of five curves, the lookups below account for one set per property.
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(p);
      EXPECT_EQ(LIQUID_PHASE, q);
      EXPECT_EQ(-1, o);
      EXPECT_EQ(str(IJTP::IJTP_V8_P649_1987), str(d.getReference()));
      EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    });
    // The return type is spelled out because a deduced one would drop the reference and return a
    // BlockOfData by value.
    const auto set = [&](int p) -> const BlockOfData& { return run().at(r.uid, p, LIQUID_PHASE); };
    EXPECT_EQ("", str(set(P::DENSITY).getNote()));
    for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(derived, str(set(p).getNote())) << p;
    EXPECT_EQ("U-tube Ostwald viscometer", str(set(P::VISCOSITY).getNote()));
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
      expectBreakpoints(set(p), {293, 338.16});
      EXPECT_EQ(0, (int)set(p).getEquationType()) << p;
      // dL/L and MTE are measured from a starting temperature, so they carry 293 K; density and
      // CTE are values at a single temperature and carry 0.
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, set(p).getRefTemperatureK()) << p;
    }
    expectBreakpoints(set(P::VISCOSITY), {318, 338.16});
    EXPECT_EQ(9, (int)set(P::VISCOSITY).getEquationType());
    expectExpansionOfDensity(set(P::DENSITY), set(P::DL_L), set(P::CTE), set(P::MTE), 293, 338.16, 3.4e-8);
    EXPECT_GT(valueAt(set(P::VISCOSITY), P::VISCOSITY, 318), valueAt(set(P::VISCOSITY), P::VISCOSITY, 338.16));
  }
  const auto at = [&](long uid, int p) -> const BlockOfData& { return run().at(uid, p, LIQUID_PHASE); };
  // The identifier joins unique ID, property, phase and orientation, here CTE of the liquid at
  // phase level.
  EXPECT_EQ("17067|16|1|-1", str(at(17067, P::CTE).getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(0.720996, valueAt(at(17067, P::DENSITY), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.685003, valueAt(at(17067, P::DENSITY), P::DENSITY, 338.16), 1e-6);
  // Follows from the two densities above: (0.720996 / 0.685003)^(1/3) - 1 = 0.017216.
  EXPECT_NEAR(0.017216, valueAt(at(17067, P::DL_L), P::DL_L, 338.16), 1e-6);
  // The mean slope from the reference temperature: 0.0172165 / (338.16 - 293) = 3.8123e-4 per K.
  // The CTE below is the local slope at the warm end, larger because dL/L steepens with
  // temperature.
  EXPECT_NEAR(3.81232e-4, valueAt(at(17067, P::MTE), P::MTE, 338.16), 1e-9);
  EXPECT_NEAR(3.94508e-4, valueAt(at(17067, P::CTE), P::CTE, 338.16), 1e-9);
  // Each tolerance is one unit in the last digit quoted, hence 1e-7 here and 1e-6 for the thicker
  // 20/80 mixture.
  EXPECT_NEAR(5.769e-4, valueAt(at(17067, P::VISCOSITY), P::VISCOSITY, 318), 1e-7);
  EXPECT_NEAR(1.631e-3, valueAt(at(17071, P::VISCOSITY), P::VISCOSITY, 318), 1e-6);
}

}  // namespace
