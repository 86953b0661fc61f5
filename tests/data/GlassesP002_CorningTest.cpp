// The Corning glasses 7055 to 7576 (zDefineGlassesP002): the sixteen records
// and their data sets by number, the borosilicates' electrical and
// dielectric sets, and the sealing glasses' expansion groups built on one
// mean coefficient each.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "model/CompoStr.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

// Checks one loaded set of glass records, held in a function-local static in the support header
// and shared by the tests here, so the class is loaded once however many of them run. Record
// positions are checked against ROWS, and the other tests mostly look records up by unique ID.
// Property sets are then fetched by ID, property, phase and, where there is one, orientation.
// Shared helpers check the rules common to electrical pairs, expansion groups and viscosities,
// while the tests supply each glass's own numbers. The tests only read the set, so their order
// does not matter.
const Glasses& g() { return p002(); }

// Rows must stay in the order the class appends its records, because expectCounts compares them by
// position. The counts follow from the tests below: 7056 has 7 curves from an electrical pair (2),
// an expansion group (4) and a viscosity (1), and its 5 singles are the refractive index and four
// elastic constants.
const CountRow ROWS[] = {
    {10597, "Corning 7055", 2, 0}, {10598, "Corning 7056", 7, 5}, {1416, "Corning 7059", 3, 0},
    {10594, "Corning 7060", 2, 0}, {1417, "Corning 7070", 9, 5},  {10599, "Corning 7250", 2, 0},
    {10600, "Corning 7251", 2, 0}, {14963, "Corning 7555", 5, 0}, {14964, "Corning 7556", 5, 0},
    {14965, "Corning 7567", 5, 0}, {14966, "Corning 7568", 4, 0}, {14967, "Corning 7570", 5, 0},
    {14968, "Corning 7572", 5, 0}, {14969, "Corning 7574", 5, 0}, {1418, "Corning 7575", 4, 0},
    {14970, "Corning 7576", 5, 0},
};

TEST(GlassesP002_Corning, AppendsSixteenRecordsWithTheirSets) {
  const SetCounts total = expectCounts(g(), ROWS);
  // The totals are the sums of the ROWS columns, so adding or removing a data set means changing
  // both its row and the total here.
  EXPECT_EQ(70, total.curves);
  EXPECT_EQ(10, total.singles);
  for (int i = 0; i < 16; ++i) {
    const Material& m = g().record(i);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily())) << i;
    EXPECT_EQ(0.0, m.getTg()) << i;
    // The word-group compositions are the other names as well.
    if (m.getUniqueID() != 1416 && m.getUniqueID() != 1417 && m.getUniqueID() != 10594) {
      EXPECT_EQ(str(m.getOtherNames()), str(m.getComposition())) << i;
    }
  }
}

// Only 7059 and 7070 carry a molar mass. The others describe their composition in words or not at
// all, and their molar mass must stay at 0.
TEST(GlassesP002_Corning, CompositionsAndMolarMasses) {
  EXPECT_NEAR(76.68, g().byId(1416).getMolecularWeight(), 0.005);
  EXPECT_NEAR(62.09, g().byId(1417).getMolecularWeight(), 0.005);
  for (int i = 0; i < 16; ++i) {
    const Material& m = g().record(i);
    if (m.getUniqueID() != 1416 && m.getUniqueID() != 1417) {
      EXPECT_EQ(0.0, m.getMolecularWeight()) << i;
    }
  }
  EXPECT_EQ("", str(g().byId(10594).getComposition()));
  EXPECT_EQ("soda borosilicate", str(g().byId(10594).getOtherNames()));
  EXPECT_EQ("", str(g().byId(1416).getOtherNames()));
  EXPECT_EQ("lead borate", str(g().byId(14963).getComposition()));
  EXPECT_EQ("lead borate", str(g().byId(14964).getComposition()));
}

