// The W-Mo, W-Nb and tungsten heavy alloys (zDefineRefractoryAlloysP20):
// eleven records behind five separators, W-15Mo's rupture on its quoted
// master curve and its creep strengths on theirs, the isochronous curves
// that agree with the creep strengths, and the B-H curves stored under the
// three magnetic properties.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FunctionsForDataInput.h"
#include "data/RefractoryAlloysTestSupport.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return tungstenAlloys(); }

constexpr int B = 4, FE = 25, NI = 27, CU = 28, NB = 40, MO = 41, W = 73;
const Row SEPARATOR = {-1, "", "", Per::WT, {}, 0, 0, 0, 0};

const std::vector<Row> ROWS = {
    SEPARATOR,
    {9787, "W - 2 Mo (wt %)", "W", Per::WT, {{W, 0}, {MO, 2}}, 3665, 3670, 6, 1},
    {9788, "W - 15 Mo (wt %)", "W", Per::WT, {{W, 0}, {MO, 15}}, 3480, 3530, 19, 1},
    SEPARATOR,
    {9786, "W - 0.6 Nb (wt %)", "W", Per::WT, {{W, 0}, {NB, 0.6}}, 3653.15, 3678.15, 4, 1},
    SEPARATOR,
    {2358, "W - 3.5 Ni - 1.5 Cu (wt %)", "W", Per::WT, {{W, 0}, {NI, 3.5}, {CU, 1.5}}, 0, 0, 4, 1},
    {2359, "W - 4 Ni - 1 Cu (wt %)", "W", Per::WT, {{W, 0}, {NI, 4}, {CU, 1}}, 0, 0, 4, 1},
    {2360, "W - 6 Ni - 4 Cu (wt %)", "W", Per::WT, {{W, 0}, {NI, 6}, {CU, 4}}, 0, 0, 5, 1},
    {2361, "W - 6 Ni - 2 Cu - 0.15 B (wt %)", "W", Per::WT, {{W, 0}, {NI, 6.3}, {CU, 2}, {B, 0.15}}, 0, 0, 1, 1},
    {2362, "W - 7 Ni - 2.5 Cu (wt %)", "W", Per::WT, {{W, 0}, {NI, 7}, {CU, 2.5}}, 0, 0, 5, 0},
    {2363, "W - 10 Cu - 0.2 Ni (wt %)", "W", Per::WT, {{W, 0}, {CU, 10}, {NI, 0.5}}, 0, 0, 1, 1},
    SEPARATOR,
    {2364,
     "W - 4 Mo - 4 Ni - 2 Fe (wt %) (Anviloy)",
     "W",
     Per::WT,
     {{W, 0}, {MO, 4}, {NI, 4}, {FE, 2}},
     0,
     0,
     8,
     0,
     nullptr,
     "Anviloy"},
    SEPARATOR,
    {2365, "W - 2.1 Ni - 0.9 Fe (wt %)", "W", Per::WT, {{W, 0}, {NI, 2.1}, {FE, 0.9}}, 0, 0, 4, 1},
};

TEST(RefractoryAlloysP20_TungstenAlloys, AppendsElevenAlloysBehindFiveSeparators) {
  expectRecords(a(), ROWS);
  DataTest::forEachDataSet(a().byId(9788), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << o;
  });
}

// W-15Mo: rupture of universal forgings on the quoted master curve
// exactly, creep strength at 2 and 3 % on theirs; the 1 % phase has no
// master curve, and the 3250 F isochronous curves start at orientation 1.
TEST(RefractoryAlloysP20_TungstenAlloys, RuptureAndCreepFollowTheirMasterCurves) {
  expectFamiliesFollowMasters(a(), {{9788, P::STRESS_RUPTURE, 1, 2, 11.5, 1922, 2061, 5, 1e-6},
                                    {9788, P::CREEP_STRENGTH, 1, 2, 14.5, 1922, 2061, 4, 1e-6},
                                    {9788, P::CREEP_STRENGTH, 2, 2, 15, 1922, 2061, 4, 1e-6}});
  EXPECT_EQ(nullptr, a().find(9788, P::CREEP_STRENGTH, 0, 2));
  EXPECT_EQ(nullptr, a().find(9788, P::ISOCHRONOUS_CREEP, 1, 0));
  const double STRAIN[] = {1, 2, 3};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < (q == 0 ? 2 : 3); ++o)
      EXPECT_EQ(STRAIN[q],
                a().at(9788, P::CREEP_STRENGTH, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// Each isochronous curve from the origin, its note naming the end of its
// first segment; at 1, 2 and 3 % within 4 % of the creep strength at the
// same time where the creep curve reaches it.
TEST(RefractoryAlloysP20_TungstenAlloys, IsochronousCreepMatchesCreepStrength) {
  struct Curve {
    int phase, orientation;
    double hours;
  };
  int compared = 0;
  for (const Curve& c : std::vector<Curve>{{0, 0, 0.3}, {0, 1, 1}, {1, 1, 1}, {1, 2, 3}}) {
    SCOPED_TRACE(testing::Message() << c.phase << " " << c.orientation);
    const BlockOfData& d = a().at(9788, P::ISOCHRONOUS_CREEP, c.phase, c.orientation);
    EXPECT_EQ(c.hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    char hours[16];
    std::snprintf(hours, sizeof hours, "%g", c.hours);
    EXPECT_EQ("universal forgings, " +
                  str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(d.getTemperature(1), hours)),
              str(d.getNote()));
    EXPECT_EQ(0.0, DataChecker::value(d, P::ISOCHRONOUS_CREEP, 0));
    for (int s = 0; s < 3; ++s) {
      const BlockOfData& cs = a().at(9788, P::CREEP_STRENGTH, s, c.phase);
      if (c.hours < cs.getTemperature(0) || c.hours > cs.getTemperature(1)) continue;
      EXPECT_NEAR(1.0,
                  DataChecker::value(cs, P::CREEP_STRENGTH, c.hours) /
                      DataChecker::value(d, P::ISOCHRONOUS_CREEP, 0.01 * (s + 1)),
                  0.04)
          << s;
      ++compared;
    }
  }
  EXPECT_EQ(10, compared);
}

// The B-H curve stored three times per heavy alloy: the same breakpoints
// (from 1 A/m) and texts, the permeabilities' notes saying whence they
// come; the H-B curve from 0 T.
TEST(RefractoryAlloysP20_TungstenAlloys, MagnetizationCurves) {
  for (long uid : {2358, 2359, 2360, 2365}) {
    SCOPED_TRACE(uid);
    const Material& m = a().byId(uid);
    expectPair(m, P::MAGNETIC_FLUX_DENSITY_B, P::ABSOLUTE_PERMEABILITY, 0, 0, "");
    expectPair(m, P::MAGNETIC_FLUX_DENSITY_B, P::RELATIVE_PERMEABILITY, 0, 0, "");
    const BlockOfData& bh = a().at(uid, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
    EXPECT_EQ(1.0, bh.getTemperature(0));
    EXPECT_EQ("sample supplied by Midwest Tungsten Service", str(bh.getNote()));
    EXPECT_EQ("sample supplied by Midwest Tungsten Service, calculated from the B v H curve",
              str(a().at(uid, P::RELATIVE_PERMEABILITY, 0, 0).getNote()));
    EXPECT_EQ(0.0, a().at(uid, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0).getTemperature(0));
  }
}

}  // namespace
