// The first woods (zDefineWoodsP00): their records, the specific heat of
// solid wood by moisture, the coated paper's sheets, the species tables,
// balsa, the beech thermal curves and the birch and maple fatigue curves.
#include <gtest/gtest.h>

#include <string>

#include "data/WoodsP00_Support.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace woods00;

// Checks a class of 15 records, two of them separators, against values written out in the tests.
// The run is built on first use and then shared as a const object, so the tests keep no state
// between them. The first test walks the records by position to fix their order, set counts and
// versions. The others go by unique id and check labels, notes and temperature limits, and how
// curves relate: pieces that meet at a break, moister wood above drier, and diffusivities and
// expansion coefficients that follow from other sets.
const Woods& woods() {
  static const Woods r(0, 0, 45, 15);
  return r;
}

// The ids follow neither the record order nor a gapless sequence: Maple, 3462, stands between 2937
// and 2938. Lookups therefore go by id, not by position.
constexpr long SOLID_WOOD = 12287, PAPER = 17451, ASH = 2932, BALSA = 2933, BEECH = 17511, BIRCH = 4197, MAPLE = 3462;

}  // namespace

TEST(WoodsP00, RecordsInOrder) {
  // Separators take up positions of their own, 1 and 3 here, and count towards the 15 records
  // although they hold no data sets.
  const Row SEPARATOR = {-1, "", "", "", "", 0, 0};
  expectRows(woods(), {
                          {SOLID_WOOD, "General solid wood", "C", "", "", 6, 0},
                          SEPARATOR,
                          {PAPER, "coated paper", "C", "75 hardwood, 15 softwood, 10 recycled fibers (wt %)", "", 0, 24},
                          SEPARATOR,
                          {ASH, "Ash", "C", "", "", 1, 10},
                          {BALSA, "Balsa", "C", "", "", 2, 2},
                          {BEECH, "Beech", "C", "", "", 23, 4},
                          {BIRCH, "Birch", "C", "", "", 1, 10},
                          {2934, "Brazilian Mahogany", "C", "", "", 1, 1},
                          {2935, "Iroko", "C", "", "", 1, 1},
                          {2936, "Keruing", "C", "", "", 1, 1},
                          {2937, "Kingwood", "C", "", "", 1, 1},
                          {MAPLE, "Maple", "C", "", "", 1, 20},
                          {2938, "Obeche", "C", "", "", 1, 1},
                          {2939, "Parana Pine", "C", "", "", 1, 1},
                      });
  const Woods& r = woods();
  // Versions: the paper's surface resistivities 992, its other sets and
  // beech's 988, the rest 948.
  int v992 = 0, v988 = 0, v948 = 0;
  for (int i = 0; i < 15; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int, int, int, const BlockOfData& d) {
      // A version other than these three is counted with 992, so a 988 or 948 set that changes to
      // an unlisted version upsets two of the totals below.
      const std::string v = str(d.getAddEditHistoryVersionStr());
      (v == "992" ? v992 : v == "988" ? v988 : v == "948" ? v948 : v992) += 1;
    });
  EXPECT_EQ(6, v992);
  // The 18 are the paper's 24 sets less its 6 surface resistivities, the 27 are beech's 23 + 4.
  // With 6 and 65 the totals make 116, the sum of the last two columns of the rows above.
  EXPECT_EQ(18 + 27, v988);
  EXPECT_EQ(65, v948);
  expectVersion(r.byId(BEECH), "988");
}

