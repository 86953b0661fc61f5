// The high-silica glasses 7940 to 7980 (zDefineGlassesP005): the seven
// records and their data sets by number, the separator, fused silica's
// expansion by grade, its gas and melt, and the brochure glasses' shared
// single values.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() { return p005(); }

// The row with uid -1 is the separator: it takes a position among the records but has no data
// sets, so its counts are zero.
const CountRow ROWS[] = {
    {1405, "Corning 7940 (fused silica)", 48, 0}, {1420, "Corning 7971 (ULE)", 10, 0}, {10609, "Corning 7972 (ULE)", 9, 8},
    {10610, "Corning 7973 (ULE)", 5, 8},          {10618, "Corning 7979", 2, 9},       {-1, "-----", 0, 0},
    {10619, "Corning 7980", 2, 9},
};

TEST(GlassesP005_Silica, AppendsSevenRecordsWithTheirSets) {
  const SetCounts total = expectCounts(g(), ROWS);
  // The sums of the columns: 48 + 10 + 9 + 5 + 2 + 0 + 2 = 76 curves and 8 + 8 + 9 + 9 = 34 single
  // values.
  EXPECT_EQ(76, total.curves);
  EXPECT_EQ(34, total.singles);
  EXPECT_EQ("Si O GLASSES", str(g().record(0).getElementFamily()));
  // Starts at 1 because fused silica, record 0, belongs to a family of its own. The separator at 5
  // is included, so it must carry the family of its neighbours.
  for (int i = 1; i < 7; ++i) EXPECT_EQ("Si GLASSES", str(g().record(i).getElementFamily())) << i;
  // Taken by position, as -1 marks a separator and is not the number of a glass.
  const Material& sep = g().record(5);
  EXPECT_EQ("", str(sep.getComposition()));
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ("", str(sep.getOtherNames()));
  EXPECT_EQ(0.0, sep.getMolecularWeight());
}

// 7940's molar mass is the one its builder prints; 7971's the first of its
// two molar-mass parts.
TEST(GlassesP005_Silica, CompositionsAndMolarMasses) {
  // The tolerance demands the two-decimal value: the usual 60.084 g/mol for silica would fail.
  EXPECT_NEAR(60.08, g().byId(1405).getMolecularWeight(), 1e-9);
  EXPECT_NEAR(61.22, g().byId(1420).getMolecularWeight(), 1e-9);
  const std::string c = str(g().byId(1420).getComposition());
  EXPECT_NE(std::string::npos, c.find(", MW = 61.22 g/mol, MW = 61.473 g/mol")) << c;
  for (long uid : {10609L, 10610L, 10618L, 10619L}) {
    // Without a composition there is nothing to take a molar mass from, so both stay at their
    // empty values.
    EXPECT_EQ(0.0, g().byId(uid).getMolecularWeight()) << uid;
    EXPECT_EQ("", str(g().byId(uid).getComposition())) << uid;
  }
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(890, 1000, 1490)), str(g().byId(10609).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(1068, 1180, 1627)), str(g().byId(10618).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(893, 1042, 1585)), str(g().byId(10619).getMaterialNote()));
  EXPECT_EQ("fused silica", str(g().byId(10619).getOtherNames()));
}

