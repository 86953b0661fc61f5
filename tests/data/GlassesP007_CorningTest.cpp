// The Corning glasses 9904 to Eagle 2000 (zDefineGlassesP007): the 25
// records and their data sets by number, the sealing glasses' fixed points
// and melts, the display glasses' expansion, thermal and electrical data,
// and Eagle 2000's dielectric series.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "model/CompoStr.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

// The function-local static is built on the first call and then shared by the tests in this file,
// so the class is loaded once. It is handed out as const because a test that changed a record
// would alter what later tests read.
const Glasses& g() {
  static const Glasses glasses(7, 7, 40, 25);
  return glasses;
}

// Columns are unique ID, name, number of curves and number of single values. Row order is record
// order: 22 sealing glasses at indices 0 to 21, the separator with ID -1 at 22, then Astra at 23
// and Eagle 2000 at 24. A new record needs a row in its place here and new totals in the test
// below.
const CountRow ROWS[] = {
    {14995, "Corning 9904", 1, 1},  {14996, "Corning 9905", 1, 1},  {14997, "Corning 9906", 1, 1},
    {14998, "Corning 9907", 1, 1},  {14999, "Corning 9908", 1, 1},  {15000, "Corning 9911", 1, 1},
    {15001, "Corning 9912", 1, 1},  {15002, "Corning 9913", 1, 1},  {15003, "Corning 9914", 1, 1},
    {15004, "Corning 9915", 1, 0},  {15005, "Corning 9916", 1, 0},  {15006, "Corning 9917", 1, 0},
    {15007, "Corning 9918", 1, 0},  {15008, "Corning 9919", 1, 0},  {15009, "Corning 9920", 1, 0},
    {15010, "Corning 9921", 1, 0},  {15011, "Corning 9922", 1, 0},  {15012, "Corning 9923", 1, 0},
    {15013, "Corning 9924", 1, 0},  {15014, "Corning 9926", 1, 0},  {15015, "Corning 9927", 1, 0},
    {15016, "Corning 9928", 1, 0},  {-1, "-----", 0, 0},            {10606, "Corning Astra", 10, 4},
    {1413, "Corning Eagle 2000", 24, 4},
};

