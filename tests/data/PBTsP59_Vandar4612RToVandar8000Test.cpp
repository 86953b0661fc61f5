// The grades of zDefinePBTsP59, Vandar 4612R, 4632R, 4632Z, 4662Z and
// 8000: records and counts, references and versions, their tensile and
// flexural values, the three layouts of their electrical values, the
// expansion with the density from it, the stress-strain curves, the
// dielectric lines and the texts grades share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsP57_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest;

constexpr long V4612R = 13068, V4632R = 13069, V4632Z = 9887, V4662Z = 9888, V8000 = 3351, V2100 = 3352;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              COND = P::ELECTRICAL_CONDUCTIVITY, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, SS = P::ENG_STRESS_ENG_STRAIN, YS = P::YIELD_STRENGTH,
              UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;

const PBTs& run() { return classRun(59, 5); }

// clang-format off
const Record RECORDS[] = {
    {V4612R, "Vandar 4612R", 333.15, 498.15, 7, 13, 9},
    {V4632R, "Vandar 4632R", 333.15, 498.15, 15, 13, 8},
    {V4632Z, "Vandar 4632Z", 0, 498.15, 15, 2, 7},
    {V4662Z, "Vandar 4662Z", 333.15, 498.15, 30, 13, 8},
    {V8000, "Vandar 8000", 0, 498.15, 0, 15, 9},
};
// clang-format on

// Five grades and no separator; the glass grades rated UL 94 HB, 8000
// V-0, first in their notes; 4632Z's note without a rating.
TEST(PBTsP59_Vandar4612RToVandar8000, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  struct Rating {
    long uid;
    const char* rating;
    const char* thickness;
  };
  for (const Rating& r : {Rating{V4612R, "HB", "0.85"}, Rating{V4632R, "HB", "1.5"}, Rating{V4662Z, "HB", "1.5"},
                          Rating{V8000, "V-0", "0.85"}}) {
    EXPECT_EQ(0u, str(run().byId(r.uid).getMaterialNote())
                      .find(str(UserLabels::getULFlammability(r.rating, r.thickness)) + ", hardness Rockwell M "))
        << r.uid;
  }
  EXPECT_EQ(std::string::npos, str(run().byId(V4632Z).getMaterialNote()).find("UL 94"));
}

// Every set from the data sheet but 4632Z's, all from the polyester
// manual, and 8000's modulus, yield strength, flexural values, 23 C curve
// and dielectric lines, also from the manual; the surface resistivity
// alone "992"; every set at phase 0.
TEST(PBTsP59_Vandar4612RToVandar8000, ReferencesAndVersions) {
  const std::string sheet = P23Line::sheet(), manual = P23Line::manual();
  for (long uid : {V4612R, V4632R, V4662Z}) P31Line::expectReferencesByProperty(run(), uid, sheet, {});
  P31Line::expectReferencesByProperty(run(), V4632Z, manual, {});
  P31Line::expectReferencesByProperty(run(), V8000, sheet,
                                      {{P::ELASTIC_MODULUS, manual},
                                       {YS, manual},
                                       {P::FLEXURAL_MODULUS, manual},
                                       {P::FLEXURAL_STRENGTH, manual},
                                       {SS, manual, 0},
                                       {DK, manual},
                                       {DF, manual}});
  for (const Record& r : RECORDS) {
    P23Line::expectVersions(run(), r.uid);
    DataTest::forEachDataSet(run().byId(r.uid), [&](int p, int q, int, const BlockOfData&) { EXPECT_EQ(0, q) << p; });
  }
}

