// The glass/mineral Celanex grades 6500, 6500 HF, 7040 GM30, 7416 and
// 7716 (zDefinePBTsP27): records and counts with four separators, the
// designation of 6500, references and versions, the electrical values and
// their notes, the tensile notes, the expansion by flow direction and the
// density from it, 6500's strength and elongation against temperature,
// stress-strain curves and melt viscosity, and the dielectric lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "catalog/TempConversion.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long C6500 = 3358, C6500HF = 9877, C7040 = 13038, C7416 = 13039, C7716 = 9876;
using namespace PBTsTest::Ids;

const PBTs& run() { return classRun(27, 9); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",             0,      0,      0,  0,  0},
    {C6500,   "Celanex 6500",      327.15, 498.15, 30, 22, 6},
    {C6500HF, "Celanex 6500 HF",   327.15, 498.15, 30, 12, 8},
    {-1,      "-----",             0,      0,      0,  0,  0},
    {C7040,   "Celanex 7040 GM30", 0,      498.15, 30, 2,  4},
    {-1,      "-----",             0,      0,      0,  0,  0},
    {C7416,   "Celanex 7416",      333.15, 498.15, 35, 1,  7},
    {-1,      "-----",             0,      0,      0,  0,  0},
    {C7716,   "Celanex 7716",      333.15, 498.15, 35, 12, 8},
};
// clang-format on

TEST(PBTsP27_Celanex6500ToCelanex7716, AppendsFiveGradesAndFourSeparators) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("", str(run().byId(C7040).getMaterialNote()));
  for (long uid : {C7416, C7716}) EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("UL 94: V-0")) << uid;
  // Only 6500 names its ASTM designation, the one its other names end with.
  const auto astm = (MaterialStandardsEnums::MaterialStandardsTypes)4;
  const std::string other = str(run().byId(C6500).getOtherNames());
  std::string tail = other.substr(other.rfind(") ") + 2);
  tail.erase(std::remove(tail.begin(), tail.end(), ' '), tail.end());
  EXPECT_EQ(tail, str(run().byId(C6500).getMaterialStandard(astm)));
  for (long uid : {C6500HF, C7040, C7416, C7716}) EXPECT_EQ("", str(run().byId(uid).getMaterialStandard(astm))) << uid;
}

// Most sets cite the data sheet; 6500's modulus and dissipation line,
// 6500 HF's tensile, flexural and dielectric values and 7716's dielectric
// lines the manual; 6500's permittivity its own data sheet.  The surface
// resistivities alone carry "992".
TEST(PBTsP27_Celanex6500ToCelanex7716, ReferencesAndVersions) {
  DataTest::forEachDataSet(run().byId(C6500), [&](int p, int q, int o, const BlockOfData& d) {
    const std::string want = p == DK                                ? "Celanex 6500 datasheet, Celanese"
                             : (p == P::ELASTIC_MODULUS || p == DF) ? manual()
                                                                    : sheet();
    EXPECT_EQ(want, str(d.getReference())) << p << "|" << q << "|" << o;
  });
  expectReferences(run(), C6500HF, sheet(), manual(),
                   {P::ELASTIC_MODULUS, UTS, EL, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, DK, DF});
  expectReferences(run(), C7716, sheet(), manual(), {DK, DF});
  for (long uid : {C7040, C7416}) expectReferences(run(), uid, sheet(), sheet(), {});
  for (long uid : {C6500, C6500HF, C7040, C7416, C7716}) expectVersions(run(), uid);
}

