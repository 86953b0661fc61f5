// The dimethyl carbonate + n-heptane mixtures of 10, 30 and 60 mol %
// (zDefineOrganicHydrocarbonMixesP31): each record's identity and counts,
// its four density and expansion isobars of 1 MPa to 50 MPa under their
// labels, notes, reference, reference temperature, range and version code,
// and the expansion each density isobar gives.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/OrganicHydrocarbonMixesP31_Support.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::Pressurised;

// The mole per cent of dimethyl carbonate of each record.
struct Mixture {
  int pct;
};
const Mixture MIXTURES[] = {{10}, {30}, {60}};
const OrganicHydrocarbonMixesTest::Compound CARBONATE = {"C3H6O3", {{5, 3}, {0, 6}, {7, 3}}};
const OrganicHydrocarbonMixesTest::Compound HEPTANE = {"C7H16", {{5, 7}, {0, 16}}};

TEST(OrganicHydrocarbonMixesP31_DimethylCarbonateHeptane, IdentityAndCounts) {
  for (int r = 0; r < 3; ++r) {
    const Mixture& x = MIXTURES[r];
    SCOPED_TRACE(x.pct);
    const Material& m = run().record(3 + r);
    EXPECT_EQ(CARBONATE_MIXES[r], m.getUniqueID());
    EXPECT_EQ(std::to_string(x.pct) + " CC(C3H6O3)CC - " + std::to_string(100 - x.pct) +
                  " CC(C7H16)CC (mol %) (dimethyl carbonate/n-heptane)",
              str(m.getFullName()));
    EXPECT_EQ("616-38-6 / 142-82-5", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ("210-478-4 / 205-563-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("C H O", str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getOtherNames()));
    OrganicHydrocarbonMixesTest::expectMixtureComposition(str(m.getComposition()), CARBONATE, x.pct, HEPTANE);
    EXPECT_NEAR((x.pct * 90.08 + (100 - x.pct) * 100.20) / 100, m.getMolecularWeight(), 0.02);
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      bool held = false;
      for (int q : DENSITY_LIKE) held = held || p == q;
      EXPECT_EQ(held ? 4 : 0, countSets(m, p).curves) << p;
    }
    DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
      EXPECT_EQ(LIQUID_PHASE, q) << p;
      EXPECT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ("", str(d.composition.getComposition())) << p;
    });
  }
}

// No one-atmosphere isobar: orientation 0 is 1 MPa under its pressure label,
// ending below the others' 470 K; dL/L and MTE from 293 K; version 990.
TEST(OrganicHydrocarbonMixesP31_DimethylCarbonateHeptane, IsobarsUnderTheirLabels) {
  for (int r = 0; r < 3; ++r) {
    const long uid = CARBONATE_MIXES[r];
    for (int p : DENSITY_LIKE) {
      EXPECT_EQ(nullptr, run().find(uid, p, LIQUID_PHASE, 4)) << p;
      EXPECT_EQ(nullptr, run().find(uid, p, LIQUID_PHASE)) << p;
      for (int o = 0; o < 4; ++o) {
        SCOPED_TRACE(testing::Message() << uid << " " << p << " at " << CARBONATE_MPA[o] << " MPa");
        const BlockOfData& d = isobar(uid, p, o);
        EXPECT_EQ(isobarLabel(CARBONATE_MPA[o]), run().orientationLabel(uid, p, LIQUID_PHASE, o));
        EXPECT_EQ(isobarNote(CARBONATE_MPA[o], p), str(d.getNote()));
        EXPECT_EQ(str(ReferencesGovernment::NIST_2019), str(d.getReference()));
        EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
        EXPECT_EQ(0, (int)d.getEquationType());
        expectBreakpoints(d, {CARBONATE_LOW[r], o == 0 ? CARBONATE_FIRST_END[r] : 470});
        EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      }
    }
  }
}

// Each isobar's expansion is the one its density gives, dL/L zero at 293 K;
// the liquid grows denser with pressure.
TEST(OrganicHydrocarbonMixesP31_DimethylCarbonateHeptane, ExpansionOfEachDensityAndCompression) {
  for (int r = 0; r < 3; ++r) {
    const long uid = CARBONATE_MIXES[r];
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " at " << CARBONATE_MPA[o] << " MPa");
      const double high = o == 0 ? CARBONATE_FIRST_END[r] : 470;
      EXPECT_NEAR(0, valueAt(isobar(uid, P::DL_L, o), P::DL_L, 293), 1e-10);
      expectExpansionOfDensity(isobar(uid, P::DENSITY, o), isobar(uid, P::DL_L, o), isobar(uid, P::CTE, o),
                               isobar(uid, P::MTE, o), {CARBONATE_LOW[r], 330, 380, high}, 0.03);
      if (o == 0) continue;
      for (double T : {300.0, 400.0})
        EXPECT_GT(valueAt(isobar(uid, P::DENSITY, o), P::DENSITY, T),
                  valueAt(isobar(uid, P::DENSITY, o - 1), P::DENSITY, T))
            << T;
    }
  }
}

}  // namespace
