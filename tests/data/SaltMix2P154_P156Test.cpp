// zDefine2SaltMixP156: the mercury(II) iodide - ammonium iodide melts from
// 55 to 94 mol % HgI2, closing that group, a separator and the mercury(II)
// iodide - antimony(III) iodide melts, every pair the compilation's; its
// table of counts, the group that runs on from the class before, notes and
// sources, the polynomial pairs of the antimony iodide melts, the
// compositions, values worked from the texts, ranges and the way the melts
// run with their make-up.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "data/SaltMix2P154_Support.h"

using namespace SaltMix2P154Test;

namespace {

const Mixtures& p156() {
  static const Mixtures m(156, 156, 91);
  return m;
}

// Each group in order of its HgI2 content.
const std::vector<long> NH4I = {7658, 7659, 7660, 7661, 7662, 7663, 7664, 7665, 7666, 7667,
                                7668, 7669, 7670, 7671, 7672, 7673, 7674, 7675, 7676, 7677};
const std::vector<long> SBI3 = {7678, 7679, 7680, 7681, 7682, 7683, 7684, 7685};
// The degree of each antimony iodide melt's resistivity, a polynomial of T.
const std::map<long, int> DEGREES = {{7678, 6}, {7679, 6}, {7680, 6}, {7681, 2},
                                     {7682, 5}, {7683, 6}, {7684, 5}, {7685, 5}};

}  // namespace

TEST(SaltMix2P156, AppendsItsRecordsInOrder) { expectPairsAloneInOrder(156, p156(), joined({NH4I, {-1}, SBI3})); }

// The ammonium iodide group goes on from the class before without a
// separator between the classes.
TEST(SaltMix2P156, TheAmmoniumIodideGroupRunsOnFromTheClassBefore) { expectGroupRunsOnFrom(156, 7657); }

// The antimony iodide pairs are the resistivity as a polynomial of T, one
// term for every power.
TEST(SaltMix2P156, NotesSourcesVersionsAndFits) {
  expectNotedSets(p156(), RES, {});
  expectMeasuredOn(p156(), {});
  expectEutectics(p156(), {});
  expectVersionsAndSources(p156(), {{"878", 56}}, {{"1988", 56}});
  std::map<long, std::pair<int, int>> fitted;
  for (const auto& d : DEGREES) fitted[d.first] = {(int)EquationTypeEnums::POLYNOMINAL, d.second};
  expectPairFits(p156(), fitted);
  expectEveryPower(p156(), DEGREES);
}

TEST(SaltMix2P156, TheCompositionsCountEveryAtom) {
  expectAtomAmounts(p156(), 7658, {{"Hg", 55}, {"I", 155}, {"N", 45}, {"H", 180}});
  expectAtomAmounts(p156(), 7677, {{"Hg", 94}, {"I", 194}, {"N", 6}, {"H", 24}});
  expectAtomAmounts(p156(), 7681, {{"Hg", 42}, {"I", 258}, {"Sb", 58}});
}

// ln rho = -3.578844 for 55 mol % HgI2 with NH4I at 480 K; the polynomial
// of 9 mol % HgI2 with SbI3 falls from 31.75 ohm-m at 450 K to its least
// value, 19.89, near 637.5 K and rises again to 25.28 at 800 K, as the
// compilation gives it.
TEST(SaltMix2P156, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p156(), {{7658, RES, LIQUID, 480, 0.027908, 5e-5},
                              {7658, SIGMA, LIQUID, 480, 35.832, 5e-5},
                              {7678, RES, LIQUID, 450, 31.7488, 5e-6},
                              {7678, SIGMA, LIQUID, 450, 0.031497, 5e-5},
                              {7685, RES, LIQUID, 550, 0.657727, 5e-6},
                              {7685, SIGMA, LIQUID, 550, 1.52039, 5e-6},
                              {7678, RES, LIQUID, 637.5, 19.89, 5e-4},
                              {7678, RES, LIQUID, 800, 25.28, 5e-4}});
  EXPECT_NEAR(-3.578844, std::log(valueAt(p156().at(7658, RES, LIQUID), RES, 480)), 5e-7);
  const BlockOfData& d = p156().at(7678, RES, LIQUID);
  EXPECT_LT(valueAt(d, RES, 637.5), valueAt(d, RES, 627.5));
  EXPECT_LT(valueAt(d, RES, 637.5), valueAt(d, RES, 647.5));
}

// The narrowest range is 70 K wide (94 mol % HgI2 with NH4I), the widest
// 350 K (9 to 27 mol % HgI2 with SbI3).
TEST(SaltMix2P156, EachSetKeepsItsOwnRange) {
  expectOneRange(p156(), {7658, 7659, 7660, 7661, 7662, 7663, 7664, 7665, 7666, 7667, 7668, 7669, 7670}, RES, 480, 620);
  expectOneRange(p156(), {7673, 7674, 7675, 7676}, SIGMA, 530, 620);
  expectOneRange(p156(), {7678, 7679, 7680}, RES, 450, 800);
  expectOneRange(p156(), {7683, 7684, 7685}, SIGMA, 550, 800);
  expectRanges(p156(), {{7671, RES, 500, 620}, {7677, SIGMA, 550, 620}, {7681, RES, 500, 800}});
}

// HgI2 makes the ammonium iodide melts conduct better up to 67 mol % and
// less from 73 mol % on.
TEST(SaltMix2P156, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p156(), {7658, 7659, 7660, 7661, 7662, 7663, 7664, 7665}, RES, 560, -1);
  expectRunsAlong(p156(), {7669, 7670, 7671, 7672, 7673, 7674, 7675, 7676, 7677}, RES, 560, 1);
}
