// The Corning glasses 1737 to 7052 (zDefineGlassesP001): the seven records
// and their data sets by number, the compositions the builder makes, the
// dielectric sets of 1737 at 21 temperatures, and the sets whose texts must
// come from one place.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

// Every test reads the class through this short name, by record index, by unique ID, or by ID with
// property, phase and orientation. Being a free function, it can also be called from a lambda that
// captures nothing.
const Glasses& g() { return p001(); }

// The last two columns are curve and single-value counts. Corning 1737 dominates because 42 of its
// 53 curves are dielectric: 21 test temperatures, each with a dielectric constant and a loss.
const CountRow ROWS[] = {
    {1412, "Corning 1737", 53, 4}, {14961, "Corning 1990", 5, 0}, {10591, "Corning 3320", 4, 0},
    {10592, "Corning 7040", 4, 0}, {14962, "Corning 7046", 5, 0}, {10593, "Corning 7050", 4, 0},
    {1415, "Corning 7052", 9, 5},
};

// The totals are the column sums of the table, 53 + 5 + 4 + 4 + 5 + 4 + 9 = 84 curves and 4 + 5 =
// 9 singles, so a set added to a record changes both its row and a total here.
TEST(GlassesP001_Corning, AppendsSevenRecordsWithTheirSets) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(9, total.singles);
  for (int i = 0; i < 7; ++i) EXPECT_EQ("Si GLASSES", str(g().record(i).getElementFamily())) << i;
}

// The oxide lists go through the builder with the atomic weights, which
// brings them to 100 first and gives the molar mass; the word groups are
// stored as written, the same as the other names, and give no molar mass.
TEST(GlassesP001_Corning, CompositionsAndMolarMasses) {
  const struct {
    long uid;
    double mw;
  } built[] = {{1412, 69.82}, {10593, 62.92}, {1415, 64.40}};
  for (const auto& b : built) {
    const Material& m = g().byId(b.uid);
    const std::string c = str(m.getComposition());
    // The expected masses are rounded to two decimals, hence a tolerance of half the last digit.
    EXPECT_NEAR(b.mw, m.getMolecularWeight(), 0.005) << b.uid;
    EXPECT_NE(std::string::npos, c.find(" (wt %) or ")) << c;
    EXPECT_EQ(std::string::npos, c.find(CompoStr::COMPO_ERROR.text())) << c;
  }
  // 1737's list adds up to 99.96: the silica is shown as 58.42, not 58.4.
  EXPECT_EQ(0u, str(g().byId(1412).getComposition()).find("58.42 CC(SiO2)CC, "));
  // 7052's lone F counts as a compound of one fluorine atom.
  EXPECT_NE(std::string::npos, str(g().byId(1415).getComposition()).find(" 0.302 F (wt %)"));
  // These four glasses have words instead of an oxide list. With no weights to work from, their
  // molar mass stays at zero, which a reader of the value must take as not known.
  for (long uid : {14961L, 10591L, 10592L, 14962L}) {
    const Material& m = g().byId(uid);
    EXPECT_EQ(str(m.getOtherNames()), str(m.getComposition())) << uid;
    EXPECT_EQ(0.0, m.getMolecularWeight()) << uid;
  }
  EXPECT_EQ("", str(g().byId(1412).getOtherNames()));
  EXPECT_EQ("borosilicate", str(g().byId(10593).getOtherNames()));
  // Glass transition and melting values stay zero even for glasses with fixed points; those
  // temperatures appear in the note text instead.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(0.0, g().record(i).getTg()) << i;
    EXPECT_EQ(0.0, g().record(i).getTmp()) << i;
  }
}

