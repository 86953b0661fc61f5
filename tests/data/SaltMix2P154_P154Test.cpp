// zDefine2SaltMixP154: the mercury(II) chloride - ammonium chloride melts
// from 38 to 94.9 mol % HgCl2, closing that group, a separator, the
// mercury(II) chloride - thallium(I) nitrate melts, a separator and the
// first mercury(II) iodide - mercury(I) iodide melts, every pair the
// compilation's; its table of counts, the group that runs on from the
// class before, notes and sources, the compositions, the second
// separator's own elements, values worked from the texts, ranges and the
// way the melts run with their make-up.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P154_Support.h"

using namespace SaltMix2P154Test;

namespace {

const Mixtures& p154() {
  static const Mixtures m(154, 154, 91);
  return m;
}

// Each group in order of its HgCl2 or HgI2 content.
const std::vector<long> NH4CL = {7602, 7603, 7604, 7605, 7606, 7607, 7608, 7609, 7610, 7611, 7612,
                                 7613, 7614, 7615, 7616, 7617, 7618, 7619, 7620, 7621, 7622};
const std::vector<long> TLNO3 = {7623, 7624, 7625, 7626, 7627};
const std::vector<long> HG2I2 = {7628, 7629};

}  // namespace

TEST(SaltMix2P154, AppendsItsRecordsInOrder) {
  expectPairsAloneInOrder(154, p154(), joined({NH4CL, {-1}, TLNO3, {-1}, HG2I2}));
}

// The ammonium chloride group goes on from the class before without a
// separator between the classes.
TEST(SaltMix2P154, TheAmmoniumChlorideGroupRunsOnFromTheClassBefore) { expectGroupRunsOnFrom(154, 7601); }

TEST(SaltMix2P154, NotesSourcesAndVersions) {
  expectNotedSets(p154(), RES, {});
  expectMeasuredOn(p154(), {});
  expectEutectics(p154(), {});
  expectVersionsAndSources(p154(), {{"878", 56}}, {{"1988", 56}});
  expectPairFits(p154(), {});
}

// The melts of two mercury iodides hold two elements, the thallium nitrate
// melts five.
TEST(SaltMix2P154, TheCompositionsCountEveryAtom) {
  expectAtomAmounts(p154(), 7602, {{"Hg", 38}, {"Cl", 138}, {"N", 62}, {"H", 248}});
  expectAtomAmounts(p154(), 7627, {{"Hg", 50}, {"Cl", 100}, {"Tl", 50}, {"N", 50}, {"O", 150}});
  expectAtomAmounts(p154(), 7628, {{"Hg", 192.3}, {"I", 200}});
  expectAtomAmounts(p154(), 7629, {{"Hg", 166.7}, {"I", 200}});
}

// The separator before the mercury iodides names potassium, boron and
// phosphorus, which none of its neighbours holds, and not their iodine, as
// the compilation prints it; the one before the thallium nitrate melts
// names the elements of both groups.
TEST(SaltMix2P154, TheSeparatorsKeepTheirElements) {
  const long second = (long)(NH4CL.size() + 1 + TLNO3.size());
  const std::set<std::string> words = wordsOf(p154().record(second));
  for (const char* e : {"K", "B", "P", "Hg", "Cl", "Tl", "N", "O"}) EXPECT_EQ(1u, words.count(e)) << e;
  EXPECT_EQ(0u, words.count("I"));
  const std::set<std::string> first = wordsOf(p154().record((long)NH4CL.size()));
  for (const char* e : {"H", "Hg", "Cl", "Tl", "N", "O"}) EXPECT_EQ(1u, first.count(e)) << e;
}

// ln rho = -4.26933 for the 38 mol % HgCl2 melt at 500 K.
TEST(SaltMix2P154, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p154(), {{7602, RES, LIQUID, 500, 0.0139911447, 1e-8},
                              {7602, SIGMA, LIQUID, 500, 1 / 0.0139911447, 1e-8},
                              {7605, RES, LIQUID, 550, 0.00949828101, 1e-8},
                              {7614, RES, LIQUID, 560, 0.0135743642, 1e-8},
                              {7622, SIGMA, LIQUID, 570, 1 / 0.0925328724, 1e-8},
                              {7623, RES, LIQUID, 460, 0.0430162976, 1e-8},
                              {7627, RES, LIQUID, 550, 0.0475537913, 1e-8},
                              {7628, RES, LIQUID, 620, 0.0147517476, 1e-8},
                              {7629, SIGMA, LIQUID, 840, 1 / 0.0106691886, 1e-8}});
  EXPECT_NEAR(-4.26933, std::log(valueAt(p154().at(7602, RES, LIQUID), RES, 500)), 5e-6);
}

// The narrowest ranges are 20 K wide (46.2 and 94.9 mol % HgCl2 with
// NH4Cl), the widest 200 K (7.7 mol % HgI2 with Hg2I2).
TEST(SaltMix2P154, EachSetKeepsItsOwnRange) {
  expectOneRange(p154(), {7602, 7603, 7604, 7606, 7607, 7608, 7609, 7610, 7611, 7612, 7613, 7614, 7615, 7616}, RES, 500,
                 570);
  expectOneRange(p154(), {7617, 7618, 7619, 7620, 7621}, SIGMA, 530, 570);
  expectOneRange(p154(), TLNO3, RES, 460, 550);
  expectRanges(p154(),
               {{7605, RES, 550, 570}, {7622, SIGMA, 550, 570}, {7628, RES, 620, 820}, {7629, SIGMA, 700, 840}});
}

// HgCl2 makes the melts conduct less from 78 mol % with NH4Cl on and all
// along the thallium nitrate melts.
TEST(SaltMix2P154, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p154(), {7616, 7617, 7618, 7619, 7620, 7621, 7622}, RES, 560, 1);
  expectRunsAlong(p154(), TLNO3, RES, 500, 1);
}
