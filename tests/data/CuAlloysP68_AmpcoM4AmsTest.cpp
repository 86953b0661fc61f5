// AMPCO M4, the manganese bronze AMPCO 863 and the AMPCO AMS alloys 4590,
// 4640 and 4880 (zDefineCuAlloysP68): three groups behind two separators,
// the records and their counts, the values given for all forms with the
// diffusivity computed from them, the resistivity pairs, the expansion
// chains, the moduli and tensile values by product form and size, and the
// producer's data sheets each set cites.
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

const long M4 = 12362, A863 = 12361, AMS4590 = 12363, AMS4640 = 12364, AMS4880 = 12365;
const Coppers run(68, 68);

}  // namespace

TEST(CuAlloysP68, AppendsFiveAmpcoAlloysInThreeGroups) {
  expectAppends({68, 7, 2, M4}, 400);
  expectRecordIds(run, {M4, -1, A863, -1, AMS4590, AMS4640, AMS4880});
  expectSeparatorsAt(run, {1, 3});
  expectRecordCounts(run, {{M4, 4, 33}, {A863, 4, 9}, {AMS4590, 4, 12}, {AMS4640, 4, 15}, {AMS4880, 4, 9}});
  expectDesignations(run.byId(A863), {{4, "B505"}});
  expectDesignations(run.byId(AMS4640), {{7, "4640"}});
  EXPECT_EQ("", str(run.byId(AMS4880).getOtherNames()));
}

// The values given for all forms, the specific heat 0.45 J/(g-K) (0.376
// for AMPCO 863); AMPCO M4's notes saying they hold for all forms, the
// others' plain; AMPCO M4 citing AMPCO 863's data sheet for them, AMS 4590
// its own for the same values.
TEST(CuAlloysP68, ValuesForAllFormsAndResistivityPairs) {
  const struct {
    long uid;
    double rho, cpJ;
  } grades[] = {{M4, 2.102561e-7, 0.45},
                {A863, 1.7241e-7, 0.376},
                {AMS4590, 2.102561e-7, 0.45},
                {AMS4640, 1.915667e-7, 0.45},
                {AMS4880, 1.915667e-7, 0.45}};
  for (const auto& g : grades) {
    expectAmpcoAllForms(run, g.uid, g.rho, g.cpJ);
    EXPECT_EQ(g.uid == M4 ? "same data given for all forms" : "", str(run.at(g.uid, DP::SPECIFIC_HEAT, 0).note));
  }
  for (int p : {DP::THERMAL_CONDUCTIVITY, DP::SPECIFIC_HEAT, DP::THERMAL_DIFFUSIVITY, DP::ELECTRICAL_RESISTIVITY}) {
    EXPECT_EQ(run.rt(M4, p, 0), run.rt(AMS4590, p, 0)) << p;
    EXPECT_EQ(str(run.at(A863, p, 0).getReference()), str(run.at(M4, p, 0).getReference())) << p;
    EXPECT_NE(str(run.at(M4, p, 0).getReference()), str(run.at(AMS4590, p, 0).getReference())) << p;
  }
}

// The chains from 293 K to 573 K, the density within 1e-6 of its own
// over (1 + dL/L)^3 (AMPCO 863's within 2e-6); AMPCO M4 and AMS 4590 one
// expansion, AMS 4640 and 4880 another, AMPCO 863's a brass's.
TEST(CuAlloysP68, ExpansionChains) {
  const struct {
    long uid;
    double rho, spread;
  } chains[] = {
      {M4, 7.45, 1e-6}, {A863, 7.83, 2e-6}, {AMS4590, 7.45, 1e-6}, {AMS4640, 7.53, 1e-6}, {AMS4880, 7.53, 1e-6}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, 293, 573.16, c.rho, c.spread, 2e-11);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) {
    expectSameSegments(run.at(M4, p, 0), run.at(AMS4590, p, 0));
    expectSameSegments(run.at(AMS4640, p, 0), run.at(AMS4880, p, 0));
  }
  EXPECT_GT(run.value(A863, DP::MTE, 0, -1, 573), 1.3 * run.value(M4, DP::MTE, 0, -1, 573));
}

// The moduli: AMPCO M4's seven, its castings' at phase level and its
// extrusions' and forgings' by size or shape, each note the form and the
// size; the AMS alloys' one each, on a phase whose label may differ from
// the tensile values' on the same phase.
TEST(CuAlloysP68, ModuliByProductForm) {
  int sets = 0;
  DataTest::forEachDataSet(run.byId(M4), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DP::ELASTIC_MODULUS) return;
    ++sets;
    EXPECT_EQ(q == 1 || q == 2, o >= 0) << q << " " << o;
    const std::string form = run.phaseLabel(M4, p, q);
    EXPECT_EQ(o < 0 ? form : form + ", " + run.orientationLabel(M4, p, q, o), str(d.note));
    EXPECT_EQ(str(d.getReference()), str(run.at(M4, DP::ULTIMATE_TENSILE_STRENGTH, q, o).getReference()));
  });
  EXPECT_EQ(7, sets);
  EXPECT_EQ("extrusions & drawn rods", run.phaseLabel(AMS4640, DP::ELASTIC_MODULUS, 0));
  EXPECT_EQ("extrusions", run.phaseLabel(AMS4640, DP::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("extrusions, LL(1 inch to 4 inch)LL", str(run.at(AMS4590, DP::ELASTIC_MODULUS, 0).note));
  EXPECT_EQ(nullptr, run.find(AMS4590, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1));
}

// The tensile values of every product form and size: the three of one
// place sharing note and data sheet, the yield under the tensile strength,
// the note opening with the form; AMPCO M4's extrusions and AMS 4590's the
// same values; nine data sheets in all.
TEST(CuAlloysP68, TensileValuesByFormAndSize) {
  const std::set<std::pair<int, int>> none;
  const struct {
    long uid;
    int places;
  } grades[] = {{M4, 7}, {A863, 1}, {AMS4590, 2}, {AMS4640, 3}, {AMS4880, 1}};
  for (const auto& g : grades) EXPECT_EQ(g.places, expectAmpcoTensilePlaces(run, g.uid, none)) << g.uid;
  for (int o = 0; o < 2; ++o)
    for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION})
      EXPECT_EQ(run.rt(M4, p, 1, o), run.rt(AMS4590, p, 0, o)) << o << " " << p;
  EXPECT_EQ(9u, dataSheetsOf(run, {M4, A863, AMS4590, AMS4640, AMS4880}).size());
}
