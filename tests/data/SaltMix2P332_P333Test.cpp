// zDefine2SaltMixP333: the sodium - rubidium cryolite melts from 60 to 90
// mol % Na3AlF6, going on from the class before; after a separator, the
// sodium pyrophosphate - tungsten trioxide melts from 27 to 60 mol %
// Na4P2O7.  Its table of counts, the separators, the atoms, notes and the
// sets measured on a neighbouring melt, ranges kept as they stand, values
// worked from the quoted texts, the melts along their composition and the
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P332_Support.h"

using namespace p332;

namespace {

const Mixtures& melts() { return classRun(333); }

}  // namespace

TEST(SaltMix2P333, AppendsItsRecordsInOrder) {
  expectClassCounts(333, {4, 4, 4, 4, -1, 2, 7, 8, 8, 8, 8, 8});
  expectIds(melts(), {5828, 5829, 5830, 5831, -1, 8434, 5832, 5833, 5834, 5835, 5836, 5837});
  expectHoldsAll(melts(), {"D", "D", "D", "D", "-", "P", "DPS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectOpensWithTheGroupBefore(333);
  expectEndsWithTheGroupAfter(333);
  // 27 mol % Na4P2O7 carries its pair alone, 34 mol % no viscosity, the
  // cryolite melts their density group alone.
  expectNoSetsOf(melts(), {8434}, {RHO, DLL, MTE, CTE, ST, VIS});
  expectNoSetsOf(melts(), {5832}, {VIS});
  expectNoSetsOf(melts(), {5828, 5829, 5830, 5831}, {ST, VIS, RES});
}

// Each separator names the salts on either side of it; each atom amount is
// the two salts' atoms added in 100 mol of the melt.
TEST(SaltMix2P333, ItsSeparatorsAndAtoms) {
  expectSeparatorNaming(melts().record(4), {"Na3AlF6", "Rb3AlF6", "Na4P2O7", "WO3", " Na ", " P ", " O ", " W "});
  expectAtomsPer100Mol(melts(), {{5828, {{"Na", 180}, {"Al", 100}, {"F", 600}, {"Rb", 120}}},
                                 {5831, {{"Na", 270}, {"Al", 100}, {"F", 600}, {"Rb", 30}}},
                                 {8434, {{"Na", 108}, {"P", 54}, {"O", 408}, {"W", 73}}},
                                 {5837, {{"Na", 240}, {"P", 120}, {"O", 540}, {"W", 40}}}});
}

// The sets the correlations estimated from the melts beside them, and those
// measured on a neighbouring melt, which carry its composition.
TEST(SaltMix2P333, NotesSourcesAndVersions) {
  expectClassOfTheLine(melts(), 65);
  expectNotedSets(melts(), RHO, {});
  expectNotedSets(melts(), ST, {});
  expectNotedSets(melts(), RES, {});
  expectNotedSets(melts(), VIS, {});
  expectMeasuredOn(melts(), {{5836, ST, 55.2, true}, {5836, RES, 55.2, true}, {5836, VIS, 55.2, true}});
}

// Each set keeps the range the correlations give it, whatever the
// density's range.
TEST(SaltMix2P333, EachSetKeepsItsOwnRange) {
  expectRanges(melts(), {{8434, SIGMA, 1280, 1370},
                         {5832, ST, 1120, 1360},
                         {5832, SIGMA, 1070, 1370},
                         {5833, ST, 1120, 1360},
                         {5833, SIGMA, 1070, 1370},
                         {5833, VIS, 1230, 1370},
                         {5834, ST, 1120, 1360},
                         {5834, SIGMA, 1070, 1370},
                         {5834, VIS, 1230, 1370},
                         {5835, ST, 1120, 1360},
                         {5835, SIGMA, 1070, 1370},
                         {5835, VIS, 1230, 1370}});
}

// Values worked out from the quoted texts (the conductivity the
// reciprocal of the resistivity text).
TEST(SaltMix2P333, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(), {{5828, RHO, LIQUID, 1170, 2.36223, 1e-6},
                               {8434, SIGMA, LIQUID, 1325, 67.7001154, 1e-6},
                               {8434, RES, LIQUID, 1280, 0.0161898531, 1e-6},
                               {5832, ST, LIQUID, 1240, 0.1763196, 1e-6},
                               {5833, VIS, LIQUID, 1300, 0.0405797146, 1e-6},
                               {5837, RHO, LIQUID, 1370, 2.734583, 1e-6}});
}

// Along each group the melts run with their composition.
TEST(SaltMix2P333, TheMeltsRunAlongTheirComposition) {
  expectRunsAlong(melts(), {5828, 5829, 5830, 5831}, RHO, 1248, -1);
  expectRunsAlong(melts(), {8434, 5832, 5833, 5834, 5835, 5836, 5837}, SIGMA, 1325, 1);
}

// The expansion the correlations worked from each density line; the mean
// coefficient of 55 mol % Na4P2O7 lies up to 7.2e-5 above dL/L / (T - x0)
// near its lower end, the correlations' own.
TEST(SaltMix2P333, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(melts(), {5832, 5833, 5834}, {5828, 5829, 5830, 5831, 5835, 5836, 5837});
  expectExpansionOfItsDensityLine(melts(), {5832, 5833, 5834, 5828, 5829, 5830, 5831, 5835, 5836, 5837},
                                  {{5836, 8e-5}});
  for (int p : {RHO, ST}) expectDecimals(melts(), p, 6);
  for (int p : {DLL, MTE, CTE, VIS, RES}) expectDecimals(melts(), p, 8);
}
