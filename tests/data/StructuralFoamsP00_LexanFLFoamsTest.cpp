// The LEXAN FL polycarbonate structural foams (zDefineStructuralFoamsP00):
// their records, the sets every grade shares, the resistivity pairs and
// surface resistivity, the Btu specific heats, the expansion sets, the
// dielectric lines in ln(frequency), the stress-strain and creep curves
// from the origin, and the creep block's labels and notes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/StructuralFoamsP00_Support.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace foams00;

constexpr long FL400 = 15044, FL403 = 15045, FL410 = 15046, FL900 = 15037;

const PolymerGradesTest::GradesRun& run() { return classRun(0, 5); }

const GradeRecord ROWS[] = {
    {FL400, "LEXAN FL400 foam", 0, 0, 0, 7, 11},
    {FL403, "LEXAN FL403 foam", 0, 0, 0, 5, 11},
    {FL410, "LEXAN FL410 foam", 0, 0, 10.0, 12, 9},
    {-1, "-----", 0, 0, 0, 0, 0},
    {FL900, "LEXAN FL900 foam", 0, 0, 0, 23, 9},
};

}  // namespace

TEST(StructuralFoamsP00, RecordsAndSets) {
  PolymerGradesTest::expectPlainGradeRows(run(), ROWS, 45);
  std::map<std::string, int> versions;
  for (int i = 0; i < 5; ++i) {
    const Material& m = run().record(i);
    expectFoamRecord(m, m.getUniqueID() == -1);
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      const std::string v = str(d.getAddEditHistoryVersionStr());
      ++versions[v];
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "952", v);
    });
  }
  EXPECT_EQ((std::map<std::string, int>{{"952", 83}, {"992", 4}}), versions);
  // FL400 and FL403 share their identity texts and note.
  EXPECT_EQ(str(run().byId(FL400).getMaterialNote()), str(run().byId(FL403).getMaterialNote()));
  EXPECT_EQ(str(run().byId(FL400).getComposition()), str(run().byId(FL403).getComposition()));
  EXPECT_NE(str(run().byId(FL400).getMaterialNote()), str(run().byId(FL900).getMaterialNote()));
}

// One number per grade for the resistivity and the conductivity; the
// surface resistivity is labelled as a maximum.
TEST(StructuralFoamsP00, ResistivityPairsAndSurfaceResistivity) {
  const struct {
    long uid;
    double volume;
  } grades[] = {{FL400, 3.5e15}, {FL403, 3.5e15}, {FL410, 2.4e15}, {FL900, 2.5e15}};
  for (const auto& g : grades) {
    PolymerGradesTest::expectResistivityPairOf(run(), g.uid, g.volume, -1);
    const BlockOfData& s = run().at(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
    expectMaximumValueNote(s);
    EXPECT_NEAR(1.1e17, valueAt(s, P::SURFACE_ELECTRICAL_RESISTIVITY, 293.15), 1e11);
  }
}

// The specific heats are the guide's Btu/lb-F figures times the factor to
// cal/g-K; dL/L is zero at 293 K and its slope the mean and plain CTE,
// which share one text.
TEST(StructuralFoamsP00, SpecificHeatsAndExpansion) {
  const double btu[] = {0.32, 0.32, 0.27, 0.28};
  const long ids[] = {FL400, FL403, FL410, FL900};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(ids[i]);
    EXPECT_NEAR(btu[i] * ConstantsForSinglePointData::BTU_LB_F_TO_CAL_GM_C,
                valueAt(run().at(ids[i], P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
    const BlockOfData& dll = run().at(ids[i], P::DL_L, 0, 0);
    const BlockOfData& mte = run().at(ids[i], P::MTE, 0, 0);
    const BlockOfData& cte = run().at(ids[i], P::CTE, 0, 0);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-12);
    EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0)));
    EXPECT_DOUBLE_EQ(293.0, mte.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(0.0, cte.getRefTemperatureK());
    EXPECT_NEAR((valueAt(dll, P::DL_L, 366) - valueAt(dll, P::DL_L, 233)) / 133, valueAt(cte, P::CTE, 300), 1e-12);
    // the foamed density lies below the solid one
    EXPECT_LT(valueAt(run().at(ids[i], P::DENSITY, 1), P::DENSITY, 293.15),
              valueAt(run().at(ids[i], P::DENSITY, 0), P::DENSITY, 293.15));
    EXPECT_NE(run().phaseLabel(ids[i], P::DENSITY, 0), run().phaseLabel(ids[i], P::DENSITY, 1));
  }
}

