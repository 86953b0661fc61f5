// zDefine2SaltMixP088: calcium nitrite with caesium, potassium, sodium and
// rubidium nitrite and the first calcium nitrate - caesium nitrate melt,
// every set the compilation's; its table of counts, the separators and
// their texts, notes and sources, values worked from the texts, ranges,
// the expansion (a quadratic dL/L) and the way the conductance falls as
// calcium nitrite is added.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p088() {
  static const Mixtures m(88, 88, 91);
  return m;
}

const std::vector<long> CAESIUM = {7085, 7086, 7087, 7088, 7089, 7090, 7091, 7092};
const std::vector<long> POTASSIUM = {7093, 7094, 7095, 7096, 7097, 7098, 7099};
const std::vector<long> SODIUM = {7100, 7101, 7102, 7103, 7104};
const std::vector<long> RUBIDIUM = {7105, 7106, 7107, 7108, 7109};

}  // namespace

TEST(SaltMix2P088, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(88, {2, 2, 2, 2, 2, 2, 2, 2, -1,
                         2, 2, 2, 2, 2, 2, 2, -1,
                         2, 2, 2, 2, 2, -1,
                         2, 2, 2, 2, 2, -1,
                         5});
  expectIds(p088(), {7085, 7086, 7087, 7088, 7089, 7090, 7091, 7092, -1,
                     7093, 7094, 7095, 7096, 7097, 7098, 7099, -1,
                     7100, 7101, 7102, 7103, 7104, -1,
                     7105, 7106, 7107, 7108, 7109, -1,
                     4160});
  expectHoldsAll(p088(), {"P", "P", "P", "P", "P", "P", "P", "P", "-",
                          "P", "P", "P", "P", "P", "P", "P", "-",
                          "P", "P", "P", "P", "P", "-",
                          "P", "P", "P", "P", "P", "-",
                          "DS"});
  // clang-format on
  // The separator before the caesium nitrate melt names the compilation's
  // salts, calcium nitrate not among them.
  expectSeparatorsBetweenGroups(p088(), {28});
  const std::string last = str(p088().record(28).getElementFamily());
  EXPECT_NE(std::string::npos, last.find(" CsNO3"));
  EXPECT_EQ(std::string::npos, last.find("Ca(NO3)2"));
  // The caesium nitrite group runs on from the separator that closes the
  // class before, and the nitrate melt shares the caesium nitrite melts'
  // element family.
  const Mixtures seam(87, 88);
  expectSeparatorsBetweenGroups(seam, {seam.count() - p088().count() + 28});
  EXPECT_TRUE(isSeparator(seam.record(seam.count() - p088().count() - 1)));
  EXPECT_EQ(str(p088().byId(7085).getElementFamily()), str(p088().byId(4160).getElementFamily()));
}

TEST(SaltMix2P088, NotesSourcesAndVersions) {
  expectNotedSets(p088(), RES, {7095});
  expectNotedSets(p088(), ST, {4160});
  for (int p : {RHO, VIS}) expectNotedSets(p088(), p, {});
  expectExpansionFromDensity(p088(), {4160});
  expectMeasuredOn(p088(), {});
  expectEutectics(p088(), {});
  expectVersionsAndSources(p088(), {{"878", 55}}, {{"1988", 55}});
  // The nitrite melts carry their conductance pair alone, in the
  // Arrhenius form.
  for (const auto* group : {&CAESIUM, &POTASSIUM, &SODIUM, &RUBIDIUM})
    for (long uid : *group)
      for (int p : {RES, SIGMA})
        EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, p088().at(uid, p, LIQUID).getEquationType())
            << uid << ", " << p;
}

TEST(SaltMix2P088, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p088(), {{7085, RES, LIQUID, 700, 1.4258e-2, 1e-4},
                              {7085, SIGMA, LIQUID, 700, 70.136, 1e-5},
                              {4160, RHO, LIQUID, 670, 2.779931, 1e-7},
                              {4160, DLL, LIQUID, 700, 4.9432e-3, 1e-4},
                              {4160, ST, LIQUID, 763, 0.085649, 1e-5}});
  EXPECT_NEAR(0, valueAt(p088().at(4160, DLL, LIQUID), DLL, 670), 1e-10);
}

TEST(SaltMix2P088, EachSetKeepsItsOwnRange) {
  expectRanges(p088(), {{7085, RES, 673, 713},
                        {7090, SIGMA, 673, 693},
                        {7095, RES, 506, 684},
                        {7096, SIGMA, 483, 684},
                        {7104, RES, 533, 633},
                        {7109, SIGMA, 593, 693},
                        {4160, RHO, 670, 700},
                        {4160, MTE, 670, 700},
                        {4160, ST, 675, 763}});
}

// Over its short range the nitrate melt's dL/L is a quadratic whose
// derivative is the printed coefficient.
TEST(SaltMix2P088, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p088()); }

// Calcium nitrite lowers the conductance of each alkali nitrite melt, step
// by step.
TEST(SaltMix2P088, TheMeltsRunAsTheirMakeUpGoes) {
  for (const auto* group : {&CAESIUM, &POTASSIUM, &RUBIDIUM}) expectRunsAlong(p088(), *group, SIGMA, 680, -1);
  expectRunsAlong(p088(), SODIUM, SIGMA, 633, -1);
}
