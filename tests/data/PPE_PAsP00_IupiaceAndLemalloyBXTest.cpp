// The first PPE/polyamide blends of zDefinePPE_PAsP00: the Iupiace NX,
// HXG7201 8240 and VSG635V 9001P grades and, after a separator, the
// Lemalloy BX alloys: records and counts, the properties guide's values
// dry and at 50 % RH, the expansion in the flow direction with the
// density along it, VSG635V 9001P's datasheet values with its three
// expansion directions and resistivity pair, and the Lemalloy datasheet's
// flexural curves and density.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_PAsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesMitsubishi.h"

namespace {

using namespace PPE_PAsTest;

constexpr long NX7000 = 12089, NX9000 = 12090, HXG7201 = 12091, VSG635V = 12664, BX503A = 3344, BX505 = 3345,
               BX528A = 12046;
constexpr int E = P::ELASTIC_MODULUS, YS = P::YIELD_STRENGTH, UTS = P::ULTIMATE_TENSILE_STRENGTH,
              EL = P::PERCENT_ELONGATION, FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH;

const PPE_PAs& run() { return classRun(0, 8); }

// clang-format off
const Record RECORDS[] = {
    {NX7000,  "Iupiace NX7000",        0, 0, 0,  4,  10},
    {NX9000,  "Iupiace NX9000",        0, 0, 0,  4,  5},
    {HXG7201, "Iupiace HXG7201 8240",  0, 0, 20, 4,  10},
    {VSG635V, "Iupiace VSG635V 9001P", 0, 0, 35, 10, 8},
    {-1,      "-----",                 0, 0, 0,  0,  0},
    {BX503A,  "Lemalloy BX503A-1",     0, 0, -1, 2,  7},
    {BX505,   "Lemalloy BX505",        0, 0, 0,  6,  6},
    {BX528A,  "Lemalloy BX528A-3",     0, 0, 0,  4,  10},
};
const int TYPES[] = {PA6_TYPE, PA66_TYPE, PA6_TYPE, PA6_TYPE, 0, PA6_TYPE, PA6_TYPE, PA6_TYPE};
// clang-format on

std::string guide() {
  return str(
      ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF);
}

// The PPE/PA66 grade alone of type 23, its composition naming PA66, every
// other naming PA6; the glass fibre Iupiace grades keep the NX grades'
// other names; BX503A-1 alone of an undefined filler content.
TEST(PPE_PAsP00_IupiaceAndLemalloyBX, AppendsTheGrades) {
  expectRecords(run(), RECORDS, TYPES);
  for (int i : {0, 1, 2, 3, 5, 6, 7}) {
    const Material& m = run().record(i);
    const std::string composition = str(m.getComposition());
    const bool pa66 = m.getGenericPolymerType() == PA66_TYPE;
    EXPECT_EQ(pa66, composition.find("PA66") != std::string::npos) << composition;
    EXPECT_NE(std::string::npos, composition.find("PA6")) << composition;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
    if (i < 4) {
      EXPECT_EQ(str(run().record(0).getOtherNames()), str(m.getOtherNames())) << i;
    }
  }
  EXPECT_TRUE(Material::fillerContentIsUndefined(run().byId(BX503A).getFillerContentWtPct()));
}

// Every value of the properties guide, dry (0) and at 50 % RH (1).
// clang-format off
const GuideValue GUIDE[] = {
    {NX7000, E, 0, 2.5},    {NX7000, E, 1, 1.6},    {NX7000, YS, 0, 65},    {NX7000, YS, 1, 46},
    {NX7000, EL, 0, 20},    {NX7000, EL, 1, 143},   {NX7000, FS, 0, 102},   {NX7000, FS, 1, 59},
    {NX7000, FM, 0, 2.5},   {NX7000, FM, 1, 1.5},
    {NX9000, E, 0, 2.5},    {NX9000, YS, 0, 65},    {NX9000, EL, 0, 50},    {NX9000, FS, 0, 100},
    {NX9000, FM, 0, 2.5},
    {HXG7201, E, 0, 6},     {HXG7201, E, 1, 4.1},   {HXG7201, UTS, 0, 97},  {HXG7201, YS, 1, 73},
    {HXG7201, EL, 0, 2.2},  {HXG7201, EL, 1, 11},   {HXG7201, FS, 0, 171},  {HXG7201, FS, 1, 73},
    {HXG7201, FM, 0, 5.7},  {HXG7201, FM, 1, 4.1},
    {BX503A, E, 0, 3.1},    {BX503A, E, 1, 1.7},    {BX503A, YS, 0, 65},    {BX503A, YS, 1, 46},
    {BX503A, EL, 0, 29},    {BX503A, EL, 1, 60},
    {BX505, E, 0, 2.2},     {BX505, E, 1, 1.2},     {BX505, YS, 0, 54},     {BX505, YS, 1, 38},
    {BX505, EL, 0, 41},     {BX505, EL, 1, 115},
    {BX528A, E, 0, 2.5},    {BX528A, E, 1, 1.4},    {BX528A, YS, 0, 62},    {BX528A, YS, 1, 37},
    {BX528A, EL, 0, 57},    {BX528A, EL, 1, 140},   {BX528A, FS, 0, 91},    {BX528A, FS, 1, 60},
    {BX528A, FM, 0, 2.3},   {BX528A, FM, 1, 1.4},
};
// clang-format on

// NX9000 has no 50 % RH values; HXG7201 8240 a tensile strength dry alone
// and a yield strength at 50 % RH alone; conditioning lowers every
// modulus and strength.
TEST(PPE_PAsP00_IupiaceAndLemalloyBX, GuideValuesDryAndConditioned) {
  for (const GuideValue& v : GUIDE) expectGuideValue(run(), v, guide());
  for (int p : {E, YS, EL, FS, FM}) {
    EXPECT_EQ(nullptr, run().find(NX9000, p, 0, 1)) << p;
  }
  EXPECT_EQ(nullptr, run().find(HXG7201, UTS, 0, 1));
  EXPECT_EQ(nullptr, run().find(HXG7201, YS, 0, 0));
  for (const GuideValue& v : GUIDE) {
    if (v.orientation == 1 && v.property != EL && run().find(v.uid, v.property, 0, 0)) {
      EXPECT_LT(v.value, run().value(v.uid, v.property, 0, 0, 293)) << v.uid << ", " << v.property;
    }
  }
}

// The expansion in the flow direction of the guide's grades, the density
// along it: its coefficient and the density at 293 K, the coefficient the
// density follows and how closely.  HXG7201 8240's density follows 40e-6
// 1/K, not its expansion's 30e-6, as the guide's line gives it.
struct FlowExpansion {
  long uid;
  double alpha, lo, hi, rho293, densityAlpha, tol;
};
const FlowExpansion FLOW[] = {
    {NX7000, 90e-6, ReferencesMitsubishi::IUPIACE_PPE_MIN_T, ReferencesMitsubishi::IUPIACE_PPE_MAX_T, 1.10, 90e-6,
     5e-6},
    {NX9000, 70e-6, ReferencesMitsubishi::IUPIACE_PPE_MIN_T, ReferencesMitsubishi::IUPIACE_PPE_MAX_T, 1.11, 70e-6,
     5e-6},
    {HXG7201, 30e-6, ReferencesMitsubishi::IUPIACE_PPE_MIN_T, ReferencesMitsubishi::IUPIACE_PPE_MAX_T, 1.26, 40e-6,
     5e-7},
    {BX505, 90e-6, ReferencesMitsubishi::LEMALLOY_PA_MIN_T, ReferencesMitsubishi::LEMALLOY_PA_MAX_T, 1.09, 90e-6, 5e-6},
    {BX528A, 90e-6, ReferencesMitsubishi::LEMALLOY_PA_MIN_T, ReferencesMitsubishi::LEMALLOY_PA_MAX_T, 1.15, 90e-6,
     5e-6},
};

TEST(PPE_PAsP00_IupiaceAndLemalloyBX, FlowExpansionAndTheDensityAlongIt) {
  for (const FlowExpansion& f : FLOW) {
    expectConstantExpansion(run(), f.uid, 0, f.alpha, f.lo, f.hi);
    expectDensityAlongExpansion(run(), f.uid, 0, f.rho293, f.densityAlpha, f.lo, f.hi, f.tol);
    EXPECT_EQ(guide(), str(run().at(f.uid, P::DENSITY, 0).getReference()));
    EXPECT_EQ(nullptr, run().find(f.uid, P::MTE, 0, 1)) << f.uid;
  }
  // The Iupiace grades' notes name the standard, the Lemalloy grades' not.
  EXPECT_EQ(0u, str(run().at(NX7000, P::MTE, 0, 0).note).find("ISO(11359-2)ISO"));
  EXPECT_EQ(std::string::npos, str(run().at(BX505, P::MTE, 0, 0).note).find("ISO"));
  EXPECT_EQ(str(run().at(BX505, P::MTE, 0, 0).note), str(run().at(BX528A, P::MTE, 0, 0).note));
  EXPECT_NEAR(-4.5e-3, run().value(NX7000, P::DL_L, 0, 0, 243), 1e-12);
}

// VSG635V 9001P from the Iupiace datasheet: one literal for resistivity
// and conductivity, the surface resistivity alone at 992; cross-flow,
// flow and their weighted average (flow + 2 cross-flow) / 3, the density
// 1.44 g/cm3 along the average; its tensile and flexural values under
// the standard, the flexural ones at 2 mm/min.
TEST(PPE_PAsP00_IupiaceAndLemalloyBX, Vsg635vTakesTheDatasheetValues) {
  const PPE_PAs& r = run();
  const std::string sheet = str(r.at(VSG635V, P::ELASTIC_MODULUS, 0).getReference());
  EXPECT_EQ(str(ReferencesMitsubishi::MITSUBISHI_IUPIACE_DATASHEET), sheet);
  PolymerGradesTest::expectResistivityPairOf(r, VSG635V, 4e13, -1);
  EXPECT_EQ("IEC(60093)IEC", str(r.at(VSG635V, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(str(r.at(VSG635V, P::ELECTRICAL_RESISTIVITY, 0).note),
            str(r.at(VSG635V, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(8e14, r.value(VSG635V, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  const double flow = 25e-6, cross = 61e-6, lo = ReferencesMitsubishi::IUPIACE_PPE_MIN_T,
               hi = ReferencesMitsubishi::IUPIACE_PPE_MAX_T;
  expectConstantExpansion(r, VSG635V, 0, flow, lo, hi, true);
  expectConstantExpansion(r, VSG635V, 1, cross, lo, hi, true);
  expectConstantExpansion(r, VSG635V, 2, (flow + 2 * cross) / 3, lo, hi, true);
  const FXString labels[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(str(labels[o]), r.orientationLabel(VSG635V, P::DL_L, 0, o));
    EXPECT_EQ(sheet, str(r.at(VSG635V, P::MTE, 0, o).getReference())) << o;
  }
  expectDensityAlongExpansion(r, VSG635V, 2, 1.44, (flow + 2 * cross) / 3, lo, hi, 5e-6);
  const struct {
    int p;
    double v;
  } values[] = {{E, 8.6}, {UTS, 74}, {EL, 1.2}, {FM, 8.5}, {FS, 140}};
  for (const auto& v : values) {
    const int o = v.p == E || v.p == UTS ? -1 : 0;
    const BlockOfData& d = r.at(VSG635V, v.p, 0, o);
    EXPECT_TRUE(d.isSinglePointData()) << v.p;
    EXPECT_EQ(v.v, valueAt(d, v.p, 293)) << v.p;
    EXPECT_EQ(v.p == FM || v.p == FS ? "ISO 178" : "ISO 527", r.phaseLabel(VSG635V, v.p, 0)) << v.p;
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(2)), r.orientationLabel(VSG635V, FM, 0, 0));
  EXPECT_EQ(str(r.at(VSG635V, FM, 0, 0).note), str(r.at(VSG635V, FS, 0, 0).note));
  EXPECT_EQ("ISO(178)ISO, " + str(UserLabels::getCrossHeadSpeedNote(2)), str(r.at(VSG635V, FS, 0, 0).note));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), r.orientationLabel(VSG635V, EL, 0, 0));
}

// Only VSG635V 9001P's surface resistivity carries 992, every other set of
// the class the default.
TEST(PPE_PAsP00_IupiaceAndLemalloyBX, Versions) {
  expectSurfaceResistivityAlone992(run());
  EXPECT_NE(nullptr, run().find(VSG635V, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
}

// The Lemalloy datasheet: BX503A-1's and BX505's flexural modulus and
// strength over temperature in two segments that meet at the inner
// breakpoint, no flexural single values; BX503A-1's density a single value
// of no note and no expansion; all cite the one datasheet, not the guide.
TEST(PPE_PAsP00_IupiaceAndLemalloyBX, LemalloyDatasheetCurvesAndDensity) {
  const PPE_PAs& r = run();
  const std::string sheet = str(r.at(BX503A, P::DENSITY, 0).getReference());
  EXPECT_NE(guide(), sheet);
  const struct {
    long uid;
    int p;
    double inner, at293;
  } curves[] = {{BX503A, FM, 318, 2.77}, {BX503A, FS, 319, 0}, {BX505, FM, 324, 1.87}, {BX505, FS, 325, 0}};
  for (const auto& c : curves) {
    const BlockOfData& d = expectTwoSegmentCurve(r, c.uid, c.p, c.inner, 1e-4);
    EXPECT_EQ(sheet, str(d.getReference())) << c.uid;
    EXPECT_EQ("ISO 178", r.phaseLabel(c.uid, c.p, 0));
    EXPECT_EQ("ISO(178)ISO", str(d.note));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(nullptr, r.find(c.uid, c.p, 0, 0)) << c.uid;
    if (c.at293 > 0) {
      EXPECT_NEAR(c.at293, r.value(c.uid, c.p, 0, -1, 293), 0.01) << c.uid;
    }
  }
  const BlockOfData& rho = r.at(BX503A, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(1.19, valueAt(rho, P::DENSITY, 293));
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ(nullptr, r.find(BX503A, P::DL_L, 0, 0));
}

}  // namespace
