// The Corning glasses 8161 to 9903 (zDefineGlassesP006): the eighteen
// records and their data sets by number, the two separators, the sealing
// glasses' expansion, density and melt, the resistivity pairs, 9754's
// moduli and dielectric series, and the low-melting sealing glasses' cubics.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(6, 6, 40, 18);
  return glasses;
}

const CountRow ROWS[] = {
    {14985, "Corning 8161", 5, 0},  {14986, "Corning 8445", 5, 0},  {10602, "Corning 8460", 2, 0},
    {14987, "Corning 8463", 5, 0},  {10620, "Corning 8655", 2, 9},  {10603, "Corning 8830", 2, 0},
    {-1, "-----", 0, 0},            {14988, "Corning 9010", 5, 0},  {14989, "Corning 9013", 7, 0},
    {14990, "Corning 9108", 5, 0},  {14991, "Corning 9119", 5, 0},  {10604, "Corning 9700", 2, 0},
    {10605, "Corning 9741", 2, 0},  {8974, "Corning 9754", 11, 5},  {-1, "-----", 0, 0},
    {14992, "Corning 9901", 1, 1},  {14993, "Corning 9902", 1, 1},  {14994, "Corning 9903", 1, 1},
};

TEST(GlassesP006_Corning, AppendsEighteenRecordsWithTheirSets) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(61, total.curves);
  EXPECT_EQ(17, total.singles);
  for (int i = 0; i < 18; ++i)
    EXPECT_EQ(i == 13 ? "Ge GLASSES" : "Si GLASSES", str(g().record(i).getElementFamily())) << i;
  for (int i : {6, 14}) {
    const Material& sep = g().record(i);
    EXPECT_EQ("", str(sep.getComposition()));
    EXPECT_EQ("", str(sep.getMaterialNote()));
    EXPECT_EQ(0.0, sep.getTg());
  }
}

// Literal compositions leave the molar mass unset; the notes are the
// builders' texts, the strain and annealing points of 9901 to 9903 left out.
TEST(GlassesP006_Corning, IdentityFields) {
  EXPECT_EQ("", str(g().byId(14985).getOtherNames()));
  EXPECT_EQ("", str(g().byId(14985).getComposition()));
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(400, 435, 600) + ", " +
                UserLabels::DC_DF_single_value("1 MHz", "8.3", "0.0005")),
            str(g().byId(14985).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(465, 512, 754) + ", " + UserLabels::DC_single_value("1 MHz", "4.36")),
            str(g().byId(14991).getMaterialNote()));
  for (long uid : {10602L, 10603L, 10604L, 10605L, 8974L}) EXPECT_EQ("", str(g().byId(uid).getMaterialNote())) << uid;
  for (long uid : {14986L, 14987L, 14988L, 8974L}) EXPECT_EQ(0.0, g().byId(uid).getMolecularWeight()) << uid;
  EXPECT_EQ(str(g().byId(14986).getOtherNames()), str(g().byId(14986).getComposition()));
  const std::string note9902 = str(g().byId(14993).getMaterialNote());
  EXPECT_EQ(str(UserLabels::getGlassCriticalTempsC(0, 0, 339, 425) + ", " + UserLabels::DC_single_value("1 MHz", "12.3")),
            note9902);
  EXPECT_EQ(std::string::npos, note9902.find("strain")) << note9902;
  EXPECT_EQ(std::string::npos, note9902.find("annealing")) << note9902;
  const double tg[] = {581.15, 571.15, 577.15};
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(tg[i], g().byId(14992 + i).getTg());
  for (long uid : {14985L, 10620L, 8974L}) EXPECT_EQ(0.0, g().byId(uid).getTg()) << uid;
}

// The sealing glasses: mean expansion a, dL/L zero at 293 K, the density
// within 1e-8 of rho293 at 293 K and within 1e-7 of rho293 / (1 + dL/L)^3 over
// the range, and the melt through the strain, annealing and softening points.
struct SealingRow {
  long uid;
  double a, rho, strain, annealing, softening, top;  // top: the viscosity's upper breakpoint
};
const SealingRow SEALING[] = {
    {14985, 9.03e-6, 3.97, 400, 435, 600, 873.16},
    {14986, 8.0e-6, 3.98, 624, 652, 759, 1032.16},
    {14987, 1.02e-5, 6.22, 319, 333, 388, 661.16},
    {14988, 8.9e-6, 2.64, 405, 445, 646, 919.16},
    {14989, 8.85e-6, 2.64, 423, 462, 656, 929.16},
    {14990, 5.32e-6, 2.40, 496, 538, 742, 1015.16},
    {14991, 5.3e-6, 2.35, 465, 512, 754, 1027.16},
};

