// zDefine2SaltMixP157: a separator closing the mercury(II) iodide -
// antimony(III) iodide melts, the mercury(II) iodide - thallium(I) nitrate
// melts, the indium(III) bromide melts with potassium and with lithium
// bromide and the first potassium fluoroborate - potassium fluoride melts,
// a separator before each group, every pair the compilation's; its table of
// counts, the groups that run across its borders, notes and sources, the
// sextic of ln y, the compositions, values worked from the texts, ranges
// and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "data/SaltMix2P154_Support.h"

using namespace SaltMix2P154Test;

namespace {

const Mixtures& p157() {
  static const Mixtures m(157, 157, 91);
  return m;
}

// Each group in order of its first salt's content; 7699, 7711 and 7712
// belong to other classes.
const std::vector<long> TLNO3 = {7686, 7687, 7688, 7689, 7690, 7691, 7692, 7693, 7694, 7695, 7696, 7697, 7698};
const std::vector<long> KBR = {7700, 7701, 7702, 7703, 7704, 7705};
const std::vector<long> LIBR = {7706, 7707, 7708, 7709, 7710};
const std::vector<long> KF = {7713, 7714, 7715, 7716};
// The pair given as ln y, a sextic of T.
constexpr long SEXTIC = 7716;

}  // namespace

TEST(SaltMix2P157, AppendsItsRecordsInOrder) {
  expectPairsAloneInOrder(157, p157(), joined({{-1}, TLNO3, {-1}, KBR, {-1}, LIBR, {-1}, KF}));
}

// The class opens with the separator that closes the antimony iodide
// melts of the class before; its fluoroborate melts go on in the class
// after without a separator.
TEST(SaltMix2P157, TheGroupsRunAcrossItsBorders) {
  expectOpensWithSeparatorAfter(157, 7685);
  expectGroupRunsOnFrom(158, 7716);
}

TEST(SaltMix2P157, NotesSourcesVersionsAndFits) {
  expectNotedSets(p157(), RES, {});
  expectMeasuredOn(p157(), {});
  expectEutectics(p157(), {});
  expectVersionsAndSources(p157(), {{"878", 56}}, {{"1988", 56}});
  expectPairFits(p157(), {{SEXTIC, {(int)EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 6}}});
  expectEveryPower(p157(), {{SEXTIC, 6}});
}

// Every fluoroborate melt holds potassium 100 in 100 formula units.
TEST(SaltMix2P157, TheCompositionsCountEveryAtom) {
  expectAtomAmounts(p157(), 7691, {{"Hg", 50}, {"I", 100}, {"Tl", 50}, {"N", 50}, {"O", 150}});
  expectAtomAmounts(p157(), 7700, {{"In", 20}, {"Br", 140}, {"K", 80}});
  expectAtomAmounts(p157(), 7706, {{"In", 20}, {"Br", 140}, {"Li", 80}});
  expectAtomAmounts(p157(), 7713, {{"K", 100}, {"B", 23.2}, {"F", 169.6}});
}

// The sextic's seven terms reach about 1.5 million at 1073.16 K and cancel
// to ln rho = -7.202608.
TEST(SaltMix2P157, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p157(), {{7686, RES, LIQUID, 498, 0.027065, 5e-5},
                              {7686, SIGMA, LIQUID, 498, 36.949, 5e-5},
                              {7713, RES, LIQUID, 1023, 0.002571, 2e-4},
                              {7713, SIGMA, LIQUID, 1023, 388.95, 5e-5},
                              {SEXTIC, SIGMA, LIQUID, 973, 668.20, 5e-5},
                              {SEXTIC, SIGMA, LIQUID, 1073.16, 1342.9, 5e-5}});
  EXPECT_NEAR(-3.609524, std::log(valueAt(p157().at(7686, RES, LIQUID), RES, 498)), 5e-7);
  EXPECT_NEAR(-6.504582, std::log(valueAt(p157().at(SEXTIC, RES, LIQUID), RES, 973)), 5e-6);
  EXPECT_NEAR(-7.202608, std::log(valueAt(p157().at(SEXTIC, RES, LIQUID), RES, 1073.16)), 5e-6);
}

// The thallium nitrate melts of 5, 20, 40, 60, 80, 92, 95 and 97 mol %
// HgI2 end at 573.16 K, the others at 570 K; the narrowest range is 20 K
// wide (90 mol %), the widest 190.16 K (25 to 40 mol % InBr3 with LiBr).
TEST(SaltMix2P157, EachSetKeepsItsOwnRange) {
  expectOneRange(p157(), {7688, 7690, 7692, 7694}, RES, 523, 573.16);
  expectOneRange(p157(), {7696, 7697, 7698}, SIGMA, 548, 573.16);
  expectOneRange(p157(), {7689, 7691, 7693}, RES, 520, 570);
  expectOneRange(p157(), KBR, SIGMA, 603, 753.16);
  expectOneRange(p157(), {7707, 7708, 7709, 7710}, RES, 593, 783.16);
  expectOneRange(p157(), {7714, 7715, 7716}, SIGMA, 973, 1073.16);
  expectRanges(p157(), {{7686, RES, 498, 573.16},
                        {7687, SIGMA, 500, 570},
                        {7695, RES, 550, 570},
                        {7706, SIGMA, 593, 743.16},
                        {7713, RES, 1023, 1073.16}});
}

// HgI2 makes the thallium nitrate melts conduct less, KBF4 the fluoride
// melts conduct better.
TEST(SaltMix2P157, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p157(), TLNO3, RES, 560, 1);
  expectRunsAlong(p157(), {7713, 7714, 7715}, RES, 1050, -1);
}
