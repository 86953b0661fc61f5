// The binary and ternary equiatomic alloys and the Fe-Al-V alloys
// (zDefineHighEntropyEquiatomicAlloysP00): the nine records and their data
// sets by number, the separator, the laser-fused CoCrNi batch beside the
// arc-cast one, the converted test temperatures, and the tensile curves
// against the strength curves of the same alloy.
#include <cmath>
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
#include "notes/References.h"

namespace {

using namespace HighEntropyAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return binaryAndTernary(); }

constexpr int Al = 12, V = 22, Cr = 23, Mn = 24, Fe = 25, Co = 26, Ni = 27;
constexpr long CO_NI = 12280, FE_NI = 12281, CO_CR_NI = 10253, CO_FE_NI = 12282, CO_MN_NI = 12283, FE_MN_NI = 12284,
               FE78 = 15083, FE84 = 15084;
const long ARC_CAST[] = {CO_NI, FE_NI, CO_CR_NI, CO_FE_NI, CO_MN_NI, FE_MN_NI};

// Order in the class (the separator at 2), with the sets each record holds.
const std::vector<Row> ROWS = {
    {{CO_NI, "CoNi", "Co Ni", {{Co, 1}, {Ni, 1}}, "high entropy alloy HEA NiCo equiatomic", 1735}, 8, 4},
    {{FE_NI, "FeNi", "Fe Ni", {{Fe, 1}, {Ni, 1}}, "high entropy alloy HEA NiFe equiatomic", 1703}, 8, 4},
    {{-1, "-----", "", {}, "", 0}, 0, 0},
    {{CO_CR_NI, "CoCrNi", "Co Cr Ni", {{Co, 1}, {Cr, 1}, {Ni, 1}}, "high entropy alloy HEA NiCoCr CrCoNi equiatomic", 1690},
     9, 9},
    {{CO_FE_NI, "CoFeNi", "Co Fe Ni", {{Co, 1}, {Fe, 1}, {Ni, 1}}, "high entropy alloy HEA FeNiCo CoNiFe equiatomic", 1724},
     8, 4},
    {{CO_MN_NI, "CoMnNi", "Co Mn Ni", {{Co, 1}, {Mn, 1}, {Ni, 1}}, "high entropy alloy HEA equiatomic", 1462}, 8, 4},
    {{FE_MN_NI, "FeMnNi", "Fe Mn Ni", {{Fe, 1}, {Mn, 1}, {Ni, 1}}, "high entropy alloy HEA equiatomic", 1473}, 8, 4},
    {{FE78, "CC(Fe78Al10V12)CC", "Fe Al V", {{Fe, 78}, {Al, 10}, {V, 12}}, "high entropy alloy HEA equiatomic", 0}, 3, 0},
    {{FE84, "CC(Fe84Al8V8)CC", "Fe Al V", {{Fe, 84}, {Al, 8}, {V, 8}}, "high entropy alloy HEA equiatomic", 0}, 1, 0},
};

TEST(HighEntropyAlloysP00_Equiatomic, AppendsNineRecordsAtTheIndex) {
  expectRecords(a(), ROWS, 53, 29);
}

// The two equal amounts of CoNi make 50 atom per cent each, and weight per
// cent by the atomic weights of the element records.
TEST(HighEntropyAlloysP00_Equiatomic, CompositionsAreAtomPercentWithTheWeights) {
  const std::string c = str(a().byId(CO_NI).getComposition());
  EXPECT_NE(std::string::npos, c.find(" (wt %) or 50 Co, 50 Ni (at %)")) << c;
  EXPECT_EQ(std::string::npos, c.find(CompoStr::COMPO_ERROR.text())) << c;
  EXPECT_NE(std::string::npos, str(a().byId(FE84).getComposition()).find("84 Fe, 8 Al, 8 V (at %)"));
}

