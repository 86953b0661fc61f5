// The SITHERM grades S140R to S361R, the Thermodur grades 2342 EFS to E 38
// K and YSS CENA1 of zDefineToolSteelsP26: their records and sets, the
// expansion groups in the sheets' own segments, the stated values and
// resistivity pairs, the conductivities by heat treatment, the molten lot's
// emissivity SIMOLD 2083 shares, and CENA1's strengths at one hardness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p26() {
  static const ToolSteels s(26, 26, 40, 14);
  return s;
}

constexpr long S140R = 11695, S360R = 11690, S361R = 11691, T2342 = 2985, T2367 = 2986, T2383 = 2991, T2782 = 2987,
               T2787 = 2988, T2999 = 2989, E38K = 2990, CENA1 = 12739;
constexpr int K = P::THERMAL_CONDUCTIVITY;

}  // namespace

// Eleven grades in three groups, each opened by a separator; the one
// liquid set, Thermodur 2787's emissivity, of the version 976.
TEST(ToolSteelsP26, ElevenSteelsInThreeGroups) {
  const ToolSteels& r = p26();
  expectRecordsInARow(r, {-1, S140R, S360R, S361R, -1, T2342, T2367, T2383, T2782, T2787, T2999, E38K, -1, CENA1});
  for (int i : {0, 4, 12}) EXPECT_EQ(0, DataTest::countDataSets(r.record(i)));
  expectRecordSets(r, {
                          {S140R, {{P::ELASTIC_MODULUS, 1, 0}, {P::CTE, 0, 0}, {P::ELECTRICAL_CONDUCTIVITY, 1, 0}}, 9},
                          {S360R, {{P::SPECIFIC_HEAT, 0, 1}, {P::THERMAL_DIFFUSIVITY, 0, 1}, {P::CTE, 0, 0}}, 9},
                          {S361R, {{P::ELASTIC_MODULUS, 0, 1}, {P::SPECIFIC_HEAT, 1, 0}}, 9},
                          {T2342, {{P::CTE, 1, 0}, {K, 1, 0}}, 5},
                          {T2367, {{K, 2, 0}}, 6},
                          {T2787, {{P::NORMAL_TOTAL_EMISSIVITY, 1, 0}, {K, 0, 0}}, 5},
                          {E38K, {{K, 2, 0}}, 6},
                          {CENA1, {{P::ULTIMATE_TENSILE_STRENGTH, 0, 1}, {P::ELASTIC_MODULUS, 0, 1}}, 9},
                      });
  expectVersionsAndPhases(r, 0, 12, [](long uid, int p, int q, int) -> std::string {
    return uid == T2787 && p == P::NORMAL_TOTAL_EMISSIVITY && q == 1 ? "976" : "948";
  });
  EXPECT_EQ("hardness 45 HRc", str(r.byId(S140R).getMaterialNote()));
}

// The groups hold together: densities follow the linear expansions,
// coefficients are their slopes, and the mean coefficients their secants
// within the sheets' spread (up to 6.4 % for Thermodur 2787, whose mean
// coefficient turns constant at 573 K; Thermodur E 38 K's density parts
// from its expansion by 0.23 %, Thermodur 2367's coefficient from the
// slope by 0.06 % and Thermodur E 38 K's by 0.15 %).  The Thermodur coefficients change
// segment where their two pieces meet (363 K, 400 K, 413 K, 528 K), the
// linear expansions and mean coefficients at 473 K or 573 K.  S140R's mean
// coefficient and Thermodur 2787's mean coefficient and coefficient end
// constant.
TEST(ToolSteelsP26, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p26();
  expectExpansionGroups(
      r, {{T2342, 973.16, 0.043}, {T2383, 673.16, 0.005}, {T2782, 873.16, 0.001}, {CENA1, 673.16, 0.001}}, 2e-4);
  expectGroupsWithoutCoefficient(r, {{S140R, 0, 0.003}, {S360R, 0, 0.001}, {S361R, 0, 0.001}});
  expectSplitGroups(r, {{T2367, 363, 473, 973.16, 2e-4, 0.004, 0.001},
                        {T2999, 400, 473, 973.16, 0.0013, 0.003},
                        {E38K, 413, 473, 973.16, 0.0025, 0.034, 0.0015},
                        {T2787, 528, 573, 773.16, 2e-4, 0.064}});
  const struct {
    long uid;
    int property;
  } constant[] = {{S140R, P::MTE}, {T2787, P::MTE}, {T2787, P::CTE}};
  for (const auto& c : constant) {
    const BlockOfData& d = r.at(c.uid, c.property, 0);
    const int last = d.getNumOfEqu();
    EXPECT_EQ(valueAt(d, c.property, d.getTemperature(last - 1) + 1), valueAt(d, c.property, d.getTemperature(last)))
        << c.uid << "|" << c.property;
  }
}

