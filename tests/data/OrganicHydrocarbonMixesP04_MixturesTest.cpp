// zDefineOrganicHydrocarbonMixesP04: the cyclohexane/n-octane mixture of
// 80 mol % cyclohexane (density isobars of 0.1 MPa to 160 MPa, viscosity
// isobars of 0.1 MPa to 150 MPa, from 90 MPa on from 323 K), the
// benzene/n-hexane and benzene/n-decane saturated liquids (phase-level
// sets, no composition), and the equimolar n-hexane/n-dodecane mixture
// (density isobars of 0.1 MPa to 350 MPa with the expansion from 348 K,
// viscosity isobars of 0.1 MPa to 350 MPa), each group after the first
// opened by a separator.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP00_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Isobars;
using IJTP = ReferencesInternationalJournalOfThermophysics;

const Mixtures& run() { return classRun(4, 40, 7); }

// From 90 MPa on the cyclohexane mixture's viscosity names no
// extrapolation.
Mixture eighty() {
  const NoteTail notes = cyclohexaneMixtureNotes(4);
  Mixture m = cyclohexaneMixture(17148, cyclohexaneViscosityPressures(150), [notes](int p, int o) {
    return p == P::VISCOSITY && o >= 15 ? ", " + str(IJTP::IJTP_P245_1991_VISCO_BASE_NOTE) : notes(p, o);
  });
  m.viscosityLateFrom = 15;
  m.viscosityLateLow = 323;
  return m;
}

// The n-hexane/n-dodecane mixture: from 348 K at 250 MPa and 350 MPa and
// from 210 MPa on in the viscosity, no extrapolation there; the expansion
// from 348 K, the one-atmosphere expansion in 948 988.
Mixture fiftyFifty() {
  std::vector<double> viscosity = {0.1};
  for (int k = 1; k <= 16; ++k) viscosity.push_back(5.0 * k);
  for (int k = 0; k < 27; ++k) viscosity.push_back(90.0 + 10 * k);
  Mixture m{};
  m.uid = 17680;
  m.densityPressures = {0.1, 20, 40, 70, 120, 175, 250, 350};
  m.viscosityPressures = viscosity;
  m.atmLow = m.low = m.viscosityAtmLow = m.viscosityLow = 293;
  m.atmHigh = m.high = m.viscosityAtmHigh = m.viscosityHigh = 373.16;
  m.reference = IJTP::IJTP_III_1981;
  m.tail = [](int p, int o) -> std::string {
    const std::string from25C = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
    if (p == P::VISCOSITY) return o <= 28 ? from25C : "";
    if (p == P::DENSITY) return o <= 5 ? from25C : "";
    return ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) + (o <= 5 ? from25C : "");
  };
  m.version = "988";
  m.densityLateFrom = 6;
  m.densityLateLow = 348;
  m.viscosityLateFrom = 29;
  m.viscosityLateLow = 348;
  m.expansionRefT = 348;
  m.atmExpansionVersion = "948 988";
  return m;
}

TEST(OrganicHydrocarbonMixesP04_Mixtures, RecordsInOrderAndIdentity) {
  EXPECT_EQ(run().start() + 7, run().end());
  for (int i : {1, 3, 5}) {
    const Material& sep = run().record(i);
    EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName())) << i;
    EXPECT_EQ("C H", str(sep.getElementFamily())) << i;
    EXPECT_EQ(-1, sep.getUniqueID()) << i;
    EXPECT_EQ(0, countSets(sep).curves + countSets(sep).singles) << i;
  }
  struct Row {
    int index;
    long uid;
    const char* name;
    const char* cas;
    const char* ec;
    const char* composition;
    double mw;
  };
  const Row ROWS[] = {
      {0, 17148, "80 CC(C6H12)CC - 20 CC(C8H18)CC (mol %) (cyclohexane/n-octane)", "110-82-7 / 111-65-9",
       "203-806-2 / 601-849-5 / 203-892-1",
       "74.66 CC(C6H12)CC, 25.34 CC(C8H18)CC (wt %) or 80 CC(C6H12)CC, 20 CC(C8H18)CC (mol %), MW = 90.17 g/mol",
       90.17},
      {2, 17682, "50 CC(C6H6)CC - 50 CC(C6H14)CC (mol %) (benzene/n-hexane)", "71-43-2 / 110-54-3",
       "200-753-7 / 203-777-6", "", 0},
      {4, 17683, "50 CC(C6H6)CC - 50 CC(C10H22)CC (mol %) (benzene/n-decane)", "71-43-2 / 124-18-5",
       "200-753-7 / 204-686-4", "", 0},
      {6, 17680, "50 CC(C6H14)CC - 50 CC(C12H26)CC (mol %) (n-hexane/n-dodecane)", "110-54-3 / 112-40-3",
       "203-777-6 / 203-967-9",
       "33.60 CC(C6H14)CC, 66.40 CC(C12H26)CC (wt %) or 50 CC(C6H14)CC, 50 CC(C12H26)CC (mol %), MW = 128.257 g/mol",
       128.257},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().record(r.index);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ(r.composition, str(m.getComposition()));
    EXPECT_DOUBLE_EQ(r.mw, m.getMolecularWeight());
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("", str(m.getMaterialNote()));
  }
}

