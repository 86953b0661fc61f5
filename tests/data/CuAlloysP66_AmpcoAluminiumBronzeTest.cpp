// The AMPCO aluminium bronzes AMPCO 18, 18.22, 18.23 and 18.136
// (zDefineCuAlloysP66): the records and their counts, the values given for
// all forms with the diffusivity computed from them, the resistivity
// pairs, one expansion chain for the four alloys, AMPCO 18's moduli by
// product form, the tensile values by product form and size (AMPCO
// 18.136's mended sand-cast elongation among them) and the producer's
// data sheets each set cites.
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

const long AMPCO18 = 12352, AMPCO1822 = 12353, AMPCO1823 = 12354, AMPCO18136 = 12355;
const long ALL[] = {AMPCO18, AMPCO1822, AMPCO1823, AMPCO18136};
const Coppers run(66, 66);

std::string ref(long uid, int p, int q, int o = -1) { return str(run.at(uid, p, q, o).getReference()); }

}  // namespace

TEST(CuAlloysP66, AppendsFourAmpcoBronzes) {
  expectAppends({66, 4, 0, AMPCO18}, 380);
  expectRecordIds(run, {AMPCO18, AMPCO1822, AMPCO1823, AMPCO18136});
  expectRecordCounts(run, {{AMPCO18, 4, 46}, {AMPCO1822, 4, 12}, {AMPCO1823, 4, 15}, {AMPCO18136, 4, 12}});
  for (long uid : ALL) {
    expectDesignations(run.byId(uid), {});
    EXPECT_EQ(str(run.byId(AMPCO18).getComposition()), str(run.byId(uid).getComposition())) << uid;
  }
}

// The values given for all forms: the specific heat 0.42 J/(g-K), the
// diffusivity k / (rho cp) at 293 K, the resistivity stored twice; the
// three later grades citing AMPCO 18.22's data sheet for their
// resistivity and AMPCO 18.23's for the rest.
TEST(CuAlloysP66, ValuesForAllFormsAndResistivityPairs) {
  for (long uid : ALL) expectAmpcoAllForms(run, uid, uid == AMPCO18 ? 1.2315e-7 : 1.326231e-7, 0.42);
  for (long uid : {AMPCO1823, AMPCO18136}) {
    EXPECT_EQ(ref(AMPCO1822, DP::ELECTRICAL_RESISTIVITY, 0), ref(uid, DP::ELECTRICAL_CONDUCTIVITY, 0)) << uid;
    EXPECT_EQ(ref(AMPCO1823, DP::THERMAL_CONDUCTIVITY, 0), ref(uid, DP::ELASTIC_MODULUS, 0)) << uid;
    EXPECT_NE(ref(uid, DP::THERMAL_CONDUCTIVITY, 0), ref(uid, DP::ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
}

// One chain for the four grades from 293 K to 573 K, dL/L zero at 293 K
// within 2e-11 (the producer rounds), the density within 5e-6 g/cm3 of
// 7.45 / (1 + dL/L)^3.
TEST(CuAlloysP66, OneExpansionForAllFour) {
  for (long uid : ALL) {
    expectExpansionChain(run, uid, 293, 573.16, 7.45, 1e-6, 2e-11);
    for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) {
      expectSameSegments(run.at(AMPCO18, p, 0), run.at(uid, p, 0));
      EXPECT_EQ("all forms", run.phaseLabel(uid, p, 0)) << uid << " " << p;
    }
  }
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) {
    expectSameSet(run.at(AMPCO1822, p, 0), run.at(AMPCO18136, p, 0), p);
    EXPECT_EQ(ref(AMPCO18, DP::ELASTIC_MODULUS, 0), ref(AMPCO18, p, 0)) << p;
  }
}

// AMPCO 18's eight moduli: one per product form at phase level, the
// continuous castings' three shapes at orientation level only, each note
// naming its form.
TEST(CuAlloysP66, ModuliByProductForm) {
  int sets = 0;
  DataTest::forEachDataSet(run.byId(AMPCO18), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DP::ELASTIC_MODULUS) return;
    ++sets;
    EXPECT_EQ(q == 3, o >= 0) << q << " " << o;
    const std::string form = run.phaseLabel(AMPCO18, p, q);
    EXPECT_EQ(o < 0 ? form : form + ", " + run.orientationLabel(AMPCO18, p, q, o), str(d.note));
    EXPECT_GE(run.rt(AMPCO18, p, q, o), 110);
    EXPECT_LE(run.rt(AMPCO18, p, q, o), 115);
  });
  EXPECT_EQ(8, sets);
  EXPECT_EQ(112, run.rt(AMPCO18, DP::ELASTIC_MODULUS, 3, 1));
  EXPECT_EQ("all forms", run.phaseLabel(AMPCO1823, DP::ELASTIC_MODULUS, 0));
}

// The tensile values of every product form and size: the three of one
// place sharing note and data sheet, the yield under the tensile strength,
// the elongations within the bronzes' 8% to 20% (AMPCO 18.136's sand
// castings, 148% at the source, mended to 14.8%); the notes open with the
// form but for AMPCO 18's rectangular bars; thirteen data sheets in all.
TEST(CuAlloysP66, TensileValuesByFormAndSize) {
  const int places[] = {11, 2, 3, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(places[i], expectAmpcoTensilePlaces(run, ALL[i],
                                                  ALL[i] == AMPCO18 ? std::set<std::pair<int, int>>{{0, 3}}
                                                                    : std::set<std::pair<int, int>>{}));
    DataTest::forEachDataSet(run.byId(ALL[i]), [&](int p, int q, int o, const BlockOfData&) {
      if (p != DP::PERCENT_ELONGATION) return;
      EXPECT_GE(run.rt(ALL[i], p, q, o), 8) << ALL[i] << " " << q << " " << o;
      EXPECT_LE(run.rt(ALL[i], p, q, o), 20) << ALL[i] << " " << q << " " << o;
    });
  }
  EXPECT_EQ(13u, dataSheetsOf(run, {AMPCO18, AMPCO1822, AMPCO1823, AMPCO18136}).size());
  EXPECT_EQ(14.8, run.rt(AMPCO18136, DP::PERCENT_ELONGATION, 1));
  EXPECT_EQ(nullptr, run.find(AMPCO18, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1));
  EXPECT_EQ("continuous castings", run.phaseLabel(AMPCO1823, DP::YIELD_STRENGTH, 1));
  EXPECT_EQ("centrifugal castings", run.phaseLabel(AMPCO1822, DP::ULTIMATE_TENSILE_STRENGTH, 0));
}