TEST(HighEntropyAlloysP00_Equiatomic, StrengthCurvesMeetAtTheirBreakpoints) {
  const BlockOfData& coNi = a().at(CO_NI, P::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_NEAR(806.40, segmentValue(coNi, 0, 77), 0.005);
  EXPECT_NEAR(537.60, segmentValue(coNi, 0, 293), 0.005);
  EXPECT_NEAR(537.60, segmentValue(coNi, 1, 293), 0.005);
  const BlockOfData& feMnNi = a().at(FE_MN_NI, P::ULTIMATE_TENSILE_STRENGTH, 0);
  ASSERT_EQ(3, feMnNi.getNumOfEqu());
  EXPECT_NEAR(676.80, segmentValue(feMnNi, 0, 203), 0.005);
  EXPECT_NEAR(676.80, segmentValue(feMnNi, 1, 203), 0.005);
  EXPECT_NEAR(531.20, segmentValue(feMnNi, 1, 473), 0.005);
  EXPECT_NEAR(531.20, segmentValue(feMnNi, 2, 473), 0.005);
  const BlockOfData& fe84 = a().at(FE84, P::YIELD_STRENGTH, 0);
  EXPECT_NEAR(436.58, segmentValue(fe84, 0, 273), 0.005);
  EXPECT_NEAR(344.72, segmentValue(fe84, 0, 785), 0.005);
  EXPECT_NEAR(344.72, segmentValue(fe84, 1, 785), 0.005);
  EXPECT_NEAR(89.82, segmentValue(fe84, 1, 973.16), 0.005);
  // The temperature curves end at 673.16 and 973.16 K.
  EXPECT_EQ(673.16, coNi.getTemperature(2));
  EXPECT_EQ(973.16, fe84.getTemperature(2));
}

// The five tensile tests of every arc-cast alloy: their labels, the test
// temperatures converted from Celsius when the data are loaded, the strain
// rate; -70 C is 203.14999999999998 K, not 203.15.
TEST(HighEntropyAlloysP00_Equiatomic, TensileTestsCarryTheirConvertedTemperatures) {
  const struct {
    const char* label;
    double T;
  } tests[] = {{"tested at $$77K$$, 0.001/s", 77.0},
               {"tested at $$-70C$$, 0.001/s", TempConversion::convertCtoK(-70.0)},
               {"tested at $$20C$$, 0.001/s", TempConversion::convertCtoK(20.0)},
               {"tested at $$200C$$, 0.001/s", TempConversion::convertCtoK(200.0)},
               {"tested at $$400C$$, 0.001/s", TempConversion::convertCtoK(400.0)}};
  EXPECT_EQ(203.14999999999998, tests[1].T);
  for (long uid : ARC_CAST)
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
      const BlockOfData& d = a().at(uid, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
      EXPECT_EQ(tests[o].label, a().orientationLabel(uid, P::TRUE_STRESS_TRUE_STRAIN, 0, o));
      EXPECT_EQ(tests[o].T, d.getRefTemperatureK());
      EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(str(a().at(uid, P::YIELD_STRENGTH, 0).getNote() + ", " +
                    ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN),
                str(d.getNote()));
    }
  EXPECT_EQ(nullptr, a().find(CO_NI, P::TRUE_STRESS_TRUE_STRAIN, 0, 5));
  EXPECT_EQ("arc-cast, annealed", a().phaseLabel(CO_CR_NI, P::TRUE_STRESS_TRUE_STRAIN, 0));
  EXPECT_EQ("annealed", a().phaseLabel(FE_MN_NI, P::TRUE_STRESS_TRUE_STRAIN, 0));
}

// A supplied tensile curve runs from the alloy's yield to the true stress of
// its tensile strength; CoNi at -70 C is the source's own curve.
TEST(HighEntropyAlloysP00_Equiatomic, TensileCurvesFollowTheStrengthCurves) {
  for (long uid : ARC_CAST) expectTensileCurvesFollowStrength(a(), uid, uid == CO_NI ? 1 : -1);
}

// CoCrNi holds its elastic constants twice: the arc-cast values at phase 1
// and the laser-fused batch's, equal, at phase 0 with the batch's
// composition and their own notes.
TEST(HighEntropyAlloysP00_Equiatomic, CoCrNiHasArcCastAndLaserFusedElasticConstants) {
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    SCOPED_TRACE(p);
    const BlockOfData& arc = a().at(CO_CR_NI, p, 1);
    const BlockOfData& slm = a().at(CO_CR_NI, p, 0);
    EXPECT_EQ("arc-cast", a().phaseLabel(CO_CR_NI, p, 1));
    EXPECT_EQ("additive manufacturing", a().phaseLabel(CO_CR_NI, p, 0));
    EXPECT_EQ(str(arc.getEquation(0)), str(slm.getEquation(0)));
    EXPECT_NE(str(arc.getNote()), str(slm.getNote()));
    EXPECT_EQ("", str(arc.getComposition()));
    EXPECT_NE(std::string::npos, str(slm.getComposition()).find("(wt %)"));
    EXPECT_EQ(str(slm.getComposition()),
              str(a().at(CO_CR_NI, P::TRUE_STRESS_TRUE_STRAIN, 1, 0).getComposition()));
  }
  // The laser-fused tensile curve is the one set of its phase.
  EXPECT_EQ("additive manufacturing", a().phaseLabel(CO_CR_NI, P::TRUE_STRESS_TRUE_STRAIN, 1));
  EXPECT_EQ(nullptr, a().find(CO_CR_NI, P::TRUE_STRESS_TRUE_STRAIN, 1, 1));
  const BlockOfData& slm = a().at(CO_CR_NI, P::TRUE_STRESS_TRUE_STRAIN, 1, 0);
  EXPECT_EQ(0.0013, slm.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(293.15, slm.getRefTemperatureK());
  const std::string note = str(slm.getNote());
  EXPECT_NE(std::string::npos, note.find(str(UserLabels::UTS_et_al_MPa_at_RT(790.0, 630.0, 15.0))));
  EXPECT_NE(std::string::npos, note.find(str(UserLabels::getLPDF(0, 0, 40, 120, 0, 0, 0))));
  // The density is the one set of the class with an empty note (a single
  // value shows its own "room temperature value" note after it).
  EXPECT_DOUBLE_EQ(8.3, DataTest::curveValue(a().at(CO_CR_NI, P::DENSITY, 0), 293.15));
  for (int i = 0; i < 9; ++i)
    DataTest::forEachDataSet(a().record(i), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(p == P::DENSITY, d.note.length() == 0) << ROWS[i].id.fullName << " " << p;
    });
}