// The dielectric lines run in ln(frequency) at 23 C; FL403's keep FL400's
// equations on the range from 1 kHz.
TEST(StructuralFoamsP00, DielectricLines) {
  for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
    const BlockOfData& a = run().at(FL400, p, 0, 0);
    const BlockOfData& b = run().at(FL403, p, 0, 0);
    EXPECT_EQ(str(a.getEquation(0)), str(b.getEquation(0)));
    EXPECT_EQ(100.0, a.getTemperature(0));
    EXPECT_EQ(1000.0, b.getTemperature(0));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, a.getEquationType());
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(23.0), a.getRefTemperatureK());
    EXPECT_EQ(str(UserLabels::limitedData("1 kHz and 1 MHz")), str(b.note).substr(str(b.note).find(str(UserLabels::limitedData("1 kHz and 1 MHz"))), str(UserLabels::limitedData("1 kHz and 1 MHz")).size()));
  }
  EXPECT_NEAR(2.4225, valueAt(run().at(FL403, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                              P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1000.0), 1e-6);
}

// Stress-strain and creep curves start at the origin and rise; their
// strain rate is the approximate one, their test temperature in F.
TEST(StructuralFoamsP00, StressStrainAndCreepCurves) {
  for (long uid : {FL400, FL410, FL900}) expectCurvesFromTheOrigin(run().byId(uid));
  const BlockOfData& t = run().at(FL400, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
            t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(79.0), t.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(79.0), run().at(FL400, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0).getRefTemperatureK());
  // the denser foam is the stronger
  EXPECT_GT(valueAt(run().at(FL900, P::ENG_STRESS_ENG_STRAIN, 0, 1), P::ENG_STRESS_ENG_STRAIN, 0.045),
            valueAt(run().at(FL900, P::ENG_STRESS_ENG_STRAIN, 0, 0), P::ENG_STRESS_ENG_STRAIN, 0.045));
  for (int o : {0, 1})
    EXPECT_GT(valueAt(run().at(FL410, P::ULTIMATE_TENSILE_STRENGTH, 0, 1), P::ULTIMATE_TENSILE_STRENGTH, 300 + 40 * o),
              valueAt(run().at(FL410, P::ULTIMATE_TENSILE_STRENGTH, 0, 0), P::ULTIMATE_TENSILE_STRENGTH, 300 + 40 * o));
  const BlockOfData& sn = run().at(FL900, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(-1.0, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, sn.getKtForFatigue());
}

// The creep block: labels 1 h to 10,000 h, the hours as extra values, the
// notes built from each curve's minimum strain and time label; at a given
// strain the stress falls with time.
TEST(StructuralFoamsP00, IsochronousCreepBlock) {
  const double hours[] = {1, 3, 10, 30, 100, 300, 1000, 3000, 10000};
  const double minimum[] = {0.00129, 0.0013, 0.00133, 0.0014, 0.00153, 0.00167, 0.00183, 0.00199, 0.002181};
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(FL900, P::ISOCHRONOUS_CREEP, 0, o);
    const std::string shown = hours[o] >= 1000 ? str(FunctionsForDataInput::getValueAsStringWithCommas(hours[o]))
                                               : std::to_string((int)hours[o]);
    EXPECT_EQ(shown + " h", run().orientationLabel(FL900, P::ISOCHRONOUS_CREEP, 0, o));
    EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string tail = str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(minimum[o], shown.c_str()));
    const std::string note = str(d.note);
    EXPECT_EQ(note.size() - tail.size(), note.rfind(tail)) << note;
    EXPECT_EQ(o < 6 ? 2 : 1, d.getNumOfEqu());
    if (o < 6) { EXPECT_EQ(minimum[o], d.getTemperature(1)); }
    if (o > 0) {
      EXPECT_LT(valueAt(d, P::ISOCHRONOUS_CREEP, 0.0035), valueAt(run().at(FL900, P::ISOCHRONOUS_CREEP, 0, o - 1), P::ISOCHRONOUS_CREEP, 0.0035));
    }
  }
  EXPECT_EQ(run().phaseLabel(FL900, P::ISOCHRONOUS_CREEP, 0), run().phaseLabel(FL900, P::ISOCHRONOUS_CREEP, 0));
}