// Six orientations under each expansion property, each with one label and
// range; the instantaneous coefficient is the slope of dL/L.
TEST(GlassesP005_Silica, FusedSilicaExpansionByGrade) {
  // The position in the array is the orientation number, the same for all three expansion
  // properties.
  const char* labels[] = {"NIST SRM 739, Type I", "GE 214, Type I", "Sumikin Sekiei, Type II", "GE012, Type III",
                          "Sumikin Sekiei, Type IV", "average"};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    // The reference material and the average reach 1000 K; the other four grades end at 600 C, or
    // 873.16 K.
    const double hi = (o == 0 || o == 5) ? 1000 : 873.16;
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      // No set may exist without an orientation, so a caller who asks for the bare property finds
      // null and has to choose a grade.
      EXPECT_EQ(nullptr, g().find(1405, p, 0));
      EXPECT_EQ(labels[o], g().orientationLabel(1405, p, 0, o));
      const BlockOfData& d = g().at(1405, p, 0, o);
      EXPECT_EQ(hi, d.getTemperature(1));
      // dL/L and the mean coefficient are measured from 293 K. The instantaneous coefficient is a
      // slope at one temperature and has no starting point, so its reference stays 0.
      EXPECT_EQ(p == P::CTE ? 0 : 293, d.getRefTemperatureK());
    }
    const BlockOfData& dll = g().at(1405, P::DL_L, 0, o);
    const BlockOfData& cte = g().at(1405, P::CTE, 0, o);
    EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-9);
    // Staying 10 K inside both limits keeps T - 1 and T + 1 within the range of the curve.
    for (double T = dll.getTemperature(0) + 10; T < hi - 10; T += 50) {
      // A central difference over 2 K: if dL/L grows by 1.1e-6 between T - 1 and T + 1, the slope
      // is 5.5e-7 per K.
      const double slope = (DataChecker::value(dll, P::DL_L, T + 1) - DataChecker::value(dll, P::DL_L, T - 1)) / 2;
      EXPECT_NEAR(slope, DataChecker::value(cte, P::CTE, T), 2e-10) << T;
    }
    // The wide margin, 4.5e-7 to 6.5e-7, leaves room for the differences between grades.
    EXPECT_NEAR(5.5e-7, DataChecker::value(g().at(1405, P::MTE, 0, o), P::MTE, 573), 0.1e-6);
  }
  // Notes are stored trimmed: the literal with a leading blank reads back without it.
  EXPECT_EQ("GE012, type III quartz", str(g().at(1405, P::MTE, 0, 3).getNote()));
}

TEST(GlassesP005_Silica, GasAndMelt) {
  // The phase number selects the state: 0 is the solid, 1 the melt and 2 the gas.
  EXPECT_EQ(str(FXString(PhaseOrientationNames::GAS_PHASE)), g().phaseLabel(1405, P::VISCOSITY, 2));
  EXPECT_NE(nullptr, g().find(1405, P::VISCOSITY, 2));
  EXPECT_NE(nullptr, g().find(1405, P::THERMAL_CONDUCTIVITY, 2));
  EXPECT_NE(nullptr, g().find(1405, P::THERMAL_CONDUCTIVITY, 0));
  // The melt's viscosity exists only by grade, so a lookup without an orientation must find
  // nothing.
  EXPECT_EQ(nullptr, g().find(1405, P::VISCOSITY, 1));
  const char* melts[] = {"OVISIL 405", "OVISIL 452", "Unknown type"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(melts[o], g().orientationLabel(1405, P::VISCOSITY, 1, o));
    const BlockOfData& d = g().at(1405, P::VISCOSITY, 1, o);
    // The polynomial gives the logarithm of the viscosity, which suits a quantity that falls by
    // more than six decades over its range, as the two limits below require.
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    EXPECT_GT(DataChecker::value(d, P::VISCOSITY, lo), 1e12) << o;
    EXPECT_LT(DataChecker::value(d, P::VISCOSITY, hi), 1e6) << o;
  }
  // The tested grades' compositions: OVISIL 452's under its melt and both
  // resistivity sets.
  const std::string c452 = str(g().at(1405, P::VISCOSITY, 1, 1).getComposition());
  // The composition is given in two forms joined by "or"; finding this fragment shows that both
  // were put into the text.
  EXPECT_NE(std::string::npos, c452.find(" (wt %) or ")) << c452;
  EXPECT_EQ(c452, str(g().at(1405, P::ELECTRICAL_RESISTIVITY, 1, 0).getComposition()));
  EXPECT_EQ(c452, str(g().at(1405, P::ELECTRICAL_CONDUCTIVITY, 1, 0).getComposition()));
  // Guards against one grade's composition being attached to all the melts.
  EXPECT_NE(c452, str(g().at(1405, P::VISCOSITY, 1, 0).getComposition()));
}