// The surface resistivity a minimum but 7716's, noted by its standard
// alone; the resistivity pair at phase level but 7416's, at orientation 0
// named after IEC 62631-3-1; 6500 HF's a minimum resistivity, 7416's a
// maximum; 7040 GM30 has no electrical values.
TEST(PBTsP27_Celanex6500ToCelanex7716, ElectricalValues) {
  expectSurfaceMinimum(run(), C6500, 3e16, "IEC(62631-3-2)IEC");
  expectSurfaceMinimum(run(), C6500HF, 6e16, "IEC(62631-3-2)IEC");
  expectSurfaceMinimum(run(), C7416, 1e15, "");
  EXPECT_EQ("IEC(62631-3-2)IEC", str(run().at(C7716, SR, 0).note));
  EXPECT_NEAR(5e16, run().value(C7716, SR, 0, -1, 293.15), 1e8);
  expectResistivityValuePair(run(), C6500, 2e14, -1);
  expectResistivityValuePair(run(), C6500HF, 1e14, -1);
  expectResistivityValuePair(run(), C7716, 2e14, -1);
  expectResistivityValuePair(run(), C7416, 1e13, 0);
  for (long uid : {C6500, C7716}) EXPECT_EQ("IEC(62631-3-1)IEC", str(run().at(uid, RES, 0).note)) << uid;
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES, "IEC(62631-3-1)IEC")),
            str(run().at(C6500HF, RES, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(RES, "IEC(62631-3-1)IEC")),
            str(run().at(C7416, RES, 0, 0).note));
  EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(C7416, COND, 0, 0));
  EXPECT_EQ(nullptr, run().find(C7416, RES, 0));
  expectNoSetsOf(run(), C7040, {SR, RES, COND, DK, DF, P::DL_L, P::FLEXURAL_MODULUS});
}

// The tensile notes: 6500's, 6500 HF's and 7716's open with the standard,
// 7040 GM30's and 7416's with the speed; only 6500 gives its strength and
// elongation against temperature, 243 to 363.16 K, split at 353 and 296 K.
TEST(PBTsP27_Celanex6500ToCelanex7716, TensileValues) {
  const std::string note5 = str(UserLabels::getCrossHeadSpeedNote(5)), iso = "ISO(527)ISO",
                    atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  for (long uid : {C6500, C6500HF, C7716}) {
    EXPECT_EQ(iso + ", " + note5, str(run().at(uid, UTS, 0, 0).note)) << uid;
    EXPECT_EQ(iso + ", " + note5 + ", " + atBreak, str(run().at(uid, EL, 0, 0).note)) << uid;
  }
  for (long uid : {C7040, C7416}) {
    EXPECT_EQ(note5 + ", " + iso, str(run().at(uid, UTS, 0, 0).note)) << uid;
    EXPECT_EQ(note5 + ", " + iso + ", " + atBreak, str(run().at(uid, EL, 0, 0).note)) << uid;
  }
  for (long uid : {C6500HF, C7040, C7416, C7716})
    for (int p : {UTS, EL}) EXPECT_TRUE(run().at(uid, p, 0, 0).isSinglePointData()) << uid;
  const BlockOfData &uts = run().at(C6500, UTS, 0, 0), &el = run().at(C6500, EL, 0, 0);
  EXPECT_EQ(243.0, uts.getTemperature(0));
  EXPECT_EQ(353.0, uts.getTemperature(1));
  EXPECT_EQ(363.16, uts.getTemperature(2));
  EXPECT_EQ(296.0, el.getTemperature(1));
  EXPECT_EQ(363.16, el.getTemperature(2));
  EXPECT_NEAR(run().value(C6500, UTS, 0, 0, 353 - 1e-6), run().value(C6500, UTS, 0, 0, 353 + 1e-6), 1e-3);
  EXPECT_NEAR(run().value(C6500, EL, 0, 0, 296 - 1e-6), run().value(C6500, EL, 0, 0, 296 + 1e-6), 1e-3);
}

// The expansion over the ISO 10350 range and the density from it; 6500 HF
// stores 6500's lines; 7040 GM30 and 7416 single densities to ISO 1183.
TEST(PBTsP27_Celanex6500ToCelanex7716, ExpansionByFlowDirectionAndDensity) {
  expectIso10350Expansion(
      run(), {{C6500, 2.8e-5, 8.5e-5, 1.55}, {C6500HF, 2.8e-5, 8.5e-5, 1.55}, {C7716, 3.1e-5, 4.6e-5, 1.69}});
  EXPECT_EQ(str(run().at(C6500, P::DENSITY, 0).getEquation(0)), str(run().at(C6500HF, P::DENSITY, 0).getEquation(0)));
  for (long uid : {C7040, C7416}) expectNoSetsOf(run(), uid, {P::DL_L, P::MTE, P::CTE});
  expectSingleDensity(run(), C7040, 1.55, "ISO(1183)ISO");
  expectSingleDensity(run(), C7416, 1.77, "ISO(1183)ISO");
}

