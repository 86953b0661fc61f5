// The nickel silvers C76400 and C77000 and the leaded nickel silver C78200
// (zDefineCuAlloysP51): the records and their counts, the constants
// computed from each record's own values, the resistivity pairs, the
// expansion chains, the data sheet's tempers, C78200's handbook sheet in
// ksi, and the conductivity of the 1935 lots.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C74500 = 9738, C76400 = 12449, C77000 = 9743, C78200 = 9744;
const Coppers run(51, 51);

}  // namespace

TEST(CuAlloysP51, AppendsThreeNickelSilversInThreeGroups) {
  expectAppends({51, 5, 2, C76400}, 250);
  expectRecordIds(run, {C76400, -1, C77000, -1, C78200});
  expectSeparatorsAt(run, {1, 3});
  expectMelting(run, {{C76400, 0, 0}, {C77000, 0, 1328.15}, {C78200, 1243.15, 1273.15}});
  expectRecordCounts(run, {{C76400, 4, 22}, {C77000, 5, 47}, {C78200, 5, 29}});
  EXPECT_EQ("", str(run.byId(C78200).getOtherNames()));
}

// C76400's G and K from E and v, the others' v and K from E and G; the
// diffusivity k / (rho cp) at 293 K, C77000's and C78200's conductivity
// their lots'.
TEST(CuAlloysP51, ConstantsFromTheRecordsOwnValues) {
  expectElasticFromEV(run, C76400);
  for (long uid : {C77000, C78200}) expectElasticFromEG(run, uid, -1, run.rt(uid, DP::ELASTIC_MODULUS, 0));
  expectDiffusivityFromOwnValues(run, C76400, -1, -1);
  for (long uid : {C77000, C78200}) expectDiffusivityFromOwnValues(run, uid, 0, -1);
  for (long uid : {C76400, C77000, C78200}) {
    EXPECT_EQ("annealed", run.phaseLabel(uid, DP::ELECTRICAL_RESISTIVITY, 0)) << uid;
    for (int p : {DP::DL_L, DP::THERMAL_CONDUCTIVITY, DP::ELASTIC_MODULUS, DP::SPECIFIC_HEAT, DP::BULK_MODULUS})
      EXPECT_EQ("solid", run.phaseLabel(uid, p, 0)) << uid << " " << p;
  }
}

TEST(CuAlloysP51, ResistivityPairs) {
  const struct {
    long uid;
    double rho;
  } pairs[] = {{C76400, 2.8735e-7}, {C77000, 3.14e-7}, {C78200, 1.72e-7}};
  for (const auto& p : pairs) {
    expectResistivityPair(run, p.uid, p.rho, "annealed");
    EXPECT_EQ("", str(run.at(p.uid, DP::ELECTRICAL_RESISTIVITY, 0).note)) << p.uid;
  }
}

// The expansion chains, C76400's and C77000's from 273 K (the maker's
// alone, the handbook's and the maker's), C78200's to 373 K.
TEST(CuAlloysP51, ExpansionChains) {
  expectExpansionChain(run, C76400, 273, 573.16, 8.72, 1e-4);
  expectExpansionChain(run, C77000, 273, 573.16, 8.70, 1e-4);
  expectExpansionChain(run, C78200, 293, 373.16, 8.69, 1e-4);
  const std::string maker = str(run.at(C76400, DP::SPECIFIC_HEAT, 0).getReference());
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) {
    EXPECT_EQ(maker, str(run.at(C76400, p, 0).getReference())) << p;
    EXPECT_EQ(str(run.at(C77000, DP::SPECIFIC_HEAT, 0).getReference()) + "|||" + maker,
              str(run.at(C77000, p, 0).getReference()))
        << p;
  }
}

// The maker's tempers: C76400's R380 yield and elongation maxima, its R580
// and R640 tempers without an elongation; C77000's thirteen tempers, the
// minima of R600 and R700 with the source's spread.
TEST(CuAlloysP51, DataSheetTempers) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE), maximum = "maximum value";
  expectDataSheetTempers(run, C76400,
                         {5,
                          {},
                          {{0, maximum}, {1, minimum}, {2, minimum}, {3, minimum}, {4, minimum}},
                          {{0, maximum}, {1, minimum}, {2, minimum}},
                          {},
                          {3, 4}});
  std::map<int, std::string> ys = {{7, minimum}, {8, maximum}}, el = {{5, minimum}, {6, maximum}, {7, maximum}};
  for (int q = 9; q < 13; ++q) ys[q] = el[q] = minimum;
  el[8] = minimum;
  expectDataSheetTempers(run, C77000, {13, {{7, minimum}, {11, minimum}, {12, minimum}}, ys, el, {7}, {}});
}

// C78200's handbook sheet, two annealed grain sizes on phase 0, strengths
// in ksi stored times 6.895, the handbook's version.
TEST(CuAlloysP51, HandbookSheet) {
  const std::string underLoad = ", " + str(ConstantsForSinglePointData::YS_0p5_PERCENT_UNDER_LOAD);
  for (const KsiTemper& t : {KsiTemper{1, 62, 42, 24}, KsiTemper{5, 91, 76, 3}})
    expectKsiTemper(run, C78200, t, "LL(0.04 inch)LL sheet", underLoad);
  EXPECT_EQ(365.435, run.rt(C78200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ("annealed, 15 micron grain size, hardness Rockwell 85 F, LL(0.04 inch)LL sheet" + underLoad,
            str(run.at(C78200, DP::YIELD_STRENGTH, 0, 1).note));
  EXPECT_EQ("9744|5|0|0", str(run.at(C78200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9744|5|0|1", str(run.at(C78200, DP::ULTIMATE_TENSILE_STRENGTH, 0, 1).getDatasetUniqueIdentifierStr()));
  for (int q = 0; q < 6; ++q)
    for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
      EXPECT_EQ(q == 0, run.find(C78200, p, q, 1) != nullptr) << q << " " << p;
      EXPECT_EQ("978", str(run.at(C78200, p, q, 0).getAddEditHistoryVersionStr())) << q << " " << p;
    }
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
            str(run.at(C78200, DP::ELASTIC_MODULUS, 0).getAddEditHistoryVersionStr()));
  expectYieldBelowTensileValues(run, C78200);
}

// The 1935 lots: C77000's of its own composition, C78200's the one that
// C74500 carries.
TEST(CuAlloysP51, AnnealedLots) {
  const Coppers previous(49, 49);
  expectSameSet(previous.at(C74500, DP::THERMAL_CONDUCTIVITY, 0, 0), run.at(C78200, DP::THERMAL_CONDUCTIVITY, 0, 0),
                DP::THERMAL_CONDUCTIVITY);
  EXPECT_NEAR(0.297206, run.value(C77000, DP::THERMAL_CONDUCTIVITY, 0, 0, 293), 1e-6);
  EXPECT_NEAR(0.46046, run.value(C78200, DP::THERMAL_CONDUCTIVITY, 0, 0, 293), 1e-6);
  EXPECT_EQ("bal. Cu, 25.93 Zn, 17.95 Ni, 0.18 Mn, 0.08 Fe, 0.02 C (wt %)",
            str(run.at(C77000, DP::THERMAL_CONDUCTIVITY, 0, 0).getComposition()));
  EXPECT_EQ(nullptr, run.find(C76400, DP::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_TRUE(run.at(C76400, DP::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
}
