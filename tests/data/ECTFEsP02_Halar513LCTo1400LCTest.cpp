// The Halar 513LC, 901 and 902, 930LC and 1400LC grades: the data sheet's
// 513LC, 901S and 930LC, the typical properties of 1400LC, Halar 901's
// expansion, storage modulus, melt viscosity and hoop stress of pipes, and
// Halar 902's values, storage modulus and melt viscosity.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/ECTFEsTestSupport.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace ECTFEsTest;

constexpr long H513LC = 12470, H901 = 3148, H901S = 12471, H902 = 3149, H930LC = 12472, H1400LC = 12474;

const ECTFEs& run() { return classRun(2, 10); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",        0,      0,      0, 0,  0},
    {H513LC,  "Halar 513LC",  358.15, 515.15, 0, 4,  11},
    {-1,      "-----",        0,      0,      0, 0,  0},
    {H901,    "Halar 901",    0,      0,      0, 11, 0},
    {H901S,   "Halar 901S",   358.15, 515.15, 0, 4,  11},
    {H902,    "Halar 902",    0,      0,      0, 2,  6},
    {-1,      "-----",        0,      0,      0, 0,  0},
    {H930LC,  "Halar 930LC",  358.15, 515.15, 0, 4,  11},
    {-1,      "-----",        0,      0,      0, 0,  0},
    {H1400LC, "Halar 1400LC", 358.15, 515.15, 0, 4,  10},
};
// clang-format on

const std::string& guide() {
  static const std::string g = str(ReferencesSolvay::SOLVAY_HALAR_DESIGN_AND_PROCESSING_GUIDE);
  return g;
}

}  // namespace

// The design-guide grades 901 and 902 carry their UL 94 rating in the
// composition and no note or characteristic temperature; the data sheet
// grades their hardness, dielectric strength and constant in the note.
TEST(ECTFEsP02_Halar513LCTo1400LC, TheRecordsAreTheGuidesAndTheSheetsGrades) {
  PolymerGradesTest::expectPlainGradeRows(run(), RECORDS, ECTFE_TYPE);
  const std::string rated = str(UserLabels::getULFlammability("V-0")) + ", " + composition();
  const struct {
    long uid;
    std::string composition, note, reference;
    int sets;
  } grades[] = {
      {H513LC, composition(), flammability() + ", " + sheetNote(), str(ReferencesSolvay::SOLVAY_DATA_SHEET), 15},
      {H901, rated, "", guide(), 11},
      {H901S, composition(), sheetNote(), str(ReferencesSolvay::SOLVAY_DATA_SHEET), 15},
      {H902, rated, "", guide(), 8},
      {H930LC, composition(), sheetNote(), str(ReferencesSolvay::SOLVAY_DATA_SHEET), 15},
      {H1400LC, composition(),
       str(UserLabels::getULFlammability("V-0")) +
           ", hardness Shore D 69, dielectric strength LL(3.2 mm)LL = DS(14 kV/mm)DS, " +
           str(UserLabels::DC_single_value("1 MHz", "2.57")),
       str(ReferencesSolvay::SOLVAY_HALAR_TYPICAL_PROPERTIES), 14},
  };
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    EXPECT_EQ(g.composition, str(m.getComposition()));
    EXPECT_EQ(g.note, str(m.getMaterialNote()));
    EXPECT_EQ(otherNames(), str(m.getOtherNames()));
    EXPECT_EQ(g.sets, expectAllCite(run(), g.uid, g.reference));
  }
}

