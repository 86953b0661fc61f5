// TLS 2714, VANADIS 4 and VANADIS 6, after a separator the Boehler
// cold-work steels K353 to K890 and after another the plastic-mould steels
// M261 and M300 of zDefineToolSteelsP18: their records and sets, the
// expansion groups with the sheets' own spread between mean coefficient and
// linear expansion, the diffusivities from k, rho and cp in J/(g K), the
// resistivity pairs, and the references each sheet's sets share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p18() {
  static const ToolSteels s(18, 18, 40, 13);
  return s;
}

constexpr long TLS = 2895, V4 = 2902, V6 = 2903, K353 = 2904, K340 = 2905, K360 = 2906, K390 = 2907, K490 = 2908,
               K890 = 2909, M261 = 2910, M300 = 2911;
constexpr double CAL_TO_J = 4.184;

}  // namespace

// Each steel's sets by property: curves only for TLS 2714 and the VANADIS
// grades, no modulus, specific heat or diffusivity for K390, no electrical
// pair for K353 and M261; every set is one of the solid at the default
// version, every curve one segment from 293 K.
TEST(ToolSteelsP18, ElevenSteelsInThreeGroups) {
  const ToolSteels& r = p18();
  expectRecordsInARow(r, {TLS, V4, V6, -1, K353, K340, K360, K390, K490, K890, -1, M261, M300});
  for (int i : {3, 10}) EXPECT_EQ(0, DataTest::countDataSets(r.record(i)));
  for (long uid : {TLS, V4, V6})
    expectSetsByProperty(r.byId(uid), {{P::THERMAL_CONDUCTIVITY, 1, 0}, {P::ELASTIC_MODULUS, 1, 0}}, 6, {}, "");
  expectSetsByProperty(r.byId(K353), {{P::THERMAL_CONDUCTIVITY, 1, 0}, {P::ELECTRICAL_RESISTIVITY, 0, 0}}, 8, {}, "");
  expectSetsByProperty(
      r.byId(K390), {{P::ELASTIC_MODULUS, 0, 0}, {P::SPECIFIC_HEAT, 0, 0}, {P::THERMAL_DIFFUSIVITY, 0, 0}}, 7, {}, "");
  expectSetsByProperty(r.byId(M261), {{P::THERMAL_CONDUCTIVITY, 1, 0}, {P::ELECTRICAL_CONDUCTIVITY, 0, 0}}, 8, {}, "");
  for (long uid : {K340, K490, K890})
    expectSetsByProperty(r.byId(uid), {{P::THERMAL_CONDUCTIVITY, 0, 1}, {P::ELECTRICAL_CONDUCTIVITY, 0, 1}}, 10, {},
                         "");
  expectSetsByProperty(r.byId(K360), {{P::THERMAL_CONDUCTIVITY, 1, 0}, {P::ELASTIC_MODULUS, 0, 1}}, 10, {}, "");
  expectSetsByProperty(r.byId(M300), {{P::THERMAL_CONDUCTIVITY, 0, 1}, {P::ELASTIC_MODULUS, 1, 0}}, 10, {}, "");
  for (int i = 0; i < 13; ++i) {
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << r.record(i).getUniqueID() << "|" << p);
      EXPECT_EQ(0, q);
      EXPECT_EQ(-1, o);
      EXPECT_EQ("solid", r.phaseLabel(r.record(i).getUniqueID(), p, 0));
      if (d.isSinglePointData()) return;
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(293.0, d.getTemperature(0));
    });
  }
}

// The groups hold together: density and coefficient follow the linear
// expansion closely.  The mean coefficients are the sheets' interval
// values and the linear expansion a fit to them, so near 20 C the two part
// by the sheet's own spread: up to 3.5 % for TLS 2714, 2.7 % for K360, 2 %
// for K353, under 1 % for the others and 0.01 % for the VANADIS grades and
// K340.
TEST(ToolSteelsP18, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p18();
  const std::vector<ExpansionGroup> groups = {{TLS, 873.16, 0.036},  {V4, 673.16, 1e-4},     {V6, 673.16, 1e-4},
                                              {K353, 773.16, 0.022}, {K340, 973.16, 1e-4},   {K360, 773.16, 0.027},
                                              {K390, 873.16, 0.006}, {K490, 973.16, 0.0035}, {K890, 973.16, 0.0095},
                                              {M261, 773.16, 0.001}, {M300, 773.16, 0.0035}};
  expectExpansionGroups(r, groups);
  for (const ExpansionGroup& g : groups)
    EXPECT_NEAR(0.0, valueAt(r.at(g.uid, P::DL_L, 0), P::DL_L, 293), 1e-11) << g.uid;
}

