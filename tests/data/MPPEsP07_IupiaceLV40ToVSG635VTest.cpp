// Iupiace LV40, LV60, LMX420N, TX403 and VSG635V (zDefineMPPEsP07), the
// family's last grades: records, separators and counts, versions and
// references; the properties guide's values, the resistivity pairs and the
// expansion groups with the densities along them; VSG635V's values, the
// PPE/PA grade VSG635V 9001P's.
#include <gtest/gtest.h>

#include <string>

#include "data/MPPEsTestSupport.h"

namespace {

using namespace MPPEsTest;

constexpr long LV40 = 12068, LV60 = 12069, LMX420N = 12084, TX403 = 12075, VSG635V = 12087;
constexpr long VSG635V_9001P = 12664;  // the PPE/PA family's first class
constexpr long GRADES[] = {LV40, LV60, LMX420N, TX403, VSG635V};

const Run& run() { return classRun(7, 8); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",           0, 0, 0,  0,  0},
    {LV40,    "Iupiace LV40",    0, 0, 0,  10, 7},
    {LV60,    "Iupiace LV60",    0, 0, 0,  10, 7},
    {LMX420N, "Iupiace LMX420N", 0, 0, 20, 10, 8},
    {-1,      "-----",           0, 0, 0,  0,  0},
    {TX403,   "Iupiace TX403",   0, 0, 0,  10, 8},
    {-1,      "-----",           0, 0, 0,  0,  0},
    {VSG635V, "Iupiace VSG635V", 0, 0, 35, 10, 8},
};
// clang-format on

// Five grades behind a separator, separators before TX403 and VSG635V;
// every grade of LV40's other names (ending in "non-reinforced", filled or
// not), LV40 and LV60 of one composition, the filled ones naming their
// filler; TX403 sets no filler content; none is noted.
TEST(MPPEsP07_IupiaceLV40ToVSG635V, AppendsFiveGradesAndThreeSeparators) {
  expectRecords(run(), RECORDS);
  const Material& lv40 = run().byId(LV40);
  for (long uid : GRADES) {
    expectGuideVersions(run(), uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(lv40.getOtherNames()), str(m.getOtherNames())) << uid;
    EXPECT_EQ(uid == LV40 || uid == LV60, str(m.getComposition()) == str(lv40.getComposition())) << uid;
    EXPECT_EQ("", str(m.getMaterialNote())) << uid;
  }
  const std::string other = str(lv40.getOtherNames());
  EXPECT_EQ(other.size() - std::string("non-reinforced").size(), other.rfind("non-reinforced"));
  EXPECT_EQ(0u, str(run().byId(LMX420N).getComposition()).find("20% filler"));
  EXPECT_EQ(0u, str(run().byId(TX403).getComposition()).find("filler reinforced"));
  EXPECT_EQ(0u, str(run().byId(VSG635V).getComposition()).find("35% glass fiber and filler"));
}

// The properties guide's values and the resistivity pairs (3e14 ohm-m,
// VSG635V 4e13): LV40 and LV60 give a yield strength and no tensile
// modulus, TX403 a tensile modulus and a yield strength, LMX420N and
// VSG635V a tensile modulus and a tensile strength (60 and 74 MPa).
TEST(MPPEsP07_IupiaceLV40ToVSG635V, GuideValuesAndResistivities) {
  const GuideValues VALUES[] = {
      {LV40, 2e15, 0, 60, 20, 97, 2.55},   {LV60, 2e15, 0, 60, 25, 100, 2.65},     {LMX420N, 2e15, 6, 0, 3, 105, 6},
      {TX403, 2e15, 2.6, 51, 24, 80, 2.5}, {VSG635V, 8e14, 8.6, 0, 1.2, 140, 8.5},
  };
  for (const GuideValues& v : VALUES) {
    expectGuideValues(run(), v);
    expectResistivityPair(run(), v.uid, v.uid == VSG635V ? 4e13 : 3e14);
    EXPECT_EQ(v.e != 0, run().find(v.uid, P::ELASTIC_MODULUS, 0) != nullptr) << v.uid;
    EXPECT_EQ(v.ys != 0, run().find(v.uid, P::YIELD_STRENGTH, 0) != nullptr) << v.uid;
    EXPECT_EQ(v.ys == 0, run().find(v.uid, P::ULTIMATE_TENSILE_STRENGTH, 0) != nullptr) << v.uid;
  }
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH;
  EXPECT_EQ(60.0, valueAt(run().at(LMX420N, UTS, 0), UTS, 293));
  EXPECT_EQ(74.0, valueAt(run().at(VSG635V, UTS, 0), UTS, 293));
  EXPECT_EQ(run().phaseLabel(VSG635V, P::ELASTIC_MODULUS, 0), run().phaseLabel(VSG635V, UTS, 0));
  EXPECT_NEAR(1 / 3e14, run().value(TX403, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-20);
  EXPECT_NEAR(2.5e-14, run().value(VSG635V, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-20);
}

// The expansion groups and densities (1.10, 1.09, 1.34, 1.09 and 1.44
// g/cm3 at 293 K); LV40 and LV60 share their expansion but not their
// density; TX403 gives one coefficient for both directions and notes its
// average without the standard, the average mean coefficient without the
// calculated-from tail; LV40's parallel dL/L is -3.15e-3 at 243 K.
TEST(MPPEsP07_IupiaceLV40ToVSG635V, ExpansionByFlowDirection) {
  const double RHO[] = {1.10, 1.09, 1.34, 1.09, 1.44};
  for (int g = 0; g < 5; ++g) expectGuideExpansion(run(), GRADES[g], RHO[g], 2e-6);
  const std::string same = str(ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS()),
                    fromMte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(run().at(TX403, p, 0, 0).getEquation(0)), str(run().at(TX403, p, 0, 1).getEquation(0)));
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(LV40, p, 0, o).getEquation(0)), str(run().at(LV60, p, 0, o).getEquation(0)));
      EXPECT_EQ(str(run().at(LV40, p, 0, o).note), str(run().at(LV60, p, 0, o).note));
      EXPECT_EQ(str(run().at(LV40, p, 0, o).note), str(run().at(VSG635V, p, 0, o).note));
      const std::string note = str(run().at(TX403, p, 0, o).note);
      EXPECT_EQ(o < 2, note.find(same) != std::string::npos) << p << ", " << o;
      EXPECT_EQ(o < 2, note.find("ISO(11359-2)ISO") == 0) << p << ", " << o;
      EXPECT_EQ(o == 2, note.find("limited data, ") == 0) << p << ", " << o;
    }
  }
  EXPECT_EQ(std::string::npos, str(run().at(TX403, P::MTE, 0, 2).note).find(fromMte));
  EXPECT_NE(std::string::npos, str(run().at(TX403, P::CTE, 0, 2).note).find(fromMte));
  EXPECT_NE(str(run().at(LV40, P::DENSITY, 0).getEquation(0)), str(run().at(LV60, P::DENSITY, 0).getEquation(0)));
  EXPECT_NEAR(-3.15e-3, run().value(LV40, P::DL_L, 0, 0, 243), 1e-10);
}

