// The four-element alloys (zDefineHighEntropyEquiatomicAlloysP01): the
// twelve records and their data sets by number, the two separators, the
// Al-Cr(x)-Fe-Ni(3-x) series in compression, cast CoCrFeNi from 0.01/s to
// 10500/s, and CrFeNiMn cast and sintered.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/HighEntropyAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace HighEntropyAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return fourElements(); }

constexpr int Al = 12, Cr = 23, Mn = 24, Fe = 25, Co = 26, Ni = 27;
constexpr long CO_CR_FE_NI = 12279, CO_FE_MN_NI = 12286, CO_CR_MN_NI = 12285, CR_FE_NI_MN = 15093;
const long SERIES[] = {15401, 15402, 15403, 15404, 15405, 15406};

const char* const SERIES_NAMES = "high entropy alloy HEA equiatomic CrFeNiAl";
// Order in the class (the separators at 0 and 7), with the sets each record holds.
const std::vector<Row> ROWS = {
    {{-1, "-----", "", {}, "", 0}, 0, 0},
    {{15401, "CC(AlCr0.25FeNi2.75)CC", "Fe Ni Al Cr", {{Al, 1}, {Cr, 0.25}, {Fe, 1}, {Ni, 2.75}}, SERIES_NAMES, 0}, 1, 3},
    {{15402, "CC(AlCr0.5FeNi2.5)CC", "Fe Ni Al Cr", {{Al, 1}, {Cr, 0.5}, {Fe, 1}, {Ni, 2.5}}, SERIES_NAMES, 0}, 1, 3},
    {{15403, "CC(AlCr0.75FeNi2.25)CC", "Fe Ni Al Cr", {{Al, 1}, {Cr, 0.75}, {Fe, 1}, {Ni, 2.25}}, SERIES_NAMES, 0}, 1, 3},
    {{15404, "AlCrFeNi", "Fe Ni Al Cr", {{Al, 1}, {Cr, 1}, {Fe, 1}, {Ni, 2}}, SERIES_NAMES, 0}, 1, 3},
    {{15405, "CC(AlCr1.25FeNi1.75)CC", "Fe Ni Al Cr", {{Al, 1}, {Cr, 1.25}, {Fe, 1}, {Ni, 1.75}}, SERIES_NAMES, 0}, 1, 3},
    {{15406, "CC(AlCr1.5FeNi1.5)CC", "Fe Ni Al Cr", {{Al, 1}, {Cr, 1.5}, {Fe, 1}, {Ni, 1.5}}, SERIES_NAMES, 0}, 1, 3},
    {{-1, "-----", "", {}, "", 0}, 0, 0},
    {{CO_CR_FE_NI, "CoCrFeNi", "Co Cr Fe Ni", {{Co, 1}, {Cr, 1}, {Fe, 1}, {Ni, 1}},
      "high entropy alloy HEA NiCoCr equiatomic FeNiCoCr", 1695},
     15, 3},
    {{CO_FE_MN_NI, "CoFeMnNi", "Co Fe Mn Ni", {{Co, 1}, {Fe, 1}, {Mn, 1}, {Ni, 1}}, "high entropy alloy HEA CoFeNiMn equiatomic",
      1533},
     8, 4},
    {{CO_CR_MN_NI, "CoCrMnNi", "Co Cr Mn Ni", {{Co, 1}, {Cr, 1}, {Mn, 1}, {Ni, 1}}, "high entropy alloy HEA NiCo equiatomic", 1489},
     8, 4},
    {{CR_FE_NI_MN, "CrFeNiMn", "Cr Fe Mn Ni", {{Cr, 1}, {Fe, 1}, {Ni, 1}, {Mn, 1}},
      "CrFeMnNi FeCrMnNi high entropy alloy HEA equiatomic", 1553},
     3, 1},
};