// Curves of one steel cover their own ranges: TLS 2714's conductivity goes
// on past its expansion group, its modulus (the maker's like grade's) stops
// short of it.
TEST(ToolSteelsP18, CurvesOfOneSteelKeepTheirOwnRanges) {
  const ToolSteels& r = p18();
  const double expansionTop = r.at(TLS, P::DL_L, 0).getTemperature(1);
  EXPECT_GT(r.at(TLS, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1), expansionTop);
  EXPECT_LT(r.at(TLS, P::ELASTIC_MODULUS, 0).getTemperature(1), expansionTop);
  EXPECT_EQ(str(r.at(V4, P::DL_L, 0).getReference()), str(r.at(TLS, P::ELASTIC_MODULUS, 0).getReference()));
  EXPECT_NE(str(r.at(TLS, P::DL_L, 0).getReference()), str(r.at(TLS, P::ELASTIC_MODULUS, 0).getReference()));
}

// Each stored diffusivity is k / (rho cp) at 20 C within 0.05 %, with the
// specific heat stored in cal/(g K) (the sheets' J/(g K) converted at load,
// K360's given so); K490 and K890 store the same specific heat.
TEST(ToolSteelsP18, DiffusivitiesFollowConductivityDensityAndSpecificHeat) {
  const ToolSteels& r = p18();
  for (long uid : {K353, K340, K360, K490, K890, M261, M300}) {
    expectRoomTemperatureDiffusivity(r, uid, r.at(uid, P::DENSITY, 0), 5e-4);
    const BlockOfData& cp = r.at(uid, P::SPECIFIC_HEAT, 0);
    EXPECT_TRUE(cp.isSinglePointData()) << uid;
    EXPECT_NEAR(0.46, firstValue(cp, P::SPECIFIC_HEAT) * CAL_TO_J, 0.04) << uid;
  }
  ElementTest::expectSameSegments(r.at(K490, P::SPECIFIC_HEAT, 0), r.at(K890, P::SPECIFIC_HEAT, 0));
}

// Each electrical pair holds one resistivity of a high-alloy steel, with an
// empty note; the conductivity is its reciprocal.
TEST(ToolSteelsP18, ConductivitiesAreTheReciprocalResistivities) {
  const ToolSteels& r = p18();
  for (long uid : {K340, K360, K390, K490, K890, M300}) {
    SCOPED_TRACE(uid);
    const BlockOfData& res = r.at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_TRUE(res.isSinglePointData());
    EXPECT_TRUE(res.note.empty());
    EXPECT_GT(firstValue(res, P::ELECTRICAL_RESISTIVITY), 4e-7);
    EXPECT_LT(firstValue(res, P::ELECTRICAL_RESISTIVITY), 9e-7);
    expectReciprocalPair(res, r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
  }
}

// Every set of a Boehler grade cites its own sheet (one per grade, each
// with the maker's cold-work or plastic-mould link), except K353's
// conductivity from the hot-stamping brochure and the diffusivity that
// cites the references of k, cp and rho for it.
TEST(ToolSteelsP18, EachSheetCitesItsOwnSets) {
  const ToolSteels& r = p18();
  const std::string seeReferences = str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY);
  std::string previous;
  for (long uid : {K353, K340, K360, K390, K490, K890, M261, M300}) {
    SCOPED_TRACE(uid);
    const std::string sheet = str(r.at(uid, P::DL_L, 0).getReference());
    EXPECT_NE(previous, sheet);
    previous = sheet;
    DataTest::forEachDataSet(r.byId(uid), [&](int p, int, int, const BlockOfData& d) {
      const bool brochure = uid == K353 && (p == P::THERMAL_CONDUCTIVITY || p == P::THERMAL_DIFFUSIVITY);
      EXPECT_EQ(!brochure, sheet == str(d.getReference())) << p;
    });
  }
  EXPECT_EQ(seeReferences, str(r.at(K353, P::THERMAL_DIFFUSIVITY, 0).getReference()));
}