TEST(GlassesP007_Corning, AppendsTwentyFiveRecordsWithTheirSets) {
  // The totals are the column sums of ROWS. Curves: 22 sealing glasses with one each, plus 10 for
  // Astra and 24 for Eagle 2000, give 56. Singles: nine sealing glasses with one each, plus 4 and
  // 4, give 17.
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(56, total.curves);
  EXPECT_EQ(17, total.singles);
  for (int i = 0; i < 25; ++i) EXPECT_EQ("Si GLASSES", str(g().record(i).getElementFamily())) << i;
  // The separator is fetched by index, not by ID. It carries the family name like its neighbours,
  // but its text fields stay empty and its transition temperature stays 0.
  const Material& sep = g().record(22);
  EXPECT_EQ("", str(sep.getComposition()));
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ(0.0, sep.getTg());
  // The identifier joins unique ID, property number, phase and orientation with bars, in the order
  // of at()'s arguments. The last field is -1 for a set asked for without an orientation, and 3
  // for the fourth orientation of the permittivity below.
  EXPECT_EQ("14995|24|0|-1", str(g().at(14995, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1413|41|0|3",
            str(g().at(1413, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 3).getDatasetUniqueIdentifierStr()));
}

// The sealing glasses' heads: the maker's code, the fixed points (with the
// dielectric constant for the first nine) and the transition temperature.
struct SealingRow {
  long uid;
  const char* code;
  // Degrees Celsius, unlike tg; working is 0 when not given.
  int softening, working;
  const char* dk;  // the dielectric constant at 1 MHz, or nullptr
  double tg;       // K, 0 when not given
  double rho;      // g/cm3, 0 when not given
};
// The rows fall into three groups, which drive the branches of both tests below. 14995 to 15003
// have every field; 15004 to 15011 have a softening point and tg but no working point; 15012 to
// 15016 have softening and working points but no tg. Permittivity and density are given for the
// first group alone.
const SealingRow SEALING[] = {
    {14995, "T187", 342, 442, "12.8", 581.15, 5.6},    {14996, "T191", 351, 438, "12.3", 585.15, 5.2},
    {14997, "CT410", 337, 420, "12.7", 571.15, 5.6},   {14998, "T072", 525, 625, "18.3", 718.15, 4.4},
    {14999, "DT430", 355, 435, "35.0", 583.15, 7.2},   {15000, "T077", 480, 575, "20.1", 681.15, 5.0},
    {15001, "T029", 365, 435, "20.0", 589.15, 6.0},    {15002, "T015", 365, 435, "22.2", 589.15, 6.4},
    {15003, "T214", 435, 548, "15.6", 629.15, 4.7},    {15004, "KF882", 560, 0, nullptr, 735.15, 0},
    {15005, "KF1479", 567, 0, nullptr, 735.15, 0},     {15006, "KF1730", 408, 0, nullptr, 631.15, 0},
    {15007, "KF1732", 626, 0, nullptr, 812.15, 0},     {15008, "KF1709", 595, 0, nullptr, 740.15, 0},
    {15009, "KF1729", 538, 0, nullptr, 690.15, 0},     {15010, "KF261", 411, 0, nullptr, 627.15, 0},
    {15011, "KF1694", 473, 0, nullptr, 659.15, 0},     {15012, "K7006AE", 655, 1000, nullptr, 0, 0},
    {15013, "K7006B", 710, 1080, nullptr, 0, 0},       {15014, "K2001D", 675, 1060, nullptr, 0, 0},
    {15015, "K801B", 640, 930, nullptr, 0, 0},         {15016, "K2005F", 645, 960, nullptr, 0, 0},
};

TEST(GlassesP007_Corning, SealingGlassIdentity) {
  for (const SealingRow& s : SEALING) {
    SCOPED_TRACE(s.uid);
    const Material& m = g().byId(s.uid);
    // The expected note is built with the same UserLabels helpers instead of being spelled out, so
    // a change of wording there does not break this comparison. The two leading zeros stand for
    // fixed points these glasses do not give.
    FXString note = UserLabels::getGlassCriticalTempsC(0, 0, s.softening, s.working);
    if (s.dk) note += ", " + UserLabels::DC_single_value("1 MHz", s.dk);
    EXPECT_EQ(str(note), str(m.getMaterialNote()));
    EXPECT_EQ(s.code, str(m.getOtherNames()));
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_DOUBLE_EQ(s.tg, m.getTg());
    // The density set must exist exactly when the table gives a value, so a stray set on a later
    // glass fails as surely as a lost one on the first nine.
    EXPECT_EQ(s.rho > 0, g().find(s.uid, P::DENSITY, 0) != nullptr);
    if (s.rho > 0) {
      const BlockOfData& rho = g().at(s.uid, P::DENSITY, 0);
      EXPECT_DOUBLE_EQ(s.rho, DataChecker::value(rho, P::DENSITY, 293.15));
      EXPECT_TRUE(startsWith(rho.getNote(), "ISO(1183)ISO"));
      EXPECT_EQ("952", str(rho.getAddEditHistoryVersionStr()));
    }
  }
  // The frits 9915 to 9922 name the softening point alone.
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(0, 0, 626, 0)), str(g().byId(15007).getMaterialNote()));
  // This looks at the text itself, because the comparisons above use the same helper on both sides
  // and would not notice if a working point of 0 were printed.
  EXPECT_EQ(std::string::npos, str(g().byId(15007).getMaterialNote()).find("working"));
}