TEST(GlassesP001_Corning, MaterialNotesCarryTheFixedPoints) {
  using UL = UserLabels;
  // The expected notes come from the same label builders, so a change of wording there moves both
  // sides and the test still pins the numbers. The temperature builder takes three or four values,
  // and the dielectric text follows after a comma and a space where the glass has one.
  const struct {
    long uid;
    FXString note;
  } rows[] = {
      {1412, UL::getGlassCriticalTempsC(667, 721, 975, 1312)},
      {14961, UL::getGlassCriticalTempsC(340, 370, 550) + ", " + UL::DC_DF_single_value("1 MHz", "8.3", "0.0005")},
      {10591, ""},
      {10592, ""},
      {14962, UL::getGlassCriticalTempsC(452, 495, 702) + ", " + UL::DC_DF_single_value("1 MHz", "5.35", "0.002")},
      {10593, ""},
      {1415, UL::getGlassCriticalTempsC(440, 484, 712, 1128) + ", " + UL::DC_DF_single_value("1 MHz", "5.1", "0.0015")},
  };
  for (const auto& r : rows) EXPECT_EQ(str(r.note), str(g().byId(r.uid).getMaterialNote())) << r.uid;
}

TEST(GlassesP001_Corning, ElectricalPairsShareTheirText) {
  const FXString twoTemps = UserLabels::limitedData("$$250C$$ and $$350C$$");
  const FXString threeTemps = UserLabels::limitedData("$$25C$$, $$250C$$, and $$350C$$");
  expectElectricalPair(g(), 1412, "");
  expectElectricalPair(g(), 10591, twoTemps);
  expectElectricalPair(g(), 10592, twoTemps);
  expectElectricalPair(g(), 10593, threeTemps);
  expectElectricalPair(g(), 1415, threeTemps);
  // The curve limits fit the temperatures named in the notes: 250 C gives 523 K as a whole number
  // at the lower end, and 350 C gives 350 + 273.16 = 623.16 K at the upper. The glasses whose note
  // adds 25 C start at 293 K.
  const struct {
    long uid;
    double lo, hi;
  } ranges[] = {{1412, 523, 773.16}, {10591, 523, 623.16}, {10592, 523, 623.16}, {10593, 293, 623.16}, {1415, 293, 623.16}};
  for (const auto& r : ranges) {
    const BlockOfData& d = g().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(r.lo, d.getTemperature(0)) << r.uid;
    EXPECT_EQ(r.hi, d.getTemperature(1)) << r.uid;
  }
}

TEST(GlassesP001_Corning, MeanCoefficientGroups) {
  expectMeanExpansion(g(), 14961, 1.24e-5, 3.47);
  expectMeanExpansion(g(), 14962, 4.6e-6, 2.25);
  // The two glasses pass through the same checks, yet their density sets were last edited in
  // different versions, so the version list cannot be one constant for the group.
  EXPECT_EQ(958, g().at(14961, P::DENSITY, 0).getLastAddEditHistoryVersion());
  EXPECT_EQ(952, g().at(14962, P::DENSITY, 0).getLastAddEditHistoryVersion());
}

