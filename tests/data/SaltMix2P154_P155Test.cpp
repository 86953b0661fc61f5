// zDefine2SaltMixP155: the mercury(II) iodide - mercury(I) iodide melts
// from 57.4 to 94.4 mol % HgI2, closing that group, a separator, the
// mercury(II) iodide - potassium iodide melts, a separator and the first
// mercury(II) iodide - ammonium iodide melts, every pair the
// compilation's; its table of counts, the group that runs on from the
// class before, notes and sources, the fits of the pairs, the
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

const Mixtures& p155() {
  static const Mixtures m(155, 155, 91);
  return m;
}

// Each group in order of its HgI2 content.
const std::vector<long> HG2I2 = {7630, 7631, 7632, 7633};
const std::vector<long> KI = {7634, 7635, 7636, 7637, 7638, 7639, 7640, 7641, 7642, 7643};
const std::vector<long> NH4I = {7644, 7645, 7646, 7647, 7648, 7649, 7650, 7651, 7652, 7653, 7654, 7655, 7656, 7657};
// The pairs given as ln y, a sextic of T.
const std::vector<long> SEXTICS = {7630, 7632, 7633};

}  // namespace

TEST(SaltMix2P155, AppendsItsRecordsInOrder) {
  expectPairsAloneInOrder(155, p155(), joined({HG2I2, {-1}, KI, {-1}, NH4I}));
}

// The mercury(I) iodide group goes on from the class before without a
// separator between the classes.
TEST(SaltMix2P155, TheMercuryIodideGroupRunsOnFromTheClassBefore) { expectGroupRunsOnFrom(155, 7629); }

// Between the sextics of 57.4, 82.5 and 94.4 mol % HgI2 the 66.5 mol %
// melt keeps the Arrhenius form, as do those of the class before.
TEST(SaltMix2P155, NotesSourcesVersionsAndFits) {
  expectNotedSets(p155(), RES, {});
  expectMeasuredOn(p155(), {});
  expectEutectics(p155(), {});
  expectVersionsAndSources(p155(), {{"878", 56}}, {{"1988", 56}});
  std::map<long, std::pair<int, int>> fitted;
  std::map<long, int> degrees;
  for (long uid : SEXTICS) {
    fitted[uid] = {(int)EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 6};
    degrees[uid] = 6;
  }
  expectPairFits(p155(), fitted);
  expectEveryPower(p155(), degrees);
}

TEST(SaltMix2P155, TheCompositionsCountEveryAtom) {
  expectAtomAmounts(p155(), 7630, {{"Hg", 142.6}, {"I", 200}});
  expectAtomAmounts(p155(), 7633, {{"Hg", 105.6}, {"I", 200}});
  expectAtomAmounts(p155(), 7634, {{"Hg", 47.5}, {"I", 147.5}, {"K", 52.5}});
  expectAtomAmounts(p155(), 7657, {{"Hg", 53.5}, {"I", 153.5}, {"N", 46.5}, {"H", 186}});
}

// ln rho = -3.89911 for the sextic of 57.4 mol % HgI2 at 560 K and
// -3.88969 for the line of 66.5 mol % at 540 K.
TEST(SaltMix2P155, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p155(), {{7630, RES, LIQUID, 560, 0.020260, 5e-5},
                              {7630, SIGMA, LIQUID, 560, 49.358, 5e-5},
                              {7631, RES, LIQUID, 540, 0.020452, 5e-5},
                              {7631, SIGMA, LIQUID, 540, 48.896, 5e-5}});
  EXPECT_NEAR(-3.89911, std::log(valueAt(p155().at(7630, RES, LIQUID), RES, 560)), 5e-6);
  EXPECT_NEAR(-3.88969, std::log(valueAt(p155().at(7631, RES, LIQUID), RES, 540)), 5e-6);
}

// The narrowest range is 25 K wide (90 mol % HgI2 with KI), the widest
// 320 K (the sextics).
TEST(SaltMix2P155, EachSetKeepsItsOwnRange) {
  expectOneRange(p155(), {7644, 7645, 7646, 7647}, RES, 530, 620);
  expectOneRange(p155(), {7648, 7649, 7650, 7651, 7652, 7653, 7654, 7655, 7656, 7657}, SIGMA, 480, 620);
  expectOneRange(p155(), {7639, 7640, 7641, 7642}, RES, 545, 580);
  expectRanges(p155(), {{7630, RES, 560, 880},
                        {7631, SIGMA, 540, 760},
                        {7632, RES, 520, 840},
                        {7633, SIGMA, 540, 860},
                        {7634, RES, 565, 600},
                        {7636, SIGMA, 555, 600},
                        {7638, RES, 545, 590},
                        {7643, SIGMA, 545, 570}});
}

// HgI2 makes the ammonium iodide melts conduct better from 47 mol % on.
TEST(SaltMix2P155, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p155(), {7652, 7653, 7654, 7655, 7656, 7657}, RES, 560, -1);
}