// Each melt runs from the transition (10^12.3 Pa-s) or, without one, the
// softening point (10^6.6) to the working point (10^3) or, without one, the
// softening point, and passes the softening point in between.
TEST(GlassesP007_Corning, SealingGlassMelts) {
  for (const SealingRow& s : SEALING) {
    SCOPED_TRACE(s.uid);
    // The melt curve is filed under phase 1, so phase 0 must hold no viscosity at all.
    EXPECT_EQ(nullptr, g().find(s.uid, P::VISCOSITY, 0));
    const BlockOfData& v = g().at(s.uid, P::VISCOSITY, 1);
    // An assertion rather than an expectation, since the breakpoints 0 and 1 read below belong to
    // a single zone. A failure here ends the whole test, including the glasses not yet reached.
    ASSERT_EQ(1, v.getNumOfEqu());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, v.getEquationType());
    // Taking 0.15 off turns tg into whole kelvins: 581.15 gives 581. Without a tg the curve starts
    // at the softening point, so 655 C gives 928 K.
    const double lo = s.tg > 0 ? s.tg - 0.15 : s.softening + 273;
    // The upper end is offset by 273.16 but the softening point by 273. For a frit without a
    // working point the curve therefore ends just above its softening check: 560 C is tested at
    // 833 K and the curve stops at 833.16 K.
    const double top = s.working > 0 ? s.working : s.softening;
    EXPECT_EQ(lo, v.getTemperature(0));
    EXPECT_NEAR(top + 273.16, v.getTemperature(1), 1e-9);
    // Viscosity spans many powers of ten, so the checks compare its base-10 logarithm and the
    // tolerances are in decades.
    auto decades = [&](double T) { return std::log10(DataChecker::value(v, P::VISCOSITY, T)); };
    EXPECT_NEAR(s.tg > 0 ? 12.3 : 6.6, decades(lo), 1e-5);
    EXPECT_NEAR(6.6, decades(s.softening + 273), 1e-5);
    // The tolerance is wider than for the other fixed points because the curve ends 0.16 K above
    // the nominal one. For 14995 the viscosity drops 3.6 decades over 100 K, so that offset costs
    // about 0.006.
    EXPECT_NEAR(s.working > 0 ? 3.0 : 6.6, decades(v.getTemperature(1)), 0.02);
    // The bound on T + 2 keeps the second sample inside the fitted range.
    for (double T = lo; T + 2 <= v.getTemperature(1); T += 2) EXPECT_GT(decades(T), decades(T + 2)) << T;
    EXPECT_EQ(s.uid <= 15003 ? "" : "limited data", str(v.getNote()));
    EXPECT_EQ("952", str(v.getAddEditHistoryVersionStr()));
  }
  // 15001 and 15002 share softening point, working point and transition temperature (365 C, 435 C
  // and 589.15 K), so their fits must be identical down to the printed equation.
  const BlockOfData& a = g().at(15001, P::VISCOSITY, 1);
  const BlockOfData& b = g().at(15002, P::VISCOSITY, 1);
  EXPECT_EQ(str(a.getEquation(0)), str(b.getEquation(0)));
  EXPECT_EQ(a.getTemperature(0), b.getTemperature(0));
  EXPECT_EQ(a.getTemperature(1), b.getTemperature(1));
}

TEST(GlassesP007_Corning, DisplayGlassIdentity) {
  const Material& astra = g().byId(10606);
  EXPECT_EQ("alkaline earth boro-aluminosilicate", str(astra.getComposition()));
  // Astra's composition is a description without amounts, and its molar mass stays 0.
  EXPECT_EQ(0.0, astra.getMolecularWeight());
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(725, 778, 1013) + ", " +
                UserLabels::DC_DF_single_value("1 kHz", "5.82", "0.002")),
            str(astra.getMaterialNote()));
  const Material& eagle = g().byId(1413);
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(939, 995, 1258, 1594)), str(eagle.getMaterialNote()));
  // The weight percentages add up to 100.02, and the expected string comes from the same
  // conversion with the same atomic weights.
  EXPECT_EQ(str(CompoStr::getCompoStrForSaltMixesAsCompounds(
                atomicWeights(), "64.1 SiO2, 16.6 Al2O3, 10.46 B2O3, 0.12 MgO, 7.86 CaO, 0.07 BaO, 0.81 SrO (wt %)")),
            str(eagle.getComposition()));
  // An alkaline-earth aluminoborosilicate of about 64 % silica: between the
  // molar masses of B2O3-SiO2 and CaO-SiO2 mixes.
  EXPECT_GT(eagle.getMolecularWeight(), 60.0);
  // By hand, 100.02 g of these oxides is about 1.53 mol, a mean of about 65.3 g/mol, which lies
  // near the upper limit.
  EXPECT_LT(eagle.getMolecularWeight(), 66.0);
  for (long uid : {10606L, 1413L}) {
    EXPECT_EQ(0.0, g().byId(uid).getTg()) << uid;
    EXPECT_EQ("", str(g().byId(uid).getOtherNames())) << uid;
  }
}

