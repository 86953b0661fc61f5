// The first thermal insulators (zDefineThermalInsulatorsP00): their
// records, the FOAMGLAS expansion sets and the relations between the
// insulations' conductivity, diffusivity, specific heat and density.
#include <gtest/gtest.h>

#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "data/ThermalInsulatorsP00_Support.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/References.h"

namespace {

using namespace ins00;

// The run is built on the first call and shared by the tests below through a const reference, so
// they all read the same loaded records.
const Insulators& insulators() {
  // Loads class part 0 alone from position 40 and expects 15 records: 14 materials and one
  // separator, which counts as a record too. A row added to the table below needs this count
  // raised with it.
  static const Insulators r(0, 0, 40, 15);
  return r;
}

constexpr long FOAMGLAS = 10952, FOAM_GLASS = 17390, SRM_1450B = 17454, BCR_64 = 2797, DUCTWRAP = 2799,
               FOAM = 2800, CLOSED_CELL = 2801, ALUMINA_PAPER = 2802, MAT = 2803, AS_PAPER = 2804;
// The order matters: the blanket test pairs these IDs by index with its list of factors, from the
// lightest blanket to the heaviest.
constexpr long BLANKETS[] = {2805, 2806, 2807};

const char* const AS_50_50 = "50 CC(Al2O3)CC, 50 CC(SiO2)CC (wt %)";

}  // namespace

TEST(ThermalInsulatorsP00, RecordsInOrder) {
  // Rows are matched by position, so the separator (-1) must keep its place between the foams and
  // the alumina products. The last two numbers count curves and single values. The duct wrap's 15
  // curves are three properties at five air pressures, and each foam's 12 are the same three at
  // four.
  expectRows(insulators(),
             {
                 {FOAMGLAS, "FOAMGLAS", "Si", "soda lime glass", "MIL-DLT-24244D", 5, 6},
                 {FOAM_GLASS, "Foam glass 150P", "Si",
                  "71.7 CC(SiO2)CC, 2.8 CC(Al2O3)CC, 11.5 (CaO + MgO), 0.2 CC(Fe2O3)CC, 13.8 others (wt%)", "", 3, 1},
                 {SRM_1450B, "semirigid glass fiber board with phenolic binder", "Si", "", "NBS SRM 1450b", 1, 1},
                 {BCR_64, "resin-bonded glass fiber board BCR 64", "Si", "", "", 3, 1},
                 {2798, "glass fiber blanket", "Si", "", "", 1, 0},
                 {DUCTWRAP, "Owens-Corning fiberglass (Ductwrap)", "Si", "", "", 15, 1},
                 {FOAM, "Foam", "C", "", "", 12, 1},
                 {CLOSED_CELL, "Closed-cell foam", "C", "", "", 12, 1},
                 {-1, "", "", "", "", 0, 0},
                 {ALUMINA_PAPER, "CC(Al2O3)CC paper", "Al", "", "", 2, 2},
                 {MAT, "CC(Al2O3)CC mat", "Al", "CC(96 Al2O3, 4 SiO2)CC (wt %)", "", 1, 1},
                 {AS_PAPER, "CC(Al2O3 - SiO2)CC paper", "Al", "CC(47 Al2O3, 52 SiO2)CC (wt %)", "", 1, 1},
                 {2805, "50 CC(Al2O3)CC - 50 CC(SiO2)CC 0.064 g/cm^3 blanket", "Al", AS_50_50, "", 2, 1},
                 {2806, "50 CC(Al2O3)CC - 50 CC(SiO2)CC 0.096 g/cm^3 blanket", "Al", AS_50_50, "", 2, 1},
                 {2807, "50 CC(Al2O3)CC - 50 CC(SiO2)CC 0.128 g/cm^3 blanket", "Al", AS_50_50, "", 2, 1},
             });
  const Material& foamglas = insulators().byId(FOAMGLAS);
  EXPECT_EQ("C552 / C692 / C795 / C871 / C1639", str(foamglas.getMaterialStandard(MaterialStandardsEnums::ASTM)));
  for (int i = 0; i < 15; ++i) {
    const Material& m = insulators().record(i);
    // The condition picks 988 for two records and 948 for the rest. The separator at index 8 also
    // gets 948, but it holds no data sets, so nothing is compared for it.
    expectVersion(m, m.getUniqueID() == FOAM_GLASS || m.getUniqueID() == SRM_1450B ? "988" : "948");
    EXPECT_EQ("", str(m.getMaterialNote()));
  }
}

