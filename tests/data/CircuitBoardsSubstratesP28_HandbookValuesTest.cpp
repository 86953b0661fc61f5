// The MEGTRON laminates and prepregs of zDefineCircuitBoardsSubstratesP28
// and after against well-established values of low-loss E-glass
// laminates and prepregs of modified epoxy and polyphenylene ether
// resins: the permittivity of resin-rich and glass-rich samples at 1 and
// 10 GHz and the dissipation factor at the same, the expansion in and
// across the plane at room temperature and above Tg, the resistivities;
// every curve sampled for sign and for its trend.
#include <gtest/gtest.h>

#include "data/CircuitBoardsSubstratesP28_Support.h"

namespace {

using namespace cb28;
using namespace HandbookCheck::Shorthand;

// Low-loss epoxy/PPE resin on E glass (the makers' tables and the
// circuit-board handbooks): the permittivity falls with resin content,
// from about 4.2 to 4.4 at 40 to 45 % resin through 4.0 to 4.2 at 50 % to
// 3.3 to 3.5 at 70 to 75 %, by a few hundredths per frequency decade; the
// dissipation factor of these grades is 0.004 to 0.006 at 1 GHz and 0.005
// to 0.008 at 10 GHz.  E-glass laminates expand 12 to 16 ppm/K in the
// plane and 30 to 50 ppm/K through the thickness below Tg; their volume
// resistivity is 1e12 to 1e14 ohm-m.
const HandbookCheck::Case P28[] = {
    {10486, "MEGTRON 4 prepreg R-5620", DK, 0, 1, 1e9, 3.35, 0.05},
    {10486, "MEGTRON 4 prepreg R-5620", DK, 8, 0, 1e9, 4.25, 0.05},
    {10486, "MEGTRON 4 prepreg R-5620", DK, 10, 1, 1e10, 3.3, 0.05},
    {10486, "MEGTRON 4 prepreg R-5620", DK, 18, 0, 1e10, 4.2, 0.05},
    {10486, "MEGTRON 4 prepreg R-5620", DK, 20, -1, 1e9, 3.65, 0.05},
    {10486, "MEGTRON 4 prepreg R-5620", DF, 9, -1, 1e9, 0.005, 0.2},
    {10486, "MEGTRON 4 prepreg R-5620", DF, 19, -1, 1e10, 0.0075, 0.25},
};

const HandbookCheck::Case P29[] = {
    {10475, "MEGTRON 4S laminate R-5725S", MTE, 0, 0, 300, 1.4e-5, 0.15},
    {10475, "MEGTRON 4S laminate R-5725S", MTE, 0, 1, 300, 1.4e-5, 0.15},
    {10475, "MEGTRON 4S laminate R-5725S", MTE, 0, 2, 300, 3.5e-5, 0.15},
    {10475, "MEGTRON 4S laminate R-5725S", CTE, 0, 0, 450, 1.4e-5, 0.15},
    {10475, "MEGTRON 4S laminate R-5725S", RES, 0, -1, 293.15, 1e13, 0.1},
    {10475, "MEGTRON 4S laminate R-5725S", DK, 10, 1, 1e9, 3.45, 0.05},
    {10475, "MEGTRON 4S laminate R-5725S", DK, 10, 0, 1e9, 4.05, 0.05},
    {10475, "MEGTRON 4S laminate R-5725S", DK, 26, 1, 1e10, 3.4, 0.05},
    {10475, "MEGTRON 4S laminate R-5725S", DK, 26, 0, 1e10, 3.95, 0.05},
    {10475, "MEGTRON 4S laminate R-5725S", DF, 15, -1, 1e9, 0.005, 0.2},
    {10475, "MEGTRON 4S laminate R-5725S", DF, 31, -1, 1e10, 0.0067, 0.2},
};

// The MEGTRON 6 resin is a lower-loss polyphenylene ether blend: its
// laminates' dissipation factor about 0.004 at 12 GHz rising to 0.006 at
// 50 GHz; the prepreg's as the MEGTRON 4's above.
const HandbookCheck::Case P30[] = {
    {10485, "MEGTRON 4S prepreg R-5620S", DK, 0, 1, 1e9, 3.4, 0.05},
    {10485, "MEGTRON 4S prepreg R-5620S", DK, 3, 0, 1e9, 4.0, 0.05},
    {10485, "MEGTRON 4S prepreg R-5620S", DK, 15, -1, 1e10, 3.6, 0.05},
    {10485, "MEGTRON 4S prepreg R-5620S", DF, 7, -1, 1e9, 0.005, 0.2},
    {10477, "MEGTRON 6 laminate R-5775", MTE, 0, 0, 300, 1.4e-5, 0.15},
    {10477, "MEGTRON 6 laminate R-5775", MTE, 0, 2, 300, 4.5e-5, 0.15},
    {10477, "MEGTRON 6 laminate R-5775", RES, 0, -1, 293.15, 1e13, 0.1},
    {10477, "MEGTRON 6 laminate R-5775", DF, 0, -1, 1.2e10, 0.004, 0.15},
    {10477, "MEGTRON 6 laminate R-5775", DF, 0, -1, 5e10, 0.006, 0.15},
};

// MEGTRON 6 on E glass: about 3.6 to 3.7 at 54 % resin and 3.2 to 3.3 at
// 75 % near 2 to 10 GHz; the dissipation factor 0.002 at 1 GHz rising to
// about 0.004 at 10 GHz.
const HandbookCheck::Case P31[] = {
    {10492, "MEGTRON 6 laminate R-5775(K)", DK, 4, 0, 1e9, 3.7, 0.04},
    {10492, "MEGTRON 6 laminate R-5775(K)", DK, 4, 0, 1e10, 3.6, 0.04},
    {10492, "MEGTRON 6 laminate R-5775(K)", DK, 15, -1, 1e10, 3.5, 0.04},
    {10493, "MEGTRON 6 prepreg R-5670(K)", DK, 0, 0, 1e10, 3.2, 0.04},
    {10492, "MEGTRON 6 laminate R-5775(K)", DF, 15, -1, 1e9, 0.002, 0.15},
    {10493, "MEGTRON 6 prepreg R-5670(K)", DF, 6, -1, 1e10, 0.004, 0.15},
};

// As the R-5775(K): 3.6 to 3.7 at 54 % resin; on 7628 glass at 42 % resin
// about 4.0 to 4.1.  The sheet gives its 42 % curve to the 2116 x 5 core
// of 54 % resin and its 54 % curve to the 7628 x 4 core of 42 % resin.
const HandbookCheck::Case P32[] = {
    {10494, "MEGTRON 6 laminate R-5775(G)", DK, 4, 0, 1e9, 3.7, 0.04},
    {10494, "MEGTRON 6 laminate R-5775(G)", DK, 13, 0, 1e9, 4.05, 0.04},
    {10494, "MEGTRON 6 laminate R-5775(G)", DK, 18, -1, 1e10, 3.6, 0.04},
    {10494, "MEGTRON 6 laminate R-5775(G)", DF, 18, -1, 1e10, 0.004, 0.15},
    {10494, "MEGTRON 6 laminate R-5775(G)", DK, 14, 0, 1e9, 3.7, 0.04, Q, -1, "the 42 % curve on a 54 % core"},
    {10494, "MEGTRON 6 laminate R-5775(G)", DK, 15, 0, 1e9, 4.05, 0.04, Q, -1, "the 54 % curve on a 42 % core"},
};

// As the R-5670(K), and through the thickness 40 to 50 ppm/K below Tg.
const HandbookCheck::Case P33[] = {
    {10495, "MEGTRON 6 prepreg R-5670(G)", DK, 5, 0, 1e9, 3.7, 0.04},
    {10495, "MEGTRON 6 prepreg R-5670(G)", DK, 0, 0, 1e10, 3.2, 0.04},
    {10495, "MEGTRON 6 prepreg R-5670(G)", DF, 7, -1, 1e10, 0.004, 0.15},
    {10478, "MEGTRON 6 R-5775(N) laminate low Dk glass", MTE, 0, 0, 300, 4.5e-5, 0.15},
};

// MEGTRON 7 on E glass: 3.4 to 3.6 at 1 to 50 GHz, falling with resin
// content; the dissipation factor about 0.002 at 1 GHz to 0.004 to 0.005
// at 50 GHz; 14 to 16 ppm/K in the plane, 40 to 45 below Tg through it.
const HandbookCheck::Case P34[] = {
    {10479, "MEGTRON 7 laminate R-5785 E glass", DK, 4, 0, 1e9, 3.6, 0.04},
    {10479, "MEGTRON 7 laminate R-5785 E glass", DK, 15, -1, 50e9, 3.5, 0.04},
    {10479, "MEGTRON 7 laminate R-5785 E glass", DF, 15, -1, 1e9, 0.0023, 0.15},
    {10479, "MEGTRON 7 laminate R-5785 E glass", DF, 15, -1, 50e9, 0.0045, 0.15},
    {10479, "MEGTRON 7 laminate R-5785 E glass", MTE, 0, 0, 300, 1.5e-5, 0.15},
    {10479, "MEGTRON 7 laminate R-5785 E glass", MTE, 0, 2, 300, 4.2e-5, 0.15},
    {10479, "MEGTRON 7 laminate R-5785 E glass", RES, 0, -1, 293.15, 1e13, 0.1},
};

// MEGTRON 7 on low Dk glass: 3.1 to 3.4, the dissipation factor about
// 0.0013 at 1 GHz to 0.003 at 50 GHz; its prepreg on E glass as the
// R-5785 above.
const HandbookCheck::Case P35[] = {
    {10480, "MEGTRON 7 laminate R-5785(N) low Dk glass", DK, 5, 0, 1e9, 3.35, 0.04},
    {10480, "MEGTRON 7 laminate R-5785(N) low Dk glass", DK, 17, -1, 50e9, 3.3, 0.04},
    {10480, "MEGTRON 7 laminate R-5785(N) low Dk glass", DF, 17, -1, 1e9, 0.0013, 0.15},
    {10480, "MEGTRON 7 laminate R-5785(N) low Dk glass", DF, 17, -1, 50e9, 0.0032, 0.15},
    {10480, "MEGTRON 7 laminate R-5785(N) low Dk glass", MTE, 0, 2, 300, 4.2e-5, 0.15},
    {10481, "MEGTRON 7 prepreg R-5680 E glass", DK, 4, 0, 1e9, 3.6, 0.04},
    {10481, "MEGTRON 7 prepreg R-5680 E glass", DF, 6, -1, 50e9, 0.004, 0.15},
};

}  // namespace

