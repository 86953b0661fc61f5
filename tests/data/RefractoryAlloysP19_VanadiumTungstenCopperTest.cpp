// The V-Cr-Ti, V-Ti-Cr, V-Nb and V-Ta alloys and the W-Cu composites
// (zDefineRefractoryAlloysP19): records behind their separators with the
// compositions that replace the literal ones, the resistivity pair, the
// rupture lines on their master curves (V-50Ti-15Cr's 600 C line below its
// 500 C one), the strain-life curves and the creep rate through its points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return vanadiumTungstenCopperAlloys(); }

constexpr int AL = 12, TI = 21, V = 22, CR = 23, CU = 28, NB = 40, MO = 41, TA = 72, W = 73;

const std::vector<Row> ROWS = {
    {16303, "V - 10 Cr - 5 Ti (wt %)", "V", Per::WT, {{V, 0}, {CR, 10}, {TI, 5}}, 0, 0, 2, 1},
    {2351, "V - 15 Cr - 5 Ti (wt %)", "V", Per::WT, {{V, 0}, {CR, 15}, {TI, 5}}, 0, 0, 14, 0},
    {-1, "", "V", Per::WT, {}, 0, 0, 0, 0},
    {9475, "V - 50 Ti - 5 Cr (wt %)", "V Ti", Per::WT, {{V, 0}, {TI, 50}, {CR, 5}}, 0, 0, 9, 0},
    {9476, "V - 50 Ti - 10 Cr (wt %)", "V Ti", Per::WT, {{V, 0}, {TI, 50}, {CR, 10}}, 0, 0, 4, 0},
    {9477, "V - 50 Ti - 15 Cr (wt %)", "V Ti", Per::WT, {{V, 0}, {TI, 50}, {CR, 15}}, 0, 0, 4, 0},
    {-1, "", "V", Per::WT, {}, 0, 0, 0, 0},
    {2352, "V - 21 Nb - 4.7 Al (wt %)", "V", Per::WT, {{V, 0}, {NB, 21}, {AL, 4.7}}, 0, 0, 3, 1},
    {2353, "V - 21 Nb - 5.7 Cr (wt %)", "V", Per::WT, {{V, 0}, {NB, 21.4}, {CR, 5.7}}, 0, 0, 3, 1},
    {2354, "V - 21 Nb - 10.7 Mo (wt %)", "V", Per::WT, {{V, 0}, {NB, 21.3}, {MO, 10.7}}, 0, 0, 3, 1},
    {2355, "V - 10 Ta - 10 Al (wt %)", "V", Per::WT, {{V, 0}, {TA, 10}, {AL, 10}}, 0, 0, 3, 1},
    {-1, "", "V W", Per::WT, {}, 0, 0, 0, 0},
    {2356, "W - 10 Cu (wt %)", "W", Per::WT, {{W, 0}, {CU, 10}}, 0, 3687.15, 7, 0},
    {2357, "W - 20 Cu (wt %)", "W", Per::WT, {{W, 0}, {CU, 20}}, 0, 3687.15, 7, 0},
    {9031, "W - 40 Cu (wt %)", "W", Per::WT, {{W, 0}, {CU, 40}}, 0, 3687.15, 4, 0},
};

// The compositions built from the weight per cent replace the literal
// texts V-15Cr-5Ti and V-50Ti-5Cr set first (checked by the rows).
TEST(RefractoryAlloysP19_VanadiumTungstenCopper, AppendsItsRecordsBehindTheirSeparators) {
  expectRecords(a(), ROWS);
  EXPECT_EQ("994", str(a().at(16303, P::DENSITY, 0, -1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("976", str(a().at(16303, P::STRESS_RUPTURE, 0, 0).getAddEditHistoryVersionStr()));
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a().at(2351, P::FATIGUE_E_N_CURVE, 0, o);
    EXPECT_EQ("976", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_GT(DataChecker::value(d, P::FATIGUE_E_N_CURVE, d.getTemperature(0)),
              DataChecker::value(d, P::FATIGUE_E_N_CURVE, d.getTemperature(1)));
  }
  // The strain range for a life falls with the test temperature.
  for (int o = 1; o < 3; ++o)
    for (double n : {1e5, 1e7})
      EXPECT_LT(DataChecker::value(a().at(2351, P::FATIGUE_E_N_CURVE, 0, o), P::FATIGUE_E_N_CURVE, n),
                DataChecker::value(a().at(2351, P::FATIGUE_E_N_CURVE, 0, o - 1), P::FATIGUE_E_N_CURVE, n))
          << o << " " << n;
}

TEST(RefractoryAlloysP19_VanadiumTungstenCopper, ResistivityAndConductivityShareOneCurve) {
  expectPair(a().byId(2351), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  EXPECT_EQ("data interpolated between $$20C$$ and $$400C$$",
            str(a().at(2351, P::ELECTRICAL_RESISTIVITY, 0, -1).getNote()));
  EXPECT_EQ("data interpolated between $$20C$$ and $$400C$$, " +
                str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(a().at(2351, P::ELECTRICAL_CONDUCTIVITY, 0, -1).getNote()));
}

// The rupture lines against their master curves: V-50Ti-5Cr's on the
// quoted one within 3 %, the others on least-squares fits within the
// spread their lines leave; V-50Ti-15Cr's 600 C line, which the source
// gives as its 500 C line over again, lies below it.
TEST(RefractoryAlloysP19_VanadiumTungstenCopper, RuptureFollowsTheMasterCurves) {
  for (const MasterFamily& f : std::vector<MasterFamily>{{9475, P::STRESS_RUPTURE, 0, 3, 13, 773, 974, 18, 0.03},
                                                         {9475, P::STRESS_RUPTURE, 1, 2, 15, 773, 874, 5, 0.07},
                                                         {9476, P::STRESS_RUPTURE, 0, 3, 11, 773, 974, 18, 0.12},
                                                         {9477, P::STRESS_RUPTURE, 0, 3, 16.5, 773, 974, 18, 0.04}}) {
    SCOPED_TRACE(testing::Message() << f.uid << " " << f.phase);
    const BlockOfData& master = a().at(f.uid, f.property, f.phase, f.master);
    expectMasterCurve(master, f.c, f.minT, f.maxT, f.spread);
    EXPECT_EQ(nullptr, a().find(f.uid, f.property, f.phase, f.master + 1));
    for (int o = 0; o < f.master; ++o)
      expectOnMasterCurve(a().at(f.uid, f.property, f.phase, o), master, f.property, f.c, f.tolerance, 4);
  }
  const BlockOfData& at500 = a().at(9477, P::STRESS_RUPTURE, 0, 0);
  const BlockOfData& at600 = a().at(9477, P::STRESS_RUPTURE, 0, 1);
  EXPECT_EQ(at500.getTemperature(1), at600.getTemperature(1));
  EXPECT_NE(str(at500.getEquation(0)), str(at600.getEquation(0)));
  for (double t : {0.1, 10.0, 600.0})
    EXPECT_LT(DataChecker::value(at600, P::STRESS_RUPTURE, t), DataChecker::value(at500, P::STRESS_RUPTURE, t)) << t;
}

TEST(RefractoryAlloysP19_VanadiumTungstenCopper, CreepRatePassesThroughItsPoints) {
  expectThroughMeasuredPoints(a(), 16303, P::CREEP_RATE, 0, 0, 8, 0.06);
}

}  // namespace
