// zDefine2SaltMixP081: the middle of the calcium chloride - sodium
// chloride group (no separator: it runs on from zDefine2SaltMixP080); its
// table of counts, what each melt holds, notes (the expansion's after the
// density's estimate or alone), sources and versions (the later revision's
// melts and the 1979 compilation's vapour pressures), values worked from
// the texts, ranges, the expansion and the way the melts run with their
// make-up across the class seam.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p081() {
  static const Mixtures m(81, 81, 91);
  return m;
}

const std::vector<long> IDS = {18241, 8664,  18240, 7064, 8665, 18239, 4112, 18244,
                               8666,  18238, 7065,  8667, 4113, 18237, 8668};
// The melts whose sets are all of the correlations' later revision.
const std::set<long> REVISED = {18241, 18240, 18239, 18244, 18238, 18237};

/// The records of the class that carry the property, in class order.
std::vector<long> holding(const Mixtures& run, int property) {
  std::vector<long> out;
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (!isSeparator(m) && DataTest::dataSet(m, property, LIQUID)) out.push_back(m.getUniqueID());
  }
  return out;
}

}  // namespace

TEST(SaltMix2P081, AppendsItsRecordsInOrder) {
  expectClassCounts(81, {8, 9, 8, 9, 9, 8, 9, 8, 9, 8, 8, 8, 8, 8, 9});
  expectIds(p081(), IDS);
  // Every melt has a density, a pair and a viscosity; 48.2 to 50.9 mol %
  // no vapour pressure, six melts no surface tension.
  expectHoldsAll(p081(), {"DPVQ", "DPVQS", "DPVQ", "DPVQS", "DPVQS", "DPVQ", "DPVQS", "DPVQ", "DPVQS", "DPVQ", "DPVS",
                          "DPVS", "DPVS", "DPVQ", "DPVQS"});
  // The sodium chloride group runs on from the class before, without a
  // separator.
  const Mixtures seam(80, 81);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(4111, seam.record(seam.count() - p081().count() - 1).getUniqueID());
}

// Every density but the 32.5 and 50.9 mol % ones is estimated; the
// expansion of the later revision's melts and of 48.2, 50 and 60 mol %
// notes the estimate before the calculation, the others the calculation
// alone.
TEST(SaltMix2P081, NotesSourcesAndVersions) {
  std::set<long> estimatedDensity(IDS.begin(), IDS.end());
  estimatedDensity.erase(4112);
  estimatedDensity.erase(4113);
  expectNotedSets(p081(), RHO, estimatedDensity);
  const std::set<long> calculatedAlone = {8664, 7064, 8665, 4112, 8666, 4113};
  expectExpansionFromDensity(p081(), calculatedAlone);
  for (long uid : IDS) {
    if (calculatedAlone.count(uid)) continue;
    for (int p : {DLL, MTE, CTE})
      EXPECT_EQ(estimated() + ", " + ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text(),
                str(p081().at(uid, p, LIQUID).getNote()))
          << uid << ", property " << p;
  }
  expectNotedSets(p081(), RES, {18241, 8664, 8665, 18239, 4112, 18244, 8666, 8667, 4113, 18237, 8668});
  expectNotedSets(p081(), VIS, {18241, 18240, 7064, 18239, 4112, 18244, 7065, 4113, 18237});
  expectNotedSets(p081(), ST, {8664, 7064, 8665, 8666, 7065, 8667, 8668});
  expectVapourPressuresBetween(p081(), {8664, 7064, 8665, 4112, 8666, 8668});
  expectMeasuredOn(p081(), {});
  expectEutectics(p081(), {});
  expectVersionsAndSources(p081(), {{"878", 72}, {"990", 54}}, {{"1988", 114}, {"1979 with its authors", 12}});
  // The revision's melts carry only its version, the others the
  // correlations' but for their vapour pressures.
  for (long uid : IDS)
    DataTest::forEachDataSet(p081().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(REVISED.count(uid) || p == VP ? "990" : "878", str(d.getAddEditHistoryVersionStr()))
          << uid << ", property " << p;
    });
}

TEST(SaltMix2P081, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p081(), {{18241, RHO, LIQUID, 1100, 1.636611492, 1e-9},
                              {18241, SIGMA, LIQUID, 1060, 286.725, 1e-6},
                              {18241, VIS, LIQUID, 1100, 1.798361e-3, 1e-6},
                              {18241, VP, LIQUID, 1398, 31.86682, 1e-6},
                              {8664, ST, LIQUID, 1100, 0.1164296, 1e-6}});
}

TEST(SaltMix2P081, EachSetKeepsItsOwnRange) {
  expectRanges(p081(), {{18241, RHO, 1090, 1170},
                        {18241, SIGMA, 1041, 1080},
                        {18241, VIS, 1025, 1140},
                        {8664, MTE, 1090, 1150},
                        {8664, ST, 1096, 1196},
                        {7064, RES, 980, 1080},
                        {7064, VIS, 987, 1140},
                        {4112, ST, 1079, 1188},
                        {7065, RES, 830, 1080},
                        {8667, SIGMA, 844, 1080},
                        {4113, DLL, 1060, 1160},
                        {4113, RES, 850, 1079},
                        {4113, ST, 1087, 1216},
                        {18237, CTE, 1080, 1150},
                        {18237, SIGMA, 919, 1073.16},
                        {8668, RES, 919, 1073.16},
                        {8668, ST, 1088, 1211}});
}

TEST(SaltMix2P081, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p081()); }

// From molten NaCl on, CaCl2 raises the density, viscosity and surface
// tension and lowers the conductance and the vapour pressure, the NaCl
// that carries it diluted, across the seam with zDefine2SaltMixP080.
TEST(SaltMix2P081, TheMeltsRunAsTheirMakeUpGoes) {
  const Mixtures seam(80, 81);
  auto sodium = [&](int property) {
    std::vector<long> out;
    for (long uid : holding(seam, property))
      if (secondSalt(seam.byId(uid)) == "NaCl") out.push_back(uid);
    return out;
  };
  expectRunsAlong(seam, sodium(RHO), RHO, 1100, 1);
  expectRunsAlong(seam, sodium(VIS), VIS, 1100, 1);
  expectRunsAlong(seam, sodium(ST), ST, 1150, 1);
  expectRunsAlong(seam, sodium(SIGMA), SIGMA, 1070, -1);
  expectRunsAlong(seam, sodium(VP), VP, 1398, -1);
}
