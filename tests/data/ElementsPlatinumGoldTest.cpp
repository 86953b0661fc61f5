// Platinum and gold: the sets that catch transcription faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"

using namespace ElementTest;

namespace {

// As for the other elements, the index is the atomic number less one: platinum, 78, is at 77 and
// gold, 79, at 78.
const long PT = 77, AU = 78;

// The stress-rupture rows differ in orientation (0, 1, 2), one per test temperature plus the
// master curve. For liquid gold, twice the 1.35829474E-08 of dL/L is the 2.71658948E-08 of the
// CTE, and both share the constant -2.08130700E-05, so a correction to one row usually calls for
// the other.
const QuotedSet QUOTED[] = {
    {PT, DefinePropNames::VISCOSITY, 1, -1, {"2.260586719E+03x - 6.133870164E+00"}},
    {PT, DefinePropNames::ELECTRICAL_RESISTIVITY, 1, -1, {"1.145353852E-10x + 7.847728643E-07"}},
    {PT, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 1, -1, {"1.145353852E-10x + 7.847728643E-07"}},
    {PT, DefinePropNames::VAPOR_PRESSURE, 0, -1,
     {"-3.770430528E-09x4 + 8.773119086E-06x3 - 8.016952200E-03x2 + 3.593647794E+00x - 7.643502078E+02",
      "-2.532219787E-10x4 + 9.991371310E-07x3 - 1.557445494E-03x2 + 1.198242801E+00x - 4.292965164E+02",
      "5.782213707E-12x4 + 1.214818416E-10x3 - 9.523281390E-05x2 + 2.352473538E-01x - 1.885873108E+02",
      "5.262473324E-12x4 - 3.625292607E-08x3 + 8.048630186E-05x2 - 3.979253626E-02x - 4.600494566E+01"}},
    {PT, DefinePropNames::STRESS_RUPTURE, 0, 0, {"-8.25646912E-02x3 + 1.70241518E+00x2 - 1.26375141E+01x + 3.67774740E+01"}},
    {PT, DefinePropNames::STRESS_RUPTURE, 0, 1, {"-1.786219E-01x + 4.637469E-01"}},
    {PT, DefinePropNames::STRESS_RUPTURE, 0, 2,
     {"3.00699853E-04x4 - 2.35947594E-02x3 + 6.91913839E-01x2 - 9.19335353E+00x + 4.73270138E+01"}},
    {PT, DefinePropNames::FATIGUE_S_N_CURVE, 0, 0, {"-8.11009755E-02x + 6.49140865E+00"}},
    {AU, DefinePropNames::DL_L, 1, -1, {"1.35829474E-08x2 - 2.08130700E-05x + 3.21496645E-03"}},
    {AU, DefinePropNames::MTE, 1, -1, {"1.35829475E-08x - 2.36742753E-06"}},
    {AU, DefinePropNames::CTE, 1, -1, {"2.71658948E-08x - 2.08130700E-05"}},
    {AU, DefinePropNames::HEAT_CAPACITY, 1, -1, {"7.972 0 0 0"}},
    {AU, DefinePropNames::VISCOSITY, 1, -1, {"1.91234485E+03x - 6.78376930E+00"}},
    {AU, DefinePropNames::VAPOR_PRESSURE, 0, -1,
     {"-4.945970452E-09x4 + 9.804763925E-06x3 - 7.708227664E-03x2 + 3.002555347E+00x - 5.567174237E+02",
      "-5.356963072E-10x4 + 1.660958832E-06x3 - 2.039318571E-03x2 + 1.238443922E+00x - 3.495571978E+02",
      "-4.005468552E-11x4 + 2.084229467E-07x3 - 4.295140895E-04x2 + 4.377014057E-01x - 1.985508616E+02",
      "-6.637402526E-12x4 + 5.069228991E-08x3 - 1.515237479E-04x2 + 2.204475975E-01x - 1.348267825E+02"}},
};

TEST(ElementsPlatinumGold, QuotedTextsStoredExactly) {
  expectQuoted(QUOTED);
  // The gas curves start with the constant ideal monatomic value.
  EXPECT_EQ("4.968000000E+00", str(dataSet(element(AU), DefinePropNames::HEAT_CAPACITY, 2)->getEquation(0)));
  // The specific heat is the molar value divided by the molar mass: 4.968 / 196.9665 = 0.02522256.
  EXPECT_EQ("2.522256000E-02", str(dataSet(element(AU), DefinePropNames::SPECIFIC_HEAT, 2)->getEquation(0)));
}

TEST(ElementsPlatinumGold, GoldLiquidSpecificHeatEndsWithTheMolarMass) {
  const Material& au = element(AU);
  const BlockOfData* cp = dataSet(au, DefinePropNames::HEAT_CAPACITY, 1);
  const BlockOfData* c = dataSet(au, DefinePropNames::SPECIFIC_HEAT, 1);
  ASSERT_NE(nullptr, cp);
  ASSERT_NE(nullptr, c);
  // Both sets use the same equation type, so their texts are plain coefficient lists and not
  // polynomials in x. The molar mass at the end of the list is what sets the specific heat apart
  // from the heat capacity.
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, c->getEquationType());
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, cp->getEquationType());
  EXPECT_EQ(" 196.9665", str(au.getMolecularWeightStr()));
  EXPECT_EQ("7.972 0 0 0 196.9665", str(c->getEquation(0)));
  // This rebuilds the text from its two parts and so ties it to the stored mass: "7.972 0 0 0" + "
  // 196.9665". Without the leading blank in the mass, the last coefficient and the mass would run
  // together as "0196.9665".
  EXPECT_EQ(str(cp->getEquation(0) + au.getMolecularWeightStr()), str(c->getEquation(0)));
  EXPECT_EQ(1338.0, c->getTemperature(0));
  EXPECT_EQ(2000.0, c->getTemperature(1));
}

