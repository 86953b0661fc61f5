// The mixture of 80 mol % n-hexane and 20 mol % n-hexadecane that opens
// zDefineOrganicHydrocarbonMixesP14: the class's seven records in order,
// the mixture's identity and counts, its ten density and expansion isobars
// of 0.1 MPa to 480 MPa (dL/L and MTE from 348 K) and 50 viscosity
// isobars, each at its orientation under its label, note, reference, range
// and version code, and the expansion each isobar's density gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP10_Support.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::HexaneHexadecane;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long UID = 17678;
const Mixtures& run() { return classRun(14, 40, 7); }
const BlockOfData& isobar(int property, int o) { return run().at(UID, property, LIQUID_PHASE, o); }

const std::vector<DensityIsobar> DENSITY_ISOBARS = {{0.1, 298}, {15, 298},  {35, 298},  {60, 298},  {90, 298},
                                                    {140, 323}, {200, 323}, {275, 348}, {375, 348}, {480, 348}};

/// The viscosity isobars: one atmosphere, 5 MPa to 50 MPa by 5, 60 MPa to
/// 400 MPa by 10, 420 MPa to 480 MPa by 20; from 293 K to 100 MPa, from
/// 323 K to 230 MPa, from 348 K above; all lines in 1/T; the extrapolation
/// noted up to 60 MPa.
std::vector<ViscosityIsobar> viscosityIsobars() {
  std::vector<ViscosityIsobar> v;
  for (int o = 0; o < 50; ++o) {
    const double p = o == 0 ? 0.1 : o <= 10 ? 5.0 * o : o <= 45 ? 60.0 + 10 * (o - 11) : 420.0 + 20 * (o - 46);
    v.push_back({p, p <= 100 ? 293.0 : p <= 230 ? 323.0 : 348.0, o <= 11, true});
  }
  return v;
}

TEST(OrganicHydrocarbonMixesP14_HexaneHexadecane, TheClassAndTheRecord) {
  EXPECT_EQ(run().start() + 7, run().end());
  expectSeparator(run().record(1));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(17072 + i, run().record(2 + i).getUniqueID()) << i;
  const Material& m = run().record(0);
  expectMixtureIdentity(m, {UID, "80 CC(C6H14)CC - 20 CC(C16H34)CC (mol %) (n-hexane/n-hexadecane)", "110-54-3",
                            "544-76-3", "203-777-6", "208-878-9", "n-hexane n-hexadecane n-C6H14 n-C16H34", 114.23});
  EXPECT_EQ(
      "60.35 CC(C6H14)CC, 39.65 CC(C16H34)CC (wt %) or 80 CC(C6H14)CC, 20 CC(C16H34)CC (mol %), MW = 114.23 g/mol",
      str(m.getComposition()));
  EXPECT_EQ(90, FeAlloysTest::countSets(m).curves);
  EXPECT_EQ(0, FeAlloysTest::countSets(m).singles);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(10, FeAlloysTest::countSets(m, p).curves) << p;
  EXPECT_EQ(50, FeAlloysTest::countSets(m, P::VISCOSITY).curves);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(LIQUID_PHASE, q) << p;
    EXPECT_GE(o, 0) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(str(IJTP::IJTP_V1_P345_1980), str(d.getReference())) << p << " at " << o;
    EXPECT_EQ(988, d.getLastAddEditHistoryVersion()) << p << " at " << o;
  });
  EXPECT_EQ("17678|26|1|49", str(isobar(P::VISCOSITY, 49).getDatasetUniqueIdentifierStr()));
}

// The density and expansion isobars (the one-atmosphere dL/L, the source's
// own, within 1.55e-7 of its density rather than 1.5e-7).
TEST(OrganicHydrocarbonMixesP14_HexaneHexadecane, DensityAndExpansionIsobars) {
  expectDensitySeries(run(), UID, DENSITY_ISOBARS, 1.55e-7, 1.5e-7);
  EXPECT_EQ("at SS(480 MPa)SS", run().orientationLabel(UID, P::DENSITY, LIQUID_PHASE, 9));
  EXPECT_NEAR(0.69946, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 298), 1e-5);
  EXPECT_NEAR(-0.020934, valueAt(isobar(P::DL_L, 0), P::DL_L, 298), 1e-6);
  EXPECT_NEAR(4.3685e-4, valueAt(isobar(P::MTE, 0), P::MTE, 348), 1e-8);
  EXPECT_NEAR(4.3686e-4, valueAt(isobar(P::CTE, 0), P::CTE, 348), 1e-8);
}

TEST(OrganicHydrocarbonMixesP14_HexaneHexadecane, ViscosityIsobars) {
  expectViscositySeries(run(), UID, viscosityIsobars());
  EXPECT_EQ("at SS(5 MPa)SS", run().orientationLabel(UID, P::VISCOSITY, LIQUID_PHASE, 1));
  EXPECT_EQ("at SS(70 MPa)SS", str(isobar(P::VISCOSITY, 12).getNote()));
  EXPECT_NEAR(6.279e-4, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(2.810e-4, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 373.16), 1e-7);
  EXPECT_NEAR(4.387e-3, valueAt(isobar(P::VISCOSITY, 49), P::VISCOSITY, 348), 1e-6);
}

}  // namespace