// 513LC, 901S and 930LC are the data sheet's one grade, set for set;
// 1400LC, from the typical properties, is stiffer, stretches to 10 % and
// gives no tensile strength, its specific heat at phase level.
TEST(ECTFEsP02_Halar513LCTo1400LC, DataSheetGradesShareTheSheet) {
  for (long uid : {H513LC, H901S, H930LC}) {
    expectSheetGrade(run(), {uid, 1.66, 30, 54, 250, 0.962, false, 0.0009281259});
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      const BlockOfData& first = run().at(H513LC, p, q, r);
      EXPECT_TRUE(FeAlloysTest::sameCurve(first, d)) << uid << ": " << p << "|" << q << "|" << r;
      EXPECT_EQ(str(first.note), str(d.note)) << uid << ": " << p;
    });
  }
  expectSheetGrade(run(), {H1400LC, 1.78, 30, 0, 10, 0.95, true, 0.0009398496});
  EXPECT_EQ(nullptr, run().find(H1400LC, P::SPECIFIC_HEAT, 0, 0));
  EXPECT_EQ("12470|9|0|0", str(run().at(H513LC, P::SPECIFIC_HEAT, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12474|9|0|-1", str(run().at(H1400LC, P::SPECIFIC_HEAT, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12470|25|0|-1", str(run().at(H513LC, P::THERMAL_DIFFUSIVITY, 0).getDatasetUniqueIdentifierStr()));
}

// Halar 901: the guide's expansion group with the density along it, the
// storage modulus from 2.31 GPa at 120 K to 0.0041 GPa at 508 K, the melt
// viscosity from 19,200 to 2,158 Pa-s, and the hoop stress of pipes from
// 23 to 120 C, each falling with time and lower than the one before, the
// curve within 10 % of the measured data but at 93 C (25 %).
TEST(ECTFEsP02_Halar513LCTo1400LC, Halar901KeepsTheGuidesLines) {
  expectGuideExpansion(run(), H901, 1.68169, 0.03, 2e-3);
  EXPECT_NEAR(1.5318, run().value(H901, P::DENSITY, 0, -1, 469), 1e-4);
  EXPECT_NEAR(0.03139, run().value(H901, P::DL_L, 0, -1, 469), 1e-5);
  EXPECT_NEAR(1.8189e-4, run().value(H901, P::CTE, 0, -1, 395), 1e-8);
  expectGuideModulusAndMelt(run(), H901, 508, 0.057, 71);
  EXPECT_NEAR(2.310, run().value(H901, P::ELASTIC_MODULUS, 0, 0, 120), 1e-3);
  EXPECT_NEAR(0.004077, run().value(H901, P::ELASTIC_MODULUS, 0, 0, 508), 1e-6);
  EXPECT_NEAR(19200, run().value(H901, P::APPARENT_VISCOSITY, 1, 0, 0.057), 10);
  EXPECT_NEAR(2158, run().value(H901, P::APPARENT_VISCOSITY, 1, 0, 71), 1);
  const double celsius[] = {23, 60, 72, 93, 120};
  const std::string pipes =
      "hoop stress, pipes tested in air and pressurized with water using IPT test equipment from IPT Service GmbH, "
      "Germany, ISO(10931-2)ISO, stress values from the curve are within +/- ";
  EXPECT_EQ("hoop stress, pressurized with water", run().phaseLabel(H901, P::STRESS_RUPTURE, 0));
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(H901, P::STRESS_RUPTURE, 0, o);
    EXPECT_EQ("3148|22|0|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[o]) + "C$$",
              run().orientationLabel(H901, P::STRESS_RUPTURE, 0, o));
    EXPECT_EQ(pipes + (o == 3 ? "25%" : "10%") + " of the measured data", str(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
    const double t0 = d.getTemperature(0), t1 = d.getTemperature(1);
    EXPECT_GT(valueAt(d, P::STRESS_RUPTURE, t0), valueAt(d, P::STRESS_RUPTURE, t1));
    if (o == 0) continue;
    const BlockOfData& cooler = run().at(H901, P::STRESS_RUPTURE, 0, o - 1);
    const double t = std::max(t0, cooler.getTemperature(0));
    EXPECT_LT(valueAt(d, P::STRESS_RUPTURE, t), valueAt(cooler, P::STRESS_RUPTURE, t));
  }
  EXPECT_EQ(nullptr, run().find(H901, P::STRESS_RUPTURE, 0, 5));
  EXPECT_NEAR(25.46, run().value(H901, P::STRESS_RUPTURE, 0, 0, 12), 5e-3);
  EXPECT_NEAR(21.60, run().value(H901, P::STRESS_RUPTURE, 0, 0, 26000), 5e-3);
}

// Halar 902: the guide's density, tensile and flexural values (the
// flexural ones spread by 10 %), with the storage modulus and the melt
// viscosity of its own; no modulus at room temperature and no thermal or
// electrical set.
TEST(ECTFEsP02_Halar513LCTo1400LC, Halar902KeepsItsOwnLines) {
  EXPECT_EQ(1.71, run().value(H902, P::DENSITY, 0, -1, 293.15));
  const struct {
    int property;
    double value;
  } singles[] = {{P::YIELD_STRENGTH, 31},
                 {P::ULTIMATE_TENSILE_STRENGTH, 47.5},
                 {P::PERCENT_ELONGATION, 4},
                 {P::FLEXURAL_MODULUS, 1.7},
                 {P::FLEXURAL_STRENGTH, 50}};
  for (const auto& s : singles) {
    const BlockOfData& d = run().at(H902, s.property, 0, 0);
    EXPECT_TRUE(d.isSinglePointData()) << s.property;
    EXPECT_EQ(s.value, valueAt(d, s.property, 293.15)) << s.property;
    const bool flexural = s.property == P::FLEXURAL_MODULUS || s.property == P::FLEXURAL_STRENGTH;
    const std::string tail = ", +/- 10% spread in values", note = str(d.note);
    EXPECT_EQ(flexural, note.size() > tail.size() && note.compare(note.size() - tail.size(), tail.size(), tail) == 0)
        << s.property;
  }
  expectGuideModulusAndMelt(run(), H902, 485, 0.056, 74);
  for (int p : {P::DL_L, P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::MTE, P::SPECIFIC_HEAT,
                P::ELECTRICAL_CONDUCTIVITY, P::CTE, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(0, FeAlloysTest::countSets(run().byId(H902), p).all()) << p;
  }
  EXPECT_EQ(1, FeAlloysTest::countSets(run().byId(H902), P::ELASTIC_MODULUS).all());
  EXPECT_EQ("3149|34|1|0", str(run().at(H902, P::APPARENT_VISCOSITY, 1, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("3149|24|0|-1", str(run().at(H902, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}