TEST(GlassesP002_Corning, MaterialNotesCarryTheFixedPoints) {
  using UL = UserLabels;
  // The arguments of getGlassCriticalTempsC are the strain, annealing, softening and working
  // points in Celsius, with 0 for a point that is not given. The expected notes come from the same
  // label helpers, so the comparison pins the numbers and the order of the parts rather than the
  // wording. The literal searches after the loop cover the wording: a softening point given alone
  // must start the text, with nothing left over from the two zeros before it.
  const struct {
    long uid;
    FXString note;
  } rows[] = {
      {10597, ""},
      {10598, UL::getGlassCriticalTempsC(472, 512, 718) + ", " + UL::DC_DF_single_value("1 MHz", "5.7", "0.0027")},
      {1416, ""},
      {10594, ""},
      {1417, UL::getGlassCriticalTempsC(456, 496, 0, 1068)},
      {10599, ""},
      {10600, ""},
      {14963, UL::getGlassCriticalTempsC(326, 370, 415) + ", " + UL::DC_single_value("1 MHz", "13.74")},
      {14964, UL::getGlassCriticalTempsC(234, 269, 330)},
      {14965, UL::getGlassCriticalTempsC(283, 303, 358)},
      {14966, UL::getGlassCriticalTempsC(0, 0, 320)},
      {14967, UL::getGlassCriticalTempsC(358, 376, 447) + ", " + UL::DC_DF_single_value("1 MHz", "15.0", "0.0022")},
      {14968, UL::getGlassCriticalTempsC(294, 313, 370) + ", " + UL::DC_DF_single_value("1 MHz", "20.0", "0.0087")},
      {14969, UL::getGlassCriticalTempsC(537, 560, 644) + ", " + UL::DC_DF_single_value("1 MHz", "6.1", "0.002")},
      {1418, UL::getGlassCriticalTempsC(0, 0, 380) + ", " + UL::DC_DF_single_value("1 MHz", "20.4", "0.0091")},
      {14970, UL::getGlassCriticalTempsC(292, 311, 372)},
  };
  for (const auto& r : rows) EXPECT_EQ(str(r.note), str(g().byId(r.uid).getMaterialNote())) << r.uid;
  // 7568 names its softening point alone, 7070 no softening point.
  EXPECT_EQ(0u, str(g().byId(14966).getMaterialNote()).find("softening point"));
  EXPECT_EQ(std::string::npos, str(g().byId(1417).getMaterialNote()).find("softening"));
}

