// The Corning display and cover glasses Eagle XG to Lotus NXT
// (zDefineGlassesP008): the five records and their data sets by number,
// the expansion groups, the refractive indices by layer and wavelength, the
// resistivity pairs, the melts and the dielectric series.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGlasses.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

// Loads the display-glass records once and holds them against literals and against the physical
// relations between their properties. The static object is built on the first call and handed out
// as const, so the tests share it without depending on their order. A data set is looked up by
// record id, property, phase and, where it has one, orientation; DataChecker::value then evaluates
// it at a temperature, wavelength or frequency, whichever is its x variable. Temperatures go in as
// kelvin, while the test labels speak of Celsius.
const Glasses& g() {
  static const Glasses glasses(8, 8, 40, 5);
  return glasses;
}

// The last two numbers of a row are its curves and its single values, and the first test pins
// their sums: 28 + 7 + 10 + 10 + 10 = 65 and 4 + 6 + 5 + 5 + 5 = 25. A set added to a glass needs
// both its row and the total changed.
const CountRow ROWS[] = {
    {1414, "Corning Eagle XG", 28, 4},   {10607, "Corning Gorilla glass 2", 7, 6}, {1421, "Corning Lotus", 10, 5},
    {1422, "Corning Lotus XT", 10, 5},   {10608, "Corning Lotus NXT", 10, 5},
};

TEST(GlassesP008_CorningDisplay, AppendsFiveRecordsWithTheirSets) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(65, total.curves);
  EXPECT_EQ(25, total.singles);
  for (int i = 0; i < 5; ++i) {
    const Material& m = g().record(i);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily())) << i;
    // An empty composition is expected for record 1 alone; the others share one text.
    EXPECT_EQ(i == 1 ? "" : "Alkaline earth boro-aluminosilicate", str(m.getComposition())) << i;
    EXPECT_EQ(0.0, m.getMolecularWeight()) << i;
    EXPECT_EQ(0.0, m.getTg()) << i;
    EXPECT_EQ("", str(m.getOtherNames())) << i;
  }
  // The expected notes are built with the label helpers, so these checks pin the numbers and their
  // order, not the wording.
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(669, 722, 971, 1293)), str(g().byId(1414).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(599, 653, 895)), str(g().byId(10607).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(986, 1041, 1286, 1286) + ", " +
                UserLabels::DC_DF_single_value("1 kHz", "5.59", "0.0015")),
            str(g().byId(1421).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(752, 806, 1043) + ", " +
                UserLabels::DC_DF_single_value("1 kHz", "6.17", "0.0015")),
            str(g().byId(10608).getMaterialNote()));
}

// Elastic, shear and bulk modulus in GPa and the dimensionless Poisson's ratio, all compared at
// 293.15 K.
struct ModuliRow {
  long uid;
  double e, g, nu, b;
};
const ModuliRow MODULI[] = {
    {1414, 73.6, 29.9, 0.23, 45.4}, {10607, 71.5, 29.5, 0.21, 41.1}, {1421, 81.6, 33.2, 0.23, 50.4},
    {1422, 80.7, 32.8, 0.23, 49.8}, {10608, 83.0, 33.7, 0.23, 51.2},
};