TEST(GlassesP005_Silica, ElectricalSetsOfSolidAndMelt) {
  expectElectricalPair(g(), 1405, "GE 214 quartz, $$1956K$$ softening point, $$1488K$$ annealing point, $$1120C$$ strain point, Corning Glass");
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("OVISIL 452", g().orientationLabel(1405, p, 1, 0));
    const BlockOfData& d = g().at(1405, p, 1, 0);
    // The melt-grade set starts at 513 K, far below melting, which is why it can be compared with
    // the solid's set further down.
    EXPECT_EQ(513, d.getTemperature(0));
    EXPECT_EQ(1933, d.getTemperature(1));
  }
  const BlockOfData& r = g().at(1405, P::ELECTRICAL_RESISTIVITY, 1, 0);
  const BlockOfData& c = g().at(1405, P::ELECTRICAL_CONDUCTIVITY, 1, 0);
  // Both sets store the same equation text; the note on the conductivity says that it is one over
  // the resistivity.
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_EQ("", str(r.getNote()));
  EXPECT_EQ(str(FXString(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY)), str(c.getNote()));
  // Where the solid and the melt-grade sets overlap they tell one story.
  const BlockOfData& solid = g().at(1405, P::ELECTRICAL_RESISTIVITY, 0);
  for (double T : {600.0, 800.0})
    EXPECT_NEAR(std::log10(DataChecker::value(solid, P::ELECTRICAL_RESISTIVITY, T)),
                std::log10(DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, T)), 0.2) << T;
}

// ULE is made to expand as little as possible at room temperature: its
// coefficient crosses zero there, negative below, positive above, within
// 30 ppb/K of zero from 280 to 306 K; dL/L is smallest at 293 K.
TEST(GlassesP005_Silica, UleCoefficientCrossesZeroAtRoomTemperature) {
  for (long uid : {1420L, 10609L, 10610L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& cte = g().at(uid, P::CTE, 0);
    const BlockOfData& dll = g().at(uid, P::DL_L, 0);
    EXPECT_LT(DataChecker::value(cte, P::CTE, 200), 0);
    EXPECT_GT(DataChecker::value(cte, P::CTE, 400), 0);
    // The crossing is held to 1 ppb/K, thirty times tighter than the band checked around it.
    EXPECT_NEAR(0, DataChecker::value(cte, P::CTE, 293), 1e-9);
    for (double T : {280.0, 306.0}) EXPECT_LT(std::fabs(DataChecker::value(cte, P::CTE, T)), 30e-9) << T;
    // With a negative coefficient below 293 K and a positive one above, the glass gets longer in
    // both directions, so dL/L is positive on either side.
    for (double T : {200.0, 400.0}) EXPECT_GT(DataChecker::value(dll, P::DL_L, T), 0) << T;
  }
}

// Vitreous silica softens as it warms to about 100 K, then stiffens up to
// its softening range; Poisson's ratio and the bulk modulus follow E and G.
TEST(GlassesP005_Silica, FusedSilicaModuliPassAMinimum) {
  // Reads a property of solid fused silica at one temperature, so the comparisons below can be
  // written as plain inequalities.
  auto at = [](int p, double T) { return DataChecker::value(g().at(1405, p, 0), p, T); };
  EXPECT_LT(at(P::ELASTIC_MODULUS, 100), at(P::ELASTIC_MODULUS, 2));
  EXPECT_LT(at(P::ELASTIC_MODULUS, 100), at(P::ELASTIC_MODULUS, 293));
  EXPECT_LT(at(P::ELASTIC_MODULUS, 293), at(P::ELASTIC_MODULUS, 1400));
  // The temperatures run from near absolute zero to 1600 K, so the four sets must all cover that
  // range and agree on both sides of the minimum.
  for (double T : {2.0, 100.0, 293.0, 800.0, 1600.0}) {
    const double E = at(P::ELASTIC_MODULUS, T), G = at(P::SHEAR_MODULUS, T), v = at(P::POISSONS_RATIO, T);
    EXPECT_NEAR(E / (2 * G) - 1, v, 0.002) << T;
    // The margin is taken from E, not B. With v = 0.17, B is about half of E, so 1 percent of E is
    // about 2 percent of B.
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), at(P::BULK_MODULUS, T), 0.01 * E) << T;
  }
}