TEST(GlassesP002_Corning, ElectricalPairsShareTheirText) {
  using UL = UserLabels;
  // The helper expects this note unchanged on the resistivity and followed by the reciprocal
  // remark on the conductivity. With an empty note, as for 7070, the conductivity carries the
  // remark alone, without a leading comma.
  const FXString two = UL::limitedData("$$250C$$ and $$350C$$");
  expectElectricalPair(g(), 10597, two + ", " + UL::DC_DF_single_value("1 MHz", "5.3", "0.0137"));
  expectElectricalPair(g(), 10598, two + ", " + UL::DC_DF_single_value("1 MHz", "5.7", "0.015"));
  expectElectricalPair(g(), 1417, "");
  expectElectricalPair(g(), 10599, UL::limitedData("$$25C$$, $$250C$$, and $$350C$$") + ", " +
                                       UL::DC_DF_single_value("1 MHz", "4.7", "0.013"));
  expectElectricalPair(g(), 10600, two);
  // The identifier joins unique ID, property number, phase and orientation. The last part is -1
  // for a set without orientation, and 0 for the dielectric sets further down.
  EXPECT_EQ("10597|2|0|-1", str(g().at(10597, P::ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("10597|10|0|-1", str(g().at(10597, P::ELECTRICAL_CONDUCTIVITY, 0).getDatasetUniqueIdentifierStr()));
  const BlockOfData& r = g().at(10597, P::ELECTRICAL_RESISTIVITY, 0);
  // 523 K and 623.16 K are the 250 C and 350 C of the note, so the fit is checked at the two
  // temperatures it rests on, to within about 1%.
  EXPECT_NEAR(1.16e8, DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 523), 0.01e8);
  EXPECT_NEAR(1.24e6, DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 623.16), 0.01e6);
  // 7056's pair ends at the whole 623 K; 7070's has two segments.
  EXPECT_EQ(623, g().at(10598, P::ELECTRICAL_CONDUCTIVITY, 0).getTemperature(1));
  const BlockOfData& r7070 = g().at(1417, P::ELECTRICAL_RESISTIVITY, 0);
  // Two equations have three bounds, at indices 0 to 2. The assertion stops the test before the
  // third bound is read if the segment count is wrong.
  ASSERT_EQ(2, r7070.getNumOfEqu());
  EXPECT_EQ(437, r7070.getTemperature(0));
  EXPECT_EQ(593, r7070.getTemperature(1));
  EXPECT_EQ(773.16, r7070.getTemperature(2));
}

// The sealing glasses and 7056: the mean coefficient and density of the table.
TEST(GlassesP002_Corning, MeanCoefficientGroups) {
  // Each row gives the mean coefficient per K, the density at 293 K, the upper end of the density
  // range and the version that last changed dL/L. The helper derives the rest from a and rho: for
  // 7056 at 573.16 K, dL/L is 5.15e-6 * 280.16 = 1.443e-3 and the density 2.29 / 1.001443^3 =
  // 2.280. Changing a coefficient in the data therefore means changing the dL/L and density
  // equations with it. 7576 ends 100 K lower than the others.
  const struct {
    long uid;
    double a, rho, hi;
    int version;
  } rows[] = {
      {10598, 5.15e-6, 2.29, 573.16, 952}, {14963, 8.8e-6, 5.70, 573.16, 958}, {14964, 6.7e-6, 4.68, 573.16, 958},
      {14965, 1.2e-5, 6.61, 573.16, 958},  {14966, 8.9e-6, 5.97, 573.16, 958}, {14967, 8.3e-6, 5.46, 573.16, 958},
      {14968, 9.5e-6, 6.30, 573.16, 958},  {14969, 3.4e-6, 3.78, 573.16, 958}, {1418, 8.9e-6, 6.30, 573.16, 958},
      {14970, 1.0e-5, 6.47, 473.16, 958},
  };
  for (const auto& r : rows) {
    expectMeanExpansion(g(), r.uid, r.a, r.rho);
    EXPECT_EQ(r.hi, g().at(r.uid, P::DENSITY, 0).getTemperature(1)) << r.uid;
    EXPECT_EQ(r.version, g().at(r.uid, P::DL_L, 0).getLastAddEditHistoryVersion()) << r.uid;
  }
  EXPECT_EQ("898 952 958", str(g().at(1418, P::MTE, 0).getAddEditHistoryVersionStr()));
  // 20 K below the 293 K reference, 1.0e-5 * -20 gives -2.0e-4, held here more tightly than in the
  // helper.
  EXPECT_NEAR(-2.0e-4, DataChecker::value(g().at(14970, P::DL_L, 0), P::DL_L, 273), 1e-12);
}

TEST(GlassesP002_Corning, ViscosityFromStrainToSofteningPoint) {
  // The limits are the strain and softening points of the material notes in kelvin, the lower with
  // 273 added and the upper with 273.16: 7056's 472 C and 718 C become 745 and 991.16. A change to
  // a note's fixed points therefore affects this table too.
  const struct {
    long uid;
    double lo, hi;
  } rows[] = {{10598, 745, 991.16}, {14963, 599, 688.16}, {14964, 507, 603.16}, {14965, 556, 631.16},
              {14967, 631, 720.16}, {14968, 567, 643.16}, {14969, 810, 917.16}, {14970, 565, 645.16}};
  for (const auto& r : rows) {
    expectViscosity(g(), r.uid, r.lo, r.hi, 6.585);
    EXPECT_EQ(952, g().at(r.uid, P::VISCOSITY, 1).getLastAddEditHistoryVersion()) << r.uid;
  }
  // 7070's note has no softening point, so its curve runs on to 10^3 Pa-s instead, and its limits
  // are not taken from the note.
  expectViscosity(g(), 1417, 783, 1525.16, 3.0);
  // Two of these glasses give only a softening point and two give no fixed points at all, so none
  // may have a melt viscosity.
  for (long uid : {14966L, 1418L, 10597L, 1416L}) EXPECT_EQ(nullptr, g().find(uid, P::VISCOSITY, 1)) << uid;
}

// 7059's expansion comes as dL/L, density and the source's mean coefficient,
// without an instantaneous coefficient.
TEST(GlassesP002_Corning, Corning7059ExpansionWithoutCte) {
  EXPECT_EQ(nullptr, g().find(1416, P::CTE, 0));
  const BlockOfData& mte = g().at(1416, P::MTE, 0);
  ASSERT_EQ(3, mte.getNumOfEqu());
  // Four sample temperatures with their expected values, including both ends of the curve. The
  // tolerance of 0.006e-6 is about half a unit in the last digit given.
  const double T[] = {293, 491, 821, 973.16}, v[] = {3.21e-6, 4.38e-6, 4.88e-6, 8.06e-6};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[k], DataChecker::value(mte, P::MTE, T[k]), 0.006e-6) << T[k];
  const BlockOfData& dll = g().at(1416, P::DL_L, 0);
  EXPECT_EQ(823, dll.getTemperature(1));
  // By definition dL/L is the mean coefficient times (T - 293). The two curves are separate fits
  // that need not break at the same temperature, hence the looser 2e-5. The last sample lies
  // beyond the dL/L break at 823 K.
  for (double t : {400.0, 600.0, 900.0})
    EXPECT_NEAR(DataChecker::value(mte, P::MTE, t) * (t - 293), DataChecker::value(dll, P::DL_L, t), 2e-5) << t;
  EXPECT_NEAR(2.752, DataChecker::value(g().at(1416, P::DENSITY, 0), P::DENSITY, 293), 1e-4);
}

