// The n-hexane and n-hexadecane mixtures of zDefineOrganicHydrocarbonMixesP13
// (40/60 and 60/40 mol %): the records in order with their identity and
// counts, their eight density and expansion isobars of 0.1 MPa to 300 MPa
// (dL/L and MTE from 348 K) and 36 and 40 viscosity isobars, each at its
// orientation under its label, note, reference, range and version code,
// and the expansion each isobar's density gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP10_Support.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::HexaneHexadecane;
using IJTP = ReferencesInternationalJournalOfThermophysics;

const Mixtures& run() { return classRun(13, 40, 2); }

const std::vector<DensityIsobar> DENSITY_ISOBARS = {{0.1, 298}, {15, 298},  {35, 298},  {60, 298},
                                                    {100, 323}, {150, 323}, {225, 348}, {300, 348}};

/// A record: unique ID, name, molar mass printed, its viscosity isobars
/// and the pressures from which they start at 323 K and at 348 K, and
/// from which they are lines in 1/T.
struct Row {
  long uid;
  const char* name;
  double mw;
  int viscosityIsobars;
  double from323, from348, lines;
};
const Row ROWS[] = {
    {17676, "40 CC(C6H14)CC - 60 CC(C16H34)CC (mol %) (n-hexane/n-hexadecane)", 170.34, 36, 70, 190, 0},
    {17677, "60 CC(C6H14)CC - 40 CC(C16H34)CC (mol %) (n-hexane/n-hexadecane)", 142.28, 40, 90, 210, 210},
};

/// The viscosity isobars of a record: one atmosphere, 5 MPa to 50 MPa by
/// 5, then by 10; the notes of the first twelve carry the extrapolation.
std::vector<ViscosityIsobar> viscosityIsobars(const Row& r) {
  std::vector<ViscosityIsobar> v;
  for (int o = 0; o < r.viscosityIsobars; ++o) {
    const double p = o == 0 ? 0.1 : o <= 10 ? 5.0 * o : 10.0 * (o - 5);
    v.push_back({p, p >= r.from348 ? 348.0 : p >= r.from323 ? 323.0 : 293.0, o <= 11, p >= r.lines});
  }
  return v;
}

TEST(OrganicHydrocarbonMixesP13_HexaneHexadecane, TheRecordsAndTheirCounts) {
  EXPECT_EQ(run().start() + 2, run().end());
  for (int i = 0; i < 2; ++i) {
    const Row& r = ROWS[i];
    SCOPED_TRACE(r.uid);
    const Material& m = run().record(i);
    expectMixtureIdentity(m, {r.uid, r.name, "110-54-3", "544-76-3", "203-777-6", "208-878-9",
                              "n-hexane n-hexadecane n-C6H14 n-C16H34", r.mw});
    EXPECT_EQ(32 + r.viscosityIsobars, FeAlloysTest::countSets(m).curves);
    EXPECT_EQ(0, FeAlloysTest::countSets(m).singles);
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(8, FeAlloysTest::countSets(m, p).curves) << p;
    EXPECT_EQ(r.viscosityIsobars, FeAlloysTest::countSets(m, P::VISCOSITY).curves);
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(LIQUID_PHASE, q) << p;
      EXPECT_GE(o, 0) << p;
      EXPECT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ(str(IJTP::IJTP_V1_P345_1980), str(d.getReference())) << p << " at " << o;
      EXPECT_EQ(988, d.getLastAddEditHistoryVersion()) << p << " at " << o;
    });
  }
  EXPECT_EQ("17677|26|1|39", str(run().at(17677, P::VISCOSITY, LIQUID_PHASE, 39).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, run().find(17676, P::VISCOSITY, LIQUID_PHASE, 39));
}

TEST(OrganicHydrocarbonMixesP13_HexaneHexadecane, DensityAndExpansionIsobars) {
  for (const Row& r : ROWS) expectDensitySeries(run(), r.uid, DENSITY_ISOBARS, 1e-7, 1e-7);
  const BlockOfData& rho = run().at(17676, P::DENSITY, LIQUID_PHASE, 0);
  EXPECT_NEAR(0.7456, valueAt(rho, P::DENSITY, 298), 1e-4);
  EXPECT_NEAR(-0.01704, valueAt(run().at(17676, P::DL_L, LIQUID_PHASE, 0), P::DL_L, 298), 1e-5);
  EXPECT_EQ("at SS(60 MPa)SS", run().orientationLabel(17676, P::DENSITY, LIQUID_PHASE, 3));
  EXPECT_EQ("at SS(15 MPa)SS, calculated from the density", str(run().at(17677, P::DL_L, LIQUID_PHASE, 1).getNote()));
}

// Viscosity: the 40/60 mixture's 36 isobars all lines in 1/T, the 60/40
// mixture's 40 quadratic up to 200 MPa, its 70 MPa and 80 MPa isobars from
// 293 K though their notes carry no extrapolation.
TEST(OrganicHydrocarbonMixesP13_HexaneHexadecane, ViscosityIsobars) {
  for (const Row& r : ROWS) expectViscositySeries(run(), r.uid, viscosityIsobars(r));
  EXPECT_EQ("at SS(15 MPa)SS", run().orientationLabel(17676, P::VISCOSITY, LIQUID_PHASE, 3));
  EXPECT_EQ("at SS(70 MPa)SS", str(run().at(17677, P::VISCOSITY, LIQUID_PHASE, 12).getNote()));
  EXPECT_NEAR(1.664e-3, valueAt(run().at(17676, P::VISCOSITY, LIQUID_PHASE, 0), P::VISCOSITY, 293), 1e-6);
  EXPECT_NEAR(1.069e-3, valueAt(run().at(17677, P::VISCOSITY, LIQUID_PHASE, 0), P::VISCOSITY, 293), 1e-6);
}

}  // namespace
