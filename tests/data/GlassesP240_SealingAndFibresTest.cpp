// The sealing glasses, the silver-filled glass and the glass fibres of zDefineGlassesP240, in four groups behind
// separators tagged "O": the sealing glasses' compositions from their oxide lists and their seven curves of one
// study tied together; the silver glass's one CTE; the fibres' moduli from one Poisson's ratio, their resistivity
// and conductivity pairs, their diffusivity, melts, dielectric lines and the specific heat converted from joules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP240_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesAdhesives.h"
#include "notes/ReferencesHighTemperaturesHighPressures.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SG10 = 1436, SG80 = 1437, SG773 = 1438, PHILIPS360 = 1439, QMI2569 = 11026, E_GLASS = 3268, S2_GLASS = 3269;

const Glasses& classP240() { return oharaClass(240, 11); }

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {SG10, "Sylvania SG10", 7, 0}, {SG80, "Sylvania SG80", 7, 0}, {SG773, "Sylvania SG773", 7, 0},
    {-1, "-----", 0, 0},
    {PHILIPS360, "Philips 360", 7, 0},
    {-1, "-----", 0, 0},
    {QMI2569, "LOCTITE ABLESTIK QMI 2569", 3, 3},
    {-1, "-----", 0, 0},
    {E_GLASS, "E glass fiber", 16, 4}, {S2_GLASS, "S-2 glass fiber", 11, 8}};

// A sealing glass: its breakpoints, the top of its moduli, its density at 293 K, the degrees of dL/L, the mean CTE
// and the density per zone, of E, G and K, and of v; how near its mean CTE and density keep to the relations.
struct SealingGlass {
  long uid;
  int annealingC;
  double tg;
  double breaks[4];
  double top, rho293;
  std::vector<int> dll, mte, rho;
  int moduli, nu;
  double meanNear, rhoNear;
};
const SealingGlass SEALING[] = {
    {SG10, 435, 706, {293, 673, 727, 739}, 668.16, 2.839954, {2, 3, 1}, {1, 4, 1}, {2, 3, 2}, 2, 1, 7e-4, 2e-6},
    {SG80, 517, 753.1, {293, 767, 801, 819}, 723.16, 2.470080, {2, 2, 1}, {1, 2, 1}, {2, 2, 2}, 1, 1, 5e-4, 3e-6},
    {SG773, 542, 803, {293, 764, 809, 841}, 753.16, 2.300047, {2, 3, 2}, {1, 3, 2}, {2, 3, 2}, 1, 1, 1e-4, 1e-6},
    {PHILIPS360, 490, 753.1, {293, 714, 760, 778.16}, 703.16, 2.619945, {2, 3, 2}, {1, 3, 2}, {2, 2, 2}, 2, 2, 1e-4,
     5e-5}};
// clang-format on

TEST(GlassesP240_SealingAndFibres, AppendsSevenGlassesInFourGroups) {
  const Glasses& g = classP240();
  expectSchottClassCounts(g, ROWS, 58, 15);
  for (int i : {0, 4, 6, 8}) expectTaggedSeparator(g.record(i), "O");
}

// The oxide lists in wt % come back in wt % and mol % with the mean molar mass, which becomes the molecular weight;
// the note names the annealing point alone; Tg as written.
TEST(GlassesP240_SealingAndFibres, SealingGlassIdentity) {
  const Glasses& g = classP240();
  for (const SealingGlass& s : SEALING) {
    SCOPED_TRACE(s.uid);
    const Material& m = g.byId(s.uid);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    const std::string compo = str(m.getComposition());
    EXPECT_NE(std::string::npos, compo.find("(wt %) or "));
    EXPECT_NE(std::string::npos, compo.find("(mol %), MW = "));
    EXPECT_LT(compo.find(" CC(SiO2)CC"), compo.find(','));
    const double mw = std::stod(compo.substr(compo.find("MW = ") + 5));
    EXPECT_NEAR(mw, m.getMolecularWeight(), 1e-9);
    EXPECT_GT(mw, 55.0);
    EXPECT_LT(mw, 80.0);
    EXPECT_EQ(std::vector<int>({0, s.annealingC, 0, 0}), criticalPointsOf(str(m.getMaterialNote())));
    EXPECT_EQ(s.tg, m.getTg());
    EXPECT_EQ(0, m.getTmp());
  }
  // The lead glass is the heaviest of the four, the soda-lime glass the lightest.
  for (long uid : {SG80, SG773, PHILIPS360})
    EXPECT_GT(g.byId(SG10).getMolecularWeight(), g.byId(uid).getMolecularWeight());
  for (long uid : {SG773, PHILIPS360}) EXPECT_LT(g.byId(SG80).getMolecularWeight(), g.byId(uid).getMolecularWeight());
}