TEST(GlassesP006_Corning, SealingGlassExpansionDensityAndMelt) {
  for (const SealingRow& s : SEALING) {
    expectMeanExpansion(g(), s.uid, s.a, s.rho);
    const BlockOfData& dll = g().at(s.uid, P::DL_L, 0);
    const BlockOfData& rho = g().at(s.uid, P::DENSITY, 0);
    EXPECT_EQ(273, dll.getTemperature(0));
    EXPECT_EQ(573.16, dll.getTemperature(1));
    EXPECT_NEAR(s.rho, DataChecker::value(rho, P::DENSITY, 293), 1e-8);
    for (double T = 273; T <= 573.16; T += 10)
      EXPECT_NEAR(s.rho / std::pow(1 + s.a * (T - 293), 3), DataChecker::value(rho, P::DENSITY, T), 1e-7) << T;
    EXPECT_EQ("952 958", str(rho.getAddEditHistoryVersionStr()));
    EXPECT_NEAR(s.softening + 273.16, s.top, 1e-9);
    expectViscosity(g(), s.uid, s.strain + 273, s.top, 6.6);
    const BlockOfData& v = g().at(s.uid, P::VISCOSITY, 1);
    EXPECT_NEAR(12.0, std::log10(DataChecker::value(v, P::VISCOSITY, s.annealing + 273)), 1e-6);
    EXPECT_NEAR(6.6, std::log10(DataChecker::value(v, P::VISCOSITY, s.softening + 273)), 1e-6);
    EXPECT_EQ("952", str(v.getAddEditHistoryVersionStr()));
  }
  // Fused silica and the germanate follow the same rule through their points.
  expectViscosity(g(), 10620, 1341, 1900.16, 6.6);
  expectViscosity(g(), 8974, 970, 1147.16, 6.6);
  EXPECT_NEAR(12.0, std::log10(DataChecker::value(g().at(8974, P::VISCOSITY, 1), P::VISCOSITY, 1008)), 1e-6);
}

