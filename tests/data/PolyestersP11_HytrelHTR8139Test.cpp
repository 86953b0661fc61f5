// Hytrel HTR6108, HTR8068, HTR8139 BK, HTR8223 BK320 and HTR8341C BK320
// (zDefinePolyestersP11): the records and their counts, the versions, the
// notes, the single values at phase level, HTR8068's resistivity pair, the
// dielectric lines, the expansion groups of constant coefficients with
// their densities and HTR8139 BK's tensile curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PolyestersTestSupport.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PolyestersTest;

constexpr long HTR6108 = 11874, HTR8068 = 11866, HTR8139 = 3305, HTR8223 = 11867, HTR8341 = 11868;

const Polyesters& run() { return classRun(11, 5); }

// clang-format off
const Record RECORDS[] = {
    {HTR6108, "Hytrel HTR6108",        0,      443.15, 0, 2,  3},
    {HTR8068, "Hytrel HTR8068",        0,      443.15, 0, 11, 5},
    {HTR8139, "Hytrel HTR8139 BK",     228.15, 467.15, 0, 18, 2},
    {HTR8223, "Hytrel HTR8223 BK320",  228.15, 467.15, 0, 10, 2},
    {HTR8341, "Hytrel HTR8341C BK320", 228.15, 467.15, 0, 10, 2},
};
// clang-format on

TEST(PolyestersP11_HytrelHTR8139, AppendsFiveRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("", str(run().byId(HTR8341).getMaterialNote()));
  EXPECT_EQ("brittleness temperature < $$-90C$$", str(run().byId(HTR8139).getMaterialNote()));
  const std::string note = str(run().byId(HTR8068).getMaterialNote()),
                    df = str(UserLabels::DF_single_value("1 MHz", "0.053"));
  EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("V-0", "1.5", "1.5 mm", 50)) + ", "));
  EXPECT_EQ(note.size() - df.size(), note.rfind(df));
  for (long uid : {HTR6108, HTR8068, HTR8139, HTR8223, HTR8341}) {
    EXPECT_EQ(TPE_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
    EXPECT_EQ(0.0, run().byId(uid).getMolecularWeight()) << uid;
    // One source for every set; the surface resistivity alone carries "992".
    DataTest::forEachDataSet(run().byId(uid), [uid](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesDupont::DUPONT_HYTREL_DESIGN_GUIDE_PDF), str(d.reference)) << uid << ", " << p;
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
          << uid << ", " << p << "|" << q << "|" << r;
    });
  }
}

struct Moduli {
  long uid;
  double e, fm;
};
const Moduli MODULI[] = {{HTR6108, 0.11, 0.12},
                         {HTR8068, 0.14, 0.155},
                         {HTR8139, 0.055, 0.087},
                         {HTR8223, 0.075, 0.079},
                         {HTR8341, 0.08, 0.08}};

// The moduli under their standards; HTR6108's density a single value, 1.25
// g/cm3; HTR8068's resistivity stored alike as conductivity; the
// dielectric lines, HTR6108's 4.70 to 4.00 with its dissipation factor
// 0.032 to 0.042, HTR8068's permittivity 6.50 to 5.00.
TEST(PolyestersP11_HytrelHTR8139, SingleValuesAndElectricalValues) {
  for (const Moduli& m : MODULI) {
    EXPECT_EQ(m.e, run().value(m.uid, P::ELASTIC_MODULUS, 0, -1, 293)) << m.uid;
    EXPECT_EQ(m.fm, run().value(m.uid, P::FLEXURAL_MODULUS, 0, -1, 293)) << m.uid;
    EXPECT_EQ("ISO 527", run().phaseLabel(m.uid, P::ELASTIC_MODULUS, 0)) << m.uid;
    EXPECT_EQ("ISO 178", run().phaseLabel(m.uid, P::FLEXURAL_MODULUS, 0)) << m.uid;
  }
  EXPECT_EQ(1.25, run().value(HTR6108, P::DENSITY, 0, -1, 293));
  EXPECT_TRUE(run().at(HTR6108, P::DENSITY, 0).isSinglePointData());
  expectResistivityPair(run(), HTR8068, "NC010", 1e9);
  EXPECT_EQ(1e12, run().value(HTR8068, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  expectDielectricLines(run(), HTR6108, {4.70, 4.00, 0.032, 0.042});
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
  EXPECT_NEAR(6.50, run().value(HTR8068, DK, 0, 0, 100), 1e-3);
  EXPECT_NEAR(5.00, run().value(HTR8068, DK, 0, 0, 1e6), 1e-3);
}

struct Expansion {
  long uid;
  double parallel, transverse, rho293;
};
const Expansion EXPANSION[] = {{HTR8068, 1.5e-4, 1.7e-4, 1.43},
                               {HTR8139, 1.76e-4, 1.87e-4, 1.15},
                               {HTR8223, 1.7e-4, 1.7e-4, 1.13},
                               {HTR8341, 1.77e-4, 2.02e-4, 1.14}};

// The expansion groups from 293 to 328.16 K, one coefficient per
// direction, with the densities at 293 K along the weighted average.
TEST(PolyestersP11_HytrelHTR8139, ExpansionGroupsAndDensities) {
  for (const Expansion& x : EXPANSION) {
    expectHytrelExpansion(run(), x.uid, 293, 1e-4);
    EXPECT_NEAR(x.parallel, run().value(x.uid, P::CTE, 0, 0, 300), 1e-12) << x.uid;
    EXPECT_NEAR(x.transverse, run().value(x.uid, P::CTE, 0, 1, 300), 1e-12) << x.uid;
    EXPECT_NEAR(x.rho293, run().value(x.uid, P::DENSITY, 0, -1, 293), 1e-4) << x.uid;
  }
  EXPECT_EQ(nullptr, run().find(HTR6108, P::DL_L, 0, 0));
}

// HTR8139 BK's tensile curves at eight temperatures, each stopped at 150 %,
// the stress there falling from -40 to 120 C; the others have none.
TEST(PolyestersP11_HytrelHTR8139, StressStrainByTemperature) {
  expectStressStrainAt200MmMin(run(), HTR8139,
                               {{-40, 0.3, 1.5},
                                {-20, 0.4, 1.5},
                                {0, 0.4, 1.5},
                                {23, 0.5, 1.5},
                                {40, 0.4, 1.5},
                                {60, 0.34, 1.5},
                                {90, 0.32, 1.5},
                                {120, 0.28, 1.5}});
  for (int k = 0; k < 7; ++k) {
    EXPECT_GT(run().value(HTR8139, P::ENG_STRESS_ENG_STRAIN, 0, k, 1.5),
              run().value(HTR8139, P::ENG_STRESS_ENG_STRAIN, 0, k + 1, 1.5))
        << k;
  }
  EXPECT_EQ(nullptr, run().find(HTR8223, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

}  // namespace