// Ravnex-DF and Ravnex-HD share their linear expansion, mean coefficient
// and resistivity texts; their densities differ.
TEST(ToolSteelsP26, RavnexGradesShareTheirExpansionAndResistivity) {
  const ToolSteels& r = p26();
  for (int p : {P::DL_L, P::MTE, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
    ElementTest::expectSameSegments(r.at(S360R, p, 0), r.at(S361R, p, 0));
  EXPECT_NE(firstValue(r.at(S360R, P::DENSITY, 0), P::DENSITY), firstValue(r.at(S361R, P::DENSITY, 0), P::DENSITY));
}

// S360R's stated diffusivity is k / (rho cp) of its specific heat given in
// J/(g K); the diffusivity curves follow the conductivity, specific heat
// and density; the three electrical pairs are reciprocal on both sides of
// 723 K.
TEST(ToolSteelsP26, StatedValuesHoldTogether) {
  const ToolSteels& r = p26();
  expectRoomTemperatureDiffusivity(r, S360R, r.at(S360R, P::DENSITY, 0), 5e-4);
  EXPECT_NEAR(0.45, firstValue(r.at(S360R, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT) * 4.184, 1e-6);
  for (long uid : {S140R, S361R}) {
    SCOPED_TRACE(uid);
    expectDiffusivityFollows(r.at(uid, P::THERMAL_DIFFUSIVITY, 0), r.at(uid, K, 0), r.at(uid, P::DENSITY, 0),
                             r.at(uid, P::SPECIFIC_HEAT, 0), 873.16, 0.01);
  }
  for (long uid : {S140R, S360R, S361R}) {
    const BlockOfData& res = r.at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(723.0, res.getTemperature(1)) << uid;
    expectReciprocalPair(res, r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
  }
}

// Thermodur 2367, 2999 and E 38 K give their conductivity annealed
// (orientation 0) and quenched and tempered (1), with no phase-level set,
// the annealed steel conducting better at 20 C; each note writes the label
// out; Thermodur 2782 gives the annealed curve alone, at phase level.
TEST(ToolSteelsP26, ConductivityByHeatTreatment) {
  const ToolSteels& r = p26();
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_100C_TO_20C);
  for (long uid : {T2367, T2999, E38K}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(nullptr, r.find(uid, K, 0));
    EXPECT_EQ(nullptr, r.find(uid, K, 0, 2));
    EXPECT_EQ("annealed", r.orientationLabel(uid, K, 0, 0));
    for (int o : {0, 1})
      EXPECT_EQ(writtenOut(r.orientationLabel(uid, K, 0, o)) + extrapolated, str(r.at(uid, K, 0, o).note)) << o;
    EXPECT_GT(firstValue(r.at(uid, K, 0, 0), K), firstValue(r.at(uid, K, 0, 1), K));
  }
  EXPECT_EQ("annealed" + extrapolated, str(r.at(T2782, K, 0).note));
}

// Thermodur 2787's emissivity is the molten 12 % chromium lot's of the
// 1962 report that SIMOLD 2083 carries: the same curve, note and lot, in
// the liquid phase only.
TEST(ToolSteelsP26, MoltenLotEmissivitySharedWithSimold2083) {
  const ToolSteels& r = p26();
  static const ToolSteels p24(24, 24, 40, 12);
  const int EPS = P::NORMAL_TOTAL_EMISSIVITY;
  const BlockOfData &lot = r.at(T2787, EPS, 1), &simold = p24.at(11679, EPS, 1);
  ElementTest::expectSameSegments(simold, lot);
  EXPECT_EQ(str(simold.note), str(lot.note));
  EXPECT_EQ(str(simold.getReference()), str(lot.getReference()));
  EXPECT_EQ(str(simold.getComposition()), str(lot.getComposition()));
  EXPECT_NE(str(r.byId(T2787).getComposition()), str(lot.getComposition()));
  EXPECT_EQ(nullptr, r.find(T2787, EPS, 0));
}

// YSS CENA1's strengths are stated at phase 0 labelled by its hardness,
// the tensile strength above the yield strength; its modulus and curves
// lie at phase 0 "solid", the modulus from another sheet of the maker.
TEST(ToolSteelsP26, Cena1StrengthsAtOneHardness) {
  const ToolSteels& r = p26();
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  const std::string hardness = r.phaseLabel(CENA1, UTS, 0);
  EXPECT_EQ(0u, hardness.find("hardness "));
  for (int p : {UTS, YS, EL}) {
    EXPECT_TRUE(r.at(CENA1, p, 0).isSinglePointData()) << p;
    EXPECT_EQ(hardness, r.phaseLabel(CENA1, p, 0)) << p;
    EXPECT_EQ(0u, str(r.at(CENA1, p, 0).note).find(hardness)) << p;
  }
  EXPECT_GT(firstValue(r.at(CENA1, UTS, 0), UTS), firstValue(r.at(CENA1, YS, 0), YS));
  for (int p : {P::ELASTIC_MODULUS, P::DL_L, P::MTE, P::CTE, P::DENSITY, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ("solid", r.phaseLabel(CENA1, p, 0)) << p;
  EXPECT_NE(str(r.at(CENA1, P::DL_L, 0).getReference()), str(r.at(CENA1, P::ELASTIC_MODULUS, 0).getReference()));
}