TEST(HighEntropyAlloysP01_FourElement, AppendsTwelveRecordsAtTheIndex) {
  expectRecords(a(), ROWS, 40, 30);
  // AlCrFeNi has twice the nickel of its other elements.
  EXPECT_NE(std::string::npos, str(a().byId(15404).getComposition()).find("20 Al, 20 Cr, 20 Fe, 40 Ni (at %)"));
}

// Every set of the series: strain rate 5e-4/s, version 960; the elongation
// at orientation level "in compression", the strengths at phase level; the
// curve's note names the four strength values of the alloy.
TEST(HighEntropyAlloysP01_FourElement, SeriesSetsAreRoomTemperatureCompressionTests) {
  const struct {
    double U, Y, El, W, B;
  } values[] = {{2370, 1335, 41, 36, 0.255}, {2190, 1360, 36, 34, 0.21}, {2230, 946, 38, 35, 0.31},
                {2540, 1690, 32, 30, 0.18},  {2120, 2010, 34, 32, 0.23}, {3020, 1950, 39, 34, 0.245}};
  const std::string inCompression = str(ConstantsForEstimatedFrom::IN_COMPRESSION);
  for (int i = 0; i < 6; ++i) {
    const long uid = SERIES[i];
    SCOPED_TRACE(uid);
    DataTest::forEachDataSet(a().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(0.0005, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
      EXPECT_EQ("960", str(d.getAddEditHistoryVersionStr())) << p;
    });
    EXPECT_DOUBLE_EQ(values[i].U, DataTest::curveValue(a().at(uid, P::COMPRESSIVE_STRENGTH, 0), 293.15));
    EXPECT_DOUBLE_EQ(values[i].Y, DataTest::curveValue(a().at(uid, P::COMP_YIELD_STRENGTH, 0), 293.15));
    EXPECT_DOUBLE_EQ(values[i].El, DataTest::curveValue(a().at(uid, P::PERCENT_ELONGATION, 0, 0), 293.15));
    EXPECT_EQ(nullptr, a().find(uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(inCompression, a().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
    const BlockOfData& c = a().at(uid, P::COMP_TRUE_STRESS_STRAIN, 0, 0);
    EXPECT_EQ("as-cast, EE(5^-4)EE/s", a().phaseLabel(uid, P::COMP_TRUE_STRESS_STRAIN, 0));
    EXPECT_EQ(293.15, c.getRefTemperatureK());
    EXPECT_EQ(values[i].B, c.getTemperature(1));
    const std::string strength = str(UserLabels::UTS_et_al_MPa_at_RT(values[i].U, values[i].Y, values[i].El, values[i].W));
    EXPECT_EQ(str(a().at(uid, P::COMPRESSIVE_STRENGTH, 0).note) + ", " + strength, str(c.getNote()));
    EXPECT_NE(std::string::npos, strength.find("uniform elongation"));
    // The curve starts below the alloy's compressive yield, as the
    // source's curve of the first alloy does, and rises throughout.
    EXPECT_LT(DataTest::curveValue(c, 0), values[i].Y);
    EXPECT_LT(DataTest::curveValue(c, 0), DataTest::curveValue(c, values[i].B));
  }
  const BlockOfData& first = a().at(15401, P::COMP_TRUE_STRESS_STRAIN, 0, 0);
  EXPECT_NEAR(1110.65, DataTest::curveValue(first, 0), 0.005);
  EXPECT_NEAR(1526.12, DataTest::curveValue(first, 0.255), 0.005);
}

TEST(HighEntropyAlloysP01_FourElement, ArcCastTensileCurvesFollowTheStrengthCurves) {
  for (long uid : {CO_CR_FE_NI, CO_FE_MN_NI, CO_CR_MN_NI}) expectTensileCurvesFollowStrength(a(), uid);
  // CoCrMnNi's tests at 200 and 400 C are one segment each.
  EXPECT_EQ(1, a().at(CO_CR_MN_NI, P::TRUE_STRESS_TRUE_STRAIN, 0, 3).getNumOfEqu());
  EXPECT_EQ(1, a().at(CO_CR_MN_NI, P::TRUE_STRESS_TRUE_STRAIN, 0, 4).getNumOfEqu());
  EXPECT_EQ(TempConversion::convertCtoK(-70.0),
            a().at(CO_FE_MN_NI, P::TRUE_STRESS_TRUE_STRAIN, 0, 1).getRefTemperatureK());
}

// CoCrFeNi's shear modulus is a curve; the other two alloys have one value.
TEST(HighEntropyAlloysP01_FourElement, CoCrFeNiShearModulusFallsWithTemperature) {
  const BlockOfData& g = a().at(CO_CR_FE_NI, P::SHEAR_MODULUS, 0);
  EXPECT_FALSE(g.isSinglePointData());
  EXPECT_NEAR(84.00, DataTest::curveValue(g, 293), 0.005);
  EXPECT_NEAR(71.99, DataTest::curveValue(g, 673.16), 0.005);
  EXPECT_TRUE(a().at(CO_FE_MN_NI, P::SHEAR_MODULUS, 0).isSinglePointData());
  EXPECT_TRUE(a().at(CO_CR_MN_NI, P::SHEAR_MODULUS, 0).isSinglePointData());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_G_V),
            str(a().at(CO_CR_FE_NI, P::ELASTIC_MODULUS, 0).note));
  EXPECT_EQ("", str(a().at(CO_CR_FE_NI, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ("", str(a().at(CO_FE_MN_NI, P::SHEAR_MODULUS, 0).note));
  // The one-segment elongation of CoFeMnNi is the source's.
  EXPECT_NEAR(40.85, DataTest::curveValue(a().at(CO_FE_MN_NI, P::PERCENT_ELONGATION, 0), 293), 0.01);
}

// Cast CoCrFeNi in compression: six tests at their strain rates and
// temperatures (25 C is 298.15 K), version 956; the quasi-static curve
// meets itself at its inner breakpoint; the degree token stays in the note.
TEST(HighEntropyAlloysP01_FourElement, CastCoCrFeNiCompressionTests) {
  const struct {
    const char* label;
    double T, rate, end;
  } tests[] = {{"tested at $$20C$$, 0.01/s", 293.15, 0.01, 0.9},     {"tested at $$20C$$, 10/s", 293.15, 10, 0.9},
               {"tested at $$25C$$, 2500/s", 298.15, 2500, 0.44},   {"tested at $$100C$$, 2500/s", 373.15, 2500, 0.43},
               {"tested at $$200C$$, 2500/s", 473.15, 2500, 0.43},  {"tested at $$25C$$, 10500/s", 298.15, 10500, 0.96}};
  EXPECT_EQ("cast", a().phaseLabel(CO_CR_FE_NI, P::COMP_TRUE_STRESS_STRAIN, 0));
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a().at(CO_CR_FE_NI, P::COMP_TRUE_STRESS_STRAIN, 0, o);
    EXPECT_EQ(tests[o].label, a().orientationLabel(CO_CR_FE_NI, P::COMP_TRUE_STRESS_STRAIN, 0, o));
    EXPECT_EQ(tests[o].T, d.getRefTemperatureK());
    EXPECT_EQ(tests[o].rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(tests[o].end, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
    if (o >= 2) {
      EXPECT_NE(std::string::npos, str(d.getNote()).find(str(ConstantsForStressStrainData::VALUE_AT_0_STRAIN_ESTIMATED)));
    }
  }
  EXPECT_EQ(TempConversion::convertCtoK(25.0), a().at(CO_CR_FE_NI, P::COMP_TRUE_STRESS_STRAIN, 0, 5).getRefTemperatureK());
  const BlockOfData& slow = a().at(CO_CR_FE_NI, P::COMP_TRUE_STRESS_STRAIN, 0, 0);
  EXPECT_NEAR(313.93, segmentValue(slow, 0, 0.00716), 0.005);
  EXPECT_NEAR(313.93, segmentValue(slow, 1, 0.00716), 0.005);
  const std::string fast = str(a().at(CO_CR_FE_NI, P::COMP_TRUE_STRESS_STRAIN, 0, 1).getNote());
  const std::string degree = str(UserLabels::getDegreeSymbolLeadingSpace());
  EXPECT_EQ(";deg;", degree);
  EXPECT_NE(std::string::npos, fast.find("temperature rise was 78" + degree + "C")) << fast;
  // The flow stress rises with strain rate and falls with temperature; at
  // large strains the heat of the fast tests softens them below the
  // quasi-static curve (the source's own 10500/s curve crosses it).
  for (double e : {0.1, 0.3, 0.43}) {
    double v[6];
    for (int o = 0; o < 6; ++o)
      v[o] = DataTest::curveValue(a().at(CO_CR_FE_NI, P::COMP_TRUE_STRESS_STRAIN, 0, o), e);
    if (e < 0.2) {
      EXPECT_LT(v[0], v[2]) << e;
    }
    EXPECT_LT(v[2], v[5]) << e;
    EXPECT_LT(v[3], v[2]) << e;
    EXPECT_LT(v[4], v[3]) << e;
  }
}

// CrFeNiMn: the cast and HIPed batch at phase 0, the two sintered batches
// at phase 1; the three-segment curve meets itself at its breakpoints;
// every set carries version 956 and the sintered notes the three-value
// strength text.
TEST(HighEntropyAlloysP01_FourElement, CrFeNiMnCastAndSinteredBatches) {
  EXPECT_EQ("cast & HIPed", a().phaseLabel(CR_FE_NI_MN, P::TRUE_STRESS_TRUE_STRAIN, 0));
  EXPECT_EQ("PECS sintered", a().phaseLabel(CR_FE_NI_MN, P::TRUE_STRESS_TRUE_STRAIN, 1));
  EXPECT_EQ(nullptr, a().find(CR_FE_NI_MN, P::TRUE_STRESS_TRUE_STRAIN, 0, 1));
  EXPECT_EQ(nullptr, a().find(CR_FE_NI_MN, P::TRUE_STRESS_TRUE_STRAIN, 1, 2));
  const BlockOfData& s = a().at(CR_FE_NI_MN, P::TRUE_STRESS_TRUE_STRAIN, 1, 0);
  EXPECT_NEAR(432.90, segmentValue(s, 0, 0.043), 0.005);
  EXPECT_NEAR(432.90, segmentValue(s, 1, 0.043), 0.005);
  EXPECT_NEAR(1162.37, segmentValue(s, 1, 0.43), 0.005);
  EXPECT_NEAR(1162.37, segmentValue(s, 2, 0.43), 0.005);
  EXPECT_NEAR(1351.74, segmentValue(s, 2, 0.54), 0.005);
  EXPECT_EQ(0.002, s.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NE(std::string::npos, str(s.getNote()).find(str(UserLabels::UTS_et_al_MPa_at_RT(692.0, 335.0, 35.0))));
  const BlockOfData& milled = a().at(CR_FE_NI_MN, P::TRUE_STRESS_TRUE_STRAIN, 1, 1);
  EXPECT_NE(std::string::npos, str(milled.getNote()).find(str(UserLabels::UTS_et_al_MPa_at_RT(1002.0, 850.0, 26.0))));
  EXPECT_EQ(std::string::npos, str(milled.getNote()).find("uniform"));
  // The fine-grained milled batch flows above the non-milled one.
  EXPECT_GT(DataTest::curveValue(milled, 0), DataTest::curveValue(s, 0));
  EXPECT_EQ(str(a().at(CR_FE_NI_MN, P::DENSITY, 0).note),
            str(a().at(CR_FE_NI_MN, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getNote()));
  DataTest::forEachDataSet(a().byId(CR_FE_NI_MN), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr())) << p;
  });
  // The arc-cast sets carry the default version.
  for (long uid : {CO_FE_MN_NI, CO_CR_MN_NI})
    DataTest::forEachDataSet(a().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
    });
}

}  // namespace