// The seven curves of the study: its reference and the default version throughout; the expansion group on the
// glass's breakpoints in zones of their degrees, the mean CTE dL/L / (T - 293 K) to 1E-12 per K on the first zone;
// the moduli on 293 K to the top, v and K within 2.1 % and 1.8 % of E and G.
TEST(GlassesP240_SealingAndFibres, SealingGlassCurvesOfTheStudy) {
  const Glasses& g = classP240();
  for (const SealingGlass& s : SEALING) {
    SCOPED_TRACE(s.uid);
    DataTest::forEachDataSet(g.byId(s.uid), [&](int property, int phase, int orientation, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesHighTemperaturesHighPressures::HTHP_2010_P1), str(d.getReference())) << property;
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(0, phase);
      EXPECT_EQ(-1, orientation);
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    });
    const std::vector<double> breaks(s.breaks, s.breaks + 4);
    for (int p : {P::DL_L, P::MTE, P::DENSITY}) EXPECT_EQ(breaks, breaksOf(g.at(s.uid, p, 0))) << p;
    EXPECT_EQ(s.dll, degreesOf(g.at(s.uid, P::DL_L, 0)));
    EXPECT_EQ(s.mte, degreesOf(g.at(s.uid, P::MTE, 0)));
    EXPECT_EQ(s.rho, degreesOf(g.at(s.uid, P::DENSITY, 0)));
    expectExpansionGroup(g, s.uid, s.meanNear, s.rho293, s.rhoNear);
    expectZonesMeet(g.at(s.uid, P::MTE, 0), P::MTE, 2e-9);
    const BlockOfData &dll = g.at(s.uid, P::DL_L, 0), &mte = g.at(s.uid, P::MTE, 0);
    for (double T = 300; T <= s.breaks[1]; T += 10)
      EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), valueAt(mte, P::MTE, T), 1e-12) << T;
    expectModuliOfEAndG(g, s.uid, 0.021, 0.018);
    EXPECT_EQ(std::vector<double>({293, s.top}), breaksOf(g.at(s.uid, P::ELASTIC_MODULUS, 0)));
    for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS})
      EXPECT_EQ(std::vector<int>{s.moduli}, degreesOf(g.at(s.uid, p, 0))) << p;
    EXPECT_EQ(std::vector<int>{s.nu}, degreesOf(g.at(s.uid, P::POISSONS_RATIO, 0)));
  }
}

// The notes: the glass's kind, then its maker; the density's adding how it is calculated, v's and K's naming it
// between the two; E, G, dL/L and the mean CTE one note.
TEST(GlassesP240_SealingAndFibres, SealingGlassNotesShareTheKind) {
  const Glasses& g = classP240();
  const std::string fromRho = str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
                    fromEG = str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G), maker = ", Osram Sylvania glass";
  for (const SealingGlass& s : SEALING) {
    SCOPED_TRACE(s.uid);
    const std::string n = str(g.at(s.uid, P::DL_L, 0).getNote());
    for (int p : {P::MTE, P::ELASTIC_MODULUS, P::SHEAR_MODULUS}) EXPECT_EQ(n, str(g.at(s.uid, p, 0).getNote())) << p;
    EXPECT_EQ(n + ", " + fromRho, str(g.at(s.uid, P::DENSITY, 0).getNote()));
    const bool sylvania = s.uid != PHILIPS360;
    EXPECT_EQ(sylvania, n.size() > maker.size() && n.compare(n.size() - maker.size(), maker.size(), maker) == 0);
    const std::string kind = sylvania ? n.substr(0, n.size() - maker.size()) : n;
    for (int p : {P::POISSONS_RATIO, P::BULK_MODULUS})
      EXPECT_EQ(kind + ", " + fromEG + (sylvania ? maker : ""), str(g.at(s.uid, p, 0).getNote())) << p;
  }
}