// The tensile and flexural values: 4612R's yield strength at 5 mm/min and
// its elongations at 50 mm/min, 4632R's and 4662Z's tensile strength and
// elongation at break at 5 mm/min (speed first in their notes), 4632Z's
// modulus at 1 mm/min alone, 8000's modulus at 1 mm/min, yield strength
// and elongations at 50 mm/min.
TEST(PBTsP59_Vandar4612RToVandar8000, TensileAndFlexuralValues) {
  struct Grade {
    long uid;
    double e;
    int eSpeed;
    double fm, fs;
  };
  for (const Grade& g : {Grade{V4612R, 2.8, 0, 2.7, 75}, Grade{V4632R, 4, 0, 3.8, 100}, Grade{V4632Z, 4, 1, 3.8, 100},
                         Grade{V4662Z, 7, 0, 6.7, 130}, Grade{V8000, 1.7, 1, 1.65, 50}}) {
    SCOPED_TRACE(g.uid);
    const int o = g.eSpeed ? 0 : -1;
    EXPECT_EQ("ISO 527", run().phaseLabel(g.uid, P::ELASTIC_MODULUS, 0));
    EXPECT_NEAR(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, o, 293.15), 1e-12);
    EXPECT_EQ(g.eSpeed ? "ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(1)) : "ISO(527)ISO",
              str(run().at(g.uid, P::ELASTIC_MODULUS, 0, o).note));
    for (int p : {(int)P::FLEXURAL_MODULUS, (int)P::FLEXURAL_STRENGTH}) {
      EXPECT_EQ("ISO 178", run().phaseLabel(g.uid, p, 0)) << p;
      EXPECT_EQ("ISO(178)ISO", str(run().at(g.uid, p, 0).note)) << p;
    }
    EXPECT_NEAR(g.fm, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-12);
    EXPECT_NEAR(g.fs, run().value(g.uid, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-12);
  }
  const std::string speed5 = str(UserLabels::getCrossHeadSpeedNote(5)),
                    speed50 = str(UserLabels::getCrossHeadSpeedNote(50)),
                    atBreak = str(ConstantsForPlasticsData::AT_BREAK),
                    atYield = str(ConstantsForPlasticsData::AT_YIELD);
  struct Strength {
    long uid;
    int p, speed;
    double value;
    std::string note;
  };
  for (const Strength& s :
       {Strength{V4612R, YS, 5, 50, speed5 + ", ISO(527)ISO"}, Strength{V4632R, UTS, 5, 60, speed5 + ", ISO(527)ISO"},
        Strength{V4662Z, UTS, 5, 80, speed5 + ", ISO(527)ISO"},
        Strength{V8000, YS, 50, 30, "ISO(527)ISO, " + speed50}}) {
    SCOPED_TRACE(s.uid);
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(s.speed)), run().orientationLabel(s.uid, s.p, 0, 0));
    EXPECT_EQ(s.note, str(run().at(s.uid, s.p, 0, 0).note));
    EXPECT_NEAR(s.value, run().value(s.uid, s.p, 0, 0, 293.15), 1e-12);
    EXPECT_EQ(nullptr, run().find(s.uid, s.p == YS ? UTS : YS, 0, 0));
  }
  struct Elongation {
    long uid;
    int speed, o;
    double value;
    std::string note;
  };
  for (const Elongation& e : {Elongation{V4612R, 50, 0, 6, atBreak + ", nominal strain, " + speed50 + ", ISO(527)ISO"},
                              Elongation{V4612R, 50, 1, 4, atYield + ", " + speed50 + ", ISO(527)ISO"},
                              Elongation{V4632R, 5, 0, 4, speed5 + ", ISO(527)ISO, " + atBreak},
                              Elongation{V4662Z, 5, 0, 3.5, speed5 + ", ISO(527)ISO, " + atBreak},
                              Elongation{V8000, 50, 0, 50,
                                         atBreak + ", " + str(ConstantsForEstimatedFrom::MINIMUM_VALUE) +
                                             ", nominal value, " + speed50 + ", ISO(527)ISO"},
                              Elongation{V8000, 50, 1, 4.5, atYield + ", " + speed50 + ", ISO(527)ISO"}}) {
    SCOPED_TRACE(testing::Message() << e.uid << " orientation " << e.o);
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(e.speed)), run().phaseLabel(e.uid, EL, 0));
    EXPECT_EQ(e.o == 0 ? atBreak : atYield, run().orientationLabel(e.uid, EL, 0, e.o));
    EXPECT_EQ(e.note, str(run().at(e.uid, EL, 0, e.o).note));
    EXPECT_NEAR(e.value, run().value(e.uid, EL, 0, e.o, 293.15), 1e-12);
  }
  for (long uid : {V4632R, V4662Z}) EXPECT_EQ(nullptr, run().find(uid, EL, 0, 1)) << uid;
  P23Line::expectNoSetsOf(run(), V4632Z, {UTS, YS, EL, SS});
}

// The surface resistivity 1e14 ohm and the volume pair 1e12 ohm-m in three
// layouts: the glass grades of the data sheet under phases named after
// IEC 62631-3-2 and -3-1, the surface value a minimum, the volume pair a
// maximum resistivity and minimum conductivity; 4632Z under the solid
// phase to IEC 60093, both read as minimum resistivities; 8000 under the
// solid phase with the plain standards.
TEST(PBTsP59_Vandar4612RToVandar8000, ElectricalValues) {
  const std::string min = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  for (long uid : {V4612R, V4632R, V4662Z}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("IEC 62631-3-2", run().phaseLabel(uid, SR, 0));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES, "IEC(62631-3-2)IEC")),
              str(run().at(uid, SR, 0).note));
    EXPECT_EQ(0u, str(run().at(uid, SR, 0).note).find(min));
    EXPECT_NEAR(1e14, run().value(uid, SR, 0, -1, 293.15), 1e5);
    expectResistivityValuePair(run(), uid, 1e12, -1);
    EXPECT_EQ("IEC 62631-3-1", run().phaseLabel(uid, RES, 0));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(RES, "IEC(62631-3-1)IEC")),
              str(run().at(uid, RES, 0).note));
    EXPECT_EQ(0u, str(run().at(uid, COND, 0).note).find(min));
  }
  P23Line::expectSurfaceMinimum(run(), V4632Z, 1e14, "IEC(60093)IEC");
  expectResistivityValuePair(run(), V4632Z, 1e12, -1);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES, "IEC(60093)IEC")),
            str(run().at(V4632Z, RES, 0).note));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(V4632Z, RES, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(V8000, SR, 0));
  EXPECT_EQ("IEC(62631-3-2)IEC", str(run().at(V8000, SR, 0).note));
  expectResistivityValuePair(run(), V8000, 1e12, -1);
  EXPECT_EQ("IEC(62631-3-1)IEC", str(run().at(V8000, RES, 0).note));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(V8000, RES, 0));
}