// 6500's five curves from -30 to 90 C to fracture, ending near its strength
// curve, the 80 and 90 C ones in two segments; 7040 GM30's two at -40 and
// -30 C stopped before fracture.
TEST(PBTsP27_Celanex6500ToCelanex7716, StressStrainCurves) {
  const double c6500[] = {-30, 0, 23, 80, 90}, c7040[] = {-40, -30};
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectStressStrainAtSpeed(run(), C6500, 5, rate, c6500);
  expectStressStrainAtSpeed(run(), C7040, 5, rate, c7040);
  const int segments[] = {1, 1, 1, 2, 2};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(C6500, SS, 0, o);
    EXPECT_EQ(segments[o], d.getNumOfEqu());
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(run().value(C6500, UTS, 0, 0, TempConversion::convertCtoK(c6500[o])), run().value(C6500, SS, 0, o, end),
                1.0);
    EXPECT_EQ(0u, run().orientationLabel(C6500, SS, 0, o).find("tested at $$"));
    EXPECT_NE(std::string::npos, str(d.note).find(str(ConstantsForPlasticsData::TESTED_TO_BREAK)));
  }
  for (int o = 0; o < 2; ++o) {
    const std::string stop = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
    const std::string label = run().orientationLabel(C7040, SS, 0, o);
    EXPECT_EQ(label.size() - stop.size(), label.rfind(stop)) << o;
    EXPECT_NE(std::string::npos, str(run().at(C7040, SS, 0, o).note).find(stop)) << o;
  }
  EXPECT_EQ(0.023, run().at(C7040, SS, 0, 0).getTemperature(1));
  EXPECT_EQ(0.022, run().at(C7040, SS, 0, 1).getTemperature(1));
}

// 6500's melt viscosity in the liquid phase at 250, 260 and 270 C, 100 to
// 10000 1/s, falling with shear rate and with temperature, with no note.
TEST(PBTsP27_Celanex6500ToCelanex7716, Celanex6500MeltViscosity) {
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(C6500, VISC, 1));
  EXPECT_EQ(nullptr, run().find(C6500, VISC, 0, 0));
  const int celsius[] = {250, 260, 270}, segments[] = {2, 2, 1};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(C6500, VISC, 1, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$", run().orientationLabel(C6500, VISC, 1, o));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(3, d.getEquationType());
    EXPECT_EQ(segments[o], d.getNumOfEqu());
    EXPECT_EQ(100.0, d.getTemperature(0));
    EXPECT_EQ(10000.0, d.getTemperature(segments[o]));
    EXPECT_EQ("", str(d.note));
    EXPECT_GT(run().value(C6500, VISC, 1, o, 100), run().value(C6500, VISC, 1, o, 1e4));
    if (segments[o] == 2) {
      EXPECT_NEAR(run().value(C6500, VISC, 1, o, 1000 - 1e-6), run().value(C6500, VISC, 1, o, 1000 + 1e-6), 0.5);
    }
    if (o > 0) {
      EXPECT_LT(run().value(C6500, VISC, 1, o, 500), run().value(C6500, VISC, 1, o - 1, 500));
    }
  }
}

// The dielectric lines at 23 C: 7416 has a dissipation line alone, from
// 50 Hz, noted so; 6500 HF shares 5300's dissipation line, 7716 5202 HF's.
TEST(PBTsP27_Celanex6500ToCelanex7716, DielectricLines) {
  expectDielectricAt23C(run(), C6500, 3.50, 3.80, 0.001, 0.04);
  expectDielectricAt23C(run(), C6500HF, 3.30, 3.10, 0.001, 0.012);
  expectDielectricAt23C(run(), C7716, 4.20, 3.90, 0.001, 0.019);
  EXPECT_EQ(nullptr, run().find(C7416, DK, 0, 0));
  const BlockOfData& df = run().at(C7416, DF, 0, 0);
  EXPECT_EQ(50.0, df.getTemperature(0));
  EXPECT_EQ(1e6, df.getTemperature(1));
  EXPECT_EQ(str(UserLabels::limitedData("50 Hz and 1 MHz")) + ", IEC(60250)IEC", str(df.note));
  EXPECT_NEAR(0.003, run().value(C7416, DF, 0, 0, 50), 1e-4);
  const PBTs& p25 = classRun(25, 7);
  EXPECT_EQ(str(p25.at(9871, DF, 0, 0).getEquation(0)), str(run().at(C6500HF, DF, 0, 0).getEquation(0)));
  EXPECT_EQ(str(p25.at(9869, DF, 0, 0).getEquation(0)), str(run().at(C7716, DF, 0, 0).getEquation(0)));
}

}  // namespace
