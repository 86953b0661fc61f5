// HS 50, Permendur 24 and Permendur 49 (zDefineMagneticAlloysP12) against
// well-established values of 24 % and 49-50 % cobalt iron, and every curve
// of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(12); }

// 49-50 % cobalt iron: 8.1-8.15 g/cm3, a modulus near 210 GPa, saturation
// near 2.4 T; with 2 % vanadium 40 uohm-cm and 0.3 W/cm-K, about 2.3 T at
// 10 kA/m; 24-27 % cobalt iron: 7.95 g/cm3, 19-20 uohm-cm, about 0.45 J/(g-K);
// 0.35 mm strip of 24 % cobalt iron about 3 W/kg at 1 T and 50 Hz.
const std::vector<Case> AGREE = {
    {14955, "HS 50", RHO, 0, -1, 293.15, 8.12, 0.01},
    {14955, "HS 50", E, 0, -1, 293.15, 210, 0.12},
    {14955, "HS 50", BH, 0, 0, 10000, 2.35, 0.03},
    {14953, "Permendur 24", RHO, 0, -1, 293.15, 7.95, 0.01},
    {14953, "Permendur 24", RES, 0, -1, 293.15, 2.0e-7, 0.05},
    {14953, "Permendur 24", LOSS, 0, 0, 1.0, 3.0, 0.15},
    {14956, "Permendur 49", RES, 0, -1, 293.15, 4.0e-7, 0.05},
    {14956, "Permendur 49", K, 0, -1, 293.15, 0.3, 0.2},
    {14956, "Permendur 49", BH, 0, 0, 10000, 2.3, 0.03},
};

TEST(MagneticAlloysP12_HandbookValues, CobaltIronValuesAgree) {
  EXPECT_EQ(9, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// The source's specific heat of Permendur 24, 0.07 cal/(g-K) (0.29 J/(g-K)),
// lies a third below the 0.45 J/(g-K) of cobalt iron; kept as the source
// states it.
const Case SOURCES_OWN[] = {
    {14953, "Permendur 24", CP, 0, -1, 293.15, 0.107, 0.1, HandbookCheck::Source::STATED},
};

TEST(MagneticAlloysP12_HandbookValues, TheSourcesOwnDeviationsAreKept) {
  for (const Case& c : SOURCES_OWN) alloys().expectSourcesOwn(c);
}

// Every curve is sampled: the magnetisation curves, their H-B curves and the
// core loss rise; the permeabilities, stored as their B-H curves, are
// sampled for their sign.
TEST(MagneticAlloysP12_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{BH, 1}, {HB, 1}, {MU, 0}, {MUR, 0}, {LOSS, 1}};
  EXPECT_EQ(32, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
