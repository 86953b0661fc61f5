// The n-heptane mixtures of zDefineOrganicHydrocarbonMixesP12: the class's
// twelve records in order (three separators, the unique IDs out of order),
// the n-heptane/n-undecane and n-heptane/n-hexadecane mixtures in wt % with
// their identity and hot-wire conductivity, and the 70/30 and 40/60
// n-undecane mixtures' density, expansion and viscosity isobars, each at
// its orientation under its label, note, reference, reference temperature,
// range and version code, and the expansion each density gives.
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

const Mixtures& run() { return classRun(12, 40, 12); }

/// A conductivity record: position, unique ID, full name, molar mass
/// printed and the lower breakpoint.
struct ConductivityRow {
  int position;
  long uid;
  const char* name;
  double mw;
  double low;
};
const ConductivityRow CONDUCTIVITY[] = {
    {1, 17012, "75 CC(C7H16)CC - 25 CC(C11H24)CC (wt %) (n-heptane/n-undecane)", 110.08, 293},
    {3, 17013, "50 CC(C7H16)CC - 50 CC(C11H24)CC (wt %) (n-heptane/n-undecane)", 122.12, 288},
    {5, 17014, "25 CC(C7H16)CC - 75 CC(C11H24)CC (wt %) (n-heptane/n-undecane)", 137.12, 288},
    {7, 17018, "75 CC(C7H16)CC - 25 CC(C16H34)CC (wt %) (n-heptane/n-hexadecane)", 116.43, 293},
    {8, 17019, "50 CC(C7H16)CC - 50 CC(C16H34)CC (wt %) (n-heptane/n-hexadecane)", 138.93, 288},
    {9, 17020, "25 CC(C7H16)CC - 75 CC(C16H34)CC (wt %) (n-heptane/n-hexadecane)", 172.21, 293},
};

/// The isobar records: position, unique ID, full name and molar mass.
struct IsobarRow {
  int position;
  long uid;
  const char* name;
  double mw;
};
const IsobarRow ISOBARS[] = {
    {2, 17168, "70 CC(C7H16)CC - 30 CC(C11H24)CC (wt %) (n-heptane/n-undecane)", 112.30},
    {4, 17167, "40 CC(C7H16)CC - 60 CC(C11H24)CC (wt %) (n-heptane/n-undecane)", 127.71},
};

/// The density and expansion pressures in MPa; the viscosity ones are one
/// atmosphere, then 5 MPa to 65 MPa by 5.
constexpr double DENSITY_PRESSURES[] = {0.1, 15, 30, 45, 60};
double viscosityPressure(int o) { return o == 0 ? 0.1 : 5.0 * o; }

const int DENSITY_LIKE[] = {P::DENSITY, P::DL_L, P::MTE, P::CTE};

bool isUndecane(long uid) { return uid < 17015 || uid > 17100; }

TEST(OrganicHydrocarbonMixesP12_HeptaneMixtures, TheRecordsInOrder) {
  EXPECT_EQ(run().start() + 12, run().end());
  for (int i : {0, 6, 10}) {
    SCOPED_TRACE(i);
    expectSeparator(run().record(i));
  }
  const long order[] = {17012, 17168, 17013, 17167, 17014};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(order[i], run().record(1 + i).getUniqueID()) << i;
  EXPECT_EQ(17675, run().record(11).getUniqueID());
}

TEST(OrganicHydrocarbonMixesP12_HeptaneMixtures, IdentityOfTheMixtures) {
  for (const ConductivityRow& r : CONDUCTIVITY) {
    SCOPED_TRACE(r.uid);
    const bool undecane = isUndecane(r.uid);
    expectMixtureIdentity(run().record(r.position),
                          {r.uid, r.name, "142-82-5", undecane ? "1120-21-4" : "544-76-3", "205-563-8",
                           undecane ? "214-300-6" : "208-878-9",
                           undecane ? "paraffin wax n-C7H16 n-C11H24" : "paraffin wax n-C7H16 n-C16H34", r.mw});
  }
  for (const IsobarRow& r : ISOBARS) {
    SCOPED_TRACE(r.uid);
    expectMixtureIdentity(run().record(r.position), {r.uid, r.name, "142-82-5", "1120-21-4", "205-563-8", "214-300-6",
                                                     "paraffin wax n-C7H16 n-C11H24", r.mw});
  }
  // The weight per cent path: the amounts as given, the moles made of them.
  EXPECT_EQ(
      "75 CC(C7H16)CC, 25 CC(C11H24)CC (wt %) or 82.39 CC(C7H16)CC, 17.61 CC(C11H24)CC (mol %), MW = 110.08 g/mol",
      str(run().record(1).getComposition()));
}