// Heat capacity over specific heat is the molar mass, though the two sets
// break at different temperatures.
TEST(GlassesP005_Silica, HeatCapacityIsMolarMassTimesSpecificHeat) {
  // Dividing a heat per mole by a heat per gram leaves grams per mole, so the ratio must give M at
  // every temperature. For 60.08 the margin is about 0.6.
  const struct {
    long uid;
    double M, lo, hi;
  } rows[] = {{1405, 60.08, 10, 2000}, {1420, 61.22, 5, 300}};
  for (const auto& r : rows) {
    const BlockOfData& hc = g().at(r.uid, P::HEAT_CAPACITY, 0);
    const BlockOfData& sh = g().at(r.uid, P::SPECIFIC_HEAT, 0);
    // Begins at 1.5 times the lower limit and stays below the upper one: 15, 21, 29.4 K and so on
    // for fused silica, and from 7.5 K for ULE.
    for (double T = r.lo * 1.5; T < r.hi; T *= 1.4)
      EXPECT_NEAR(r.M, DataChecker::value(hc, P::HEAT_CAPACITY, T) / DataChecker::value(sh, P::SPECIFIC_HEAT, T), 0.01 * r.M) << r.uid << " " << T;
  }
  // Between 130 and 135 K the two sets are on different pieces, so a breakpoint moved in one does
  // not call for the same move in the other.
  EXPECT_EQ(135, g().at(1405, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_EQ(130, g().at(1405, P::SPECIFIC_HEAT, 0).getTemperature(1));
}

TEST(GlassesP005_Silica, EmissivityOrientations) {
  // Two of the samples are 5 mm thick, so the source has to be part of the label to tell them
  // apart.
  const char* normal[] = {"LL(2 mm)LL, Dobrel et al.", "LL(4.18 mm)LL, Dobrel et al.", "LL(5.82 mm)LL, Dobrel et al.",
                          "LL(8.08 mm)LL, Dobrel et al.", "LL(10 mm)LL, Dobrel et al.", "LL(12.7 mm)LL, Fendrik et al.",
                          "LL(5 mm)LL, Morvell et al.", "LL(5 mm)LL, average of Dobrel et al. and Morvell et al."};
  for (int o = 0; o < 8; ++o) EXPECT_EQ(normal[o], g().orientationLabel(1405, P::NORMAL_TOTAL_EMISSIVITY, 0, o));
  const std::string batch = str(g().at(1405, P::NORMAL_TOTAL_EMISSIVITY, 0, 0).getComposition());
  EXPECT_EQ("99.98 CC(SiO2)CC (wt %) 1150 OH, 0.26 Fe, 1.9 Al, 0.11 Mg, 0.7 Ca (ppm)", batch);
  // Orientations 0 to 4 come from one source and repeat its batch text; orientation 5 comes from
  // another and has none.
  for (int o = 1; o < 5; ++o) EXPECT_EQ(batch, str(g().at(1405, P::NORMAL_TOTAL_EMISSIVITY, 0, o).getComposition())) << o;
  EXPECT_EQ("", str(g().at(1405, P::NORMAL_TOTAL_EMISSIVITY, 0, 5).getComposition()));
  for (int o : {6, 7}) EXPECT_EQ(982, g().at(1405, P::NORMAL_TOTAL_EMISSIVITY, 0, o).getLastAddEditHistoryVersion());
  EXPECT_EQ(982, g().at(1405, P::HEMI_TOTAL_EMISSIVITY, 0, 1).getLastAddEditHistoryVersion());
  // Thicker samples keep more of their emissivity at 1300 K.
  double last = 0;
  // Stops before orientation 5 because the rising order holds within one source, whose samples are
  // listed from 2 to 10 mm.
  for (int o = 0; o < 5; ++o) {
    const double e = DataChecker::value(g().at(1405, P::NORMAL_TOTAL_EMISSIVITY, 0, o), P::NORMAL_TOTAL_EMISSIVITY, 1300);
    EXPECT_GT(e, last) << o;
    last = e;
  }
}

TEST(GlassesP005_Silica, DielectricAndRefractiveIndexAtTheirTestTemperatures) {
  const std::string method = "split-cylinder, split-post resonator and Fabry-Perot methods";
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    // The phase label carries the measuring method here, while the orientation stands for the test
    // temperature.
    EXPECT_EQ(method, g().phaseLabel(1405, p, 0));
    const BlockOfData& d = g().at(1405, p, 0, 0);
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
    // The limits are frequencies in Hz, from 1.45 GHz to 60 GHz, though they are read through
    // getTemperature.
    EXPECT_EQ(1.45e9, d.getTemperature(0));
    EXPECT_EQ(6e10, d.getTemperature(d.getNumOfEqu()));
  }
  // 25, 30 and 50 C in kelvins, one for each orientation.
  const double refT[] = {298.15, 303.15, 323.15};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = g().at(10609, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    EXPECT_DOUBLE_EQ(refT[o], d.getRefTemperatureK());
    // One expected index serves all three temperatures, since warming by 25 K shifts it by less
    // than the tolerance.
    EXPECT_NEAR(1.4828, DataChecker::value(d, P::REFRACTIVE_INDEX_VS_WL, 589.3), 0.0005) << o;
  }
  const BlockOfData& nT = g().at(10609, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_FALSE(nT.isSinglePointData());
  // The field keeps the exact wavelength, 589.26 nm, while the label below shows 589.3.
  EXPECT_EQ(589.26, nT.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("measured at 589.3 nm", g().orientationLabel(10609, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  // Fused silica's index by wavelength, measured in nitrogen: 1.4585 at the
  // sodium line, falling with wavelength over the whole range.
  for (long uid : {10618L, 10619L}) {
    EXPECT_EQ(str(FXString(ConstantsForRefractiveIndexData::MEASURED_IN_N2)), g().phaseLabel(uid, P::REFRACTIVE_INDEX_VS_WL, 0));
    const BlockOfData& d = g().at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    EXPECT_DOUBLE_EQ(295.15, d.getRefTemperatureK());
    EXPECT_NEAR(1.4585, DataChecker::value(d, P::REFRACTIVE_INDEX_VS_WL, 589.3), 0.0002) << uid;
    // Higher than any index of glass, so the first comparison passes and the later ones test the
    // fall.
    double last = 10;
    // Steps of 5 percent are short in the ultraviolet, about 9 nm at the start, where the index
    // changes fastest.
    for (double l = 184.9; l <= d.getTemperature(d.getNumOfEqu()); l *= 1.05) {
      const double n = DataChecker::value(d, P::REFRACTIVE_INDEX_VS_WL, l);
      EXPECT_LT(n, last) << uid << " " << l;
      last = n;
    }
  }
}

// 7972 and 7973 share their single values and melt; so do 7979 and 7980,
// whose specific heat is 0.77 J/g-K converted at load.
TEST(GlassesP005_Silica, BrochureGlassesShareTheirValues) {
  // Compares the stored equation text, not evaluated numbers, so the two glasses must have been
  // given identical coefficients.
  auto same = [](long a, long b, int p, int phase) {
    EXPECT_EQ(str(g().at(a, p, phase).getEquation(0)), str(g().at(b, p, phase).getEquation(0))) << a << " " << b << " " << p;
  };
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS, P::ULTIMATE_TENSILE_STRENGTH,
                P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    same(10609, 10610, p, 0);
    same(10618, 10619, p, 0);
  }
  // Only 7972 and 7973 share a melt curve; 7979 and 7980 have their own, with different limits, at
  // the end of this test.
  same(10609, 10610, P::VISCOSITY, 1);
  // The factor is 1 / 4.184, from joules to calories, so 0.77 J/g-K is stored as about 0.184
  // cal/g-K.
  EXPECT_NEAR(0.77 * 0.2390057361376673, DataChecker::value(g().at(10618, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  const BlockOfData& rho = g().at(10619, P::DENSITY, 0);
  EXPECT_EQ("", str(rho.getReference()));
  // Only the beginning is compared, so the note may go on after the standard text.
  EXPECT_TRUE(startsWith(g().at(10619, P::THERMAL_DIFFUSIVITY, 0).getNote(), ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY));
  EXPECT_EQ(3, g().at(10610, P::DL_L, 0).getNumOfEqu());
  EXPECT_EQ(952, g().at(10610, P::VISCOSITY, 1).getLastAddEditHistoryVersion());
  // The limits follow from the strain and softening points in the notes: 1068 + 273 = 1341 and
  // 1627 + 273.16 = 1900.16 for 7979, 893 + 273 = 1166 and 1585 + 273.16 = 1858.16 for 7980.
  expectViscosity(g(), 10618, 1341, 1900.16, 6.6);
  expectViscosity(g(), 10619, 1166, 1858.16, 6.6);
}

}  // namespace
