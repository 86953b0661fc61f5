// The AMPCO aluminium bronzes AMPCO 21, 22, 25, 26 and 45
// (zDefineCuAlloysP67): the records and their counts, the values given for
// all forms with the diffusivity computed from them, the resistivity
// pairs, the expansion chains (AMPCO 26's a mean coefficient of its own),
// the moduli by product form, the tensile values by product form and size
// and the producer's data sheets each set cites.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysAmpcoSupport.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long AMPCO21 = 12356, AMPCO22 = 12357, AMPCO25 = 12358, AMPCO26 = 12359, AMPCO45 = 12360;
const Coppers run(67, 67);

}  // namespace

TEST(CuAlloysP67, AppendsFiveAmpcoBronzes) {
  expectAppends({67, 5, 0, AMPCO21}, 390);
  expectRecordIds(run, {AMPCO21, AMPCO22, AMPCO25, AMPCO26, AMPCO45});
  expectRecordCounts(run, {{AMPCO21, 4, 31}, {AMPCO22, 4, 18}, {AMPCO25, 4, 6}, {AMPCO26, 4, 5}, {AMPCO45, 4, 27}});
  for (long uid : {AMPCO25, AMPCO26}) {
    EXPECT_EQ("", str(run.byId(uid).getComposition())) << uid;
    EXPECT_EQ(nullptr, DataTest::phase(run.byId(uid), DP::ULTIMATE_TENSILE_STRENGTH, 0)) << uid;
  }
  EXPECT_EQ(str(run.byId(AMPCO21).getComposition()), str(run.byId(AMPCO22).getComposition()));
  EXPECT_EQ(nullptr, DataTest::phase(run.byId(AMPCO26), DP::ELASTIC_MODULUS, 0));
}

// The values given for all forms: the specific heat 0.42 J/(g-K) (0.45 for
// AMPCO 45), the diffusivity k / (rho cp) at 293 K, the resistivity stored
// twice; AMPCO 22 and AMPCO 25 citing one data sheet for the thermal values
// and another for the resistivity.
TEST(CuAlloysP67, ValuesForAllFormsAndResistivityPairs) {
  const struct {
    long uid;
    double rho, cpJ;
  } grades[] = {{AMPCO21, 1.7241e-7, 0.42},
                {AMPCO22, 1.7241e-7, 0.42},
                {AMPCO25, 2.155125e-7, 0.42},
                {AMPCO26, 2.155125e-7, 0.42},
                {AMPCO45, 1.915667e-7, 0.45}};
  for (const auto& g : grades) {
    expectAmpcoAllForms(run, g.uid, g.rho, g.cpJ);
    const bool twoSheets = g.uid == AMPCO22 || g.uid == AMPCO25;
    EXPECT_EQ(twoSheets, str(run.at(g.uid, DP::THERMAL_CONDUCTIVITY, 0).getReference()) !=
                             str(run.at(g.uid, DP::ELECTRICAL_RESISTIVITY, 0).getReference()))
        << g.uid;
  }
  EXPECT_EQ(run.rt(AMPCO21, DP::SPECIFIC_HEAT, 0), run.rt(AMPCO26, DP::SPECIFIC_HEAT, 0));
}

// The chains from 293 K to 573 K, the densities within 5e-6 g/cm3 of their
// 293 K values over (1 + dL/L)^3; four grades sharing the mean coefficient
// of the AMPCO 18 grades, AMPCO 26 one of its own, each curve citing the
// resistivity's data sheet.
TEST(CuAlloysP67, ExpansionChains) {
  const struct {
    long uid;
    double rho;
  } chains[] = {{AMPCO21, 7.20}, {AMPCO22, 7.06}, {AMPCO25, 6.93}, {AMPCO26, 6.84}, {AMPCO45, 7.53}};
  for (const auto& c : chains) {
    expectExpansionChain(run, c.uid, 293, 573.16, c.rho, 1e-6, 2e-11);
    for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY})
      EXPECT_EQ(str(run.at(c.uid, DP::ELECTRICAL_RESISTIVITY, 0).getReference()),
                str(run.at(c.uid, p, 0).getReference()))
          << c.uid << " " << p;
  }
  for (long uid : {AMPCO22, AMPCO25, AMPCO45})
    for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSegments(run.at(AMPCO21, p, 0), run.at(uid, p, 0));
  EXPECT_LT(run.value(AMPCO26, DP::MTE, 0, -1, 573), run.value(AMPCO21, DP::MTE, 0, -1, 573));
}

// AMPCO 21's moduli: one per product form at phase level, only the
// extruded form's with a note; AMPCO 22, 25 and 45 one for all forms.
TEST(CuAlloysP67, ModuliByProductForm) {
  for (int q = 0; q < 5; ++q) {
    const BlockOfData& d = run.at(AMPCO21, DP::ELASTIC_MODULUS, q);
    EXPECT_EQ(q == 1 ? "same data given for all forms and sizes" : "", str(d.note)) << q;
    EXPECT_EQ(run.phaseLabel(AMPCO21, DP::ULTIMATE_TENSILE_STRENGTH, q),
              run.phaseLabel(AMPCO21, DP::ELASTIC_MODULUS, q));
  }
  EXPECT_EQ(nullptr, run.find(AMPCO21, DP::ELASTIC_MODULUS, 5));
  for (long uid : {AMPCO22, AMPCO25, AMPCO45}) EXPECT_EQ("all forms", run.phaseLabel(uid, DP::ELASTIC_MODULUS, 0));
}

// The tensile values of every product form and size: the three of one
// place sharing note and data sheet, the yield under the tensile strength,
// the notes opening with the form but for AMPCO 21's rounds and
// rectangular bars; AMPCO 21's extruded form without a 1 to 2 inch size;
// fourteen data sheets in all.
TEST(CuAlloysP67, TensileValuesByFormAndSize) {
  const std::set<std::pair<int, int>> rounds = {{1, 0}, {1, 1}, {1, 2}}, none;
  EXPECT_EQ(7, expectAmpcoTensilePlaces(run, AMPCO21, rounds));
  EXPECT_EQ(4, expectAmpcoTensilePlaces(run, AMPCO22, none));
  EXPECT_EQ(7, expectAmpcoTensilePlaces(run, AMPCO45, none));
  EXPECT_EQ("LL(2 inch to 3 inch)LL", run.orientationLabel(AMPCO21, DP::ULTIMATE_TENSILE_STRENGTH, 1, 1));
  EXPECT_EQ(nullptr, run.find(AMPCO21, DP::ULTIMATE_TENSILE_STRENGTH, 1, -1));
  EXPECT_EQ("continuous cast, hardness BHN 302", str(run.at(AMPCO21, DP::PERCENT_ELONGATION, 3).note));
  for (int o = 0; o < 3; ++o)
    for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION})
      EXPECT_EQ(run.rt(AMPCO45, p, 0, o), run.rt(AMPCO45, p, 1, o)) << o << " " << p;
  EXPECT_EQ(14u, dataSheetsOf(run, {AMPCO21, AMPCO22, AMPCO25, AMPCO26, AMPCO45}).size());
}
