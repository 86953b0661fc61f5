// The filled Iupital grades FL2010, FL2020, FS2022 and FT2010
// (zDefineAcetalsP72): records and counts, sources and versions, values to
// ISO and IEC 60093, the expansion given for both directions with the
// density along it, the stress-strain curves and FL2020's flexural
// fatigue.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP70_Support.h"

namespace {

using namespace AcetalsTest;

// Holds the four filled grades of class 72 to exact expected values, all read through run() by
// uid, property, phase and orientation. FL2010 and FS2022 have expansion data and a density curve
// derived from it; FL2020 and FT2010 have neither and give their density as a single point. FT2010
// differs again in its strength and its electrical data, so several loops branch on it or leave it
// out. The tests only read and depend on no order.
constexpr long FL2010 = 3325, FL2020 = 3332, FS2022 = 3327, FT2010 = 3322;

const Run& run() { return classRun(72, 4); }

// clang-format off
const Record RECORDS[] = {
    {FL2010, "Iupital FL2010", 0, 439.15, 10, 11, 8},
    {FL2020, "Iupital FL2020", 0, 439.15, 20, 1,  9},
    {FS2022, "Iupital FS2022", 0, 439.15, Material::UNDEFINED_FILLER_CONTENT_WT_PCT, 11, 8},
    {FT2010, "Iupital FT2010", 0, 439.15, 10, 1,  6},
};
// clang-format on

TEST(AcetalsP72_IupitalFL2010ToFT2010, AppendsFourFilledGrades) {
  // FS2022's row has the undefined filler content, in keeping with its composition, which names
  // silicone oil without a percentage. The 10 or 20 of the other rows reappears in their
  // compositions.
  expectRecords(run(), RECORDS);
  // The notes are compared letter by letter. FL2020's begins with "a melt flow rate" where the
  // others leave out the article, so the rows must not be made uniform.
  const struct {
    long uid;
    const char *composition, *note;
  } grades[] = {
      {FL2010, "10% PTFE filled acetal POM resin",
       "melt flow rate of 7.5 g/10 min at $$190C$$, breakdown strength (LL(1 mm)LL) = DS(25 kV/mm)DS, breakdown "
       "strength (LL(3 mm)LL) = DS(16 kV/mm)DS"},
      {FL2020, "20% PTFE filled acetal POM resin", "a melt flow rate of 6 g/10 min at $$190C$$"},
      {FS2022, "silicone oil filled, natural color, acetal POM resin", "melt flow rate of 10 g/10 min at $$190C$$"},
      {FT2010, "10% potassium titanate fiber reinforced acetal POM resin",
       "melt flow rate of 5.5 g/10 min at $$190C$$"},
  };
  for (const auto& g : grades) {
    const Material& m = run().byId(g.uid);
    EXPECT_EQ("acetal POM polyoxymethylene", str(m.getOtherNames())) << g.uid;
    EXPECT_EQ(g.composition, str(m.getComposition())) << g.uid;
    EXPECT_EQ(g.note, str(m.getMaterialNote())) << g.uid;
  }
}

TEST(AcetalsP72_IupitalFL2010ToFT2010, SourcesAndVersions) {
  EXPECT_EQ(55, expectMakerSources(run(), {guide(), curveSheet(), ""}));
  // These are the two grades without dL/L, so no density curve can be derived and a single point
  // without note or reference stands in its place.
  for (long uid : {FL2020, FT2010}) {
    const BlockOfData& d = run().at(uid, P::DENSITY, 0);
    EXPECT_TRUE(d.isSinglePointData()) << uid;
    EXPECT_EQ("", str(d.getReference())) << uid;
    EXPECT_EQ("", str(d.note)) << uid;
  }
  EXPECT_EQ(1.51, run().value(FL2020, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ(1.59, run().value(FT2010, P::DENSITY, 0, -1, 293.15));
}

// FT2010 gives its tensile strength where the others give a yield
// strength, and no electrical values.
TEST(AcetalsP72_IupitalFL2010ToFT2010, ValuesToIsoAndIec) {
  const std::string g = guide();
  const struct {
    long uid;
    double e, strength, el, fs, fm;
  } values[] = {{FL2010, 2.65, 52, 18, 77, 2.4},
                {FL2020, 2.4, 44, 15, 67, 2.2},
                {FS2022, 2.7, 56, 51, 83, 2.5},
                {FT2010, 5.2, 73, 5.5, 120, 4.8}};
  for (const auto& v : values) {
    // This flag decides three things for FT2010: which property holds the strength, which one must
    // be absent, and that both resistivities are passed as 0 for not given.
    const bool tensile = v.uid == FT2010;
    expectIsoValue(run(), v.uid, P::ELASTIC_MODULUS, -1, v.e, g, "948");
    expectIsoValue(run(), v.uid, tensile ? P::ULTIMATE_TENSILE_STRENGTH : P::YIELD_STRENGTH, -1, v.strength, g, "948");
    EXPECT_EQ(nullptr, run().find(v.uid, tensile ? P::YIELD_STRENGTH : P::ULTIMATE_TENSILE_STRENGTH, 0, -1)) << v.uid;
    expectElongation(run(), v.uid, 0, true, v.el, g, "948");
    expectIsoValue(run(), v.uid, P::FLEXURAL_STRENGTH, -1, v.fs, g, "948");
    expectIsoValue(run(), v.uid, P::FLEXURAL_MODULUS, -1, v.fm, g, "948");
    expectIec60093(run(), v.uid, tensile ? 0 : 1e16, tensile ? 0 : 1e12);
  }
  // The conductivity is the reciprocal of the volume resistivity, 1 / 1e12 = 1e-12. The tolerance
  // has to be this small: 1e-18 is a millionth of the value, while a usual 1e-9 would let even
  // zero pass.
  EXPECT_NEAR(1e-12, run().value(FS2022, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-18);
}

// 110e-6 1/K given for both directions, the density from 1.46 (FL2010)
// and 1.41 g/cm3 (FS2022); the weighted-average coefficient noted as its
// dL/L.
TEST(AcetalsP72_IupitalFL2010ToFT2010, ExpansionAndDensity) {
  expectIupitalExpansion(run(), FL2010, 1.1e-4, 1.1e-4, 1.46, guide(), "948");
  expectIupitalExpansion(run(), FS2022, 1.1e-4, 1.1e-4, 1.41, guide(), "948");
  // The density is left out of this list because the two grades start from different values, 1.46
  // and 1.41; the coefficients and dL/L do not depend on it.
  expectSameSetsAt(run(), FL2010, FS2022,
                   {{P::DL_L, 0, 0},
                    {P::DL_L, 0, 1},
                    {P::DL_L, 0, 2},
                    {P::MTE, 0, 0},
                    {P::MTE, 0, 1},
                    {P::MTE, 0, 2},
                    {P::CTE, 0, 0},
                    {P::CTE, 0, 1},
                    {P::CTE, 0, 2}});
  const std::string limited = "ISO(11359-2)ISO, limited data, ", same = ", same data given for both directions",
                    mte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()),
                    average = "limited data, " + str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION);
  // Only the two measured directions are looped over. The weighted average's notes name no
  // standard and no shared data, and its CTE carries the MTE remark that the CTE of the two
  // directions lacks.
  const FXString directions[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                                 ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION};
  for (int o = 0; o < 2; ++o) {
    const std::string head = limited + str(directions[o]) + same;
    EXPECT_EQ(head, str(run().at(FL2010, P::MTE, 0, o).note)) << o;
    EXPECT_EQ(head, str(run().at(FL2010, P::CTE, 0, o).note)) << o;
    EXPECT_EQ(head + ", " + mte, str(run().at(FL2010, P::DL_L, 0, o).note)) << o;
  }
  EXPECT_EQ(average + ", " + mte, str(run().at(FL2010, P::DL_L, 0, 2).note));
  EXPECT_EQ(average, str(run().at(FL2010, P::MTE, 0, 2).note));
  EXPECT_EQ(average + ", " + mte, str(run().at(FL2010, P::CTE, 0, 2).note));
  // The expansion counts from 293 K: 1.1e-4 x (363.16 - 293) = 1.1e-4 x 70.16 = 7.7176e-3.
  EXPECT_NEAR(7.7176e-3, run().value(FL2010, P::DL_L, 0, 2, 363.16), 1e-9);
  // The density follows from the volume, the cube of the length: 1.46 / 1.0077176^3 = 1.42671, and
  // for FS2022 1.41 / 1.0077176^3 = 1.37785.
  EXPECT_NEAR(1.42671, run().value(FL2010, P::DENSITY, 0, -1, 363.16), 1e-5);
  EXPECT_NEAR(1.37785, run().value(FS2022, P::DENSITY, 0, -1, 363.16), 1e-5);
  for (long uid : {FL2020, FT2010}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0)) << uid;
  }
}