TEST(CircuitBoardsSubstratesP28_HandbookValues, RoomTemperatureAndGigahertzValuesAgree) {
  EXPECT_EQ(7, classFamily(28).expectAgreeing(P28));
  EXPECT_EQ(11, classFamily(29).expectAgreeing(P29));
  EXPECT_EQ(9, classFamily(30).expectAgreeing(P30));
  EXPECT_EQ(6, classFamily(31).expectAgreeing(P31));
  EXPECT_EQ(4, classFamily(32).expectAgreeingUnsourced(P32));
  EXPECT_EQ(4, classFamily(33).expectAgreeing(P33));
  EXPECT_EQ(7, classFamily(34).expectAgreeing(P34));
  EXPECT_EQ(7, classFamily(35).expectAgreeing(P35));
}

TEST(CircuitBoardsSubstratesP28_HandbookValues, TheSourcesOwnDeviations) {
  classFamily(32).expectSourcesOwnOf(P32);
}

// Above Tg the expansion through the thickness is that of the rubbery
// resin: 200 to 300 ppm/K.
TEST(CircuitBoardsSubstratesP28_HandbookValues, ExpansionAboveTgIsTheRubberyResins) {
  const BlockOfData* laminates[] = {&classRun(29, 1).at(10475, DLL, 0, 2), &classRun(30, 3).at(10477, DLL, 0, 2),
                                    &classRun(33, 2).at(10478, DLL, 0, 0), &classRun(34, 2).at(10479, DLL, 0, 2),
                                    &classRun(35, 2).at(10480, DLL, 0, 2)};
  for (const BlockOfData* z : laminates) {
    const double hi = z->getTemperature(2), slope = (DataTest::curveValue(*z, hi) - DataTest::curveValue(*z, hi - 20)) / 20;
    EXPECT_GT(slope, 2e-4);
    EXPECT_LT(slope, 3e-4);
  }
}