// VSG635V holds the values of the PPE/PA grade VSG635V 9001P, which cites
// the Iupiace data sheet for them: the surface and volume resistivity, the
// tensile modulus, strength and elongation, the flexural modulus and
// strength (there at a cross-head speed), and the very expansion and
// density texts; it cites the properties guide under other notes.
TEST(MPPEsP07_IupiaceLV40ToVSG635V, VSG635VSharesTheValuesOfVSG635V9001P) {
  const auto& pa = PolymerGradesTest::classRunOf("zDefinePPE_PAsP", 0, 8);
  ASSERT_EQ("Iupiace VSG635V 9001P", str(pa.byId(VSG635V_9001P).getFullName()));
  EXPECT_EQ(run().byId(VSG635V).getFillerContentWtPct(), pa.byId(VSG635V_9001P).getFillerContentWtPct());
  EXPECT_EQ(str(run().byId(VSG635V).getOtherNames()), str(pa.byId(VSG635V_9001P).getOtherNames()));
  const struct {
    int p, o, paO;  // the property, its orientation here and in the PPE/PA grade
  } VALUES[] = {{P::SURFACE_ELECTRICAL_RESISTIVITY, -1, -1},
                {P::ELECTRICAL_RESISTIVITY, -1, -1},
                {P::ELECTRICAL_CONDUCTIVITY, -1, -1},
                {P::ELASTIC_MODULUS, -1, -1},
                {P::ULTIMATE_TENSILE_STRENGTH, -1, -1},
                {P::PERCENT_ELONGATION, 0, 0},
                {P::FLEXURAL_MODULUS, -1, 0},
                {P::FLEXURAL_STRENGTH, -1, 0}};
  for (const auto& v : VALUES) {
    EXPECT_EQ(pa.value(VSG635V_9001P, v.p, 0, v.paO, 293.15), run().value(VSG635V, v.p, 0, v.o, 293.15)) << v.p;
    EXPECT_NE(str(pa.at(VSG635V_9001P, v.p, 0, v.paO).getReference()),
              str(run().at(VSG635V, v.p, 0, v.o).getReference()))
        << v.p;
  }
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(pa.at(VSG635V_9001P, p, 0, o).getEquation(0)), str(run().at(VSG635V, p, 0, o).getEquation(0)))
          << p << ", " << o;
      EXPECT_NE(str(pa.at(VSG635V_9001P, p, 0, o).note), str(run().at(VSG635V, p, 0, o).note)) << p << ", " << o;
    }
  }
  EXPECT_EQ(str(pa.at(VSG635V_9001P, P::DENSITY, 0).getEquation(0)),
            str(run().at(VSG635V, P::DENSITY, 0).getEquation(0)));
}

}  // namespace
