// The mixture of 20 mol % n-hexane and 80 mol % n-hexadecane that closes
// zDefineOrganicHydrocarbonMixesP12: its identity and counts, its eight
// density and expansion isobars of 0.1 MPa to 300 MPa (dL/L and MTE from
// 348 K) and 36 viscosity isobars, each at its orientation under its
// label, note, reference, reference temperature, range and version code,
// and the expansion each isobar's density gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP10_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Line10;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long UID = 17675;
const Mixtures& run() { return classRun(12, 40, 12); }
const BlockOfData& isobar(int property, int o) { return run().at(UID, property, LIQUID_PHASE, o); }

using namespace OrganicHydrocarbonMixesTest::HexaneHexadecane;

const std::vector<DensityIsobar> DENSITY_ISOBARS = {{0.1, 298}, {15, 298},  {35, 298},  {60, 323},
                                                    {100, 323}, {150, 323}, {225, 348}, {300, 348}};

/// The viscosity isobars: one atmosphere and 5 MPa to 40 MPa from 293 K
/// (extrapolated from 25 C), 45, 50 and 60 MPa, then 70 MPa to 160 MPa by
/// 10 from 323 K, 170 MPa to 300 MPa from 348 K; lines in 1/T from 70 MPa.
std::vector<ViscosityIsobar> viscosityIsobars() {
  std::vector<ViscosityIsobar> v;
  for (int o = 0; o < 36; ++o) {
    const double p = o == 0 ? 0.1 : o <= 10 ? 5.0 * o : 60.0 + 10 * (o - 11);
    v.push_back({p, o <= 8 ? 293.0 : o <= 21 ? 323.0 : 348.0, o <= 8, o >= 12});
  }
  return v;
}

const int DENSITY_LIKE[] = {P::DENSITY, P::DL_L, P::CTE, P::MTE};

TEST(OrganicHydrocarbonMixesP12_HexaneHexadecane, TheRecordAndItsCounts) {
  expectSeparator(run().record(10));
  const Material& m = run().record(11);
  expectMixtureIdentity(m, {UID, "20 CC(C6H14)CC - 80 CC(C16H34)CC (mol %) (n-hexane/n-hexadecane)", "110-54-3",
                            "544-76-3", "203-777-6", "208-878-9", "n-hexane n-hexadecane n-C6H14 n-C16H34", 198.391});
  EXPECT_EQ(68, FeAlloysTest::countSets(m).curves);
  EXPECT_EQ(0, FeAlloysTest::countSets(m).singles);
  for (int p : DENSITY_LIKE) EXPECT_EQ(8, FeAlloysTest::countSets(m, p).curves) << p;
  EXPECT_EQ(36, FeAlloysTest::countSets(m, P::VISCOSITY).curves);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(LIQUID_PHASE, q) << p;
    EXPECT_GE(o, 0) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(str(IJTP::IJTP_V1_P345_1980), str(d.getReference())) << p << " at " << o;
    EXPECT_EQ(988, d.getLastAddEditHistoryVersion()) << p << " at " << o;
    EXPECT_DOUBLE_EQ(373.16, d.getTemperature(1)) << p << " at " << o;
  });
  EXPECT_EQ("17675|26|1|35", str(isobar(P::VISCOSITY, 35).getDatasetUniqueIdentifierStr()));
}

// The density and expansion isobars (the one-atmosphere dL/L, the source's
// own, within 5.1e-8 of its density rather than 5e-8) and the values at
// one atmosphere.
TEST(OrganicHydrocarbonMixesP12_HexaneHexadecane, DensityAndExpansionIsobars) {
  expectDensitySeries(run(), UID, DENSITY_ISOBARS, 5.1e-8, 5e-8);
  EXPECT_NEAR(0.759809, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 298), 1e-6);
  EXPECT_NEAR(8.44938e-3, valueAt(isobar(P::DL_L, 0), P::DL_L, 373.16), 1e-8);
  EXPECT_NEAR(3.30234e-4, valueAt(isobar(P::CTE, 0), P::CTE, 348), 1e-9);
  EXPECT_NEAR(3.30232e-4, valueAt(isobar(P::MTE, 0), P::MTE, 348), 1e-9);
}

// Viscosity: 36 isobars, quadratic in 1/T up to 60 MPa, lines from 70 MPa.
TEST(OrganicHydrocarbonMixesP12_HexaneHexadecane, ViscosityIsobars) {
  expectViscositySeries(run(), UID, viscosityIsobars());
  EXPECT_NEAR(2.48468e-3, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-8);
  EXPECT_NEAR(7.35022e-4, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 373.16), 1e-9);
  EXPECT_NEAR(2.91894e-3, valueAt(isobar(P::VISCOSITY, 12), P::VISCOSITY, 323), 1e-8);
}

}  // namespace