TEST(ElementsPlatinumGold, StressRuptureOrientationsAndMasterCurve) {
  const Material& pt = element(PT);
  // For the two isothermal curves the reference temperature field holds the test temperature in
  // kelvin: 900 + 273.15 = 1173.15 and 1600 + 273.15 = 1873.15. The master curve merges several
  // temperatures and holds 0. Each curve also has its own fit type, so the three equations cannot
  // be evaluated in the same way.
  const struct { int orientation; const char* label; double refT; EquationTypeEnums::EquationFitTypes fit; } rows[] = {
      {0, "tested at $$900C$$", 1173.15, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X},
      {1, "tested at $$1600C$$", 1873.15, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN},
      {2, "Master curve (LMP)", 0.0, EquationTypeEnums::LMP},
  };
  for (const auto& r : rows) {
    const BlockOfData* d = dataSet(pt, DefinePropNames::STRESS_RUPTURE, 0, r.orientation);
    ASSERT_NE(nullptr, d) << r.orientation;
    EXPECT_EQ(r.label, str(orientationLabel(pt, DefinePropNames::STRESS_RUPTURE, 0, r.orientation)));
    // A sum such as 900 + 273.15 need not be the same double as the literal 1173.15, so a tiny
    // tolerance replaces exact equality.
    EXPECT_NEAR(r.refT, d->getRefTemperatureK(), 1e-9);
    EXPECT_EQ(r.fit, d->getEquationType());
  }
  EXPECT_EQ("condition unknown", str(phaseLabel(pt, DefinePropNames::STRESS_RUPTURE, 0)));
  EXPECT_EQ("condition unknown, LL(0.1785 inch)LL diameter LL(1 inch)LL gage length samples",
            str(dataSet(pt, DefinePropNames::STRESS_RUPTURE, 0, 0)->getNote()));
  // Despite its name, getTemperature() returns the lower end of the curve's x range here. The test
  // temperature of this curve is in the reference field, and 0.1 is not a temperature.
  EXPECT_EQ(0.1, dataSet(pt, DefinePropNames::STRESS_RUPTURE, 0, 1)->getTemperature(0));
  // The parameters of the master curve belong to the orientation and not to its data block, so the
  // test walks from property to phase to orientation to reach them.
  const Orientation* master = pt.getProperty(DefinePropNames::STRESS_RUPTURE)->getPhase(0)->getOrientation(2);
  EXPECT_EQ(8.5, master->getLMP_Constant());
  // The limits are whole numbers that just enclose the two test temperatures: 1173 lies below
  // 1173.15 and 1874 above 1873.15.
  EXPECT_EQ(1173, master->getLMP_MinT());
  EXPECT_EQ(1874, master->getLMP_MaxT());
  EXPECT_EQ(10, master->getLMP_info().percentSpread);
  const BlockOfData* m = dataSet(pt, DefinePropNames::STRESS_RUPTURE, 0, 2);
  // These bounds are values of the master curve's own x and not kelvin; the temperature span is
  // the 1173 to 1874 checked above.
  EXPECT_EQ(11.521, m->getTemperature(0));
  EXPECT_EQ(21.326, m->getTemperature(1));
  EXPECT_EQ("calculated from the stress-rupture data", str(m->getReference()));
}