// Solid wood's specific heat rises with temperature and with moisture.
TEST(WoodsP00, SolidWoodSpecificHeatByMoisture) {
  const Woods& r = woods();
  // The values are in cal/g-K: 0.29558 x 4.184 gives about 1.237 J/g-K for dry wood.
  EXPECT_NEAR(0.29558, valueAt(r.at(SOLID_WOOD, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 5e-6);
  EXPECT_NEAR(0.43445, valueAt(r.at(SOLID_WOOD, P::SPECIFIC_HEAT, 5), P::SPECIFIC_HEAT, 293.15), 5e-5);
  const char* labels[] = {"dry wood", "5% moisture", "10% moisture", "12% moisture", "15% moisture", "20% moisture"};
  for (int q = 0; q < 6; ++q) {
    EXPECT_EQ(labels[q], r.phaseLabel(SOLID_WOOD, P::SPECIFIC_HEAT, q));
    EXPECT_EQ(q == 0 ? 418.16 : 363.16, r.at(SOLID_WOOD, P::SPECIFIC_HEAT, q).getTemperature(1));
    // Each moisture is compared with the next drier one, so the dry phase has nothing to be
    // compared with. The samples stop at 363.16 K, where the moist curves end; the dry curve runs
    // on to 418.16 K.
    if (q > 0) {
      for (double T : across(280.0, 363.16))
        EXPECT_GT(valueAt(r.at(SOLID_WOOD, P::SPECIFIC_HEAT, q), P::SPECIFIC_HEAT, T),
                  valueAt(r.at(SOLID_WOOD, P::SPECIFIC_HEAT, q - 1), P::SPECIFIC_HEAT, T))
            << q << " " << T;
    }
  }
}

// Each sheet holds one resistivity number twice; the sheets' notes name
// their coating and surface; two conductivities are estimated.
TEST(WoodsP00, CoatedPaperSheets) {
  const Woods& r = woods();
  const std::string recip = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const std::string estimated = str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS);
  for (int sheet = 0; sheet < 6; ++sheet) {
    SCOPED_TRACE(sheet);
    // Sheet 0 is the uncoated one, held at phase level (orientation -1) in phase 0. Sheets 1 to 5
    // are orientations 0 to 4 of phase 1, so sheet 5 is read at phase 1, orientation 4. Six sheets
    // with four properties each make the record's 24 sets.
    const int q = sheet == 0 ? 0 : 1, o = sheet == 0 ? -1 : sheet - 1;
    const BlockOfData& rho = r.at(PAPER, P::ELECTRICAL_RESISTIVITY, q, o);
    const BlockOfData& sigma = r.at(PAPER, P::ELECTRICAL_CONDUCTIVITY, q, o);
    EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0)));
    EXPECT_EQ(str(rho.note) + ", " + recip, str(sigma.note));
    const std::string tc = str(r.at(PAPER, P::THERMAL_CONDUCTIVITY, q, o).note);
    // Two truth values are compared, so sheets 0 and 5 must end with the estimate remark and
    // sheets 1 to 4 must not. The length test comes first because the subtraction is unsigned and
    // would wrap on a shorter note.
    EXPECT_EQ(sheet == 0 || sheet == 5, tc.size() > estimated.size() && tc.substr(tc.size() - estimated.size()) == estimated);
    EXPECT_EQ(0u, tc.find(str(rho.note)));
    // The surface resistivity carries the same note as the thermal conductivity, including the
    // estimate remark on sheets 0 and 5.
    EXPECT_EQ(str(r.at(PAPER, P::SURFACE_ELECTRICAL_RESISTIVITY, q, o).note), tc);
    EXPECT_EQ(q == 0 ? "uncoated" : "coated", r.phaseLabel(PAPER, P::THERMAL_CONDUCTIVITY, q));
  }
  EXPECT_NEAR(4100000000.0, valueAt(r.at(PAPER, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293.15), 1.0);
  EXPECT_NEAR(0.001109238, valueAt(r.at(PAPER, P::THERMAL_CONDUCTIVITY, 1, 4), P::THERMAL_CONDUCTIVITY, 293.15), 1e-12);
  EXPECT_EQ("coating mass of 22.2 g/m^2", r.orientationLabel(PAPER, P::THERMAL_CONDUCTIVITY, 1, 4));
  const std::string uncoated = str(r.at(PAPER, P::ELECTRICAL_RESISTIVITY, 0).note);
  EXPECT_EQ(0u, uncoated.find("uncoated, gloss = 27.4%, "));
  const std::string end = ", ash content = 16.6%, PPS smoothness = LL(4.1 mm)LL";
  EXPECT_EQ(end, uncoated.substr(uncoated.size() - end.size()));
  EXPECT_NE(std::string::npos, str(r.at(PAPER, P::ELECTRICAL_RESISTIVITY, 1, 2).note).find("gloss = 86%, "));
}

// Each diffusivity is the conductivity over the species' density and 1.618 J/g-K.
TEST(WoodsP00, SpeciesTables) {
  const Woods& r = woods();
  // For black ash, oven dried, the expected diffusivity is 0.0012 / (0.53 x 1.618) = 0.00139935.
  expectSpeciesTable(r, ASH, {{0, "black", 0.53, 0.0012, 0.0015}, {1, "white", 0.63, 0.0014, 0.0017}}, 1.618, 9);
  expectSpeciesTable(r, BIRCH, {{0, "sweet", 0.71, 0.0016, 0.0019}, {1, "yellow", 0.66, 0.0015, 0.0018}}, 1.618, 9);
  expectSpeciesTable(r, MAPLE,
                     {{0, "black", 0.6, 0.0014, 0.0016},
                      {1, "red", 0.56, 0.0013, 0.0015},
                      {2, "silver", 0.5, 0.0012, 0.0014},
                      {3, "sugar", 0.66, 0.0015, 0.0018}},
                     1.618, 9);
  // The L suffixes are needed: a braced list in a range-for must have one element type, and ASH is
  // a long.
  for (long uid : {ASH, 2934L, 2935L, 2936L, 2937L, 2938L, 2939L}) {
    EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), r.phaseLabel(uid, P::SHEAR_MODULUS, 0)) << uid;
    EXPECT_EQ(0u, str(r.at(uid, P::SHEAR_MODULUS, 0).note).find(str(ConstantsForPlasticsData::STORAGE_MODULUS) + ", "));
    EXPECT_EQ(423.16, r.at(uid, P::SHEAR_MODULUS, 0).getTemperature(1)) << uid;
  }
}

