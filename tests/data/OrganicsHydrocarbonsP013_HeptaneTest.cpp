// n-Heptane (zDefineOrganicsHydrocarbonsP013, its second record): the
// identity, the saturated liquid's density with its dL/L, MTE and CTE, and
// the liquid density isobars of 0.1 MPa to 60 MPa with the expansion
// calculated from each.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP011_Support.h"
#include "notes/References.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Branched;
using Liquids::LIQUID_PHASE;

constexpr long HEPTANE = 2112;
constexpr int SATURATED = 2;
const Fluids& run() { return classRun(13, 40, 2); }
const BlockOfData& isobar(int property, int o) { return run().at(HEPTANE, property, LIQUID_PHASE, o); }
const BlockOfData& saturated(int property) { return run().at(HEPTANE, property, SATURATED); }
const char* const PRESSURES[] = {"0.1 MPa", "20 MPa", "40 MPa", "60 MPa"};

TEST(OrganicsHydrocarbonsP013_Heptane, TheRecordFollowsCycloheptane) {
  EXPECT_EQ(run().start() + 2, run().end());
  EXPECT_EQ(17583, run().record(0).getUniqueID());
  const Material& m = run().record(1);
  expectFluidIdentity(m, {HEPTANE, "CC(C7H16)CC (n-heptane)", "142-82-5", "205-563-8", 7, 16, 540.13, 2.736, 0, 0,
                          182.6, 94.37 + 273.15, 100.20});
  EXPECT_EQ("n-C7H16", str(m.getOtherNames()));
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(5, countSets(m, p).curves) << p;
  EXPECT_EQ(20, countSets(m).curves);
}

// The saturated liquid, 250 K to 360 K, from the 2014 viscosity
// correlation, noted by its phase name; the expansion from 293 K follows
// the density within 1e-4, the MTE its dL/L / (T - 293 K) within 1.2e-4
// (relative), the CTE the derivative of the dL/L text.
TEST(OrganicsHydrocarbonsP013_Heptane, SaturatedLiquidFamily) {
  const std::string phase = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string ref = str(saturated(P::DENSITY).getReference());
  EXPECT_NE(std::string::npos, ref.find("viscosity of n-heptane")) << ref;
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(phase, run().phaseLabel(HEPTANE, p, SATURATED));
    EXPECT_EQ(p == P::DENSITY ? phase : phase + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
              str(saturated(p).getNote()));
    EXPECT_EQ(ref, str(saturated(p).getReference()));
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(saturated(p).getAddEditHistoryVersionStr()));
    expectBreakpoints(saturated(p), {250, 360});
  }
  EXPECT_NEAR(0.683849, valueAt(saturated(P::DENSITY), P::DENSITY, 293), 1e-6);
  EXPECT_DOUBLE_EQ(293, saturated(P::MTE).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, saturated(P::CTE).getRefTemperatureK());
  for (int k = 0; k <= 22; ++k) {
    const double T = 250 + 5 * k;
    EXPECT_NEAR(dLLFromDensity(saturated(P::DENSITY), 293, T), valueAt(saturated(P::DL_L), P::DL_L, T), 1e-4) << T;
    if (std::fabs(T - 293) < 1) continue;
    const double mean = valueAt(saturated(P::DL_L), P::DL_L, T) / (T - 293);
    EXPECT_NEAR(mean, valueAt(saturated(P::MTE), P::MTE, T), 1.2e-4 * mean) << T;
  }
  expectCteIsDerivativeText(saturated(P::DL_L), saturated(P::CTE));
}

// The isobars at orientations 0 to 3: one atmosphere (the 1991 and 2018
// measurements, the expansion constants of the 1991 article), then 20, 40
// and 60 MPa extrapolated from 30 C to 20 C, version 982 (the one
// atmosphere expansion the default).
TEST(OrganicsHydrocarbonsP013_Heptane, IsobarsAtTheirOrientationsLabelsNotesAndReferences) {
  const std::string joined = Liquids::joined(
      {ReferencesInternationalJournalOfThermophysics::IJTP_P801_1991, References::PCL_PROPYL_PROPANOATE_MIXTURES_2018});
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(nullptr, run().find(HEPTANE, p, LIQUID_PHASE));
    EXPECT_EQ(nullptr, run().find(HEPTANE, p, LIQUID_PHASE, 4));
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << PRESSURES[o]);
      const BlockOfData& d = isobar(p, o);
      const std::string label = Liquids::isobarLabel(PRESSURES[o]);
      EXPECT_EQ(label, run().orientationLabel(HEPTANE, p, LIQUID_PHASE, o));
      std::string note = label;
      if (p == P::DENSITY && o > 0)
        note += ", " + str(ReferencesInternationalJournalOfThermophysics::IJTP_P801_1991_DENSITY_BASE_NOTE);
      if (p != P::DENSITY) note += ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
      EXPECT_EQ(note, str(d.getNote()));
      EXPECT_EQ(o == 0 ? joined : str(ReferencesInternationalJournalOfThermophysics::IJTP_P801_1991),
                str(d.getReference()));
      const bool atmExpansion = o == 0 && p != P::DENSITY;
      EXPECT_EQ(atmExpansion ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) : "982",
                str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      expectBreakpoints(d, {o == 0 ? 278 : 293, 323.16});
    }
  }
  EXPECT_EQ(std::string("2112|24|1|0"), str(isobar(P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// The 20, 40 and 60 MPa expansion: dL/L within 2e-9 of the density's, zero
// at 293 K; MTE times (T - 293 K) the dL/L; CTE the derivative of the dL/L
// text, as at one atmosphere.  The higher pressure is the denser and
// expands less.
TEST(OrganicsHydrocarbonsP013_Heptane, ExpansionIsobarsFollowTheirDensity) {
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    expectCteIsDerivativeText(isobar(P::DL_L, o), isobar(P::CTE, o));
    EXPECT_NEAR(0, valueAt(isobar(P::DL_L, o), P::DL_L, 293), 1e-9);
    if (o == 0) continue;
    for (int k = 0; k <= 10; ++k) {
      const double T = 293 + 3.016 * k;
      EXPECT_NEAR(dLLFromDensity(isobar(P::DENSITY, o), 293, T), valueAt(isobar(P::DL_L, o), P::DL_L, T), 2e-9) << T;
      EXPECT_NEAR(valueAt(isobar(P::DL_L, o), P::DL_L, T), valueAt(isobar(P::MTE, o), P::MTE, T) * (T - 293), 1e-11)
          << T;
      EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T));
      if (o > 1) EXPECT_LT(valueAt(isobar(P::CTE, o), P::CTE, T), valueAt(isobar(P::CTE, o - 1), P::CTE, T));
    }
  }
}

}  // namespace
