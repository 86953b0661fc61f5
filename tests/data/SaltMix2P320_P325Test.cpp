// zDefine2SaltMixP325: the sodium metaphosphate - tungsten trioxide melts
// from 82 to 95 mol % NaPO3, going on with the group of the class before,
// and, each after a separator, sodium metaphosphate with zinc oxide and the
// first sodium metaphosphate - zinc metaphosphate melts.  Its table of
// counts, the atoms of each melt, notes, sources and versions, ranges kept
// as they stand, values worked from the quoted texts, the quartic pair and
// the expansion of each density, 90 mol % NaPO3 - WO3's the correlations'
// own quartic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P320_Support.h"

using namespace p320;

TEST(SaltMix2P325, AppendsItsRecordsInOrder) {
  expectRecordsInOrder(325, {6, 6, 6, 6, 6, 6, 2, -1, 5, 5, 5, -1, 5, 5},
                       {5776, 8377, 5777, 8378, 5778, 5779, 8379, -1, 5780, 5781, 5782, -1, 6634, 5783},
                       {"DP", "DP", "DP", "DP", "DP", "DP", "P", "-", "DS", "DS", "DS", "-", "DS", "DS"});
  expectMarkup(melts(325), {6634, 5783});
}

// Each atom amount is the two salts' atoms added, per 100 mol of the melt.
TEST(SaltMix2P325, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(melts(325), {{5776, {{"Na", 82}, {"P", 82}, {"O", 300}, {"W", 18}}},
                                    {8379, {{"Na", 95}, {"P", 95}, {"O", 300}, {"W", 5}}},
                                    {5780, {{"Na", 65.2}, {"P", 65.2}, {"O", 230.4}, {"Zn", 34.8}}},
                                    {5782, {{"Na", 87.2}, {"P", 87.2}, {"O", 274.4}, {"Zn", 12.8}}},
                                    {6634, {{"Na", 17.1}, {"P", 182.9}, {"O", 548.7}, {"Zn", 82.9}}},
                                    {5783, {{"Na", 18.9}, {"P", 181.1}, {"O", 543.3}, {"Zn", 81.1}}}});
}

TEST(SaltMix2P325, NotesSourcesAndVersions) {
  expectNotesAndSources(325, {{RHO, {8377, 8378, 6634}}, {ST, {5783}}, {RES, {5776, 5777, 5778, 5779}}}, 63);
}

// Ranges that differ from the density's or end on a fraction stand as given.
TEST(SaltMix2P325, EachSetKeepsItsOwnRange) {
  expectRanges(melts(325), {{5776, SIGMA, 975, 1210},
                            {8377, SIGMA, 980, 1210},
                            {5777, SIGMA, 980, 1210},
                            {8378, SIGMA, 980, 1210},
                            {5778, SIGMA, 980, 1210},
                            {5779, SIGMA, 980, 1210},
                            {5783, ST, 1216, 1348.16}});
}

TEST(SaltMix2P325, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(325), {{5776, RHO, LIQUID, 1120, 2.715208, 1e-7},
                                  {5776, RES, LIQUID, 1092, 0.0187988114, 1e-7},
                                  {5776, SIGMA, LIQUID, 1210, 99.5002316, 1e-7},
                                  {5780, ST, LIQUID, 1315, 0.229185, 1e-7}});
}

TEST(SaltMix2P325, ExpansionFollowsEachDensity) { expectExpansionOfEachDensity(325, {8378}, {8377, 8378}); }

// The coefficient of 90 mol % NaPO3 - WO3 is the correlations' own
// quadratic beside its quartic dL/L, within 2.4e-5 of its derivative.
TEST(SaltMix2P325, TheQuarticKeepsItsOwnCoefficient) { expectCoefficientBesideTheQuartic(325, {8378}, 3e-5); }

// 82 mol % NaPO3 - WO3 conducts by a quartic of T; the zinc melts hold no
// pair and the 95 mol % tungstate melt its pair alone.
TEST(SaltMix2P325, ThePairsKeepTheirFits) {
  expectPairFits(melts(325), {{5776, {EquationTypeEnums::POLYNOMINAL, 4}}});
  expectNoSetsOf(melts(325), {5780, 5781, 5782, 6634, 5783}, {RES, SIGMA, VIS});
  expectNoSetsOf(melts(325), {8379}, {RHO, DLL, MTE, CTE, ST, VIS});
}