TEST(WoodsP00, BalsaDensities) {
  const Woods& r = woods();
  for (int o : {0, 1}) {
    EXPECT_EQ("", str(r.at(BALSA, P::DENSITY, 0, o).note));
    EXPECT_EQ("", str(r.at(BALSA, P::DENSITY, 0, o).getReference()));
    // Density and conductivity must name their orientations alike, so that one index means the
    // same direction in both.
    EXPECT_EQ(r.orientationLabel(BALSA, P::DENSITY, 0, o), r.orientationLabel(BALSA, P::THERMAL_CONDUCTIVITY, 0, o));
  }
  const double at100[] = {0.000147685, 0.000194575};
  for (int o : {0, 1}) {
    const BlockOfData& k = r.at(BALSA, P::THERMAL_CONDUCTIVITY, 0, o);
    // At 100 K the two equations of each conductivity curve must give the same value, or the curve
    // would jump there.
    EXPECT_NEAR(at100[o], DataTest::polynomialValue(k.getEquation(0), 100.0), 1e-9);
    EXPECT_NEAR(at100[o], DataTest::polynomialValue(k.getEquation(1), 100.0), 1e-9);
  }
  EXPECT_EQ(75.0, r.at(BALSA, P::THERMAL_CONDUCTIVITY, 0, 1).getTemperature(0));
  for (double T : across(100.0, 300.0))
    EXPECT_GT(valueAt(r.at(BALSA, P::THERMAL_CONDUCTIVITY, 0, 1), P::THERMAL_CONDUCTIVITY, T),
              valueAt(r.at(BALSA, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T));
}

// Beech: the dry sets' expansion relations, the moist specific heat through
// the source's values, the char's longer range, the diffusivities of the
// dry wood k / (cp density).
TEST(WoodsP00, BeechThermalCurves) {
  const Woods& r = woods();
  const BlockOfData& dll = r.at(BEECH, P::DL_L, 0, 0);
  // The expansion is counted from 293 K, so it must vanish there.
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293.0), 2e-12);
  EXPECT_NEAR(0.0085359, valueAt(dll, P::DL_L, 473.16), 5e-8);
  EXPECT_NEAR(3.8698e-05, valueAt(r.at(BEECH, P::CTE, 0, 0), P::CTE, 293.0), 5e-9);
  // At the reference temperature the mean coefficient (MTE) tends to the instantaneous one (CTE),
  // hence the same number. Away from it the mean times the temperature step gives the expansion
  // back: 4.7380e-05 x (473.16 - 293) = 0.008536, the value checked at 473.16 K above.
  EXPECT_NEAR(3.8698e-05, valueAt(r.at(BEECH, P::MTE, 0, 0), P::MTE, 293.0), 5e-9);
  EXPECT_NEAR(4.7380e-05, valueAt(r.at(BEECH, P::MTE, 0, 0), P::MTE, 473.16), 5e-9);
  for (int o : {0, 1})
    tbc00::expectExpansionCoefficients(r.at(BEECH, P::DL_L, 0, o), r.at(BEECH, P::MTE, 0, o), &r.at(BEECH, P::CTE, 0, o),
                                       0.002);
  for (int o : {0, 1}) {
    // Moist beech has no CTE set, so a null pointer is passed in its place, and the tolerance is
    // ten times that of the dry sets.
    tbc00::expectExpansionCoefficients(r.at(BEECH, P::DL_L, 1, o), r.at(BEECH, P::MTE, 1, o), nullptr, 0.02);
    EXPECT_EQ(nullptr, r.find(BEECH, P::CTE, 1, o));
  }
  const BlockOfData& sh = r.at(BEECH, P::SPECIFIC_HEAT, 1);
  // The moist curve has three pieces, joined at 343 K and 379 K. The middle one is evaluated at
  // both ends, against its neighbour on either side.
  EXPECT_NEAR(1.17748, DataTest::polynomialValue(sh.getEquation(0), 343.0), 1e-5);
  EXPECT_NEAR(1.17748, DataTest::polynomialValue(sh.getEquation(1), 343.0), 1e-5);
  EXPECT_NEAR(1.14742, DataTest::polynomialValue(sh.getEquation(1), 379.0), 1e-5);
  EXPECT_NEAR(1.14742, DataTest::polynomialValue(sh.getEquation(2), 379.0), 1e-5);
  EXPECT_NEAR(0.41935, valueAt(sh, P::SPECIFIC_HEAT, 423.16), 1e-5);
  EXPECT_EQ(1163.16, r.at(BEECH, P::SPECIFIC_HEAT, 2).getTemperature(1));
  const char* phases[] = {"dry", "moist", "charred"};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 2; ++o) {
      EXPECT_EQ(phases[q], r.phaseLabel(BEECH, P::THERMAL_CONDUCTIVITY, q));
      EXPECT_EQ(o == 0 ? "transverse" : "longitudinal", r.orientationLabel(BEECH, P::THERMAL_DIFFUSIVITY, q, o));
    }
  for (int o : {0, 1}) {
    EXPECT_EQ(1173.16, r.at(BEECH, P::THERMAL_CONDUCTIVITY, 2, o).getTemperature(1));
    EXPECT_TRUE(r.at(BEECH, P::THERMAL_CONDUCTIVITY, 1, o).isSinglePointData());
    // The specific heat and the density have no orientation, so both grain directions divide by
    // the same pair and differ through their conductivity alone.
    ins00::expectDiffusivityFromConductivity(r.at(BEECH, P::THERMAL_DIFFUSIVITY, 0, o),
                                             r.at(BEECH, P::THERMAL_CONDUCTIVITY, 0, o), r.at(BEECH, P::SPECIFIC_HEAT, 0),
                                             &r.at(BEECH, P::DENSITY, 0), 0, 0.01);
  }
  const std::string extrapolated = str(ConstantsForEstimatedFrom::EXTRAP_100C_TO_20C);
  const std::string charred = str(r.at(BEECH, P::THERMAL_CONDUCTIVITY, 2, 1).note);
  // The extra 2 makes room for the comma and space in front of the remark, so the tail compared
  // has the same length as the expected text.
  EXPECT_EQ(", " + extrapolated, charred.substr(charred.size() - extrapolated.size() - 2));
}

