// Lead, bismuth, polonium and astatine: the sets that catch transcription faults.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"

using namespace ElementTest;

namespace {

// Checks the stored texts, notes, labels and reference temperatures of four neighbouring element
// records. The constants are record indices, atomic number minus one, so lead (82) is 81. A data
// set is addressed by record index, property, phase and orientation, with orientation -1 for the
// set held by the phase itself. Curve texts are listed in one table and compared as strings, while
// the tests below it cover what a text alone does not show: labels, notes, equation types and the
// links between sets.
const long PB = 81, BI = 82, PO = 83, AT = 84;

// Each row gives index, property, phase and orientation, then one text per temperature segment in
// ascending order. Several rows depend on each other, so change them together. Liquid lead's CTE
// is the derivative of its DL_L: 2 x 3.641521869E-09 = 7.283043738E-09. A polynomial specific heat
// is the heat capacity divided by the molar mass: 4.968 / 207.2 = 2.397683E-02 for lead in phase
// 2.
const QuotedSet QUOTED[] = {
    {PB, DefinePropNames::DL_L, 0, -1,
     {"-7.077783410E-03", "2.633563000E-11x4 - 6.697679000E-09x3 + 6.715588000E-07x2 - 8.326517000E-06x - 7.052119045E-03",
      "5.895544000E-14x4 - 7.065927000E-11x3 + 3.798173000E-08x2 + 1.902882000E-05x - 7.493296279E-03"}},
    {PB, DefinePropNames::DL_L, 1, -1, {"3.641521869E-09x2 + 3.367581763E-05x - 2.155448774E-02"}},
    {PB, DefinePropNames::CTE, 1, -1, {"7.283043738E-09x + 3.367581763E-05"}},
    {PB, DefinePropNames::DENSITY, 0, -1,
     {"1.164513426E+01", "7.769664000E-08x3 - 1.483468000E-05x2 + 1.186588000E-04x + 1.164490212E+01",
      "-1.927989000E-12x4 + 2.342244000E-09x3 - 1.224343000E-06x2 - 6.849639000E-04x + 1.166169000E+01"}},
    {PB, DefinePropNames::DENSITY, 1, -1, {"-1.015215205E-08x2 - 1.209675438E-03x + 1.139670237E+01"}},
    {PB, DefinePropNames::MTE, 0, -1,
     {"1.455079138E-16x5 - 7.867029680E-14x4 + 1.664477800E-11x3 - 1.743230496E-09x2 + 1.041712890E-07x + 2.412090764E-05",
      "1.674476527E-16x4 - 9.142732763E-14x3 - 4.844063436E-12x2 + 1.571538590E-08x + 2.589664623E-05",
      "5.895544136E-14x3 - 5.338532780E-11x2 + 2.233983015E-08x + 2.557552286E-05"}},
    {PB, DefinePropNames::HEAT_CAPACITY, 0, -1,
     {"9.83708696E-06x4 - 8.65051130E-04x3 + 2.49071935E-02x2 - 1.07791753E-01x - 9.11447147E-02",
      "-1.77795361E-10x6 + 6.70889620E-08x5 - 1.03661142E-05x4 + 8.46024276E-04x3 - 3.93535994E-02x2 + 1.04765701E+00x - 8.26980457E+00",
      "-2.26845124E-06x2 + 4.54952416E-03x + 5.16025779E+00"}},
    {PB, DefinePropNames::HEAT_CAPACITY, 2, 0,
     {"4.968000000E+00", "-1.777307000E-16x5 + 9.423379000E-13x4 - 1.430389000E-09x3 + 8.003540000E-07x2 - 9.301883000E-05x + 4.935179017E+00"}},
    {PB, DefinePropNames::HEAT_CAPACITY, 2, 1,
     {"-7.393758000E-12x4 + 1.806824000E-08x3 - 1.700212000E-05x2 + 7.868775000E-03x + 7.569732000E+00",
      "-4.776433000E-14x4 + 2.938300000E-10x3 - 6.786056000E-07x2 + 1.099763000E-03x + 8.642367894E+00"}},
    {PB, DefinePropNames::SPECIFIC_HEAT, 0, -1,
     {"4.747628840E-08x4 - 4.174957190E-06x3 + 1.202084630E-04x2 - 5.202304690E-04x - 4.398876190E-04",
      "-8.580857210E-13x6 + 3.237884260E-10x5 - 5.002950850E-08x4 + 4.083128740E-06x3 - 1.899304990E-04x2 + 5.056259690E-03x - 3.991218385E-02",
      "-1.094812380E-08x2 + 2.195716290E-05x + 2.490472259E-02"}},
    {PB, DefinePropNames::SPECIFIC_HEAT, 2, 0,
     {"2.397683000E-02", "-8.577739000E-19x5 + 4.547963000E-15x4 - 6.903423000E-12x3 + 3.862713000E-09x2 - 4.489326000E-07x + 2.381842768E-02"}},
    {PB, DefinePropNames::SPECIFIC_HEAT, 2, 1,
     {"-1.784208000E-14x4 + 4.360097000E-11x3 - 4.102829000E-08x2 + 1.898836000E-05x + 1.826673000E-02",
      "-1.152614000E-16x4 + 7.090492000E-13x3 - 1.637562000E-09x2 + 2.653869000E-06x + 2.085513667E-02"}},
    {PB, DefinePropNames::VISCOSITY, 1, -1, {"9.733313342E+02x - 7.562584904E+00"}},
    {PB, DefinePropNames::VAPOR_PRESSURE, 0, -1,
     {"-3.468080229E-09x4 + 6.452291875E-06x3 - 4.774547507E-03x2 + 1.756373089E+00x - 3.015480240E+02",
      "-2.603877820E-10x4 + 8.281253187E-07x3 - 1.044392726E-03x2 + 6.474008651E-01x - 1.769171040E+02",
      "-3.255878827E-11x4 + 1.535871086E-07x3 - 2.873743962E-04x2 + 2.665492612E-01x - 1.046015864E+02"}},
    {PB, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0, -1,
     {"-1.504271300E-13x4 + 6.970715870E-12x3 - 8.826783200E-11x2 + 4.815173010E-10x - 9.355299150E-10",
      "5.327673520E-15x4 - 9.161671870E-13x3 + 5.661116440E-11x2 - 7.529708170E-10x + 3.959486384E-09",
      "-7.311583020E-19x4 + 1.218690880E-15x3 - 4.141209280E-13x2 + 7.848144360E-10x - 1.206591878E-08"}},
    {PB, DefinePropNames::ULTIMATE_TENSILE_STRENGTH, 0, -1,
     {"4.84103414E-06x3 + 1.56492403E-03x2 - 5.95103585E-01x + 7.97978279E+01", "-1.47224270E-05x2 - 7.33943411E-02x + 4.79669496E+01"}},
    {PB, DefinePropNames::PERCENT_ELONGATION, 0, -1,
     {"-1.16625868E-03x + 3.64724545E+01", "-1.80349523E-09x4 + 1.90864780E-06x3 - 7.11892076E-04x2 + 7.59755229E-02x + 3.39808186E+01"}},
    {BI, DefinePropNames::DL_L, 0, 0,
     {"-3.232413626E-03", "-7.828897187E-10x3 + 1.729653010E-07x2 - 1.867340029E-06x - 3.230253866E-03",
      "1.645816061E-13x4 - 1.446404374E-10x3 + 4.891597860E-08x2 + 5.378914492E-06x - 3.350134176E-03"}},
    {BI, DefinePropNames::DENSITY, 0, -1,
     {"9.894009613E+00", "1.762848000E-08x3 - 4.530257000E-06x2 + 4.851565000E-05x + 9.894710375E+00",
      "-4.913319000E-12x4 + 4.318507000E-09x3 - 1.450032000E-06x2 - 1.607596000E-04x + 9.899139000E+00"}},
    {BI, DefinePropNames::MTE, 0, 2,
     {"-7.067876000E-16x5 + 3.100814000E-13x4 - 5.233367000E-11x3 + 4.147870000E-09x2 - 1.446132000E-07x + 1.745853000E-05",
      "-1.481159000E-15x4 + 9.514693000E-13x3 - 2.284204000E-10x2 + 2.528378000E-08x + 1.503344492E-05", "1.619988502E-05"}},
    {BI, DefinePropNames::CTE, 0, 0,
     {"2.814578000E-11x3 - 8.925183000E-09x2 + 9.612387000E-07x - 2.338577000E-05",
      "8.058541000E-13x3 - 4.522550000E-10x2 + 9.153090000E-08x + 6.188021181E-06",
      "1.388889000E-14x4 - 1.433333000E-11x3 + 5.506028000E-09x2 - 9.305673000E-07x + 7.128442699E-05"}},
    {BI, DefinePropNames::DENSITY, 1, -1, {"-1.22389214E-03x + 1.07370826E+01"}},
    {BI, DefinePropNames::DL_L, 1, -1, {"3.48351921E-13x3 + 2.69910381E-09x2 + 3.72613972E-05x - 2.11655535E-02"}},
    {BI, DefinePropNames::CTE, 1, -1, {"1.04505576E-12x2 + 5.39820762E-09x + 3.72613972E-05"}},
    {BI, DefinePropNames::HEAT_CAPACITY, 1, -1, {"5.853 0.318e-3 3.777e5 0"}},
    {BI, DefinePropNames::SPECIFIC_HEAT, 1, -1, {"5.853 0.318e-3 3.777e5 0 208.9804"}},
    {BI, DefinePropNames::HEAT_CAPACITY, 2, 1,
     {"3.829327000E-16x5 - 1.979836000E-12x4 + 4.052583000E-09x3 - 4.129973000E-06x2 + 2.138367000E-03x + 8.467825000E+00", "8.940845459E+00"}},
    {BI, DefinePropNames::SPECIFIC_HEAT, 2, 0,
     {"2.377257000E-02", "2.336179000E-13x3 - 7.419381000E-10x2 + 7.862449000E-07x + 2.349450029E-02"}},
    {BI, DefinePropNames::VISCOSITY, 1, -1, {"7.75762532E+02x - 7.71519161E+00"}},
    {BI, DefinePropNames::VAPOR_PRESSURE, 0, -1,
     {"5.557569404E-12x4 + 6.868890570E-08x3 - 2.376461936E-04x2 + 2.718972431E-01x - 1.117198103E+02",
      "-9.911814390E-12x4 + 6.222251412E-08x3 - 1.516358530E-04x2 + 1.785019340E-01x - 8.245316758E+01"}},
    {BI, DefinePropNames::SEEBECK_COEFF, 1, 1,
     {"5.131030872E-04x2 - 3.019404628E-01x - 2.154654371E+01", "3.295653694E-04x2 - 2.194942844E-01x - 3.064452678E+01"}},
    {PO, DefinePropNames::VAPOR_PRESSURE, 0, -1,
     {"-1.06937985E+01x5 + 3.42139076E+02x4 - 4.36128652E+03x3 + 2.76681472E+04x2 - 8.72683204E+04x + 1.09320616E+05"}},
    {AT, DefinePropNames::VAPOR_PRESSURE, 0, -1,
     {"-8.480543841E-09x4 + 1.226111922E-05x3 - 6.946915556E-03x2 + 1.899016771E+00x - 2.178929999E+02",
      "-9.771630035E-10x4 + 2.087342044E-06x3 - 1.746905137E-03x2 + 7.111630968E-01x - 1.155905441E+02"}},
};

// The comparison is textual, so a dropped trailing zero or a differently written exponent fails
// just as a wrong digit does. Bismuth's liquid heat capacity, for instance, keeps its lower-case
// exponents.
TEST(ElementsLeadToAstatine, QuotedTextsStoredExactly) {
  expectQuoted(QUOTED);
}

TEST(ElementsLeadToAstatine, ConductivitiesHoldTheirResistivityTexts) {
  // A row names no property, because it stands for the resistivity and the conductivity at the
  // same phase and orientation. Lead's solid conductivity is also quoted in QUOTED, which ties the
  // shared texts of that pair to literal values. For bismuth's solid, orientation 0 is the
  // polycrystal and 1 and 2 are the two directions of the trigonal axis.
  const TwinCase pairs[] = {
      {PB, 0, -1, "samples had resistance ratios of 169 and 980", "ultra-high purity"},
      {PB, 1, -1, "", ""},
      {BI, 0, 0, "polycrystal, annealed", "99.999% Bi"},
      {BI, 1, -1, "1.5% error", "99.35% Bi"},
      {BI, 0, 1, "perpendicular to the trigonal axis", ""},
      {BI, 0, 2, "parallel to the trigonal axis", ""},
  };
  for (const auto& p : pairs) expectTwin(p);
}

// The polynomial specific heats already have the molar mass divided into their coefficients.
// Bismuth's liquid instead keeps the four parameters of its heat capacity and adds the molar mass
// as a fifth, so finding that number in another set would mean the two forms were mixed up.
TEST(ElementsLeadToAstatine, OnlyBismuthsLiquidSpecificHeatCarriesTheMolarMass) {
  const Material& bi = element(BI);
  // The leading space belongs to the stored text. Joined to "5.853 0.318e-3 3.777e5 0" it gives
  // exactly the five-parameter text quoted for the liquid's specific heat, and without it the last
  // two parameters would run together.
  EXPECT_EQ(" 208.9804", str(bi.getMolecularWeightStr()));
  // The equation type follows the form of the text, not the property, so a set under SPECIFIC_HEAT
  // can have the type HEAT_CAPACITY.
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, dataSet(bi, DefinePropNames::SPECIFIC_HEAT, 1)->getEquationType());
  for (long index : {PB, BI}) {
    for (int phase = 0; phase < 86; ++phase) {
      // Starting at -1 takes in the phase's own set before its orientation slots.
      for (int o = -1; o < 64; ++o) {
        const BlockOfData* d = dataSet(element(index), DefinePropNames::SPECIFIC_HEAT, phase, o);
        // Empty slots are common in this sweep and are passed over. Bismuth's phase 1 is the
        // liquid, the one place where the molar mass belongs in the text.
        if (!d || (index == BI && phase == 1)) continue;
        for (int k = 0; k < d->getNumOfEqu(); ++k)
          EXPECT_EQ(std::string::npos, str(d->getEquation(k)).find(str(element(index).getMolecularWeightStr())))
              << index << " " << phase << " " << o;
      }
    }
  }
}