// The silver glass: Tg 250 C; its resistivity and conductivity one value, shown as 6.67E+06 S/m; one CTE of
// 1.6E-05/K carried into dL/L from 273 to 513.16 K, the mean CTE and CTE one text.
TEST(GlassesP240_SealingAndFibres, SilverGlassOfTheDataSheet) {
  const Glasses& g = classP240();
  const Material& m = g.byId(QMI2569);
  EXPECT_DOUBLE_EQ(523.15, m.getTg());
  EXPECT_EQ("Ag Si GLASSES", str(m.getElementFamily()));
  DataTest::forEachDataSet(m, [&](int property, int, int, const BlockOfData& d) {
    EXPECT_EQ(str(ReferencesAdhesives::LOCTITE_HENKEL_DATA_SHEET), str(d.getReference())) << property;
  });
  const BlockOfData &r = g.at(QMI2569, P::ELECTRICAL_RESISTIVITY, 0), &c = g.at(QMI2569, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(setTexts(r), setTexts(c));
  EXPECT_NEAR(6.6667e6, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e2);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(P::ELECTRICAL_RESISTIVITY)), str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(P::ELECTRICAL_CONDUCTIVITY)) + ", " +
                str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(c.note));
  expectExpansionGroup(g, QMI2569, 1e-12, 0, 0);
  EXPECT_EQ(setTexts(g.at(QMI2569, P::MTE, 0)), setTexts(g.at(QMI2569, P::CTE, 0)));
  EXPECT_EQ(0, g.at(QMI2569, P::CTE, 0).getRefTemperatureK());
  EXPECT_NEAR(1.6e-5 * (513.16 - 293), valueAt(g.at(QMI2569, P::DL_L, 0), P::DL_L, 513.16), 1e-12);
  EXPECT_EQ(std::vector<double>({273, 513.16}), breaksOf(g.at(QMI2569, P::DL_L, 0)));
}