TEST(GlassesP006_Corning, ResistivityPairs) {
  expectElectricalPair(g(), 10603, UserLabels::limitedData("$$250C$$ and $$350C$$"));
  expectElectricalPair(g(), 14989, "");
  expectElectricalPair(g(), 10604, UserLabels::limitedData("$$25C$$, $$250C$$, and $$350C$$"));
  expectElectricalPair(g(), 10605, UserLabels::limitedData("$$25C$$, $$250C$$, and $$350C$$"));
  expectElectricalPair(g(), 8974, "DC resistivity");
  EXPECT_EQ("958", str(g().at(14989, P::ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  for (long uid : {10604L, 10605L}) EXPECT_EQ(293, g().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getTemperature(0));
}

// Moduli given in Msi are stored in GPa, and Poisson's ratio and the bulk
// modulus agree with E and G.
TEST(GlassesP006_Corning, GermanateModuliInGpa) {
  const double E = DataChecker::value(g().at(8974, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293.15);
  const double G = DataChecker::value(g().at(8974, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15);
  const double nu = DataChecker::value(g().at(8974, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15);
  const double B = DataChecker::value(g().at(8974, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15);
  EXPECT_NEAR(84.119, E, 1e-9);
  EXPECT_NEAR(35.4403, G, 1e-9);
  EXPECT_NEAR(E / (2 * G) - 1, nu, 1e-8);
  EXPECT_NEAR(E / (3 * (1 - 2 * nu)), B, 1e-6);
  EXPECT_NEAR(44.759, B, 5e-4);
  EXPECT_EQ("", str(g().at(8974, P::DENSITY, 0).getReference()));
  EXPECT_TRUE(startsWith(g().at(14993, P::DENSITY, 0).getNote(), "ISO(1183)ISO"));
}

// 9754's dielectric series through the source's values at 100 Hz, 1 kHz and
// 10 kHz, each test temperature its own orientation and reference temperature.
struct DielectricRow {
  int property, orientation, celsius, zones;
  double at100, at1k, at10k;
};
const DielectricRow DIELECTRIC[] = {
    {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 350, 1, 9.95, 9.95, 9.95},
    {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 400, 2, 10.08, 10.08, 10.05},
    {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 2, 550, 2, 10.61, 10.41, 10.35},
    {P::DISSIPATION_FACTOR, 0, 25, 2, 0.00137, 0.00137, 0.0017},
    {P::DISSIPATION_FACTOR, 1, 300, 1, 0.00115, 0.0013, 0.0015},
    {P::DISSIPATION_FACTOR, 2, 550, 2, 0.072, 0.013, 0.0039},
};

TEST(GlassesP006_Corning, GermanateDielectricSeries) {
  for (const DielectricRow& r : DIELECTRIC) {
    SCOPED_TRACE(testing::Message() << r.property << " " << r.orientation);
    EXPECT_EQ("unknown method", g().phaseLabel(8974, r.property, 0));
    EXPECT_EQ("tested at $$" + std::to_string(r.celsius) + "C$$", g().orientationLabel(8974, r.property, 0, r.orientation));
    const BlockOfData& d = g().at(8974, r.property, 0, r.orientation);
    EXPECT_EQ(r.zones, d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(r.celsius + 273.15, d.getRefTemperatureK());
    EXPECT_NEAR(r.at100, DataChecker::value(d, r.property, 100), 1e-7 * r.at100);
    EXPECT_NEAR(r.at1k, DataChecker::value(d, r.property, 1000), 1e-7 * r.at1k);
    EXPECT_NEAR(r.at10k, DataChecker::value(d, r.property, 10000), 1e-7 * r.at10k);
  }
  // 8460's constant middle zone from 1 kHz to 1e8 Hz.
  const BlockOfData& dk = g().at(10602, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  EXPECT_EQ(1000, dk.getTemperature(1));
  EXPECT_EQ(1e8, dk.getTemperature(2));
  EXPECT_EQ(2.5e10, dk.getTemperature(3));
  EXPECT_DOUBLE_EQ(DataChecker::value(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 2e4),
                   DataChecker::value(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 5e7));
}

// The low-melting sealing glasses: 10^12.3 Pa-s at the transition, 10^6.6 at
// the softening and 10^3 at the working point, within 1e-5 decades.
TEST(GlassesP006_Corning, LowMeltingSealingGlassViscosity) {
  const double points[3][3] = {{581, 621, 723}, {571, 612, 698}, {577, 619, 723}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const BlockOfData& v = g().at(14992 + i, P::VISCOSITY, 1);
    EXPECT_EQ(points[i][0], v.getTemperature(0));
    EXPECT_EQ(points[i][2] + 0.16, v.getTemperature(1));
    const double decades[] = {12.3, 6.6, 3.0};
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(decades[k], std::log10(DataChecker::value(v, P::VISCOSITY, points[i][k])), 1e-5) << k;
    for (double T = points[i][0]; T < points[i][2]; T += 5)
      EXPECT_GT(DataChecker::value(v, P::VISCOSITY, T), DataChecker::value(v, P::VISCOSITY, T + 5)) << T;
  }
}

// The index of 9754 is continuous over its six zones and falls with
// wavelength; fused silica's quoted curve is 8655's own note.
TEST(GlassesP006_Corning, RefractiveIndexCurves) {
  const BlockOfData& n = g().at(8974, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_EQ(6, n.getNumOfEqu());
  EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
  EXPECT_NEAR(1.664, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 587.6), 2e-4);
  for (double wl = 310; wl < 6290; wl += 10)
    EXPECT_GT(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl), DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl + 10))
        << wl;
  const BlockOfData& silica = g().at(10620, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_DOUBLE_EQ(295.15, silica.getRefTemperatureK());
  EXPECT_EQ("tested at $$22C$$", g().orientationLabel(10620, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
  EXPECT_NEAR(1.4585, DataChecker::value(silica, P::REFRACTIVE_INDEX_VS_WL, 587.6), 1e-3);
}

}  // namespace