// Young's and the bulk modulus are the study's values from G and v.
TEST(HighEntropyAlloysP00_Equiatomic, ModuliFollowFromShearModulusAndPoissonsRatio) {
  for (long uid : ARC_CAST) {
    SCOPED_TRACE(uid);
    const int phase = uid == CO_CR_NI ? 1 : 0;
    const double G = DataTest::curveValue(a().at(uid, P::SHEAR_MODULUS, phase), 293.15);
    const double v = DataTest::curveValue(a().at(uid, P::POISSONS_RATIO, phase), 293.15);
    const double E = DataTest::curveValue(a().at(uid, P::ELASTIC_MODULUS, phase), 293.15);
    EXPECT_NEAR(2 * G * (1 + v), E, 1e-6 * E);
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), DataTest::curveValue(a().at(uid, P::BULK_MODULUS, phase), 293.15), 1e-6 * E);
    EXPECT_EQ(str(a().at(uid, P::SHEAR_MODULUS, phase).note.str() + ", " + ConstantsForEstimatedFrom::CALCULATED_FROM_G_V),
              str(a().at(uid, P::BULK_MODULUS, phase).note));
  }
}

// FeNi and CoFeNi share one elongation curve.
TEST(HighEntropyAlloysP00_Equiatomic, FeNiAndCoFeNiShareTheirElongation) {
  const BlockOfData& feNi = a().at(FE_NI, P::PERCENT_ELONGATION, 0);
  const BlockOfData& coFeNi = a().at(CO_FE_NI, P::PERCENT_ELONGATION, 0);
  ASSERT_EQ(2, feNi.getNumOfEqu());
  for (int k = 0; k < 2; ++k) EXPECT_EQ(str(feNi.getEquation(k)), str(coFeNi.getEquation(k)));
  for (int k = 0; k <= 2; ++k) EXPECT_EQ(feNi.getTemperature(k), coFeNi.getTemperature(k));
  EXPECT_NE(str(feNi.getNote()), str(coFeNi.getNote()));
}

// The Fe-Al-V sets: version 956 and a strain rate of 1e-4/s; Fe78Al10V12 at
// three heat treatments of one phase, Fe84Al8V8 at phase level; every other
// set of the class carries the default version.
TEST(HighEntropyAlloysP00_Equiatomic, FeAlVSetsCarryTheirVersionAndStrainRate) {
  const char* labels[] = {"$$700C$$ for 0.37 h", "over aged in vacuum at $$700C$$ for 5 h",
                          "over aged in vacuum at $$700C$$ for 72 h"};
  const double knees[] = {757, 734, 723};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a().at(FE78, P::YIELD_STRENGTH, 0, o);
    EXPECT_EQ(labels[o], a().orientationLabel(FE78, P::YIELD_STRENGTH, 0, o));
    EXPECT_EQ(knees[o], d.getTemperature(1));
    EXPECT_EQ(0.0001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_EQ("annealed", a().phaseLabel(FE78, P::YIELD_STRENGTH, 0));
  EXPECT_EQ(nullptr, a().find(FE78, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("hot-rolled", a().phaseLabel(FE84, P::YIELD_STRENGTH, 0));
  EXPECT_EQ(0.0001, a().at(FE84, P::YIELD_STRENGTH, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int i = 0; i < 9; ++i) {
    const long uid = a().record(i).getUniqueID();
    DataTest::forEachDataSet(a().record(i), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(uid == FE78 || uid == FE84 ? "956" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << uid << " " << p;
    });
  }
}

// The heat treatments of Fe78Al10V12 rank by their precipitates at every
// temperature: peak aged above over aged 5 h above over aged 72 h, and all
// above the unaged hot-rolled Fe84Al8V8.
TEST(HighEntropyAlloysP00_Equiatomic, AgedFeAlVYieldRanksByItsHeatTreatment) {
  for (double T = 273; T <= 973.16; T += 25) {
    double last = 1e9;
    for (int o = 0; o < 3; ++o) {
      const double y = DataChecker::value(a().at(FE78, P::YIELD_STRENGTH, 0, o), P::YIELD_STRENGTH, T);
      EXPECT_LT(y, last) << o << " at " << T;
      last = y;
    }
    EXPECT_LT(DataChecker::value(a().at(FE84, P::YIELD_STRENGTH, 0), P::YIELD_STRENGTH, T), last) << T;
  }
}

}  // namespace