// The expansion by flow direction of every grade but 4632Z, the weighted
// average (parallel + 2 transverse) / 3, and the density from it: 1.300,
// 1.340, 1.470 and 1.370 g/cm3 at 293 K; 4632Z's density a single 1.34
// g/cm3 with no note.
TEST(PBTsP59_Vandar4612RToVandar8000, ExpansionAndDensity) {
  expectDataSheetExpansion(run(), V4612R, 4e-5, 1.38e-4, 1.300);
  expectDataSheetExpansion(run(), V4632R, 2.5e-5, 1.41e-4, 1.340);
  expectDataSheetExpansion(run(), V4662Z, 1.5e-5, 1.27e-4, 1.470);
  expectDataSheetExpansion(run(), V8000, 8.9e-5, 1.1e-4, 1.370);
  P23Line::expectNoSetsOf(run(), V4632Z, {P::DL_L, P::MTE, P::CTE});
  P23Line::expectSingleDensity(run(), V4632Z, 1.34, "");
}

// The stress-strain curves to ISO 527 at an unstated speed from the
// origin: 4612R's at 23 C to the yield, 4632R's and 4662Z's to fracture,
// 8000's at 23, 60 and 120 C stopped before it; two segments each, three
// for 4632R.
TEST(PBTsP59_Vandar4612RToVandar8000, StressStrainCurves) {
  const std::string toBreak = str(ConstantsForPlasticsData::TESTED_TO_BREAK),
                    notToBreak = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  P57Line::expectIso527StressStrain(run(), V4612R,
                                    {{0, 23, str(ConstantsForPlasticsData::TESTED_TO_YIELD), 0.0368, 46.81}});
  P57Line::expectIso527StressStrain(run(), V4632R, {{0, 23, toBreak, 0.0575, 66.58}});
  P57Line::expectIso527StressStrain(run(), V4662Z, {{0, 23, toBreak, 0.0228, 80.26}});
  P57Line::expectIso527StressStrain(
      run(), V8000,
      {{0, 23, notToBreak, 0.15, 35.74}, {1, 60, notToBreak, 0.2, 18.72}, {2, 120, notToBreak, 0.238, 11.03}});
  EXPECT_EQ(3, run().at(V4632R, SS, 0, 0).getNumOfEqu());
  for (long uid : {V4612R, V4662Z}) EXPECT_EQ(2, run().at(uid, SS, 0, 0).getNumOfEqu()) << uid;
  for (int o = 0; o < 3; ++o) EXPECT_EQ(2, run().at(V8000, SS, 0, o).getNumOfEqu()) << o;
}

// The dielectric lines at 23 C from 100 Hz to 1 MHz: 4612R 4.3 to 3.8 and
// 0.006 to 0.029, 4632R and 4632Z 4.6 to 4.1 and 0.007 to 0.029, 4662Z 4.9
// to 4.3 and 0.007 to 0.026, 8000 4.0 to 3.6 and 0.0045 to 0.017.
TEST(PBTsP59_Vandar4612RToVandar8000, DielectricLines) {
  expectDielectricAt23C(run(), V4612R, 4.3, 3.8, 0.006, 0.029);
  expectDielectricAt23C(run(), V4632R, 4.6, 4.1, 0.007, 0.029);
  expectDielectricAt23C(run(), V4632Z, 4.6, 4.1, 0.007, 0.029);
  expectDielectricAt23C(run(), V4662Z, 4.9, 4.3, 0.007, 0.026);
  expectDielectricAt23C(run(), V8000, 4.0, 3.6, 0.0045, 0.017);
}

// 4632R and 4632Z share their dielectric lines; 8000 the permittivity of
// Vandar 2100.
TEST(PBTsP59_Vandar4612RToVandar8000, SharedTexts) {
  for (int p : {DK, DF}) P57Line::expectSameText(run(), V4632R, V4632Z, p, 0);
  EXPECT_EQ(str(run().at(V8000, DK, 0, 0).getEquation(0)), str(classRun(58, 7).at(V2100, DK, 0, 0).getEquation(0)));
}

}  // namespace