// dL/L is the source of 1737's and 7052's other expansion sets: each on its
// own breakpoints, the instantaneous coefficient of 1737 stopping at 600 K.
TEST(GlassesP001_Corning, ExpansionSetsFromDlL) {
  // Each list holds the segment boundaries in kelvin, one more than the number of equations: {293,
  // 723, 993.16} means two equations that meet at 723 K.
  const struct {
    long uid;
    int property;
    std::vector<double> x;
  } rows[] = {
      {1412, P::DL_L, {293, 723, 993.16}}, {1412, P::CTE, {293, 600}},        {1412, P::DENSITY, {293, 993.16}},
      {1412, P::MTE, {293, 723, 993.16}},  {1415, P::DL_L, {293, 561, 755.41}}, {1415, P::CTE, {293, 616, 755.41}},
      {1415, P::DENSITY, {293, 755.41}},   {1415, P::MTE, {293, 595, 755.41}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.property);
    const BlockOfData& d = g().at(r.uid, r.property, 0);
    // This must stop the test on a mismatch, because the loop below reads a boundary for each
    // expected entry and would otherwise ask for ones the set does not have.
    ASSERT_EQ((int)r.x.size() - 1, d.getNumOfEqu());
    for (size_t k = 0; k < r.x.size(); ++k) EXPECT_EQ(r.x[k], d.getTemperature((int)k));
    // Only dL/L and the mean coefficient are measured from a starting temperature. The
    // instantaneous coefficient and the density depend on the current temperature alone and hold 0
    // there.
    const bool zeroAt293 = r.property == P::DL_L || r.property == P::MTE;
    EXPECT_EQ(zeroAt293 ? 293 : 0, d.getRefTemperatureK());
  }
  // The alloy maker's first coefficient segment, stored as written, and
  // dL/L its integral from 293 K.
  const BlockOfData& cte = g().at(1415, P::CTE, 0);
  EXPECT_EQ("8.271806000E-25x2 + 4.217854000E-09x + 2.688119000E-06", str(cte.getEquation(0)));
  const BlockOfData& dll = g().at(1415, P::DL_L, 0);
  EXPECT_EQ("", str(dll.getNote()));
  EXPECT_EQ("Carpenter Technology Corp., Glass sealing alloy 42 Product brochure", str(dll.getReference()));
  double integral = 0;
  // Midpoint sum in 1 K steps, 268 of them from 293 to 561 K, the end of the first dL/L segment.
  // The coefficient's own first segment runs to 616 K, so the samples stay on the one equation,
  // which is practically a straight line and makes the midpoint rule nearly exact. The result is
  // about 1.203E-03.
  for (double T = 293; T < 561; T += 1) integral += DataChecker::value(cte, P::CTE, T + 0.5);
  EXPECT_NEAR(integral, DataChecker::value(dll, P::DL_L, 561), 1e-7);
}