TEST(ElementsPlatinumGold, FatigueAndTensileTestConditions) {
  const Material& pt = element(PT);
  const BlockOfData* f = dataSet(pt, DefinePropNames::FATIGUE_S_N_CURVE, 0, 0);
  ASSERT_NE(nullptr, f);
  EXPECT_EQ("tested at $$20C$$, R = 0.3, axial, stress amplitude",
            str(orientationLabel(pt, DefinePropNames::FATIGUE_S_N_CURVE, 0, 0)));
  EXPECT_EQ("DC magnetron sputtered 5 micron film", str(phaseLabel(pt, DefinePropNames::FATIGUE_S_N_CURVE, 0)));
  const std::string note = str(f->getNote());
  EXPECT_EQ(0u, note.find("DC magnetron sputtered 5 micron film, columnar grains in (111) direction"));
  // Taking the rest of the note from "gage section" on proves that it ends with exactly this text.
  // If the words are absent, substr() gets npos and throws, which fails the test as well.
  EXPECT_EQ("gage section was LL(2.4 mm, 0.5 mm, 0.005 mm)LL, stress amplitude", note.substr(note.find("gage section")));
  // This one field serves several properties. Here it is the R = 0.3 named in the orientation
  // label; for the tensile sets below the same getter returns 0.0014, so its meaning depends on
  // the property.
  EXPECT_EQ(0.3, f->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1e10, f->getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(1.0, f->getKtForFatigue());
  EXPECT_NEAR(293.15, f->getRefTemperatureK(), 1e-9);
  // The x axis of an S-N curve is the number of cycles, so the range runs from 20000 to 1e7
  // cycles. The test temperature, 20 + 273.15 K, is in the reference field.
  EXPECT_EQ(20000.0, f->getTemperature(0));
  EXPECT_EQ(1e7, f->getTemperature(1));
  EXPECT_EQ("958", str(f->getAddEditHistoryVersionStr()));
  for (int property : {DefinePropNames::ULTIMATE_TENSILE_STRENGTH, DefinePropNames::PERCENT_ELONGATION}) {
    const BlockOfData* d = dataSet(pt, property, 0, 0);
    ASSERT_NE(nullptr, d) << property;
    EXPECT_EQ(0.0014, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, d->getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ("wires and sheets", str(phaseLabel(pt, property, 0)));
    EXPECT_EQ("annealed at $$1100C$$ for 5 minutes", str(orientationLabel(pt, property, 0, 0)));
    EXPECT_EQ("948 974", str(d->getAddEditHistoryVersionStr()));
    EXPECT_NE(std::string::npos, str(d->getNote()).find(
        "LL(0.05 inch)LL diameter wire, annealed at $$1100C$$ for 5 minutes in a gas furnace with a slightly reducing atmosphere"));
  }
  const std::string elongation = str(dataSet(pt, DefinePropNames::PERCENT_ELONGATION, 0, 0)->getNote());
  const std::string tail = ", significant scatter in the data especially above $$800C$$";
  // The start position is the length of the note minus that of the tail, so the comparison covers
  // the end of the note only. The subtraction is unsigned and relies on the note being at least as
  // long as the tail.
  EXPECT_EQ(tail, elongation.substr(elongation.size() - tail.size()));
}

TEST(ElementsPlatinumGold, PhaseZeroLabelsAndGasPhases) {
  const Material& pt = element(PT);
  EXPECT_EQ("solid", str(phaseLabel(pt, DefinePropNames::DL_L, 0)));
  EXPECT_EQ("entire range", str(phaseLabel(pt, DefinePropNames::VAPOR_PRESSURE, 0)));
  for (long index : {PT, AU}) {
    for (int property = 0; property < Material::NUM_PROPERTIES; ++property) {
      const bool heat = property == DefinePropNames::HEAT_CAPACITY || property == DefinePropNames::SPECIFIC_HEAT;
      // The comparison works in both directions: the two heat properties must have a phase 2 set,
      // and the other properties must not have one on that phase. Adding gas data for another
      // property of platinum or gold means changing this condition.
      EXPECT_EQ(heat, dataSet(element(index), property, 2) != nullptr) << index << " " << property;
    }
  }
}

TEST(ElementsPlatinumGold, ResistivityAndConductivityPairs) {
  // A row gives element, phase and orientation, then the expected note and composition. The
  // conductivity is stored as the resistivity polynomial itself, as the liquid platinum rows in
  // QUOTED show, so a change to one property has to be made in its partner too.
  const TwinCase pairs[] = {
      {PT, 0, -1, "data from the 1980 pulse-heating measurements was multiplied by 1.0475 to match the data from NIST", ""},
      {PT, 1, -1, "", ""},
      {AU, 0, -1, "data below $$20C$$ is for Au with a residual resistivity of EE(2.2^-10)EE ohm-m", "purity 99.95% or higher"},
      {AU, 1, -1, "", ""},
  };
  for (const auto& p : pairs) expectTwin(p);
  EXPECT_EQ("948 982", str(dataSet(element(PT), DefinePropNames::ELECTRICAL_CONDUCTIVITY, 1)->getAddEditHistoryVersionStr()));
  // Platinum's solid resistivity matches the thermometer value at the ice point.
  EXPECT_NEAR(9.81e-8, polynomialValue(dataSet(element(PT), DefinePropNames::ELECTRICAL_RESISTIVITY, 0)->getEquation(2), 273.16), 0.02e-8);
}

TEST(ElementsPlatinumGold, StatedRelationsBetweenStoredTexts) {
  // The solid CTE of platinum is the derivative of the last dL/L segment.
  const BlockOfData* dl = dataSet(element(PT), DefinePropNames::DL_L, 0);
  const BlockOfData* cte = dataSet(element(PT), DefinePropNames::CTE, 0);
  ASSERT_NE(nullptr, dl);
  ASSERT_NE(nullptr, cte);
  const FXString last = dl->getEquation(dl->getNumOfEqu() - 1);
  for (double T : {300.0, 800.0, 1500.0, 1900.0}) {
    // This is a central difference over exactly 1 K, so no division is needed. For a cubic term a,
    // it gives a(3T^2 + 0.25) where the derivative is 3aT^2; the extra a/4 and the rounded
    // coefficients have to fit within the 1e-10 tolerance.
    const double slope = polynomialValue(last, T + 0.5) - polynomialValue(last, T - 0.5);
    EXPECT_NEAR(slope, polynomialValue(cte->getEquation(0), T), 1e-10) << T;
  }
  // Equation 3 is the fourth segment. Its zero at 293 K makes that the base temperature of the
  // expansion, which is why the densities below are scaled from their values at 293 K.
  EXPECT_NEAR(0.0, polynomialValue(dl->getEquation(3), 293.0), 1e-8);
  // The solid densities follow the room-temperature density and dL/L.
  const struct { long index; double rho293; } densities[] = {{PT, 21.45}, {AU, 19.30}};
  for (const auto& d : densities) {
    const BlockOfData* rho = dataSet(element(d.index), DefinePropNames::DENSITY, 0);
    const BlockOfData* e = dataSet(element(d.index), DefinePropNames::DL_L, 0);
    ASSERT_NE(nullptr, rho);
    for (double T : {10.0, 150.0, 293.0, 600.0, 1000.0}) {
      // Volume grows with the cube of length, so the density is the 293 K value divided by (1 +
      // dL/L) cubed. With dL/L = 0.01, platinum would fall from 21.45 to 21.45 / 1.030301 =
      // 20.819.
      const double expected = d.rho293 / std::pow(1 + curveValue(*e, T), 3);
      // The tolerance is relative, about 0.0002 for platinum near 21.45, so both metals are held
      // to the same precision.
      EXPECT_NEAR(expected, curveValue(*rho, T), expected * 1e-5) << d.index << " at " << T;
    }
  }
  // Liquid gold: CTE is the derivative of dL/L, the mean coefficient dL/L / (T - 1358 K).
  const FXString au4 = "1.35829474E-08x2 - 2.08130700E-05x + 3.21496645E-03";
  // This text and the one in the next check repeat the gold rows of QUOTED. They are not read from
  // the catalog, so a corrected coefficient has to be changed in both places.
  EXPECT_NEAR(0.0, polynomialValue(au4, 1358.0), 1e-7);
  // Since dL/L is zero at 1358 K, dividing by (T - 1358) leaves a straight line. Its constant is
  // 1.35829474E-08 * 1358 - 2.08130700E-05 = -2.36743E-06, which agrees with the quoted mean
  // coefficient.
  EXPECT_NEAR(polynomialValue(au4, 1600.0) / (1600.0 - 1358.0),
              polynomialValue("1.35829475E-08x - 2.36742753E-06", 1600.0), 1e-9);
}

TEST(ElementsPlatinumGold, RangesAroundTheMeltingPoints) {
  // The limits belong to the individual property and cannot be derived from one melting point:
  // liquid gold starts at 1338 for the conductivity but at 1336 for the viscosity, and platinum's
  // surface tension starts at 1740, far below the 2042 of its liquid density.
  const struct { long index; int property, phase, orientation; double first, last; } ranges[] = {
      {PT, DefinePropNames::DL_L, 0, -1, 0, 1973.16},
      {PT, DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0, 0, 2045},
      {PT, DefinePropNames::HEAT_CAPACITY, 0, -1, 0, 2000},
      {PT, DefinePropNames::SURFACE_TENSION, 1, -1, 1740, 2313.16},
      {PT, DefinePropNames::DENSITY, 1, -1, 2042, 5100},
      {PT, DefinePropNames::CTE, 1, -1, 2042, 3300},
      {PT, DefinePropNames::THERMAL_DIFFUSIVITY, 0, 0, 1, 1973.16},
      {AU, DefinePropNames::THERMAL_CONDUCTIVITY, 1, -1, 1338, 9273.16},
      {AU, DefinePropNames::VISCOSITY, 1, -1, 1336, 1836},
      {AU, DefinePropNames::ELASTIC_MODULUS, 0, -1, 0, 1280},
      {AU, DefinePropNames::SEEBECK_COEFF, 0, -1, 100, 1300},
      {AU, DefinePropNames::HEAT_CAPACITY, 0, -1, 1, 1338.16},
  };
  for (const auto& r : ranges) {
    const BlockOfData* d = dataSet(element(r.index), r.property, r.phase, r.orientation);
    ASSERT_NE(nullptr, d) << r.index << " " << r.property;
    EXPECT_EQ(r.first, d->getTemperature(0)) << r.index << " " << r.property;
    // A set with n equations has n + 1 boundaries, so index getNumOfEqu() is the upper end of the
    // last segment and not one past the end.
    EXPECT_EQ(r.last, d->getTemperature(d->getNumOfEqu())) << r.index << " " << r.property;
  }
  EXPECT_EQ(2042.0, dataSet(element(PT), DefinePropNames::DL_L, 1)->getRefTemperatureK());
  EXPECT_EQ(1358.0, dataSet(element(AU), DefinePropNames::MTE, 1)->getRefTemperatureK());
  EXPECT_EQ(0.0, dataSet(element(PT), DefinePropNames::CTE, 1)->getRefTemperatureK());
  EXPECT_EQ("99.999 pure", str(dataSet(element(AU), DefinePropNames::SHEAR_MODULUS, 0)->getComposition()));
  EXPECT_EQ("", str(dataSet(element(AU), DefinePropNames::POISSONS_RATIO, 0)->getComposition()));
}

TEST(ElementsPlatinumGold, VersionsAndJoinedReferences) {
  const struct { long index; int property, phase; const char* version; int citations; } rows[] = {
      {PT, DefinePropNames::DL_L, 0, "948", 6},           {PT, DefinePropNames::CTE, 0, "948", 5},
      {PT, DefinePropNames::DL_L, 1, "948 982", 2},       {PT, DefinePropNames::CTE, 1, "948", 2},
      {PT, DefinePropNames::SURFACE_TENSION, 1, "948 968", 1}, {PT, DefinePropNames::VISCOSITY, 1, "968", 1},
      {PT, DefinePropNames::SEEBECK_COEFF, 0, "962", 1},  {PT, DefinePropNames::VAPOR_PRESSURE, 0, "948 990", 3},
      {PT, DefinePropNames::ELASTIC_MODULUS, 0, "948", 3}, {AU, DefinePropNames::SURFACE_TENSION, 1, "948", 3},
      {AU, DefinePropNames::SEEBECK_COEFF, 0, "962", 1},  {AU, DefinePropNames::ELASTIC_MODULUS, 0, "948", 3},
  };
  for (const auto& r : rows) {
    const BlockOfData* d = dataSet(element(r.index), r.property, r.phase);
    ASSERT_NE(nullptr, d) << r.index << " " << r.property;
    EXPECT_EQ(r.version, str(d->getAddEditHistoryVersionStr())) << r.index << " " << r.property;
    const std::string ref = str(d->getReference());
    int separators = 0;
    // The search resumes three characters further on, behind the separator just found, so its bars
    // are not counted twice. Six citations give five separators. An empty reference also gives
    // zero separators and would count as one citation.
    for (size_t p = ref.find("|||"); p != std::string::npos; p = ref.find("|||", p + 3)) ++separators;
    EXPECT_EQ(r.citations - 1, separators) << r.index << " " << r.property << ": " << ref;
  }
  EXPECT_EQ("see the references for the thermal conductivity, specific heat, and density",
            str(dataSet(element(AU), DefinePropNames::THERMAL_DIFFUSIVITY, 0, 0)->getReference()));
}

}  // namespace