// Mean expansion a from 0 to 300 C, the density carried along it, both
// display glasses' moduli, and the texts printed with 8 and 6 decimals.
TEST(GlassesP007_Corning, DisplayGlassExpansionAndModuli) {
  expectMeanExpansion(g(), 10606, 3.3e-6, 2.52, "limited data");
  expectMeanExpansion(g(), 1413, 3.18e-6, 2.37, "interpolated between $$0C$$ and $$575K$$");
  EXPECT_EQ("3.30000000E-06", str(g().at(10606, P::CTE, 0).getEquation(0)));
  EXPECT_EQ("3.180000E-06", str(g().at(1413, P::CTE, 0).getEquation(0)));
  // Each density curve is checked against the cube of the length change, with a tolerance of its
  // own. For Astra at 573 K, 3.3e-6 over 280 K gives dL/L of about 9.24e-4, and 2.52 / 1.000924^3
  // is about 2.513.
  const struct {
    long uid;
    double rho, tolerance;
  } DENSITY[] = {{10606, 2.52, 1e-8}, {1413, 2.37, 3e-6}};
  for (const auto& r : DENSITY) {
    const BlockOfData& dll = g().at(r.uid, P::DL_L, 0);
    const BlockOfData& rho = g().at(r.uid, P::DENSITY, 0);
    for (double T = 273; T <= 573.16; T += 5)
      EXPECT_NEAR(r.rho / std::pow(1 + DataChecker::value(dll, P::DL_L, T), 3), DataChecker::value(rho, P::DENSITY, T),
                  r.tolerance) << r.uid << " " << T;
  }
  // With v = 0.23 the divisor 3 (1 - 2 v) is 1.62, so 81.0 gives a bulk modulus of 50.0 and 70.9
  // gives 43.8. Changing one modulus or v in this table can break the cross-check at the end of
  // the loop.
  const struct {
    long uid;
    double e, g, nu, b;
  } MODULI[] = {{10606, 81.0, 32.9, 0.23, 50.0}, {1413, 70.9, 28.8, 0.23, 43.8}};
  for (const auto& m : MODULI) {
    EXPECT_DOUBLE_EQ(m.e, DataChecker::value(g().at(m.uid, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293.15));
    EXPECT_DOUBLE_EQ(m.g, DataChecker::value(g().at(m.uid, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15));
    EXPECT_DOUBLE_EQ(m.nu, DataChecker::value(g().at(m.uid, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15));
    EXPECT_DOUBLE_EQ(m.b, DataChecker::value(g().at(m.uid, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15));
    // E, G and the bulk modulus agree with E / (3 (1 - 2 v)) within the
    // brochure's rounding.
    EXPECT_NEAR(m.b, m.e / (3 * (1 - 2 * m.nu)), 0.02 * m.b) << m.uid;
  }
}

// Astra's thermal curves meet at their inner breakpoints; its diffusivity
// keeps the source's vanishing x2 term and constant middle zone.
TEST(GlassesP007_Corning, ThermalCurves) {
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    const BlockOfData& d = g().at(10606, p, 0);
    // Starting at 1 and stopping before the zone count visits only the breakpoints between zones.
    // Sampling just below and just above each one brings in both neighbouring equations; a curve
    // of one zone has nothing to compare.
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataChecker::value(d, p, x - 1e-9), DataChecker::value(d, p, x + 1e-9), 1e-7) << p << " " << x;
    }
  }
  const BlockOfData& dif = g().at(10606, P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_EQ(3, dif.getNumOfEqu());
  EXPECT_EQ("5.50000000E-03", str(dif.getEquation(1)));
  // A find result of 0 means the equation text begins with this term, so the tiny coefficient must
  // be printed and not dropped.
  EXPECT_EQ(0, str(dif.getEquation(0)).find("-1.69406589E-21x2"));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_100C_TO_20C), str(dif.getNote()));
  // Eagle 2000's diffusivity is its own conductivity over density and
  // specific heat, within the fit.
  for (double T = 300; T < 873; T += 50) {
    const double k = DataChecker::value(g().at(1413, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T);
    // The factor 4.184 turns calories into joules. With conductivity in W/cm-K and density in
    // g/cm3 the quotient comes out in cm2/s: 0.011 / (2.37 * 0.73) is about 0.0064 near room
    // temperature.
    const double cp = 4.184 * DataChecker::value(g().at(1413, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T);
    // Above 573.16 K the density is held at its value there. Continued expansion up to 850 K would
    // lower it by only about 0.3 %, well inside the 1 % tolerance.
    const double rho = DataChecker::value(g().at(1413, P::DENSITY, 0), P::DENSITY, std::fmin(T, 573.16));
    EXPECT_NEAR(k / (rho * cp), DataChecker::value(g().at(1413, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T),
                0.01 * k / (rho * cp)) << T;
  }
}

TEST(GlassesP007_Corning, ResistivityPairsAndMelts) {
  expectElectricalPair(g(), 10606, "");
  expectElectricalPair(g(), 1413, "");
  // The two glasses start at different temperatures: Astra's resistivity reaches down to room
  // temperature, while Eagle 2000's conductivity begins at 250 C.
  EXPECT_EQ(293, g().at(10606, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(0));
  EXPECT_EQ(523, g().at(1413, P::ELECTRICAL_CONDUCTIVITY, 0).getTemperature(0));
  // Astra from its strain point at 10^13.7 Pa-s to its softening point.
  const BlockOfData& astra = g().at(10606, P::VISCOSITY, 1);
  // 998 K is the 725 C of Astra's note plus 273, and 1286.16 K is its 1013 C plus 273.16. The
  // small extra offset is why the second check allows 0.01 decade.
  EXPECT_NEAR(13.7, std::log10(DataChecker::value(astra, P::VISCOSITY, 998)), 1e-5);
  EXPECT_NEAR(6.6, std::log10(DataChecker::value(astra, P::VISCOSITY, 1286.16)), 0.01);
  // Eagle 2000's fixed points are kelvin values: 939 K at 10^13.5 Pa-s.
  expectViscosity(g(), 1413, 939, 1594.16, 3.0);
  const BlockOfData& eagle = g().at(1413, P::VISCOSITY, 1);
  EXPECT_NEAR(13.5, std::log10(DataChecker::value(eagle, P::VISCOSITY, 939)), 0.002);
  EXPECT_NEAR(3.0, std::log10(DataChecker::value(eagle, P::VISCOSITY, 1594.16)), 0.002);
  EXPECT_EQ("898 952", str(eagle.getAddEditHistoryVersionStr()));
  EXPECT_EQ("898", str(g().at(1413, P::DENSITY, 0).getAddEditHistoryVersionStr()));
}

// Eagle 2000's dielectric series: one orientation per test temperature,
// counted apart for each property, Celsius turned into kelvin at load, the
// notes' frequencies as the first and last breakpoints.
struct DielectricRow {
  // The orientation index counts test temperatures within one property, so 0 means 300 C for the
  // permittivity but 20 C for the dissipation factor.
  int property, orientation, celsius, zones;
  // In hertz. The breakpoints of these curves are frequencies, although they are read through
  // getTemperature().
  double first, last;
};
// Within each property the rows rise in temperature with the orientation. The test relies on this
// when it takes the previous orientation as the colder curve.
const DielectricRow DIELECTRIC[] = {
    {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 300, 3, 200, 1e5},
    {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 350, 1, 200, 1e5},
    {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 2, 400, 1, 200, 1e5},
    {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 3, 430, 1, 200, 1e5},
    {P::DISSIPATION_FACTOR, 0, 20, 1, 1000, 1e4},
    {P::DISSIPATION_FACTOR, 1, 100, 1, 1000, 1e5},
    {P::DISSIPATION_FACTOR, 2, 150, 1, 1000, 1e5},
    {P::DISSIPATION_FACTOR, 3, 200, 1, 1000, 1e5},
    {P::DISSIPATION_FACTOR, 4, 250, 2, 200, 1e5},
    {P::DISSIPATION_FACTOR, 5, 300, 1, 200, 1e5},
    {P::DISSIPATION_FACTOR, 6, 350, 2, 200, 1e5},
    {P::DISSIPATION_FACTOR, 7, 400, 2, 200, 1e5},
    {P::DISSIPATION_FACTOR, 8, 430, 2, 200, 1e5},
};

TEST(GlassesP007_Corning, EagleDielectricSeries) {
  const FXString dkNote = UserLabels::limitedData("200 Hz, 1 kHz, 10 kHz, and 100 kHz") + ", " +
                          UserLabels::DC_single_value("$$20C$$ and 1 kHz", "5.181");
  for (const DielectricRow& r : DIELECTRIC) {
    SCOPED_TRACE(testing::Message() << r.property << " " << r.orientation);
    EXPECT_EQ("unknown method", g().phaseLabel(1413, r.property, 0));
    EXPECT_EQ("tested at $$" + std::to_string(r.celsius) + "C$$", g().orientationLabel(1413, r.property, 0, r.orientation));
    const BlockOfData& d = g().at(1413, r.property, 0, r.orientation);
    EXPECT_EQ(r.zones, d.getNumOfEqu());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    // The test temperature is kept apart from the breakpoints, as the set's reference temperature
    // in kelvin: 300 C becomes 573.15.
    EXPECT_DOUBLE_EQ(r.celsius + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(r.first, d.getTemperature(0));
    // A curve of n zones has n + 1 breakpoints, so index n is its upper end.
    EXPECT_EQ(r.last, d.getTemperature(r.zones));
    for (int k = 1; k < r.zones; ++k) {
      const double f = d.getTemperature(k);
      // The step to either side is relative, since breakpoints differ by powers of ten; at 1 kHz
      // it is 1e-9 Hz.
      EXPECT_NEAR(DataChecker::value(d, r.property, f * (1 - 1e-12)), DataChecker::value(d, r.property, f * (1 + 1e-12)),
                  1e-6) << f;
    }
    // Both fall with frequency and rise with temperature at 1 kHz.
    for (double f = r.first; f * 1.1 <= r.last; f *= 1.1)
      EXPECT_GT(DataChecker::value(d, r.property, f), DataChecker::value(d, r.property, f * 1.1)) << f;
    // Orientation 0 has no colder neighbour. The comparison runs at 1 kHz because some curves
    // start only there while others reach down to 200 Hz.
    if (r.orientation > 0) {
      const BlockOfData& colder = g().at(1413, r.property, 0, r.orientation - 1);
      const double f = std::fmax(1000, colder.getTemperature(0));
      EXPECT_GT(DataChecker::value(d, r.property, f), DataChecker::value(colder, r.property, f));
    }
    if (r.property == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY) {
      EXPECT_EQ(str(dkNote), str(d.getNote()));
    }
  }
  // The note lists the measured frequencies, so it has to match the curve's span: the 20 C set
  // stops at 10 kHz, the 150 C set at 100 kHz.
  EXPECT_EQ(str(UserLabels::limitedData("1 kHz and 10 kHz")), str(g().at(1413, P::DISSIPATION_FACTOR, 0, 0).getNote()));
  EXPECT_EQ(str(UserLabels::limitedData("1 kHz, 10 kHz, and 100 kHz")),
            str(g().at(1413, P::DISSIPATION_FACTOR, 0, 2).getNote()));
  // The 300 C permittivity of the source splits at 1 and 10 kHz.
  const BlockOfData& dk = g().at(1413, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  // Together with the ends checked in the loop, this fixes the three zones as 200 Hz to 1 kHz, 1
  // to 10 kHz and 10 to 100 kHz.
  EXPECT_EQ(1000, dk.getTemperature(1));
  EXPECT_EQ(10000, dk.getTemperature(2));
}

TEST(GlassesP007_Corning, EagleDispersion) {
  EXPECT_EQ("measured in air", g().phaseLabel(1413, P::REFRACTIVE_INDEX_VS_WL, 0));
  EXPECT_EQ("tested at $$20C$$", g().orientationLabel(1413, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
  const BlockOfData& n = g().at(1413, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
  // For this property the breakpoints are wavelengths in nanometres, so the curve runs from 435 to
  // 657 nm. The index is checked inside that range, at the sodium D line.
  EXPECT_EQ(435, n.getTemperature(0));
  EXPECT_EQ(657, n.getTemperature(1));
  EXPECT_NEAR(1.5068, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 589.3), 3e-4);
}

}  // namespace