TEST(GlassesP002_Corning, DielectricSetsAt25C) {
  for (long uid : {10594L, 1417L})
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      SCOPED_TRACE(testing::Message() << uid << " " << p);
      // These sets are filed under orientation 0, which holds the test temperature, so a lookup
      // without an orientation must find nothing. Their independent variable is frequency,
      // although it is read through getTemperature; the real temperature, 25 C, is the reference
      // temperature 298.15 K.
      const BlockOfData& d = g().at(uid, p, 0, 0);
      EXPECT_EQ(nullptr, g().find(uid, p, 0));
      EXPECT_EQ("tested at $$25C$$", g().orientationLabel(uid, p, 0, 0));
      EXPECT_DOUBLE_EQ(298.15, d.getRefTemperatureK());
      EXPECT_EQ(100, d.getTemperature(0));
      // Tripling the frequency spreads the samples evenly over the decades, where a fixed step
      // would leave the low ones almost untested.
      for (double f = 100; f <= d.getTemperature(d.getNumOfEqu()); f *= 3) EXPECT_GT(DataChecker::value(d, p, f), 0) << f;
    }
  EXPECT_EQ("10594|41|0|0", str(g().at(10594, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
  const BlockOfData& dk = g().at(10594, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  EXPECT_NEAR(5.02, DataChecker::value(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 100), 0.005);
  EXPECT_NEAR(4.66, DataChecker::value(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 2.3e10), 0.005);
  const BlockOfData& df = g().at(10594, P::DISSIPATION_FACTOR, 0, 0);
  ASSERT_EQ(3, df.getNumOfEqu());
  EXPECT_EQ(1e7, df.getTemperature(1));
  EXPECT_EQ(2.87e9, df.getTemperature(2));
  // 7070's tested batch, one text under both sets.
  const std::string batch = str(g().at(1417, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getComposition());
  EXPECT_EQ(batch, str(g().at(1417, P::DISSIPATION_FACTOR, 0, 0).getComposition()));
  EXPECT_NE(std::string::npos, batch.find(" (mol %), MW = ")) << batch;
  EXPECT_EQ("", str(df.getComposition()));
  const BlockOfData& dk7070 = g().at(1417, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  EXPECT_DOUBLE_EQ(4.0, DataChecker::value(dk7070, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6));
  EXPECT_NEAR(3.90, DataChecker::value(dk7070, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 2.5e10), 0.005);
}

TEST(GlassesP002_Corning, SingleValues) {
  for (long uid : {10598L, 1417L}) {
    const BlockOfData& n = g().at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_EQ(589.26, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid;
    EXPECT_EQ("measured at 589.3 nm", g().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0)) << uid;
    auto v = [uid](int p) { return DataChecker::value(g().at(uid, p, 0), p, 293.15); };
    // For an isotropic glass two elastic constants fix the other two: G = E / (2(1 + nu)) and B =
    // E / (3(1 - 2nu)). With nu = 0.2, G would be E / 2.4 and B would be E / 1.8. Changing one of
    // the four values alone breaks this agreement.
    const double E = v(P::ELASTIC_MODULUS), nu = v(P::POISSONS_RATIO);
    EXPECT_NEAR(E / (2 * (1 + nu)), v(P::SHEAR_MODULUS), 0.05) << uid;
    EXPECT_NEAR(E / (3 * (1 - 2 * nu)), v(P::BULK_MODULUS), 0.05) << uid;
  }
  EXPECT_NEAR(1.486, DataChecker::value(g().at(10598, P::REFRACTIVE_INDEX_VS_T, 0, 0), P::REFRACTIVE_INDEX_VS_T, 293), 1e-9);
  EXPECT_NEAR(1.47, DataChecker::value(g().at(1417, P::REFRACTIVE_INDEX_VS_T, 0, 0), P::REFRACTIVE_INDEX_VS_T, 293), 1e-9);
}

}  // namespace
