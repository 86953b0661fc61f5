// zDefine2SaltMixP082: the last calcium chloride - sodium chloride melts,
// closing the group zDefine2SaltMixP080 opens, the separator and the
// calcium chloride - neodymium chloride melts; its table of counts, what
// each melt holds, notes, sources and versions, the viscosity measured on
// a neighbouring melt, values worked from the texts, ranges, the expansion
// (the 65 mol % cubic as printed) and the way the melts run with their
// make-up across the class seam.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p082() {
  static const Mixtures m(82, 82, 91);
  return m;
}

const std::vector<long> SODIUM = {4114, 6215, 7066, 18236, 4115, 4116, 18235, 8669};
const std::vector<long> NEODYMIUM = {4117, 4118, 4119, 4120, 4121, 4122};

/// The sodium chloride melts of `run` that carry the property, in order.
std::vector<long> sodiumHolding(const Mixtures& run, int property) {
  std::vector<long> out;
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (!isSeparator(m) && secondSalt(m) == "NaCl" && DataTest::dataSet(m, property, LIQUID))
      out.push_back(m.getUniqueID());
  }
  return out;
}

}  // namespace

TEST(SaltMix2P082, AppendsItsRecordsInOrder) {
  expectClassCounts(82, {9, 9, 9, 8, 9, 9, 2, 2, -1, 4, 4, 4, 4, 4, 4});
  expectIds(p082(), {4114, 6215, 7066, 18236, 4115, 4116, 18235, 8669, -1, 4117, 4118, 4119, 4120, 4121, 4122});
  // The neodymium chloride melts hold a density and its expansion alone;
  // 87 mol % a vapour pressure and viscosity, 90 mol % a viscosity and
  // surface tension, 71 mol % no surface tension.
  expectHoldsAll(p082(),
                 {"DPVQS", "DPVQS", "DPVQS", "DPVQ", "DPVQS", "DPVQS", "VQ", "VS", "-", "D", "D", "D", "D", "D", "D"});
  // The sodium chloride group runs on from the class before.
  const Mixtures seam(81, 82);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(8668, seam.record(seam.count() - p082().count() - 1).getUniqueID());
}

// The 65 to 71 mol % densities are estimated, their expansion noting the
// estimate before the calculation; the 66.7 mol % pair and the 90 mol %
// viscosity carry no note.
TEST(SaltMix2P082, NotesSourcesAndVersions) {
  expectNotedSets(p082(), RHO, {6215, 7066, 18236});
  expectExpansionFromDensity(p082(), {4114, 4115, 4116, 4117, 4118, 4119, 4120, 4121, 4122});
  for (long uid : {6215, 7066, 18236})
    for (int p : {DLL, MTE, CTE})
      EXPECT_EQ(estimated() + ", " + ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text(),
                str(p082().at(uid, p, LIQUID).getNote()))
          << uid << ", property " << p;
  expectNotedSets(p082(), RES, {4114, 6215, 18236, 4115, 4116});
  expectNotedSets(p082(), VIS, {4114, 6215, 7066, 18236, 4115, 18235});
  expectNotedSets(p082(), ST, {7066, 4116, 8669});
  expectVapourPressuresBetween(p082(), {4114, 6215, 7066, 4115, 4116});
  expectMeasuredOn(p082(), {{4116, VIS, 80, true}});
  expectEutectics(p082(), {});
  expectVersionsAndSources(p082(), {{"878", 66}, {"990", 15}}, {{"1988", 74}, {"1979 with its authors", 7}});
  // The 71 and 87 mol % melts are the later revision's throughout.
  for (long uid : {18236, 18235})
    DataTest::forEachDataSet(p082().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr())) << uid << ", property " << p;
    });
}

TEST(SaltMix2P082, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p082(), {{4114, RHO, LIQUID, 1100, 1.90213, 1e-9},
                              {4114, SIGMA, LIQUID, 1000, 180.7289, 1e-6},
                              {4114, ST, LIQUID, 1100, 0.129924, 1e-6},
                              {7066, SIGMA, LIQUID, 1000, 178.9154, 1e-6},
                              {18236, VP, LIQUID, 1398, 5.284487, 1e-6},
                              {4116, VIS, LIQUID, 1100, 3.907342e-3, 1e-6}});
}

TEST(SaltMix2P082, EachSetKeepsItsOwnRange) {
  expectRanges(p082(), {{4114, RHO, 1080, 1170},
                        {4114, RES, 950, 1072},
                        {4114, VIS, 940, 1140},
                        {4114, ST, 1089, 1208},
                        {6215, SIGMA, 957, 1071},
                        {7066, RES, 970, 1070},
                        {18236, VIS, 974, 1140},
                        {4115, SIGMA, 1006, 1090},
                        {4116, RHO, 1040, 1120},
                        {4116, RES, 1015, 1095},
                        {18235, VIS, 1030, 1140},
                        {8669, ST, 1089, 1208},
                        {4117, RHO, 1013, 1291},
                        {4118, DLL, 1003, 1284},
                        {4119, MTE, 1006, 1282},
                        {4120, CTE, 1003, 1297},
                        {4121, RHO, 1003, 1283},
                        {4122, DLL, 1093, 1284}});
}

TEST(SaltMix2P082, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p082()); }

// Towards molten CaCl2 the sodium chloride melts grow denser, more viscous
// and of higher surface tension, conduct less and lose the NaCl that
// carries their vapour, across the seam with zDefine2SaltMixP081; the
// lighter CaCl2 lowers the neodymium chloride melts' density.
TEST(SaltMix2P082, TheMeltsRunAsTheirMakeUpGoes) {
  const Mixtures seam(81, 82);
  expectRunsAlong(seam, sodiumHolding(seam, RHO), RHO, 1100, 1);
  expectRunsAlong(seam, sodiumHolding(seam, VIS), VIS, 1100, 1);
  expectRunsAlong(seam, sodiumHolding(seam, ST), ST, 1150, 1);
  expectRunsAlong(seam, sodiumHolding(seam, SIGMA), SIGMA, 1070, -1);
  expectRunsAlong(seam, sodiumHolding(seam, VP), VP, 1398, -1);
  expectRunsAlong(p082(), NEODYMIUM, RHO, 1100, -1);
  for (long uid : SODIUM) EXPECT_EQ("NaCl", secondSalt(p082().byId(uid))) << uid;
}