TEST(AcetalsP72_IupitalFL2010ToFT2010, StressStrainAndFatigue) {
  expectAstmStressStrain(run(), FL2010, 0.4, 48.4272);
  expectAstmStressStrain(run(), FT2010, 0.07, 74.4680);
  // FS2022's two segments meet at 0.176, the curve ends at 0.9.
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& d = run().at(FS2022, SS, 0, 0);
  // The assertion ends the test here if the segment count is wrong, before the second equation is
  // asked for below.
  ASSERT_EQ(2, d.getNumOfEqu());
  // The temperature accessor returns the bounds of the curve's variable, which is strain for this
  // property: 1 is the end of the first segment, 2 that of the second.
  EXPECT_EQ(0.176, d.getTemperature(1));
  EXPECT_EQ(0.9, d.getTemperature(2));
  // Both polynomials are evaluated at the joint and must give the same stress, or the curve would
  // jump there. The 56.1355 is close to the yield strength of 56.
  EXPECT_NEAR(56.1355, DataTest::polynomialValue(d.getEquation(0), 0.176), 1e-3);
  EXPECT_NEAR(56.1355, DataTest::polynomialValue(d.getEquation(1), 0.176), 1e-3);
  // The stress drops from 56.1355 at the joint to 50.4318 at the end, so this curve does not rise
  // all the way.
  EXPECT_NEAR(50.4318, run().value(FS2022, SS, 0, 0, 0.9), 1e-3);
  EXPECT_NEAR(0.0, run().value(FS2022, SS, 0, 0, 0.0), 1e-12);
  EXPECT_EQ("ASTM D638", run().phaseLabel(FS2022, SS, 0));
  EXPECT_EQ(str(run().at(FL2010, SS, 0, 0).note), str(d.note));
  expectFlexuralFatigue(run(), FL2020, 8000, 1e7, 31.20, 19.28);
  for (long uid : {FL2010, FS2022, FT2010}) {
    EXPECT_EQ(nullptr, run().find(uid, P::FATIGUE_S_N_CURVE, 0, 0)) << uid;
  }
  EXPECT_EQ(nullptr, run().find(FL2020, SS, 0, 0));
}

}  // namespace