// The specific heat is the sheet's 0.77 J/g-K in cal/g-K; the moduli obey
// K = E / (3 (1 - 2 v)) and the diffusivity is k / (cp density) at 293 K.
TEST(ThermalInsulatorsP00, FoamglasSingleValues) {
  const Insulators& r = insulators();
  const BlockOfData& sh = r.at(FOAMGLAS, P::SPECIFIC_HEAT, 0);
  // The identifier joins unique ID, property, phase and orientation. A set that lies directly on
  // the phase, without an orientation, ends in -1.
  EXPECT_EQ("10952|9|0|-1", str(sh.datasetUniqueIdentifier.str()));
  EXPECT_NEAR(0.77 * ConstantsForSinglePointData::JOULES_TO_CALS, valueAt(sh, P::SPECIFIC_HEAT, 293.15), 1e-8);
  // 0.77 / 4.184 = 0.184034. The literal pins the stored value independently of the conversion
  // constant used in the check above.
  EXPECT_NEAR(0.184034, valueAt(sh, P::SPECIFIC_HEAT, 293.15), 5e-7);
  const double e = valueAt(r.at(FOAMGLAS, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293.15);
  const double v = valueAt(r.at(FOAMGLAS, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15);
  // The tolerance is absolute and tight, so the bulk modulus has to follow any change to the
  // elastic modulus or Poisson's ratio. With v = 0.25, for example, K would be E / 1.5.
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueAt(r.at(FOAMGLAS, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15), 1e-9);
  const double k = valueAt(r.at(FOAMGLAS, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
  const double rho = valueAt(r.at(FOAMGLAS, P::DENSITY, 0), P::DENSITY, 293.15);
  // The factor 4.184 turns cal/g-K back into joules to match the conductivity in W/cm-K. The
  // tolerance is absolute, 0.2 % of 0.004685 or about 9.4e-6.
  EXPECT_NEAR(k / (4.184 * valueAt(sh, P::SPECIFIC_HEAT, 293.15) * rho),
              valueAt(r.at(FOAMGLAS, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15), 0.002 * 0.004685);
}

// dL/L is zero at 293 K; its mean coefficient is dL/L / (T - 293) and its
// instantaneous one the slope; the density follows from the expansion.
TEST(ThermalInsulatorsP00, FoamglasExpansionSets) {
  const Insulators& r = insulators();
  const BlockOfData& dll = r.at(FOAMGLAS, P::DL_L, 0);
  const BlockOfData& mte = r.at(FOAMGLAS, P::MTE, 0);
  const BlockOfData& cte = r.at(FOAMGLAS, P::CTE, 0);
  // The reference is 293.0 K, not the 293.15 K of the single values, and the zero of dL/L is
  // checked at exactly that temperature. The instantaneous coefficient is a slope that needs no
  // reference length, and its set carries 0.
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  EXPECT_NEAR(-0.0012488579, valueAt(dll, P::DL_L, 103.0), 1e-9);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293.0), 1e-10);
  EXPECT_NEAR(0.0025140867, valueAt(dll, P::DL_L, 573.16), 1e-9);
  // Worked through: 0.0025140867 / 280.16 K gives a mean coefficient of about 8.974e-6 1/K.
  EXPECT_NEAR(valueAt(dll, P::DL_L, 573.16) / (573.16 - 293), valueAt(mte, P::MTE, 573.16), 1e-12);
  // At the reference temperature dL/L / (T - 293) is 0 / 0, so the quotient cannot be tested
  // there. Its limit is the slope of dL/L, which is why the two coefficients must meet at 293 K.
  EXPECT_NEAR(valueAt(mte, P::MTE, 293.0), valueAt(cte, P::CTE, 293.0), 1e-12);
  EXPECT_NEAR(7.5431489e-06, valueAt(cte, P::CTE, 293.0), 1e-12);
  EXPECT_EQ("limited data, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.note));
  EXPECT_EQ(str(dll.note), str(cte.note));
  const BlockOfData& rho = r.at(FOAMGLAS, P::DENSITY, 0);
  const double rho293 = valueAt(rho, P::DENSITY, 293.0);
  // Mass is constant while volume grows with the cube of length, so density is divided by (1 +
  // dL/L)^3. At 573.16 K that is 1.002514^3 = 1.00756, a fall of about 0.75 %. The 13 samples
  // include both ends of the range.
  for (double x : across(103.0, 573.16))
    EXPECT_NEAR(rho293 / std::pow(1 + valueAt(dll, P::DL_L, x), 3), valueAt(rho, P::DENSITY, x), 1e-5 * rho293) << x;
}

// The foam glass's specific heat is continuous; its diffusivity is its
// conductivity over that specific heat and the constant density.
TEST(ThermalInsulatorsP00, FoamGlassSpecificHeatAndDiffusivity) {
  const Insulators& r = insulators();
  const BlockOfData& sh = r.at(FOAM_GLASS, P::SPECIFIC_HEAT, 0);
  EXPECT_NEAR(0.083723513, valueAt(sh, P::SPECIFIC_HEAT, 110.0), 1e-8);
  EXPECT_NEAR(0.17351068, valueAt(sh, P::SPECIFIC_HEAT, 253.0), 1e-7);
  EXPECT_NEAR(0.1452478376, valueAt(sh, P::SPECIFIC_HEAT, 200.0), 1e-8);
  EXPECT_NEAR(0.1942415705, valueAt(sh, P::SPECIFIC_HEAT, 298.15), 1e-8);
  const double density = valueAt(r.at(FOAM_GLASS, P::DENSITY, 0), P::DENSITY, 293.15);
  EXPECT_DOUBLE_EQ(0.142, density);
  // The null density set makes the helper use the constant 0.142 at each sampled temperature,
  // within 1 % of the expected diffusivity.
  expectDiffusivityFromConductivity(r.at(FOAM_GLASS, P::THERMAL_DIFFUSIVITY, 0),
                                    r.at(FOAM_GLASS, P::THERMAL_CONDUCTIVITY, 0), sh, nullptr, density, 0.01);
  // The diffusivity's note starts with the density's own note, so rewording the density's note
  // means rewording this one as well.
  EXPECT_EQ(str(r.at(FOAM_GLASS, P::DENSITY, 0).note) + ", " +
                str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY),
            str(r.at(FOAM_GLASS, P::THERMAL_DIFFUSIVITY, 0).note));
}

// The board, the duct wrap and the foams: diffusivity = k / (cp density),
// one curve for every air pressure, and no phase-level curve beside them.
TEST(ThermalInsulatorsP00, PorousInsulatorsFollowTheirConductivity) {
  const Insulators& r = insulators();
  expectDiffusivityFromConductivity(r.at(BCR_64, P::THERMAL_DIFFUSIVITY, 0), r.at(BCR_64, P::THERMAL_CONDUCTIVITY, 0),
                                    r.at(BCR_64, P::SPECIFIC_HEAT, 0), nullptr, 0.0914, 0.01);
  const struct {
    long uid;
    // The number of orientations, which stand for air pressures and are indexed from 0.
    int pressures;
    double density;
  } foams[] = {{DUCTWRAP, 5, 0.06929}, {FOAM, 4, 0.02399}, {CLOSED_CELL, 4, 0.20677}};
  for (const auto& f : foams) {
    SCOPED_TRACE(f.uid);
    EXPECT_DOUBLE_EQ(f.density, valueAt(r.at(f.uid, P::DENSITY, 0), P::DENSITY, 293.15));
    for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT}) {
      // Curve and reference must match those of orientation 0, while each note must differ from
      // that of orientation 0.
      expectSameAcrossOrientations(r, f.uid, p, 0, f.pressures);
      EXPECT_EQ(nullptr, r.find(f.uid, p, 0));
      // The index one past the last pressure must be empty, which fixes the count exactly: the
      // duct wrap has orientations 0 to 4, and 5 must give null.
      EXPECT_EQ(nullptr, r.orientation(f.uid, p, 0, f.pressures));
    }
    for (int o = 0; o < f.pressures; ++o)
      expectDiffusivityFromConductivity(r.at(f.uid, P::THERMAL_DIFFUSIVITY, 0, o),
                                        r.at(f.uid, P::THERMAL_CONDUCTIVITY, 0, o), r.at(f.uid, P::SPECIFIC_HEAT, 0, o),
                                        nullptr, f.density, 0.01);
  }
  EXPECT_EQ("2799|1|0|4", str(r.at(DUCTWRAP, P::THERMAL_CONDUCTIVITY, 0, 4).datasetUniqueIdentifier.str()));
  EXPECT_EQ("116 kPa", r.orientationLabel(DUCTWRAP, P::SPECIFIC_HEAT, 0, 4));
  EXPECT_EQ("109 kPa", r.orientationLabel(FOAM, P::THERMAL_DIFFUSIVITY, 0, 3));
  EXPECT_EQ("107 kPa", r.orientationLabel(CLOSED_CELL, P::THERMAL_CONDUCTIVITY, 0, 1));
}

// The alumina paper's two grades are orientations: densities without a
// reference, conductivities on the tested composition.  The alumina-silica
// paper keeps the mat's curve on a shorter range.
TEST(ThermalInsulatorsP00, AluminaPapersAndMat) {
  const Insulators& r = insulators();
  for (int o : {0, 1}) {
    const BlockOfData& rho = r.at(ALUMINA_PAPER, P::DENSITY, 0, o);
    EXPECT_EQ("", str(rho.getReference()));
    EXPECT_EQ("96 CC(Al2O3)CC, 4 CC(SiO2)CC (wt %)",
              str(r.at(ALUMINA_PAPER, P::THERMAL_CONDUCTIVITY, 0, o).composition.getComposition()));
  }
  EXPECT_EQ("", str(r.at(ALUMINA_PAPER, P::DENSITY, 0, 1).note));
  EXPECT_EQ("APA-3", r.orientationLabel(ALUMINA_PAPER, P::THERMAL_CONDUCTIVITY, 0, 1));
  // Breakpoint 1 closes the range of the first equation. The two grades differ here, 2060 K
  // against 1980 K, so their ranges must not be merged.
  EXPECT_EQ(2060.0, r.at(ALUMINA_PAPER, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(1));
  EXPECT_EQ(1980.0, r.at(ALUMINA_PAPER, P::THERMAL_CONDUCTIVITY, 0, 1).getTemperature(1));
  const BlockOfData& mat = r.at(MAT, P::THERMAL_CONDUCTIVITY, 0);
  const BlockOfData& paper = r.at(AS_PAPER, P::THERMAL_CONDUCTIVITY, 0);
  // The equation texts are compared as strings, so a change to the mat's curve has to be repeated
  // in the paper's. Just the upper limits differ, 1144.31 K against 1700 K.
  EXPECT_EQ(str(mat.getEquation(0)), str(paper.getEquation(0)));
  EXPECT_EQ(1144.31, paper.getTemperature(1));
  EXPECT_EQ(1700.0, mat.getTemperature(1));
}

// Each blanket's conductivity is its diffusivity times density and the
// constant specific heat its note states; the sets lie in a phase
// "blanket" and no "solid" phase.
TEST(ThermalInsulatorsP00, BlanketConductivityFromDiffusivity) {
  const Insulators& r = insulators();
  // Density in g/cm3 times specific heat in J/g-K, in the order of BLANKETS. No 4.184 is needed
  // because the specific heat is already in joules.
  const double factors[] = {0.064 * 1.99, 0.096 * 1.93, 0.128 * 1.85};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(BLANKETS[i]);
    // The helper also requires both sets to have identical breakpoints, then holds their ratio to
    // the factor within one part in a million.
    expectConductivityFromDiffusivity(r.at(BLANKETS[i], P::THERMAL_CONDUCTIVITY, 0),
                                      r.at(BLANKETS[i], P::THERMAL_DIFFUSIVITY, 0), factors[i]);
    for (int p : {P::DENSITY, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY})
      EXPECT_EQ("blanket", r.phaseLabel(BLANKETS[i], p, 0));
    EXPECT_EQ(str(FXString(References::JACS_2004.text())), str(r.at(BLANKETS[i], P::DENSITY, 0).getReference()));
  }
  // These two literals pin the lightest blanket at 293 K and agree with its factor: 0.0079370469 x
  // 0.12736 = 0.0010108623. The ratio check alone would still pass if both curves were scaled
  // together.
  EXPECT_NEAR(0.0010108623, valueAt(r.at(2805, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.0), 1e-9);
  EXPECT_NEAR(0.0079370469, valueAt(r.at(2805, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.0), 1e-9);
}
