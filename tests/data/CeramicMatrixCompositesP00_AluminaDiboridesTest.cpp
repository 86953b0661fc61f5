// The alumina and diboride composites of zDefineCeramicMatrixCompositesP01:
// their records and four separators, the densities that are the only single
// values, the resistivities stored again as conductivities and the relations
// the derived sets follow.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/CeramicMatrixCompositesP00_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace cmc00;

// Unique IDs under which the tests below fetch records from the run. IDs 399 to 401 have no
// constant because only the table in the first test names them.
constexpr long WHISKER25 = 398, SAPPHIRE = 402, AT03 = 403, AT07 = 404, AT10 = 405, HS20 = 406, HS30 = 407,
               HC20 = 408, HSC = 409, ZS15 = 410, ZS20 = 411, ZC20 = 412;

}  // namespace

// Separator positions and record rows are checked together. Counted from 1, separators at 1, 7, 11
// and 16 leave room for 5, 3, 4 and 3 records, which are 398-402, 403-405, 406-409 and 410-412.
// Adding or moving a record therefore shifts the separators after it.
TEST(CeramicMatrixCompositesP01, RecordsSeparatorsAndSets) {
  const char* oxide = "(1-3) CC(Y2O3)CC + MgO + CC(ZrO2)CC (wt %)";
  // The c_str() pointers in the rows come from temporary strings that live until this full
  // statement ends. Moving the rows into a named array would leave those pointers dangling.
  expectRows(compositesP01(), {1, 7, 11, 16},
             {{398, "25 vol % SiC whiskers / CC(Al2O3)CC", "Al Si", "CC(Al2O3)CC, 25 vol % SiC whiskers", 1, 0},
              {399, "30 vol % SC-9 SiC whiskers / CC(Al2O3)CC", "Al Si", "CC(Al2O3)CC, 30 vol % SiC whiskers", 1, 1},
              {400, "30 vol % TWS-100 SiC whiskers / CC(Al2O3)CC", "Al Si", "CC(Al2O3)CC, 30 vol % SiC whiskers", 1, 1},
              {401, "30 vol % BAI SiC whiskers / CC(Al2O3)CC", "Al Si", "CC(Al2O3)CC, 30 vol % SiC whiskers", 1, 1},
              {402, "(26 to 31) vol % sapphire fiber / CC(Al2O3)CC", "Al", "CC(Al2O3)CC, (26-31) vol % sapphire fibers", 1, 0},
              {403, "CC(Al2O3)CC - 45 CC(TiC0.3)CC", "Ti Al O",
               (std::string("bal. CC(Al2O3)CC, 45 CC(TiC0.3)CC, ") + oxide).c_str(), 3, 0},
              {404, "CC(Al2O3)CC - 45 CC(TiC0.7)CC", "Ti Al O",
               (std::string("bal. CC(Al2O3)CC, 45 CC(TiC0.7)CC, ") + oxide).c_str(), 3, 0},
              {405, "CC(Al2O3)CC - 45 TiC", "Ti Al O", (std::string("bal. CC(Al2O3)CC, 45 TiC, ") + oxide).c_str(), 3, 0},
              {406, "CC(HfB2)CC - 20 SiC (vol %)", "Hf B Si C", "80 CC(HfB2)CC, 20 SiC (vol %)", 12, 0},
              {407, "CC(HfB2)CC - 30 SiC (vol %)", "Hf B Si C", "70 CC(HfB2)CC, 30 SiC (vol %)", 8, 0},
              {408, "CC(HfB2)CC - 20 C (vol %)", "Hf B C", "50 CC(HfB2)CC, 20 C (vol %)", 4, 1},
              {409, "CC(HfB2)CC - 14 SiC - 30 C (vol %)", "Hf B Si C", "56 CC(HfB2)CC, 14 SiC, 30 C (vol %)", 4, 1},
              {410, "CC(ZrB2)CC - 15 SiC (vol %)", "Zr B Si C", "85 CC(ZrB2)CC, 15 SiC (vol %)", 3, 1},
              {411, "CC(ZrB2)CC - 20 SiC (vol %)", "Zr B Si C", "80 CC(ZrB2)CC, 20 SiC (vol %)", 9, 1},
              {412, "CC(ZrB2)CC - 20 C (vol %)", "Zr B C", "50 CC(ZrB2)CC, 20 C (vol %)", 10, 0}});
  // Every single value is a density with no reference; every set is of
  // release 948 in the solid phase.
  const Composites& r = compositesP01();
  for (int i = 0; i < r.records(); ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(r.record(i), p, q)));
      // The rule runs one way: a single value must be a density, yet a density may also be a
      // curve, as HS20's is.
      if (d.isSinglePointData()) {
        EXPECT_EQ(P::DENSITY, p);
        EXPECT_EQ("", str(d.getReference()));
      }
    });
  EXPECT_EQ(8.95, valueAt(r.at(HC20, P::DENSITY, 0), P::DENSITY, 293.15));
}

