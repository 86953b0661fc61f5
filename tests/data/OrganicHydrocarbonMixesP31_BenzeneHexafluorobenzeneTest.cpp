// The equimolar benzene + hexafluorobenzene mixture (zDefineOrganicHydrocarbonMixesP31):
// the class's records in order, the mixture's identity and counts, its six
// density and expansion isobars and 21 viscosity isobars, each at its
// orientation under its label, note, reference, reference temperature,
// range and version code, and the expansion each density isobar gives.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/OrganicHydrocarbonMixesP31_Support.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::Pressurised;
using IJTP = ReferencesInternationalJournalOfThermophysics;

const BlockOfData& set(int property, int o) { return isobar(BENZENE_MIX, property, o); }

// Two separators of the C H family, each before its mixture system, and the
// four materials in order; nothing written past them.
TEST(OrganicHydrocarbonMixesP31_Records, SeparatorsAndMaterialsInOrder) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  const long uids[] = {-1, BENZENE_MIX, -1, CARBONATE_MIXES[0], CARBONATE_MIXES[1], CARBONATE_MIXES[2]};
  const int sets[] = {0, 45, 0, 16, 16, 16};
  int all = 0;
  for (int i = 0; i < RECORDS; ++i) {
    SCOPED_TRACE(i);
    const Material& m = run().record(i);
    EXPECT_EQ(uids[i], m.getUniqueID());
    EXPECT_EQ(sets[i], countSets(m).curves);
    EXPECT_EQ(0, countSets(m).singles);
    all += countSets(m).curves;
    if (uids[i] != -1) continue;
    EXPECT_EQ(str(Material::BREAK_STRING), str(m.getFullName()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
  }
  EXPECT_EQ(93, all);
}

TEST(OrganicHydrocarbonMixesP31_BenzeneHexafluorobenzene, IdentityAndCounts) {
  const Material& m = run().record(1);
  EXPECT_EQ("50 CC(C6H6)CC - 50 CC(C6F6)CC (mol %) (benzene/hexafluorobenzene)", str(m.getFullName()));
  EXPECT_EQ("71-43-2 / 392-56-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("200-753-7 / 206-876-2", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H F", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  // Half a mole of each, 29.6 wt % benzene; the molecular weight the
  // composition states.
  OrganicHydrocarbonMixesTest::expectMixtureComposition(str(m.getComposition()), {"C6H6", {{5, 6}, {0, 6}}}, 50,
                                                        {"C6F6", {{5, 6}, {8, 6}}});
  EXPECT_NEAR((78.11 + 186.06) / 2, m.getMolecularWeight(), 0.02);
  const std::map<int, int> perProperty = {{P::DENSITY, 6}, {P::DL_L, 6}, {P::CTE, 6}, {P::MTE, 6}, {P::VISCOSITY, 21}};
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
  // Every set is one segment of the liquid at orientation level, none
  // carries a composition.
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(LIQUID_PHASE, q) << p;
    EXPECT_LE(0, r) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ("", str(d.composition.getComposition())) << p;
  });
}

// Orientation k names a different pressure in the viscosity than in the
// density and its expansion; each isobar's label, note, reference,
// reference temperature (dL/L and MTE from 348 K), range and version code
// (948 988 for the one-atmosphere expansion sets).
TEST(OrganicHydrocarbonMixesP31_BenzeneHexafluorobenzene, IsobarsUnderTheirLabels) {
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY}) {
    const bool viscosity = p == P::VISCOSITY;
    const std::vector<double>& mpa = viscosity ? BENZENE_VISCOSITY_MPA : BENZENE_DENSITY_MPA;
    EXPECT_EQ(nullptr, run().find(BENZENE_MIX, p, LIQUID_PHASE, (int)mpa.size())) << p;
    EXPECT_EQ(nullptr, run().find(BENZENE_MIX, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(BENZENE_MIX, p, 0)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(BENZENE_MIX, p, LIQUID_PHASE));
    for (int o = 0; o < (int)mpa.size(); ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << mpa[o] << " MPa");
      const BlockOfData& d = set(p, o);
      EXPECT_EQ(isobarLabel(mpa[o]), run().orientationLabel(BENZENE_MIX, p, LIQUID_PHASE, o));
      EXPECT_EQ(isobarNote(mpa[o], p), str(d.getNote()));
      EXPECT_EQ(str(viscosity ? IJTP::IJTP_IV_1981 : IJTP::IJTP_IX_1992), str(d.getReference()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 348 : 0, d.getRefTemperatureK());
      EXPECT_EQ(viscosity ? 9 : 0, (int)d.getEquationType());
      expectBreakpoints(d, {benzeneLow(mpa[o]), 373.16});
      const bool both = o == 0 && isExpansion(p);
      EXPECT_EQ(both ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988" : "988",
                str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(988, d.getLastAddEditHistoryVersion());
    }
  }
}

// Each isobar's expansion is the one its density gives: dL/L zero at 348 K,
// the CTE its slope (the stored texts term by term) and the MTE its mean
// from 348 K; the liquid grows denser and more viscous with pressure, and
// expands less.
TEST(OrganicHydrocarbonMixesP31_BenzeneHexafluorobenzene, ExpansionOfEachDensityAndCompression) {
  for (int o = 0; o < (int)BENZENE_DENSITY_MPA.size(); ++o) {
    SCOPED_TRACE(BENZENE_DENSITY_MPA[o]);
    const double low = benzeneLow(BENZENE_DENSITY_MPA[o]);
    EXPECT_NEAR(0, valueAt(set(P::DL_L, o), P::DL_L, 348), 1e-10);
    expectExpansionOfDensity(set(P::DENSITY, o), set(P::DL_L, o), set(P::CTE, o), set(P::MTE, o),
                             low < 348 ? std::vector<double>{323, 330, 360, 373.16} : std::vector<double>{350, 355, 360, 373.16},
                             0.03);
    if (o == 0) continue;
    EXPECT_GT(valueAt(set(P::DENSITY, o), P::DENSITY, 360), valueAt(set(P::DENSITY, o - 1), P::DENSITY, 360));
    EXPECT_LT(valueAt(set(P::CTE, o), P::CTE, 360), valueAt(set(P::CTE, o - 1), P::CTE, 360));
  }
  for (int o = 1; o < (int)BENZENE_VISCOSITY_MPA.size(); ++o)
    EXPECT_GT(valueAt(set(P::VISCOSITY, o), P::VISCOSITY, 360), valueAt(set(P::VISCOSITY, o - 1), P::VISCOSITY, 360))
        << BENZENE_VISCOSITY_MPA[o];
}

}  // namespace