// 1737: 21 test temperatures, each a dielectric constant of one segment and
// a loss whose segments follow the source's split; the 23 C sets are the
// source's, the loss at 100 Hz grows with temperature as the glass conducts.
TEST(GlassesP001_Corning, Corning1737DielectricSetsAt21Temperatures) {
  const int T[] = {23, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300, 325, 350, 375, 400, 425, 450, 475, 500, 533};
  // Runs parallel to T, with the orientation number as index. Zero means a loss curve of one
  // segment: index 7 (200 C) has no split, while index 11 (300 C) has two segments that meet at 1
  // kHz.
  const double split[] = {1e4, 1e4, 1e4, 1e4, 1e4, 1e4, 1e4, 0, 0, 0, 0, 1e3, 1e3, 1e4, 1e4, 1e4, 1e3, 1e3, 1e3, 1e3, 1e3};
  const FXString note = UserLabels::limitedData("100 Hz, 1 kHz, 10 kHz, and 100 kHz");
  double lastLoss = 0;
  for (int o = 0; o < 21; ++o) {
    SCOPED_TRACE(T[o]);
    const std::string label = "tested at $$" + std::to_string(T[o]) + "C$$";
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      const BlockOfData& d = g().at(1412, p, 0, o);
      EXPECT_EQ("unknown method", g().phaseLabel(1412, p, 0));
      EXPECT_EQ(label, g().orientationLabel(1412, p, 0, o));
      // For a set over frequency the reference temperature holds the test temperature, here 23 +
      // 273.15 = 296.15 K for the first.
      EXPECT_DOUBLE_EQ(T[o] + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(str(note), str(d.getNote()));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
      EXPECT_EQ(100, d.getTemperature(0));
      // The boundaries are frequencies in Hz here, despite the getter's name. The index of the
      // last one equals the number of equations, so this works for one segment and for two.
      EXPECT_EQ(1e5, d.getTemperature(d.getNumOfEqu()));
      // A polynomial in ln x can dip below zero between its data points, so the curve is sampled
      // in steps of 25 per cent, from 100 Hz to about 81 kHz.
      for (double f = 100; f <= 1e5 * 1.0001; f *= 1.25) EXPECT_GT(DataChecker::value(d, p, f), 0) << p << " " << f;
    }
    const BlockOfData& dk = g().at(1412, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, o);
    const BlockOfData& df = g().at(1412, P::DISSIPATION_FACTOR, 0, o);
    EXPECT_EQ(1, dk.getNumOfEqu());
    EXPECT_EQ(split[o] == 0 ? 1 : 2, df.getNumOfEqu());
    if (split[o] != 0) {
      EXPECT_EQ(split[o], df.getTemperature(1));
    }
    const double dk100k = DataChecker::value(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e5);
    // The 23 C set is the constant 5.7, exactly on the lower limit, so the small slack keeps
    // rounding from failing it.
    EXPECT_GE(dk100k, 5.7 - 1e-9);
    EXPECT_LE(dk100k, 6.5);
    const double loss = DataChecker::value(df, P::DISSIPATION_FACTOR, 100);
    // The rise is required from 100 C on, each loss against the one before it, so 100 C is
    // compared with 75 C. The cooler sets are not compared, but still update lastLoss.
    if (T[o] >= 100) {
      EXPECT_GT(loss, lastLoss);
    }
    lastLoss = loss;
  }
  // Orientations run from 0 to 20, so 21 is the first that must be absent.
  EXPECT_EQ(nullptr, g().find(1412, P::DISSIPATION_FACTOR, 0, 21));
  EXPECT_EQ("5.70000000E+00", str(g().at(1412, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getEquation(0)));
}

TEST(GlassesP001_Corning, RefractiveIndices) {
  const BlockOfData& wl = g().at(1412, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_EQ(str(FXString(ConstantsForRefractiveIndexData::MEASURED_IN_AIR)), g().phaseLabel(1412, P::REFRACTIVE_INDEX_VS_WL, 0));
  EXPECT_EQ("tested at $$20C$$", g().orientationLabel(1412, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
  EXPECT_DOUBLE_EQ(293.15, wl.getRefTemperatureK());
  EXPECT_NEAR(1.518, DataChecker::value(wl, P::REFRACTIVE_INDEX_VS_WL, 589.3), 0.001);
  // The index falls as the wavelength grows, which catches a fit with a wrong sign even when the
  // sodium line value is right.
  EXPECT_GT(DataChecker::value(wl, P::REFRACTIVE_INDEX_VS_WL, 435), DataChecker::value(wl, P::REFRACTIVE_INDEX_VS_WL, 1541));
  // 7052's index at the sodium line is the class's only single value with a
  // second value.
  const BlockOfData& nd = g().at(1415, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_TRUE(nd.isSinglePointData());
  // This shared second-value field holds the wavelength in nm. It keeps 589.26 while the label
  // shows the rounded 589.3, so the two are checked apart.
  EXPECT_EQ(589.26, nd.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("measured at 589.3 nm", g().orientationLabel(1415, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_NEAR(1.484, DataChecker::value(nd, P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-9);
}

// The other dielectric sets are at one test temperature, converted at load;
// 7052's were measured on a batch of another composition, stored with each.
TEST(GlassesP001_Corning, DielectricSetsOverFrequency) {
  // refT is the test temperature in kelvin, such as 24 + 273.15 = 297.15 for Corning 3320, and x
  // lists the segment boundaries in Hz.
  const struct {
    long uid;
    int property;
    double refT;
    std::vector<double> x;
  } rows[] = {
      {10591, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 297.15, {100, 2.5e10}},
      {10591, P::DISSIPATION_FACTOR, 297.15, {100, 1.05e8, 3.13e9, 2.67e10}},
      {10592, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 298.15, {100, 1e7, 1e10, 2.45e10}},
      {10592, P::DISSIPATION_FACTOR, 298.15, {100, 2.45e10}},
      {10593, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 298.15, {100, 1e10, 2.45e10}},
      {10593, P::DISSIPATION_FACTOR, 298.15, {100, 1e8, 2.45e10}},
      {1415, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 296.15, {100, 3e9, 2.5e10}},
      {1415, P::DISSIPATION_FACTOR, 296.15, {100, 2.5e10}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.property);
    const BlockOfData& d = g().at(r.uid, r.property, 0, 0);
    EXPECT_DOUBLE_EQ(r.refT, d.getRefTemperatureK());
    EXPECT_EQ(str(FXString(PhaseOrientationNames::SOLID_PHASE)), g().phaseLabel(r.uid, r.property, 0));
    ASSERT_EQ((int)r.x.size() - 1, d.getNumOfEqu());
    for (size_t k = 0; k < r.x.size(); ++k) EXPECT_EQ(r.x[k], d.getTemperature((int)k));
    // Doubling the frequency spreads the samples evenly over more than eight decades, so each
    // segment is sampled. The wide limits below catch a wrong coefficient or boundary rather than
    // a small drift.
    for (double f = 100; f <= r.x.back(); f *= 2) {
      const double v = DataChecker::value(d, r.property, f);
      if (r.property == P::DISSIPATION_FACTOR) {
        EXPECT_TRUE(v > 0 && v < 0.02) << f << " " << v;
      } else {
        EXPECT_TRUE(v > 4 && v < 6) << f << " " << v;
      }
    }
  }
  // The batch composition belongs to the data set, not the record: its molar mass is 63.79,
  // against 64.40 for the glass itself. A set without a batch of its own leaves the field empty,
  // as Corning 7040 shows.
  const std::string batch = str(g().at(1415, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getComposition());
  EXPECT_EQ(batch, str(g().at(1415, P::DISSIPATION_FACTOR, 0, 0).getComposition()));
  EXPECT_NE(std::string::npos, batch.find(", MW = 63.79 g/mol")) << batch;
  EXPECT_EQ("", str(g().at(10592, P::DISSIPATION_FACTOR, 0, 0).getComposition()));
}

// The upper temperatures are the last fixed point of each glass's note plus 273.16: 1312 C gives
// 1585.16 K for 1737 and 550 C gives 823.16 K for 1990. The three glasses without fixed points in
// a note have no viscosity set.
TEST(GlassesP001_Corning, ViscosityRunsFromTheStrainPoint) {
  expectViscosity(g(), 1412, 939, 1585.16, 3.0);
  expectViscosity(g(), 14961, 613, 823.16, 6.6);
  expectViscosity(g(), 14962, 725, 975.16, 6.6);
  expectViscosity(g(), 1415, 713, 1401.16, 3.0);
  for (long uid : {10591L, 10592L, 10593L}) EXPECT_EQ(nullptr, g().find(uid, P::VISCOSITY, 1)) << uid;
  EXPECT_EQ(952, g().at(1412, P::VISCOSITY, 1).getLastAddEditHistoryVersion());
}

// 7052's shear and bulk moduli are E / (2 (1 + v)) and E / (3 (1 - 2 v)).
TEST(GlassesP001_Corning, ModuliOf7052FollowFromEAndV) {
  // Reads each property at the same 293.15 K, since the relations hold only between values at one
  // temperature.
  auto v = [](int p) { return DataChecker::value(g().at(1415, p, 0), p, 293.15); };
  const double E = v(P::ELASTIC_MODULUS), nu = v(P::POISSONS_RATIO);
  EXPECT_NEAR(E / (2 * (1 + nu)), v(P::SHEAR_MODULUS), 0.05);
  EXPECT_NEAR(E / (3 * (1 - 2 * nu)), v(P::BULK_MODULUS), 0.05);
  // Only the start of the note is compared, so further text may follow the stated origin.
  EXPECT_TRUE(startsWith(g().at(1415, P::BULK_MODULUS, 0).getNote(), ConstantsForEstimatedFrom::CALCULATED_FROM_E_V));
  EXPECT_EQ(958, g().at(1415, P::SHEAR_MODULUS, 0).getLastAddEditHistoryVersion());
}

}  // namespace