// The E glass: G = E / 2.44 and K = E / 1.68 (its v of 0.22) to the printed digits; the resistivity pair one curve
// of the fabric lot, 3.74E+12 ohm-m at 293 K and 6.67E+07 at 958.16 K; the diffusivity k / (rho c) at 293 K; the
// melt 1.13E+13 Pa-s at 890 K and 22.8 at 1567.16 K.
TEST(GlassesP240_SealingAndFibres, EGlassRelations) {
  const Glasses& g = classP240();
  const BlockOfData& e = g.at(E_GLASS, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ(std::vector<double>({293, 811.1}), breaksOf(e));
  for (double T = 293; T <= 783.1; T += 10) {
    EXPECT_NEAR(valueAt(e, P::ELASTIC_MODULUS, T) / 2.44,
                valueAt(g.at(E_GLASS, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T), 2e-5)
        << T;
    EXPECT_NEAR(valueAt(e, P::ELASTIC_MODULUS, T) / 1.68,
                valueAt(g.at(E_GLASS, P::BULK_MODULUS, 0), P::BULK_MODULUS, T), 2e-5)
        << T;
    EXPECT_DOUBLE_EQ(0.22, valueAt(g.at(E_GLASS, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T));
  }
  for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_EQ(std::vector<double>({293, 783.1}), breaksOf(g.at(E_GLASS, p, 0))) << p;
  const BlockOfData &r = g.at(E_GLASS, P::ELECTRICAL_RESISTIVITY, 0), &c = g.at(E_GLASS, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(setTexts(r), setTexts(c));
  EXPECT_EQ(str(r.getComposition()), str(c.getComposition()));
  EXPECT_NE(std::string::npos, str(r.getComposition()).find("(wt %)"));
  EXPECT_EQ(str(r.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(c.getNote()));
  EXPECT_NEAR(1, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293) / 3.74e12, 0.005);
  EXPECT_NEAR(1, valueAt(r, P::ELECTRICAL_RESISTIVITY, 958.16) / 6.67e7, 0.005);
  EXPECT_NEAR(1, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293) * 3.74e12, 0.005);
  const BlockOfData& melt = g.at(E_GLASS, P::VISCOSITY, 1);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), g.phaseLabel(E_GLASS, P::VISCOSITY, 1));
  EXPECT_NEAR(1, valueAt(melt, P::VISCOSITY, 890) / 1.13e13, 1e-4);
  EXPECT_NEAR(1, valueAt(melt, P::VISCOSITY, 1567.16) / 22.8, 1e-4);
  const double k = valueAt(g.at(E_GLASS, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
  const double rho = valueAt(g.at(E_GLASS, P::DENSITY, 0), P::DENSITY, 293);
  const double cp = valueAt(g.at(E_GLASS, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293);
  EXPECT_NEAR(2.579979, rho, 1e-6);
  EXPECT_NEAR(
      1, k / (rho * cp * 4.184) / valueAt(g.at(E_GLASS, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15),
      1e-6);
}

// The E glass's expansion from the poster: the mean CTE's inner breakpoint at 645 K, dL/L's at 573 K, the CTE to
// 643.16 K; the mean CTE within 1.3E-03 of dL/L / (T - 293 K), the CTE within 1 % of dL/L's slope, the density
// through dL/L; the poster's note on all four, the density's adding how it is calculated.
TEST(GlassesP240_SealingAndFibres, EGlassExpansionOfThePoster) {
  const Glasses& g = classP240();
  expectExpansionGroup(g, E_GLASS, 1.3e-3, 2.579979, 2e-5);
  EXPECT_EQ(std::vector<double>({283, 573, 683.16}), breaksOf(g.at(E_GLASS, P::DL_L, 0)));
  EXPECT_EQ(std::vector<double>({283, 645, 683.16}), breaksOf(g.at(E_GLASS, P::MTE, 0)));
  EXPECT_EQ(std::vector<double>({283, 643.16}), breaksOf(g.at(E_GLASS, P::CTE, 0)));
  EXPECT_EQ(std::vector<double>({283, 683.16}), breaksOf(g.at(E_GLASS, P::DENSITY, 0)));
  const BlockOfData &dll = g.at(E_GLASS, P::DL_L, 0), &cte = g.at(E_GLASS, P::CTE, 0);
  EXPECT_EQ(0, cte.getRefTemperatureK());
  for (double T = 284; T <= 643; T += 1)
    EXPECT_NEAR(1, valueAt(cte, P::CTE, T) / (valueAt(dll, P::DL_L, T + 0.5) - valueAt(dll, P::DL_L, T - 0.5)), 0.01)
        << T;
  const std::string note = str(dll.getNote());
  EXPECT_EQ(note, str(g.at(E_GLASS, P::MTE, 0).getNote()));
  EXPECT_EQ(note, str(cte.getNote()));
  EXPECT_EQ(note + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
            str(g.at(E_GLASS, P::DENSITY, 0).getNote()));
  for (int p : {P::MTE, P::CTE, P::DENSITY})
    EXPECT_EQ(str(dll.getReference()), str(g.at(E_GLASS, p, 0).getReference()));
}

// The S-2 glass: no Tg, its softening point below its annealing point as its note gives them; G and K from E at
// 293 K and its v of 0.23 to 7 digits; the specific heat 0.737 J/(g-K) in calories; one CTE of 1.6E-06/K, the
// density 2.46 g/cm^3 at 293 K through it; the resistivity pair one value, shown as 1.1E-11 S/m; the melt's zones
// meeting at 1400 K.
TEST(GlassesP240_SealingAndFibres, S2GlassRelations) {
  const Glasses& g = classP240();
  const Material& m = g.byId(S2_GLASS);
  EXPECT_EQ(0, m.getTg());
  EXPECT_EQ(std::vector<int>({766, 816, 704, 0}), criticalPointsOf(str(m.getMaterialNote())));
  EXPECT_EQ(std::vector<int>({616, 657, 846, 0}), criticalPointsOf(str(g.byId(E_GLASS).getMaterialNote())));
  const double e = valueAt(g.at(S2_GLASS, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293);
  auto single = [&](int p) { return valueAt(g.at(S2_GLASS, p, 0), p, 293.15); };
  EXPECT_DOUBLE_EQ(0.23, single(P::POISSONS_RATIO));
  EXPECT_NEAR(1, e / (2 * 1.23) / single(P::SHEAR_MODULUS), 1e-7);
  EXPECT_NEAR(1, e / (3 * (1 - 2 * 0.23)) / single(P::BULK_MODULUS), 1e-7);
  EXPECT_NEAR(0.737 * ConstantsForSinglePointData::JOULES_TO_CALS, single(P::SPECIFIC_HEAT), 1e-9);
  EXPECT_NEAR(0.176147228, single(P::SPECIFIC_HEAT), 1e-9);
  expectExpansionGroup(g, S2_GLASS, 1e-12, 2.46, 1e-9);
  EXPECT_EQ(setTexts(g.at(S2_GLASS, P::MTE, 0)), setTexts(g.at(S2_GLASS, P::CTE, 0)));
  EXPECT_NEAR(1.6e-6, single(P::MTE), 1e-15);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
    EXPECT_EQ(std::vector<double>({243, 523.16}), breaksOf(g.at(S2_GLASS, p, 0))) << p;
  const BlockOfData &r = g.at(S2_GLASS, P::ELECTRICAL_RESISTIVITY, 0),
                    &c = g.at(S2_GLASS, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(setTexts(r), setTexts(c));
  EXPECT_NEAR(1, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293.15) * 9.05e10, 1e-12);
  const BlockOfData& melt = g.at(S2_GLASS, P::VISCOSITY, 1);
  EXPECT_EQ("908 952", str(melt.getAddEditHistoryVersionStr()));
  EXPECT_NEAR(1, valueAt(melt, P::VISCOSITY, 1400 - 1e-9) / valueAt(melt, P::VISCOSITY, 1400 + 1e-9), 1e-3);
}

// Both fibres: the index at the sodium D line with its wavelength as second value, labelled 589.3 nm; the stress
// rupture of rods in the pH 13 solution (and the S-2 rods in air) at 20 C, falling; the dielectric constant and
// dissipation factor at 23 C lines in ln f through their values at 1 MHz and 10 GHz; the single values at 293.15 K.
TEST(GlassesP240_SealingAndFibres, FibreIndexRuptureAndDielectricLines) {
  const Glasses& g = classP240();
  struct Dielectric {
    long uid;
    double k6, k10, d6, d10;
  };
  for (const Dielectric& d :
       {Dielectric{E_GLASS, 6.6, 6.1, 0.0025, 0.0038}, Dielectric{S2_GLASS, 5.3, 5.2, 0.002, 0.0068}}) {
    SCOPED_TRACE(d.uid);
    const BlockOfData& n = g.at(d.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_TRUE(n.isSinglePointData());
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                     n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("measured at 589.3 nm", g.orientationLabel(d.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), g.phaseLabel(d.uid, P::REFRACTIVE_INDEX_VS_T, 0));
    const BlockOfData &k = g.at(d.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                      &f = g.at(d.uid, P::DISSIPATION_FACTOR, 0, 0);
    for (const BlockOfData* s : {&k, &f}) {
      EXPECT_DOUBLE_EQ(296.15, s->getRefTemperatureK());
      EXPECT_EQ(std::vector<double>({1e6, 1e10}), breaksOf(*s));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, s->getEquationType());
      EXPECT_EQ(str(k.getNote()), str(s->getNote()));
    }
    EXPECT_NEAR(d.k6, valueAt(k, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6), 1e-6);
    EXPECT_NEAR(d.k10, valueAt(k, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e10), 1e-6);
    EXPECT_NEAR(d.d6, valueAt(f, P::DISSIPATION_FACTOR, 1e6), 1e-7);
    EXPECT_NEAR(d.d10, valueAt(f, P::DISSIPATION_FACTOR, 1e10), 1e-7);
    const BlockOfData& rupture = g.at(d.uid, P::STRESS_RUPTURE, d.uid == E_GLASS ? 0 : 1, 0);
    EXPECT_EQ("in solution of pH 13", g.phaseLabel(d.uid, P::STRESS_RUPTURE, d.uid == E_GLASS ? 0 : 1));
    EXPECT_DOUBLE_EQ(293.15, rupture.getRefTemperatureK());
    EXPECT_LT(valueAt(rupture, P::STRESS_RUPTURE, rupture.getTemperature(1)),
              valueAt(rupture, P::STRESS_RUPTURE, rupture.getTemperature(0)));
    DataTest::forEachDataSet(g.byId(d.uid), [&](int property, int, int, const BlockOfData& s) {
      if (s.isSinglePointData()) {
        EXPECT_EQ(293.15, s.getTemperature(0)) << property;
      }
    });
  }
  EXPECT_EQ("in air", g.phaseLabel(S2_GLASS, P::STRESS_RUPTURE, 0));
  EXPECT_EQ(std::vector<double>({1, 19000}), breaksOf(g.at(S2_GLASS, P::STRESS_RUPTURE, 0, 0)));
  EXPECT_EQ(std::vector<double>({0.2, 3600}), breaksOf(g.at(E_GLASS, P::STRESS_RUPTURE, 0, 0)));
  EXPECT_EQ(nullptr, g.find(E_GLASS, P::STRESS_RUPTURE, 1, 0));
}

}  // namespace