// A phase index has no fixed meaning across a record: phase 0 of lead is "solid" for DL_L but
// "as-cast" for tensile strength. A label therefore has to be looked up together with its
// property.
TEST(ElementsLeadToAstatine, LabelsOfOnePhaseIndexDifferByProperty) {
  const Material& pb = element(PB);
  EXPECT_EQ("solid", str(phaseLabel(pb, DefinePropNames::DL_L, 0)));
  EXPECT_EQ("as-cast", str(phaseLabel(pb, DefinePropNames::ULTIMATE_TENSILE_STRENGTH, 0)));
  EXPECT_EQ("as-cast", str(phaseLabel(pb, DefinePropNames::PERCENT_ELONGATION, 0)));
  EXPECT_EQ("annealed", str(phaseLabel(pb, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0)));
  EXPECT_EQ("entire range", str(phaseLabel(pb, DefinePropNames::VAPOR_PRESSURE, 0)));
  // This identifies the second gas curve in QUOTED, the row with phase 2 and orientation 1, as the
  // one for Pb2.
  EXPECT_EQ("CC(Pb2)CC", str(orientationLabel(pb, DefinePropNames::HEAT_CAPACITY, 2, 1)));
  const Material& bi = element(BI);
  EXPECT_EQ("single crystal", str(phaseLabel(bi, DefinePropNames::SEEBECK_COEFF, 0)));
  EXPECT_EQ("polycrystal", str(phaseLabel(bi, DefinePropNames::SEEBECK_COEFF, 1)));
  EXPECT_EQ("solid", str(phaseLabel(bi, DefinePropNames::THERMAL_CONDUCTIVITY, 0)));
  EXPECT_EQ("polycrystal, annealed", str(orientationLabel(bi, DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0)));
  // Orientation indices shift between properties as well. The perpendicular direction is 0 here,
  // where the phase is a single crystal, but 1 in the resistivity pairs, where the polycrystal
  // takes slot 0.
  EXPECT_EQ("perpendicular to the trigonal axis", str(orientationLabel(bi, DefinePropNames::SEEBECK_COEFF, 0, 0)));
  EXPECT_EQ("parallel to the trigonal axis", str(orientationLabel(bi, DefinePropNames::THERMAL_CONDUCTIVITY, 0, 2)));
  EXPECT_EQ("a-axis", str(orientationLabel(bi, DefinePropNames::DL_L, 0, 1)));
  EXPECT_EQ("c-axis", str(orientationLabel(bi, DefinePropNames::MTE, 0, 2)));
  EXPECT_EQ("polycrystal", str(orientationLabel(bi, DefinePropNames::CTE, 0, 0)));
}