// Every curve is the sheets' own: sampled over its range, each stays
// positive, the permittivity falls with frequency and dL/L rises with
// temperature (the dissipation factor's course differs from sample to
// sample).  The cubic of the R-5785(N)'s average permittivity dips by
// 5e-6 below its plateau just before 25 GHz, the sheet's own.
TEST(CircuitBoardsSubstratesP28_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(82, expectCurvesRunTheirWay(classRun(28, 1).byId(10486)));
  EXPECT_EQ(108, expectCurvesRunTheirWay(classRun(29, 1).byId(10475)));
  EXPECT_EQ(57, expectCurvesRunTheirWay(classRun(30, 3).byId(10485)));
  EXPECT_EQ(9, expectCurvesRunTheirWay(classRun(30, 3).byId(10477)));
  EXPECT_EQ(42, expectCurvesRunTheirWay(classRun(31, 2).byId(10492)));
  EXPECT_EQ(30, expectCurvesRunTheirWay(classRun(31, 2).byId(10493)));
  EXPECT_EQ(50, expectCurvesRunTheirWay(classRun(32, 1).byId(10494)));
  EXPECT_EQ(36, expectCurvesRunTheirWay(classRun(33, 2).byId(10495)));
  EXPECT_EQ(2, expectCurvesRunTheirWay(classRun(33, 2).byId(10478)));
  EXPECT_EQ(50, expectCurvesRunTheirWay(classRun(34, 2).byId(10479)));
  EXPECT_EQ(50, expectCurvesRunTheirWay(classRun(35, 2).byId(10480)));
  EXPECT_EQ(28, expectCurvesRunTheirWay(classRun(35, 2).byId(10481)));
}