TEST(OrganicHydrocarbonMixesP04_Mixtures, IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  expectIsobarSets(run(), eighty());
  expectIsobarSets(run(), fiftyFifty());
}

TEST(OrganicHydrocarbonMixesP04_Mixtures, ExpansionOfEachDensityCompressionAndThickening) {
  expectExpansionAndCompression(run(), eighty(), 1e-4);
  // The given one-atmosphere MTE of n-hexane/n-dodecane is a straight-line
  // fit of its mean, within 5e-4 of it.
  expectExpansionAndCompression(run(), fiftyFifty(), 2e-3);
}

// The benzene mixtures' five sets on the saturated liquid itself, 283 K to
// 393.16 K, the 1981 measurements in version 988, dL/L zero at 293 K and
// below zero under it.
TEST(OrganicHydrocarbonMixesP04_Mixtures, TheBenzeneMixturesSaturatedLiquid) {
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  for (long uid : {17682L, 17683L}) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(5, countSets(m).curves);
    for (int p : groups()) {
      const BlockOfData& d = run().at(uid, p, LIQUID_PHASE);
      EXPECT_EQ(nullptr, run().find(uid, p, LIQUID_PHASE, 0)) << p;
      EXPECT_EQ(sat, run().phaseLabel(uid, p, LIQUID_PHASE));
      EXPECT_EQ(
          sat + (p == P::DENSITY || p == P::VISCOSITY ? ""
                                                      : ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY)),
          str(d.getNote()));
      EXPECT_EQ(str(IJTP::IJTP_V_1981), str(d.getReference()));
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      EXPECT_EQ(p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType());
      expectBreakpoints(d, {283, 393.16});
      EXPECT_DOUBLE_EQ(1e10, d.getKtForFatigue());
      EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(p) + "|1|-1", str(d.getDatasetUniqueIdentifierStr()));
    }
    const BlockOfData& dll = run().at(uid, P::DL_L, LIQUID_PHASE);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
    EXPECT_LT(valueAt(dll, P::DL_L, 283), 0);
    expectExpansionOfDensity(run().at(uid, P::DENSITY, LIQUID_PHASE), dll, run().at(uid, P::CTE, LIQUID_PHASE),
                             run().at(uid, P::MTE, LIQUID_PHASE), {283, 320, 393.16}, 1e-2);
    const BlockOfData& vis = run().at(uid, P::VISCOSITY, LIQUID_PHASE);
    EXPECT_LT(valueAt(vis, P::VISCOSITY, 393.16), valueAt(vis, P::VISCOSITY, 283));
  }
}

// The values the given isobars hold.
TEST(OrganicHydrocarbonMixesP04_Mixtures, ValuesOfTheGivenIsobars) {
  auto at = [](long uid, int p, int o, double T) { return valueAt(run().at(uid, p, LIQUID_PHASE, o), p, T); };
  EXPECT_NEAR(0.7561, at(17148, P::DENSITY, 0, 293), 1e-4);
  EXPECT_NEAR(7.74e-4, at(17148, P::VISCOSITY, 0, 293), 1e-6);
  EXPECT_NEAR(3.95e-4, at(17148, P::VISCOSITY, 0, 348.16), 1e-6);
  EXPECT_NEAR(0.7181, at(17680, P::DENSITY, 0, 293), 1e-4);
  EXPECT_NEAR(-0.0211, at(17680, P::DL_L, 0, 293), 1e-4);
  EXPECT_NEAR(0.0103, at(17680, P::DL_L, 0, 373.16), 1e-4);
  EXPECT_NEAR(7.73e-4, at(17680, P::VISCOSITY, 0, 293), 1e-6);
  EXPECT_NEAR(3.49e-3, at(17680, P::VISCOSITY, 43, 348), 1e-5);
  EXPECT_NEAR(2.56e-3, at(17680, P::VISCOSITY, 43, 373.16), 1e-5);
  for (int o = 0; o < 8; ++o) {
    EXPECT_NEAR(0, at(17680, P::DL_L, o, 348), 1e-10) << o;
    if (o <= 5) {
      EXPECT_LT(at(17680, P::DL_L, o, 340), 0) << o;
    }
  }
  for (int o = 0; o < 12; ++o) EXPECT_NEAR(0, at(17148, P::DL_L, o, 293), 1e-10) << o;
  EXPECT_EQ("17148|26|1|21", str(run().at(17148, P::VISCOSITY, LIQUID_PHASE, 21).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(isobarLabel(20), run().orientationLabel(17148, P::DENSITY, LIQUID_PHASE, 2));
  EXPECT_EQ(isobarLabel(20), run().orientationLabel(17148, P::VISCOSITY, LIQUID_PHASE, 4));
}

}  // namespace