TEST(CeramicMatrixCompositesP01, RangesLabelsAndNotes) {
  const Composites& r = compositesP01();
  // Index 0 is the lower end of a set's range and index k the upper end of its k-th segment, so
  // index 1 further down is where the first segment ends.
  EXPECT_EQ(86.0, r.at(WHISKER25, P::ELASTIC_MODULUS, 0).getTemperature(0));
  EXPECT_NE(std::string::npos,
            str(r.at(SAPPHIRE, P::ELASTIC_MODULUS, 0).note).find("(" + str(PhaseOrientationNames::C_AXIS()) + ")"));
  EXPECT_EQ(2673.16, r.at(HS20, P::NORMAL_TOTAL_EMISSIVITY, 0).getTemperature(1));
  // HS20's mean and instantaneous coefficients are two constants; its
  // diffusivity begins with the constant 0.175 cm2/s.
  EXPECT_NE(valueAt(r.at(HS20, P::MTE, 0), P::MTE, 1000), valueAt(r.at(HS20, P::CTE, 0), P::CTE, 1000));
  const BlockOfData& a = r.at(HS20, P::THERMAL_DIFFUSIVITY, 0, 0);
  EXPECT_EQ(1273.0, a.getTemperature(0));
  // Exact equality is possible because both temperatures fall in a constant segment; a sloping fit
  // would give two different values.
  EXPECT_EQ(valueAt(a, P::THERMAL_DIFFUSIVITY, 1280), valueAt(a, P::THERMAL_DIFFUSIVITY, 1370));
  for (long uid : {HS20, HS30, HC20, HSC, ZS20, ZC20})
    EXPECT_EQ(1273.0, r.at(uid, P::THERMAL_DIFFUSIVITY, 0, 0).getTemperature(0)) << uid;
  // Orientation labels belong to each property's tree.
  EXPECT_EQ("hot-pressed, 100% dense", r.orientationLabel(HS30, P::THERMAL_CONDUCTIVITY, 0, 0));
  // The same orientation index can carry another label under another property: HS30's index 0
  // reads "hot-pressed, 100% dense" for thermal conductivity but "hot-pressed" here.
  EXPECT_EQ("hot-pressed", r.orientationLabel(HS30, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("98.2% dense", r.orientationLabel(HS20, P::ELECTRICAL_RESISTIVITY, 0, 1));
  EXPECT_EQ("88.5% dense", r.orientationLabel(ZS20, P::THERMAL_DIFFUSIVITY, 0, 1));
  EXPECT_NE(nullptr, r.find(AT10, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ("hot-pressed", r.orientationLabel(AT10, P::THERMAL_DIFFUSIVITY, 0, 0));
  // Null here means no set at phase level. AT10 does have a conductivity, stored at orientation 0,
  // where the next test reads it.
  EXPECT_EQ(nullptr, r.find(AT10, P::THERMAL_CONDUCTIVITY, 0));
  for (long uid : {HS20, HS30, HC20, HSC, ZS20, ZC20}) {
    cb04::expectResistivityPairs(r.byId(uid));
    cb04::expectConductivityIsReciprocal(r.byId(uid));
  }
  // The three alumina-TiC composites share one specific heat.
  EXPECT_TRUE(FeAlloysTest::sameCurve(r.at(AT03, P::SPECIFIC_HEAT, 0), r.at(AT07, P::SPECIFIC_HEAT, 0)));
  EXPECT_TRUE(FeAlloysTest::sameCurve(r.at(AT03, P::SPECIFIC_HEAT, 0), r.at(AT10, P::SPECIFIC_HEAT, 0)));
  // Compares only the tail of the note, since other text may come before it. A note shorter than
  // the constant makes the subtraction wrap around, and substr then throws.
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(r.at(ZC20, P::CTE, 0).note).substr(
                str(r.at(ZC20, P::CTE, 0).note).size() - str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L).size()));
}

// Diffusivities are k / (4.184 cp density); densities follow the expansion.
TEST(CeramicMatrixCompositesP01, DerivedSetsFollowTheirRelations) {
  const Composites& r = compositesP01();
  expectDiffusivityFromConductivity(r.at(ZS15, P::THERMAL_DIFFUSIVITY, 0, 0), r.at(ZS15, P::THERMAL_CONDUCTIVITY, 0, 0),
                                    r.at(ZS15, P::SPECIFIC_HEAT, 0), r.at(ZS15, P::DENSITY, 0), 0.02);
  // The orientation differs by record: -1 reads a set at phase level, while AT10 keeps its
  // diffusivity and conductivity under orientation 0.
  const struct { long uid; int o; } at[] = {{AT03, -1}, {AT07, -1}, {AT10, 0}};
  for (const auto& c : at) {
    const BlockOfData& a = r.at(c.uid, P::THERMAL_DIFFUSIVITY, 0, c.o);
    const BlockOfData& k = r.at(c.uid, P::THERMAL_CONDUCTIVITY, 0, c.o);
    const BlockOfData& cp = r.at(c.uid, P::SPECIFIC_HEAT, 0);
    // These records hold no density set, so the literal 4.3 takes the density's place in the
    // relation. The tolerance is 3 % of the stored diffusivity.
    for (double T : {300.0, 500.0, 800.0, 1200.0})
      EXPECT_NEAR(valueAt(k, P::THERMAL_CONDUCTIVITY, T) / (4.184 * valueAt(cp, P::SPECIFIC_HEAT, T) * 4.3),
                  valueAt(a, P::THERMAL_DIFFUSIVITY, T), 0.03 * valueAt(a, P::THERMAL_DIFFUSIVITY, T)) << c.uid << " " << T;
  }
  // At 1273 K the dense ZrB2-SiC's diffusivity is its conductivity over
  // 4.184 cp density; the porous body's is 0.95 of it.
  const double k = valueAt(r.at(ZS20, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, 1500);
  // Every value in this block is read at 1500 K; the relation holds only between values at one
  // temperature.
  const double cp = valueAt(r.at(ZS20, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 1500);
  const double dense = valueAt(r.at(ZS20, P::THERMAL_DIFFUSIVITY, 0, 0), P::THERMAL_DIFFUSIVITY, 1500);
  EXPECT_NEAR(k / (4.184 * cp * 5.56), dense, 0.01 * dense);
  // Orientation 1 is the body labelled "88.5% dense". If the dense value were 0.20, this would
  // expect 0.19 within 0.002.
  EXPECT_NEAR(0.95 * dense, valueAt(r.at(ZS20, P::THERMAL_DIFFUSIVITY, 0, 1), P::THERMAL_DIFFUSIVITY, 1500), 0.01 * dense);
  // These are the diborides whose density is a curve; the others store a single density, which has
  // no temperature dependence to compare with the expansion.
  for (long uid : {HS20, HS30, ZC20}) expectDensityFromExpansion(r.at(uid, P::DENSITY, 0), r.at(uid, P::DL_L, 0));
}