TEST(GlassesP008_CorningDisplay, ModuliAgreeWithEachOther) {
  for (const ModuliRow& m : MODULI) {
    SCOPED_TRACE(m.uid);
    EXPECT_DOUBLE_EQ(m.e, DataChecker::value(g().at(m.uid, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293.15));
    EXPECT_DOUBLE_EQ(m.g, DataChecker::value(g().at(m.uid, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15));
    EXPECT_DOUBLE_EQ(m.nu, DataChecker::value(g().at(m.uid, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15));
    EXPECT_DOUBLE_EQ(m.b, DataChecker::value(g().at(m.uid, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15));
    // Isotropic relation G = E / (2 (1 + nu)): for Eagle XG 73.6 / 2.46 = 29.92 against the quoted
    // 29.9.
    EXPECT_NEAR(m.g, m.e / (2 * (1 + m.nu)), 0.01 * m.g);
    // K = E / (3 (1 - 2 nu)) gives 73.6 / 1.62 = 45.43 against 45.4. It reacts more strongly to
    // the rounding of nu: a shift of 0.005 changes 1 - 2 nu = 0.54 by nearly 2 %, but 1 + nu by
    // only about 0.4 %, so the tolerance is twice that of the shear modulus.
    EXPECT_NEAR(m.b, m.e / (3 * (1 - 2 * m.nu)), 0.02 * m.b);
  }
}

// Gorilla glass 2 gives the index of the core and of the compression layer
// (phases 0 and 1 of the property, apart from the liquid phase of its
// viscosity); the Lotus glasses at the sodium D line; Eagle XG a dispersion
// curve instead.
TEST(GlassesP008_CorningDisplay, RefractiveIndices) {
  const struct {
    long uid;
    int phase;
    const char* label;
    double wavelength, n;
  } INDEX[] = {
      {10607, 0, "core glass, measured in air", 590.0, 1.5},
      {10607, 1, "compression layer, measured in air", 590.0, 1.51},
      {1421, 0, "measured in air", ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM, 1.52},
      {1422, 0, "measured in air", ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM, 1.522},
      {10608, 0, "measured in air", ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM, 1.526},
  };
  for (const auto& r : INDEX) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.phase);
    EXPECT_EQ(r.label, g().phaseLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, r.phase));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(r.wavelength)),
              g().orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, r.phase, 0));
    const BlockOfData& d = g().at(r.uid, P::REFRACTIVE_INDEX_VS_T, r.phase, 0);
    EXPECT_TRUE(d.isSinglePointData());
    // One accessor serves several kinds of test parameter; for an index set it holds the
    // wavelength in nm.
    EXPECT_DOUBLE_EQ(r.wavelength, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(r.n, DataChecker::value(d, P::REFRACTIVE_INDEX_VS_T, 293.15));
    EXPECT_TRUE(startsWith(d.getNote(), r.label));
    EXPECT_EQ(nullptr, g().find(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
  }
  // The loop compares labels with the helper's own output, so this literal is what fixes the
  // wording and the digits shown.
  EXPECT_EQ("measured at 589.3 nm", g().orientationLabel(1421, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_EQ("liquid", g().phaseLabel(10607, P::VISCOSITY, 1));
  EXPECT_EQ(nullptr, g().find(1414, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  const BlockOfData& n = g().at(1414, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
  // Breakpoints are in the set's own x variable, so despite the accessor's name this is a
  // wavelength: the first zone ends at 644.3 nm, and the 589.3 nm evaluated next lies below that.
  EXPECT_EQ(644.3, n.getTemperature(1));
  EXPECT_NEAR(1.5099, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 589.3), 2e-4);
}

// Eagle XG: the instantaneous coefficient is the derivative of its cubic
// dL/L, which vanishes at 293 K; its mean coefficient is a fit of its own.
// The others: one mean coefficient a, the density carried along it.
TEST(GlassesP008_CorningDisplay, ExpansionAndDensity) {
  const BlockOfData& dll = g().at(1414, P::DL_L, 0);
  const BlockOfData& cte = g().at(1414, P::CTE, 0);
  const BlockOfData& mte = g().at(1414, P::MTE, 0);
  EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-14);
  for (double T = 280; T < 948; T += 20) {
    const double h = 0.01;
    // The central difference of a cubic misses its derivative only by the cubic coefficient times
    // h squared, here 1e-4 of that coefficient, so the tight tolerance tests the data and not the
    // differencing.
    EXPECT_NEAR((DataChecker::value(dll, P::DL_L, T + h) - DataChecker::value(dll, P::DL_L, T - h)) / (2 * h),
                DataChecker::value(cte, P::CTE, T), 1e-11) << T;
    // Both dL/L and T - 293 go to zero at 293 K, where their quotient magnifies any small
    // difference between the two fits. The steps at 280, 300 and 320 K are passed over, and the
    // first one compared is 340 K.
    if (std::fabs(T - 293) > 30) {
      const double m = DataChecker::value(mte, P::MTE, T);
      EXPECT_NEAR(DataChecker::value(dll, P::DL_L, T) / (T - 293), m, 0.07 * m) << T;
    }
  }
  EXPECT_NEAR(2.38, DataChecker::value(g().at(1414, P::DENSITY, 0), P::DENSITY, 293), 1.2e-4);
  const struct {
    long uid;
    double a, rho;
    const char* mteNote;
  } MEAN[] = {{10607, 8.14e-6, 2.42, "limited data"},
              {1421, 3.18e-6, 2.57, "interpolated between $$0C$$ and $$575K$$"},
              {1422, 3.45e-6, 2.57, "interpolated between $$0C$$ and $$575K$$"},
              {10608, 3.5e-6, 2.57, "limited data"}};
  for (const auto& r : MEAN) {
    expectMeanExpansion(g(), r.uid, r.a, r.rho, r.mteNote);
    const BlockOfData& rho = g().at(r.uid, P::DENSITY, 0);
    const BlockOfData& e = g().at(r.uid, P::DL_L, 0);
    EXPECT_NEAR(r.rho, DataChecker::value(rho, P::DENSITY, 293), 2e-6) << r.uid;
    // The mass stays fixed while the volume grows with the cube of the length. For Lotus XT at 573
    // K, dL/L is 3.45e-6 * 280 = 9.66e-4, so the density falls from 2.57 to 2.57 / 1.000966^3 =
    // 2.5626 g/cm3.
    for (double T = 273; T <= 573.16; T += 5)
      EXPECT_NEAR(r.rho / std::pow(1 + DataChecker::value(e, P::DL_L, T), 3), DataChecker::value(rho, P::DENSITY, T), 3e-6)
          << r.uid << " " << T;
  }
  // The Lotus and Lotus XT notes name 575 K while the sets end at 573.16 K.
  EXPECT_EQ(573.16, g().at(1421, P::DL_L, 0).getTemperature(1));
  // The constant term is 3.45e-6 * 293 = 1.01085e-3, which puts the zero of the line at 293 K.
  EXPECT_EQ("3.450000E-06x - 1.010850E-03", str(g().at(1422, P::DL_L, 0).getEquation(0)));
}

TEST(GlassesP008_CorningDisplay, ResistivityPairs) {
  expectElectricalPair(g(), 1414, UserLabels::limitedData("$$250C$$ and $$500C$$"));
  expectElectricalPair(g(), 1421, "");
  expectElectricalPair(g(), 1422, "");
  expectElectricalPair(g(), 10608, UserLabels::limitedData("$$25C$$, $$250C$$ and $$500C$$"));
  EXPECT_EQ(str(ReferencesGlasses::AFML_BOROSILICATE_GLASSES_DATA_SHEETS_1964),
            str(g().at(10608, P::ELECTRICAL_CONDUCTIVITY, 0).getReference()));
  EXPECT_EQ(str(ReferencesGlasses::CORNING_PROD_BROCHURE), str(g().at(1421, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
  // Lotus NXT's pair comes last: 25, 250 and 500 C at 10^17.5, 10^13.8 and
  // 10^9.9 ohm-cm.
  const BlockOfData& r = g().at(10608, P::ELECTRICAL_RESISTIVITY, 0);
  // The set is stored in ohm-m, which takes two decades off the ohm-cm figures: 17.5 becomes 15.5
  // at 25 C, and 9.9 becomes 7.9 at 500 C.
  EXPECT_NEAR(15.5, std::log10(DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 298.15)), 1e-6);
  EXPECT_NEAR(7.9, std::log10(DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 773.15)), 1e-6);
}

// The melts from 10^13.5 Pa-s at the strain point: to the working point
// (10^3) for Eagle XG and the Lotus glasses, to the softening point (10^6.6)
// for Gorilla glass 2 and Lotus NXT.
TEST(GlassesP008_CorningDisplay, Melts) {
  // Eagle XG's quoted melt: 10^13.56 Pa-s at its strain point.
  const BlockOfData& xg = g().at(1414, P::VISCOSITY, 1);
  // The limits follow from the fixed points in the note: 669 + 273 = 942 K at the strain point and
  // 1293 + 273.16 = 1566.16 K at the working point. The extra 0.16 K keeps the working point
  // itself inside the range.
  EXPECT_EQ(942, xg.getTemperature(0));
  EXPECT_EQ(1566.16, xg.getTemperature(1));
  EXPECT_NEAR(13.5, std::log10(DataChecker::value(xg, P::VISCOSITY, 942)), 0.06);
  EXPECT_NEAR(3.0, std::log10(DataChecker::value(xg, P::VISCOSITY, 1566.16)), 0.02);
  expectViscosity(g(), 10607, 872, 1168.16, 6.6);
  expectViscosity(g(), 1421, 986, 1609.16, 3.0);
  expectViscosity(g(), 1422, 1016, 1652.16, 3.0);
  expectViscosity(g(), 10608, 1025, 1316.16, 6.6);
  const struct {
    long uid;
    double annealing, softening;
  } POINTS[] = {{10607, 926, 1168}, {1421, 1041, 1286}, {1422, 1072, 1318}, {10608, 1079, 1316}};
  // The strain point is read from the set's lower limit, so the table holds only the other two
  // points, in kelvin: Gorilla glass 2's 653 C and 895 C become 926 and 1168. The tolerance of
  // 1e-5 decades demands a curve that passes through all three, which Eagle XG's, at 13.56 instead
  // of 13.5, would not meet.
  for (const auto& p : POINTS) {
    const BlockOfData& v = g().at(p.uid, P::VISCOSITY, 1);
    EXPECT_NEAR(13.5, std::log10(DataChecker::value(v, P::VISCOSITY, v.getTemperature(0))), 1e-5) << p.uid;
    EXPECT_NEAR(12.0, std::log10(DataChecker::value(v, P::VISCOSITY, p.annealing)), 1e-5) << p.uid;
    EXPECT_NEAR(6.6, std::log10(DataChecker::value(v, P::VISCOSITY, p.softening)), 1e-5) << p.uid;
  }
}

// Lotus NXT's three-zone conductivity and two-zone diffusivity meet at their
// inner breakpoints; the source's last diffusivity zone keeps its vanishing
// x2 term.
TEST(GlassesP008_CorningDisplay, LotusNxtThermalZones) {
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    const BlockOfData& d = g().at(10608, p, 0);
    // Limits 0 and getNumOfEqu() are the outer ends of the set, where one side would fall outside
    // the range; the loop visits only limits shared by two zones.
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataChecker::value(d, p, x - 1e-9), DataChecker::value(d, p, x + 1e-9), 1e-8) << p << " " << x;
    }
  }
  const BlockOfData& dif = g().at(10608, P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_EQ(726, dif.getTemperature(1));
  // At 1000 K the x2 term adds about 4e-16 to values of order 1e-3, far below what the numeric
  // checks resolve, so only the equation's text can show that it is kept.
  EXPECT_EQ("-4.23516474E-22x2 - 4.00000000E-07x + 5.89920000E-03", str(dif.getEquation(1)));
  EXPECT_EQ(3, g().at(10608, P::THERMAL_CONDUCTIVITY, 0).getNumOfEqu());
}

// Eagle XG's dielectric series and Gorilla glass 2's microwave values: one
// orientation per test temperature, Celsius turned into kelvin at load.
TEST(GlassesP008_CorningDisplay, DielectricSeries) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  // The position in the array is the orientation number, so the order here must match the order of
  // the loaded sets.
  const int dkC[] = {300, 350, 400, 450, 500, 550};
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = g().at(1414, DK, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(dkC[o]) + "C$$", g().orientationLabel(1414, DK, 0, o));
    EXPECT_DOUBLE_EQ(dkC[o] + 273.15, d.getRefTemperatureK());
    // The x variable is frequency in Hz: the first of the two zones ends at 1 kHz for the 300 C
    // curve and at 10 kHz for the hotter ones.
    EXPECT_EQ(o == 0 ? 1000 : 10000, d.getTemperature(1)) << o;
    EXPECT_EQ(2, d.getNumOfEqu());
  }
  const int dfC[] = {20, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550};
  for (int o = 0; o < 11; ++o) {
    const BlockOfData& d = g().at(1414, DF, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(dfC[o]) + "C$$", g().orientationLabel(1414, DF, 0, o));
    EXPECT_DOUBLE_EQ(dfC[o] + 273.15, d.getRefTemperatureK());
    // Orientations 0 to 4, up to 250 C, name three frequencies; from 300 C on, 100 kHz joins them.
    EXPECT_EQ(str(UserLabels::limitedData(o < 5 ? "200 Hz, 1 kHz, and 10 kHz" : "200 Hz, 1 kHz, 10 kHz, and 100 kHz")),
              str(d.getNote()));
  }
  EXPECT_EQ("1.00000000E-03", str(g().at(1414, DF, 0, 0).getEquation(0)));
  EXPECT_EQ("1.00000000E-03", str(g().at(1414, DF, 0, 1).getEquation(0)));
  EXPECT_EQ("unknown method", g().phaseLabel(1414, DK, 0));

  EXPECT_EQ("solid", g().phaseLabel(10607, DK, 0));
  EXPECT_EQ("tested at $$23C$$", g().orientationLabel(10607, DF, 0, 0));
  const BlockOfData& dk = g().at(10607, DK, 0, 0);
  EXPECT_DOUBLE_EQ(296.15, dk.getRefTemperatureK());
  // A fatal check, because the loop below reads the breakpoints between three zones.
  ASSERT_EQ(3, dk.getNumOfEqu());
  for (int k = 1; k < 3; ++k) {
    const double f = dk.getTemperature(k);
    // The step is relative because near 1e9 Hz neighbouring doubles lie about 1.2e-7 apart, and an
    // absolute step of 1e-9, as used for temperatures, would round away and test one side twice.
    EXPECT_NEAR(DataChecker::value(dk, DK, f * (1 - 1e-12)), DataChecker::value(dk, DK, f * (1 + 1e-12)), 1e-6) << f;
  }
  // Frequency is walked in 5 % steps, and the loop condition keeps the upper point of each pair
  // within 3 GHz.
  for (double f = 5e7; f * 1.05 <= 3e9; f *= 1.05)
    EXPECT_GT(DataChecker::value(dk, DK, f), DataChecker::value(dk, DK, f * 1.05)) << f;
  const BlockOfData& df = g().at(10607, DF, 0, 0);
  // The stored constant is the upper bound named in the note, not a measured loss.
  EXPECT_EQ("3.0E-02", str(df.getEquation(0)));
  EXPECT_TRUE(startsWith(df.getNote(), "values are given as less than 0.03"));
  EXPECT_EQ(3e9, df.getTemperature(1));
}

}  // namespace