// These curves are measured at one fixed temperature, which is kept as the reference temperature.
// Their x axis is another quantity, although its limits are still read through getTemperature.
TEST(ElementsLeadToAstatine, MechanicalTestConditions) {
  const Material& pb = element(PB);
  const BlockOfData* ss = dataSet(pb, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  ASSERT_NE(nullptr, ss);
  EXPECT_EQ("tested at $$20C$$, EE(1^-4)EE/s", str(orientationLabel(pb, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0, 0)));
  // The label's 20 degrees C in kelvin: 20 + 273.15 = 293.15.
  EXPECT_NEAR(293.15, ss->getRefTemperatureK(), 1e-9);
  // This getter serves several kinds of test condition. Here it holds the strain rate, and its
  // number must agree with the label, where 1^-4 stands for 1 x 10^-4 per second.
  EXPECT_EQ(0.0001, ss->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.0, ss->getTemperature(0));
  // The upper end of the strain range, not a temperature; entry k + 1 closes segment k.
  EXPECT_EQ(0.37, ss->getTemperature(1));
  // The stress has to vanish at zero strain, so the polynomial may have no constant term other
  // than zero.
  EXPECT_EQ(0.0, polynomialValue(ss->getEquation(0), 0.0));
  const BlockOfData* mu = dataSet(pb, DefinePropNames::APPARENT_VISCOSITY, 1, 0);
  ASSERT_NE(nullptr, mu);
  EXPECT_EQ("tested at $$675F$$", str(orientationLabel(pb, DefinePropNames::APPARENT_VISCOSITY, 1, 0)));
  // From the label's 675 degrees F: (675 - 32) x 5 / 9 + 273.15 = 630.3722 K.
  EXPECT_NEAR(630.3722222222223, mu->getRefTemperatureK(), 1e-9);
  EXPECT_EQ(0.0, mu->getTemperature(0));
  EXPECT_EQ(2600.0, mu->getTemperature(1));
  // The zero-shear value is the viscosity curve's value at the test temperature.
  const double viscosity = std::exp(973.3313342 / mu->getRefTemperatureK() - 7.562584904);
  // The exponent uses the coefficients of lead's VISCOSITY row in QUOTED, a fit of ln(viscosity)
  // against 1/T: 973.3313342 / 630.3722 - 7.562584904 = -6.01853, which gives about 2.433E-03. The
  // tolerance is relative because the value is so small; an absolute 1e-6 would let through an
  // error of 0.04 percent. A change to that row has to be carried over to these literals.
  EXPECT_NEAR(viscosity, polynomialValue(mu->getEquation(0), 0.0), viscosity * 1e-6);
  // The condition appears both as the phase label, checked in the label test, and as the note of
  // the set itself.
  for (int property : {DefinePropNames::ULTIMATE_TENSILE_STRENGTH, DefinePropNames::PERCENT_ELONGATION})
    EXPECT_EQ(str(dataSet(pb, property, 0)->getNote()), "as-cast");
}

// The two compacts share a phase and differ in mesh size, carrier concentration and mobility, so
// swapped orientations would show up here. The curve quoted for phase 1, orientation 1 belongs to
// the coarser powder.
TEST(ElementsLeadToAstatine, PowderCompactNotes) {
  const Material& bi = element(BI);
  EXPECT_EQ("-325 to +400 mesh powder was pressed at SS(60 ksi)SS, annealed 15 minutes at $$220C$$, n-type, carrier "
            "concentration = EE(6^17)EE/cm^3, mobility = 8000 cm^2/(V-s)",
            str(dataSet(bi, DefinePropNames::SEEBECK_COEFF, 1, 0)->getNote()));
  EXPECT_EQ("-50 to +100 mesh powder was pressed at SS(60 ksi)SS, annealed 15 minutes at $$220C$$, n-type, carrier "
            "concentration = EE(1^18)EE/cm^3, mobility = 11000 cm^2/(V-s)",
            str(dataSet(bi, DefinePropNames::SEEBECK_COEFF, 1, 1)->getNote()));
  EXPECT_EQ("978", str(dataSet(bi, DefinePropNames::SEEBECK_COEFF, 1, 1)->getAddEditHistoryVersionStr()));
  // The history belongs to the single data set, not to the property: this single-crystal curve
  // differs from the polycrystal one above.
  EXPECT_EQ("964", str(dataSet(bi, DefinePropNames::SEEBECK_COEFF, 0, 1)->getAddEditHistoryVersionStr()));
  // Several entries share one string, separated by spaces, and their order counts in the
  // comparison.
  EXPECT_EQ("948 974", str(dataSet(bi, DefinePropNames::SPECIFIC_HEAT, 0)->getAddEditHistoryVersionStr()));
  EXPECT_EQ("948 960 978", str(dataSet(element(PB), DefinePropNames::VISCOSITY, 1)->getAddEditHistoryVersionStr()));
  EXPECT_EQ("982", str(dataSet(element(PB), DefinePropNames::SEEBECK_COEFF, 0)->getAddEditHistoryVersionStr()));
}

// DL_L and MTE are measured from a reference length and need its temperature; CTE, a derivative,
// and DENSITY store 0. The liquids refer to the melting point in whole kelvin, 601 for lead and
// 545 for bismuth. Liquid lead's DL_L is zero there: 0.00131532 + 0.02023917 - 0.02155449 = 0.
TEST(ElementsLeadToAstatine, ExpansionReferenceTemperatures) {
  const struct { long index; int property, phase, orientation; double refT; } sets[] = {
      {PB, DefinePropNames::DL_L, 0, -1, 293},   {PB, DefinePropNames::MTE, 0, -1, 293},
      {PB, DefinePropNames::DL_L, 1, -1, 601},   {PB, DefinePropNames::MTE, 1, -1, 601},
      {PB, DefinePropNames::CTE, 1, -1, 0},      {PB, DefinePropNames::DENSITY, 0, -1, 0},
      {BI, DefinePropNames::DL_L, 0, 1, 293},    {BI, DefinePropNames::DL_L, 0, 2, 293},
      {BI, DefinePropNames::MTE, 0, 0, 293},     {BI, DefinePropNames::CTE, 0, 2, 0},
      {BI, DefinePropNames::DL_L, 1, -1, 545},   {BI, DefinePropNames::MTE, 1, -1, 545},
      {BI, DefinePropNames::CTE, 1, -1, 0},
  };
  for (const auto& s : sets) {
    const BlockOfData* d = dataSet(element(s.index), s.property, s.phase, s.orientation);
    // A missing set ends the test at this row, before the pointer is used; the rows after it are
    // then not checked.
    ASSERT_NE(nullptr, d) << s.index << " " << s.property << " " << s.orientation;
    // The comparison is exact, so 293 must be stored as such and not as 293.15, the value used for
    // the mechanical test at 20 degrees C.
    EXPECT_EQ(s.refT, d->getRefTemperatureK()) << s.index << " " << s.property;
  }
}

TEST(ElementsLeadToAstatine, PoloniumAndAstatineHaveNoFluidData) {
  for (long index : {PO, AT}) {
    const Material& m = element(index);
    // The inner loop starts at phase 1 because phase 0 holds the data these two records do have,
    // vapor pressure included.
    for (int property = 0; property < Material::NUM_PROPERTIES; ++property)
      for (int phase = 1; phase < 86; ++phase) EXPECT_EQ(nullptr, dataSet(m, property, phase)) << index << " " << property;
  }
  const BlockOfData* po = dataSet(element(PO), DefinePropNames::DENSITY, 0);
  const BlockOfData* at = dataSet(element(AT), DefinePropNames::DENSITY, 0);
  ASSERT_NE(nullptr, po);
  ASSERT_NE(nullptr, at);
  // A single value is stored as an equation text too, so its zeros are part of the comparison.
  EXPECT_EQ("9.40000000E+00", str(po->getEquation(0)));
  EXPECT_EQ("6.35000000E+00", str(at->getEquation(0)));
  EXPECT_EQ("", str(po->getReference()));
  EXPECT_EQ("", str(at->getReference()));
  EXPECT_EQ(singleNote("predicted value"), str(at->getNote()));
  // The type decides what x means. At 527 K, x = ln 527 is about 6.27 and the leading term about
  // -1.03E+05, which the other terms nearly cancel; with x = 527 that term alone would be about
  // -4E+14.
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, dataSet(element(PO), DefinePropNames::VAPOR_PRESSURE, 0)->getEquationType());
  EXPECT_EQ(singleNote("estimated data, uncertainty is +/- 50%"),
            str(dataSet(element(AT), DefinePropNames::THERMAL_CONDUCTIVITY, 0)->getNote()));
}

}  // namespace