// The fatigue curves: stress against ln N, tested at 20 C, R = -1.
TEST(WoodsP00, FatigueCurves) {
  const Woods& r = woods();
  const BlockOfData& maple = r.at(MAPLE, P::FATIGUE_S_N_CURVE, 0, 0);
  const BlockOfData& birch = r.at(BIRCH, P::FATIGUE_S_N_CURVE, 0, 0);
  // For these curves the argument is a number of cycles, not a temperature.
  EXPECT_NEAR(56.287, valueAt(maple, P::FATIGUE_S_N_CURVE, 170000.0), 5e-4);
  EXPECT_NEAR(27.8117, valueAt(maple, P::FATIGUE_S_N_CURVE, 89640000.0), 5e-4);
  // Far beyond 89640000 cycles the stress is still the 27.8117 found there: the curve stays level
  // and is not extrapolated downwards.
  EXPECT_NEAR(27.81167, valueAt(maple, P::FATIGUE_S_N_CURVE, 1e9), 5e-6);
  EXPECT_NEAR(86.992, valueAt(birch, P::FATIGUE_S_N_CURVE, 26000.0), 5e-4);
  EXPECT_NEAR(42.759, valueAt(birch, P::FATIGUE_S_N_CURVE, 83000000.0), 5e-4);
  for (const BlockOfData* d : {&maple, &birch}) {
    EXPECT_EQ(7, d->getEquationType());
    EXPECT_DOUBLE_EQ(293.15, d->getRefTemperatureK());
    // This field serves several kinds of data; for these fatigue curves it holds the stress ratio
    // R.
    EXPECT_EQ(-1.0, d->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
  }
  EXPECT_EQ("tested at $$20C$$, R = -1, rotating beam, maximum stress", r.orientationLabel(MAPLE, P::FATIGUE_S_N_CURVE, 0, 0));
  // Phase labels belong to a property, not to the record: phase 0 is "hard maple" here but "black"
  // in the maple species table, and for birch "yellow birch" against "sweet".
  EXPECT_EQ("hard maple", r.phaseLabel(MAPLE, P::FATIGUE_S_N_CURVE, 0));
  EXPECT_EQ("yellow birch", r.phaseLabel(BIRCH, P::FATIGUE_S_N_CURVE, 0));
}