// One phase-level set per conductivity record, from the 1985 hot-wire
// measurements (980), falling with temperature to 343.16 K.
TEST(OrganicHydrocarbonMixesP12_HeptaneMixtures, HotWireConductivity) {
  for (const ConductivityRow& r : CONDUCTIVITY) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().record(r.position);
    EXPECT_EQ(1, FeAlloysTest::countSets(m).curves);
    const BlockOfData& d = run().at(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
    EXPECT_EQ(nullptr, run().find(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE));
    EXPECT_EQ("hot-wire method", str(d.getNote()));
    EXPECT_EQ(str(IJTP::IJTP_V6_P251_1985), str(d.getReference()));
    EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(0, (int)d.getEquationType());
    expectBreakpoints(d, {r.low, 343.16});
    EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, r.low), valueAt(d, P::THERMAL_CONDUCTIVITY, 343.16));
  }
  const BlockOfData& first = run().at(17012, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_EQ("17012|1|1|-1", str(first.getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(1.2583e-3, valueAt(first, P::THERMAL_CONDUCTIVITY, 293), 1e-7);
  EXPECT_NEAR(1.1482e-3, valueAt(first, P::THERMAL_CONDUCTIVITY, 343.16), 1e-7);
}

// Density, expansion and viscosity isobars of 293 K to 323.16 K, version
// 982: labels from the pressure, notes the label and the source's notes.
TEST(OrganicHydrocarbonMixesP12_HeptaneMixtures, IsobarLabelsNotesAndRanges) {
  const std::string density = str(IJTP::IJTP_V12_P811_1991_DENSITY_BASE_NOTE);
  for (const IsobarRow& r : ISOBARS) {
    const Material& m = run().record(r.position);
    EXPECT_EQ(34, FeAlloysTest::countSets(m).curves) << r.uid;
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << r.uid << ", " << p << " at " << o);
      EXPECT_EQ(LIQUID_PHASE, q);
      const bool viscosity = p == P::VISCOSITY;
      ASSERT_LT(o, viscosity ? 14 : 5);
      EXPECT_GE(o, 0);
      const std::string label = isobarLabel(viscosity ? viscosityPressure(o) : DENSITY_PRESSURES[o]);
      EXPECT_EQ(label, run().orientationLabel(r.uid, p, LIQUID_PHASE, o));
      const std::string tail = viscosity         ? str(IJTP::IJTP_V12_P811_1991_VISCO_BASE_NOTE)
                               : p == P::DENSITY ? density
                                                 : density + ", " + str(EF::CALCULATED_FROM_DENSITY);
      EXPECT_EQ(label + ", " + tail, str(d.getNote()));
      EXPECT_EQ(str(IJTP::IJTP_V12_P811_1991), str(d.getReference()));
      EXPECT_EQ(VERSION, str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      EXPECT_EQ(viscosity ? 9 : 0, (int)d.getEquationType());
      expectBreakpoints(d, {293, 323.16});
    });
    for (int p : DENSITY_LIKE) EXPECT_EQ(5, FeAlloysTest::countSets(m, p).curves) << p;
    EXPECT_EQ(14, FeAlloysTest::countSets(m, P::VISCOSITY).curves);
  }
  EXPECT_EQ("at SS(15 MPa)SS", run().orientationLabel(17168, P::DENSITY, LIQUID_PHASE, 1));
  EXPECT_EQ("at SS(5 MPa)SS", run().orientationLabel(17168, P::VISCOSITY, LIQUID_PHASE, 1));
  EXPECT_EQ("17168|24|1|1", str(run().at(17168, P::DENSITY, LIQUID_PHASE, 1).getDatasetUniqueIdentifierStr()));
}

// Each isobar's expansion is the one its density gives; density and
// viscosity rise with the pressure, the viscosity's line in 1/T keeps to
// the source's range of coefficients.
TEST(OrganicHydrocarbonMixesP12_HeptaneMixtures, ExpansionViscosityAndCompression) {
  for (const IsobarRow& r : ISOBARS) {
    const auto isobar = [&](int p, int o) -> const BlockOfData& { return run().at(r.uid, p, LIQUID_PHASE, o); };
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << r.uid << " at " << mpa(DENSITY_PRESSURES[o]));
      expectExpansionOfDensity(isobar(P::DENSITY, o), isobar(P::DL_L, o), isobar(P::CTE, o), isobar(P::MTE, o), 293,
                               323.16, 3e-9);
      if (o > 0) {
        EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, 310), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, 310));
      }
    }
    for (int o = 0; o < 14; ++o) {
      SCOPED_TRACE(testing::Message() << r.uid << " at " << mpa(viscosityPressure(o)));
      const BlockOfData& d = isobar(P::VISCOSITY, o);
      // ln eta = a1 / T + a0: a1 from the values at two temperatures.
      const double a1 = (std::log(valueAt(d, P::VISCOSITY, 293)) - std::log(valueAt(d, P::VISCOSITY, 323.16))) /
                        (1 / 293.0 - 1 / 323.16);
      const double a0 = std::log(valueAt(d, P::VISCOSITY, 293)) - a1 / 293;
      EXPECT_GT(a1, 1.03e3);
      EXPECT_LT(a1, 1.20e3);
      EXPECT_GT(a0, -11.23);
      EXPECT_LT(a0, -10.52);
      if (o > 0) { EXPECT_GT(valueAt(d, P::VISCOSITY, 310), valueAt(isobar(P::VISCOSITY, o - 1), P::VISCOSITY, 310)); }
    }
  }
  const auto at = [&](long uid, int p, int o) -> const BlockOfData& { return run().at(uid, p, LIQUID_PHASE, o); };
  EXPECT_NEAR(0.70015, valueAt(at(17168, P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.74175, valueAt(at(17168, P::DENSITY, 4), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(5.503e-4, valueAt(at(17168, P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(9.782e-4, valueAt(at(17168, P::VISCOSITY, 13), P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(0.011875, valueAt(at(17168, P::DL_L, 0), P::DL_L, 323.16), 1e-6);
  EXPECT_NEAR(3.8456e-4, valueAt(at(17168, P::MTE, 0), P::MTE, 293), 1e-8);
  EXPECT_NEAR(3.8456e-4, valueAt(at(17168, P::CTE, 0), P::CTE, 293), 1e-8);
  EXPECT_NEAR(7.256e-4, valueAt(at(17167, P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-7);
}

}  // namespace
