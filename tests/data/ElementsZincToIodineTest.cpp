// The element records zinc to iodine: positions, identity fields, data-set
// counts and the sets that catch transcription faults.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/References.h"
#include "notes/ReferencesThesis.h"
#include "catalog/MaterialStandardsEnums.h"

using namespace ElementTest;

namespace {

// Each row keeps one rule between its first two numbers: the second is the index plus 835, so zinc
// has 29 + 835 = 864 and iodine 52 + 835 = 887. Arsenic fills index 32 although its row stands
// last. The consuming loop hands over one row at a time, so row order carries no meaning, but the
// index must match the slot the record is loaded into.
const ElementRecord RECORDS[] = {
    {29, 864, "Zinc", "Zn", 65.38, 692.7, 1180, 44, ""},
    {30, 865, "Gallium", "Ga", 69.72, 302.9, 2676, 20, ""},
    {31, 866, "Germanium", "Ge", 72.59, 1211.4, 3106, 50, "at 9.37 GHz: Dk = 16.6"},
    {33, 868, "Selenium", "Se", 78.96, 494, 958, 53, ""},
    {34, 869, "Bromine", "Br", 79.904, 265.8, 332, 19, "critical point: $$584.0K$$ and SS(10.30 MPa)SS, triple point: $$265.9K$$ and 5.8 kPa"},
    {35, 870, "Krypton", "Kr", 83.7982, 115.8, 119.9, 18, "critical point: $$209.3K$$ and SS(5.50 MPa)SS, triple point: $$115.8K$$ and 74.1 kPa"},
    {36, 871, "Rubidium", "Rb", 85.466, 312.5, 961, 23, ""},
    {37, 872, "Strontium", "Sr", 87.62, 1050, 1650, 20, ""},
    {38, 873, "Yttrium", "Y", 88.906, 1799, 3203, 24, ""},
    {39, 874, "Zirconium", "Zr", 91.22, 2128, 4650, 49, ""},
    {40, 875, "Niobium", "Nb Columbium Cb", 92.9064, 2742, 5017, 102, ""},
    {41, 876, "Molybdenum", "Mo", 95.94, 2896, 4912, 131, ""},
    {42, 877, "Technetium", "Tc", 98, 2430, 4538, 9, ""},
    {43, 878, "Ruthenium", "Ru", 101.07, 2607, 4423, 21, ""},
    {44, 879, "Rhodium", "Rh", 102.9055, 2237, 3968, 27, ""},
    {45, 880, "Palladium", "Pd", 106.42, 1828, 3236, 33, ""},
    {46, 881, "Silver", "Ag", 107.868, 1234.9, 4535, 64, ""},
    {47, 882, "Cadmium", "Cd", 112.41, 594.2, 1040, 28, ""},
    {48, 883, "Indium", "In", 114.82, 429.8, 2345, 30, ""},
    {49, 884, "Tin", "Sn", 118.69, 505.1, 2875, 40, ""},
    {50, 885, "Antimony", "Sb", 121.76, 903.8, 1908, 30, ""},
    {51, 886, "Tellurium", "Te", 127.603, 722.7, 1261, 34, ""},
    {52, 887, "Iodine", "I", 126.905, 386.9, 457.4, 23, "critical point: $$819.0K$$ and SS(11.70 MPa)SS, triple point: $$386.6K$$ and 12.1 kPa"},
    {32, 867, "Arsenic", "As", 74.9216, 1090, 0, 14, "critical point: $$1673.0K$$, triple point: $$1090.0K$$ and 3628.0 kPa"},
};

// The load starts at slot 29 and returns the index after the last record: 24 records fill 29 to
// 52, and 29 + 24 = 53. Slots 28 and 53 act as guards on both sides. They must still show the
// unique ID -1 of an unfilled material, so a record written one place too early or too late fails
// here even if the count is right.
TEST(ElementsZincToIodine, ClassesAppendTheirRecordsFromIndex29) {
  FXArray<Material> m;
  EXPECT_EQ(53, DataTest::load(m, classNames(16, 26), 29, 60));
  EXPECT_EQ(-1, m[28].getUniqueID());
  EXPECT_EQ(-1, m[53].getUniqueID());
}

// The rows supply the expected values and expectRecord does the comparing. An added data set or a
// changed identity field therefore needs its row in RECORDS edited along with the element's class.
TEST(ElementsZincToIodine, IdentityFieldsAndDataSetCounts) {
  for (const ElementRecord& r : RECORDS) expectRecord(r);
}

// Resistivity and conductivity are one loop: the same curves twice, and only
// the conductivity notes end with the reciprocal note.
struct PairCase {
  // The index is the material slot used by element(). Phase and orientation are slots too, and an
  // orientation of -1 means that the data set hangs on the phase itself instead of on one of its
  // orientations.
  long index;
  int phase;
  int orientation;
};

// A pair is listed only where both properties have a set at exactly that slot. Solid germanium
// {31, 0} and solid cadmium {47, 0} are left out because their own tests expect null there.
// Ruthenium appears as {43, 0, 0} because its solid data sits on an orientation, with nothing at
// phase level.
const PairCase PAIRS[] = {{29, 0, -1}, {29, 1, -1}, {30, 0, -1}, {30, 1, -1}, {31, 1, -1},
                            {36, 0, -1}, {36, 1, -1}, {37, 0, -1}, {37, 1, -1},
                            {39, 0, 0},  {39, 1, -1}, {39, 0, 1},  {40, 0, 0},  {40, 1, -1}, {41, 0, -1}, {41, 1, -1},
                            {43, 0, 0},  {44, 0, -1}, {44, 1, -1}, {45, 0, -1}, {45, 1, -1},
                            {46, 0, 0},  {46, 0, 1},  {46, 1, -1}, {47, 1, -1}, {48, 0, -1}, {48, 1, -1},
                            {49, 0, -1}, {49, 1, -1}, {50, 0, -1}, {50, 1, -1}, {51, 1, -1}};

TEST(ElementsZincToIodine, ResistivityAndConductivityShareTheirCurves) {
  for (const PairCase& c : PAIRS) {
    // The result tests false when the pair could not be obtained. Returning then keeps the next
    // line from dereferencing missing sets, but it also ends the whole test, so the pairs after
    // the first broken one are not examined in that run.
    const Twin t = expectConductivityTwin(c.index, c.phase, c.orientation);
    if (!t) return;
    // The expected conductivity note is built from the resistivity note. Tin's "DC four-point
    // probe technique, 99.99% pure" gains ", calculated as the reciprocal of the resistivity",
    // while strontium's empty liquid note gives that phrase alone, without a leading comma.
    EXPECT_EQ(reciprocalNote(str(t.resistivity->getNote())), str(t.conductivity->getNote())) << c.index << " " << c.phase;
  }
}

TEST(ElementsZincToIodine, ZincAndGallium) {
  const Material& zn = element(29);
  const Material& ga = element(30);
  // The solid zinc expansion and density run past the melting point and
  // overlap the liquid sets.
  for (int property : {DefinePropNames::DL_L, DefinePropNames::MTE, DefinePropNames::DENSITY}) {
    // Zinc stores expansion on orientation 0 but density directly on the phase, hence the switch
    // to -1 for density. Asking for the wrong level would give null although the data exists at
    // the other one.
    const BlockOfData* solid = dataSet(zn, property, 0, property == DefinePropNames::DENSITY ? -1 : 0);
    ASSERT_NE(nullptr, solid);
    // A set with n equations has n + 1 breakpoints, numbered 0 to n, so the breakpoint at index
    // getNumOfEqu() is the upper end of the whole curve. Here that is 890 K, about 197 K above the
    // 692.7 K in zinc's row.
    EXPECT_EQ(890.0, solid->getTemperature(solid->getNumOfEqu()));
    ASSERT_NE(nullptr, dataSet(zn, property, 1));
  }
  // No polycrystal expansion coefficient below 265 K.
  EXPECT_EQ(265.0, dataSet(zn, DefinePropNames::CTE, 0, 0)->getTemperature(0));
  // Phase 1 of the compressive stress-strain curves is a test direction.
  const Property* comp = zn.getProperty(DefinePropNames::COMP_TRUE_STRESS_STRAIN);
  // The pointer is checked with ASSERT because the next line goes through it. A plain EXPECT would
  // record the failure and then carry on into the null pointer.
  ASSERT_NE(nullptr, comp);
  EXPECT_EQ(std::string("rod, parallel, 0.0011/s"), str(comp->getPhase(1)->getName()));
  EXPECT_EQ(std::string("240 nm grain"), str(zn.getProperty(DefinePropNames::TRUE_STRESS_TRUE_STRAIN)->getPhase(0)->getName()));
  // The array position is the orientation number: orientation 0 was tested at 0.0001/s, 1 at
  // 0.001/s and 2 at 0.004/s. Inserting a curve in the middle of the element's data shifts these
  // slots and needs the same insertion here.
  const double rates[] = {0.0001, 0.001, 0.004};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData* d = dataSet(zn, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0, o);
    ASSERT_NE(nullptr, d);
    // One stored number serves several properties, and the property decides its meaning. It is a
    // strain rate here, a wavelength for the refractive index over temperature, the R ratio for
    // fatigue, a strain in percent for creep strength and a time in hours for isochronous creep.
    EXPECT_DOUBLE_EQ(rates[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(293.15, d->getRefTemperatureK());
  }
  EXPECT_DOUBLE_EQ(0.0011, dataSet(zn, DefinePropNames::COMP_TRUE_STRESS_STRAIN, 1, 0)->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The apparent viscosity runs over shear rate, tested at 450 C.
  const BlockOfData* apparent = dataSet(zn, DefinePropNames::APPARENT_VISCOSITY, 1, 0);
  ASSERT_NE(nullptr, apparent);
  // 450 C is stored in kelvin, 450 + 273.15 = 723.15. The reference temperature holds the test
  // temperature because the curve's own axis is taken by the shear rate; the call below therefore
  // passes 0 as a shear rate, not as a temperature.
  EXPECT_DOUBLE_EQ(723.15, apparent->getRefTemperatureK());
  EXPECT_NEAR(3.31643e-3, curveValue(*apparent, 0), 1e-9);
  // Versions: 948 974 on the solid heat capacity, specific heat and
  // diffusivity; 978 alone on the rising surface tension.
  EXPECT_EQ(std::string("948 974"), str(dataSet(zn, DefinePropNames::HEAT_CAPACITY, 0)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("948 974"), str(dataSet(zn, DefinePropNames::SPECIFIC_HEAT, 0)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("948 974"), str(dataSet(zn, DefinePropNames::THERMAL_DIFFUSIVITY, 0, 0)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("978"), str(dataSet(zn, DefinePropNames::SURFACE_TENSION, 1, 1)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("948"), str(dataSet(zn, DefinePropNames::SURFACE_TENSION, 1, 0)->getAddEditHistoryVersionStr()));
  // The solid conductivity curves start at 0 K with 0.
  EXPECT_EQ(0.0, curveValue(*dataSet(zn, DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0), 0));
  // The comparison with 0.0 is exact. At x = 0 a polynomial leaves just its constant term, so even
  // a tiny leftover constant from a fit would fail. Zinc is read on orientation 0 and gallium at
  // phase level, following where each element stores its curve.
  EXPECT_EQ(0.0, curveValue(*dataSet(ga, DefinePropNames::THERMAL_CONDUCTIVITY, 0), 0));
  // Gallium: no solid density or expansion; one resistivity line through
  // both phases.
  EXPECT_EQ(nullptr, dataSet(ga, DefinePropNames::DENSITY, 0));
  EXPECT_EQ(nullptr, dataSet(ga, DefinePropNames::DL_L, 0));
  EXPECT_NEAR(2.7225e-7, curveValue(*dataSet(ga, DefinePropNames::ELECTRICAL_RESISTIVITY, 0), 303), 1e-10);
  // Both phases are read at 303 K, a hair above the 302.9 K in gallium's row, so one number must
  // come out of the solid and the liquid set alike. The tolerance of 1e-10 is about 0.04% of the
  // value.
  EXPECT_NEAR(2.7225e-7, curveValue(*dataSet(ga, DefinePropNames::ELECTRICAL_RESISTIVITY, 1), 303), 1e-10);
  EXPECT_EQ(std::string("high purity"), str(dataSet(zn, DefinePropNames::ELASTIC_MODULUS, 0)->getComposition()));
  EXPECT_EQ(std::string("purity 99.99% or higher"), str(dataSet(zn, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0)->getComposition()));
}

TEST(ElementsZincToIodine, GermaniumAndArsenic) {
  const Material& ge = element(31);
  const Material& as = element(32);
  // Liquid germanium only has resistivity data.
  EXPECT_EQ(nullptr, dataSet(ge, DefinePropNames::ELECTRICAL_RESISTIVITY, 0));
  // A conductivity set holds the resistivity curve, so curveValue returns about 6.0e-7 and the
  // test inverts it to get 1.666e6. Comparing curveValue with a conductivity directly would be
  // wrong by many orders of magnitude.
  EXPECT_NEAR(1.666e6, 1.0 / curveValue(*dataSet(ge, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 1), 1212), 2e3);
  // The solid expansivity ends at 300 K, the expansion runs on to 1085 K.
  EXPECT_EQ(300.0, dataSet(ge, DefinePropNames::CTE, 0)->getTemperature(2));
  EXPECT_EQ(1085.0, dataSet(ge, DefinePropNames::DL_L, 0)->getTemperature(2));
  // Refractive index: the test temperature is label and reference
  // temperature; the wavelength is label and extra value.
  const Property* ri = ge.getProperty(DefinePropNames::REFRACTIVE_INDEX_VS_WL);
  ASSERT_NE(nullptr, ri);
  EXPECT_EQ(std::string("measured in vacuum"), str(ri->getPhase(0)->getName()));
  EXPECT_EQ(std::string("tested at $$295K$$"), str(ri->getPhase(0)->getOrientation(11)->getName()));
  const BlockOfData* at295 = dataSet(ge, DefinePropNames::REFRACTIVE_INDEX_VS_WL, 0, 11);
  EXPECT_EQ(3, at295->getNumOfEqu());
  // With three equations the last breakpoint has index 3. The accessor is called getTemperature
  // for every property, but on this curve the x axis is the wavelength, so 14000 is in nanometres
  // and the 295 K of the test sits in the reference temperature.
  EXPECT_EQ(14000.0, at295->getTemperature(3));
  EXPECT_EQ(295.0, at295->getRefTemperatureK());
  EXPECT_EQ(std::string("measured in vacuum"), str(at295->getNote()));
  EXPECT_EQ(std::string("optical grade, > 99.999% pure"), str(at295->getComposition()));
  const BlockOfData* at5500 = dataSet(ge, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 8);
  EXPECT_EQ(std::string("measured at 5500 nm"), str(ge.getProperty(DefinePropNames::REFRACTIVE_INDEX_VS_T)->getPhase(0)->getOrientation(8)->getName()));
  EXPECT_EQ(5500.0, at5500->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The two families agree at every wavelength and test temperature.
  const int temps[] = {30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 250, 295};
  // Positions in both arrays are orientation numbers. temps[11] = 295 belongs to orientation 11 of
  // the curves over wavelength, and waves[8] = 5500 to orientation 8 of the curves over
  // temperature, the same slots that were checked by name above.
  const int waves[] = {1800, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500};
  // The loops visit all 12 x 9 = 108 crossings of the two families. For o = 11 and w = 8, one side
  // reads the 295 K curve at 5500 nm and the other reads the 5500 nm curve at 295 K. A curve
  // entered in the wrong slot of either family breaks a whole row or column of these comparisons.
  for (int o = 0; o < 12; ++o)
    for (int w = 0; w < 9; ++w)
      EXPECT_NEAR(curveValue(*dataSet(ge, DefinePropNames::REFRACTIVE_INDEX_VS_WL, 0, o), waves[w]),
                  curveValue(*dataSet(ge, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, w), temps[o]), 1.4e-4)
          << temps[o] << " K, " << waves[w] << " nm";
  // Shear modulus, Poisson's ratio and bulk modulus for the polycrystal only.
  for (int property : {DefinePropNames::SHEAR_MODULUS, DefinePropNames::POISSONS_RATIO, DefinePropNames::BULK_MODULUS}) {
    EXPECT_NE(nullptr, dataSet(ge, property, 0, 0));
    EXPECT_EQ(nullptr, dataSet(ge, property, 0, 1));
  }
  EXPECT_EQ(std::string("<100> axis"), str(ge.getProperty(DefinePropNames::ELASTIC_MODULUS)->getPhase(0)->getOrientation(2)->getName()));
  EXPECT_EQ(std::string("948 982"), str(dataSet(ge, DefinePropNames::THERMAL_DIFFUSIVITY, 1)->getAddEditHistoryVersionStr()));
  // Arsenic: the single density is a room-temperature value without citation.
  const BlockOfData* rho = dataSet(as, DefinePropNames::DENSITY, 0);
  ASSERT_NE(nullptr, rho);
  EXPECT_TRUE(rho->isSinglePointData());
  EXPECT_EQ(293.15, rho->getTemperature(0));
  // This compares the stored text, not a parsed number. Rewriting the value as 5.727 would keep
  // the density the same and still fail, so the number of digits and the exponent form are part of
  // what is fixed here.
  EXPECT_EQ(std::string("5.72700000E+00"), str(rho->getEquation(0)));
  EXPECT_EQ(str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING), str(rho->getNote()));
  EXPECT_EQ(std::string(""), str(rho->getReference()));
  // The vapour pressure sits on the liquid phase below the melting point.
  const BlockOfData* vp = dataSet(as, DefinePropNames::VAPOR_PRESSURE, 1);
  ASSERT_NE(nullptr, vp);
  // The curve is read at 876 K, far below the 1090 K in arsenic's row, although it is filed under
  // phase 1. Code that picks the phase from the temperature would look in phase 0 for this value.
  EXPECT_NEAR(639.7, curveValue(*vp, 876), 0.5);
  // One gas orientation per species; the specific heat is per gram of it.
  const char* species[] = {"As", "CC(As2)CC", "CC(As3)CC", "CC(As4)CC"};
  // The orientation number plus one is the number of atoms in the gas molecule, which the molar
  // mass below depends on. As has 74.9216 g/mol, As2 149.8432, As3 224.7648 and As4 299.6864.
  for (int o = 0; o < 4; ++o) {
    const BlockOfData* cp = dataSet(as, DefinePropNames::HEAT_CAPACITY, 2, o);
    const BlockOfData* c = dataSet(as, DefinePropNames::SPECIFIC_HEAT, 2, o);
    ASSERT_NE(nullptr, cp);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(std::string(species[o]), str(as.getProperty(DefinePropNames::HEAT_CAPACITY)->getPhase(2)->getOrientation(o)->getName()));
    // Heat capacity per mole divided by the molar mass of that species must give the specific heat
    // per gram. Dividing by the plain atomic weight would make the As4 value four times too large.
    // The tolerance is relative, one part in 100000, because the expected values shrink with the
    // size of the molecule.
    EXPECT_NEAR(curveValue(*cp, 600) / ((o + 1) * 74.9216), curveValue(*c, 600), 1e-5 * curveValue(*c, 600));
  }
}

TEST(ElementsZincToIodine, SeleniumAndBromine) {
  const Material& se = element(33);
  const Material& br = element(34);
  // The glassy elastic constants are single values stored at 293.15 K.
  const BlockOfData* e = dataSet(se, DefinePropNames::ELASTIC_MODULUS, 0);
  ASSERT_NE(nullptr, e);
  EXPECT_TRUE(e->isSinglePointData());
  EXPECT_EQ(std::string("9.85985000E+00"), str(e->getEquation(0)));
  EXPECT_EQ(293.15, e->getTemperature(0));
  // A single value still has two breakpoints, and both hold the same temperature. The range has no
  // width, so code that spreads points between the two ends has to cope with a difference of zero.
  EXPECT_EQ(293.15, e->getTemperature(1));
  EXPECT_EQ(std::string("976"), str(e->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("glassy, amorphous"), str(se.getProperty(DefinePropNames::ELASTIC_MODULUS)->getPhase(0)->getName()));
  // One form, different slots per property.
  EXPECT_EQ(std::string("868|1|2|-1"), str(dataSet(se, DefinePropNames::THERMAL_CONDUCTIVITY, 2)->getDatasetUniqueIdentifierStr()));
  // The identifier joins the unique ID, property number, phase and orientation with bars. 868 is
  // selenium's ID from RECORDS, the 1 before the last bar is the phase asked for, and the closing
  // -1 says the set lies on the phase itself.
  EXPECT_EQ(std::string("868|26|1|-1"), str(dataSet(se, DefinePropNames::VISCOSITY, 1)->getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(std::string("trigonal"), str(se.getProperty(DefinePropNames::DL_L)->getPhase(0)->getName()));
  EXPECT_EQ(std::string("glassy, amorphous"), str(se.getProperty(DefinePropNames::HEAT_CAPACITY)->getPhase(0)->getOrientation(1)->getName()));
  EXPECT_NE(nullptr, dataSet(se, DefinePropNames::DL_L, 1));
  // The c-axis expands on cooling; the a-axis and polycrystal contract.
  EXPECT_NEAR(0.0040, curveValue(*dataSet(se, DefinePropNames::DL_L, 0, 2), 10), 2e-4);
  EXPECT_NEAR(-0.0154, curveValue(*dataSet(se, DefinePropNames::DL_L, 0, 1), 10), 3e-4);
  // For this property phase 1 is not the melt: it is read at 10 K and belongs to the polycrystal,
  // while the trigonal axes are orientations 1 and 2 of phase 0. Elsewhere in this test, phase 1
  // of selenium's viscosity is the ordinary liquid slot.
  EXPECT_NEAR(-0.0104, curveValue(*dataSet(se, DefinePropNames::DL_L, 1), 10), 2e-4);
  for (double t : {10.0, 50.0, 150.0, 300.0}) EXPECT_LT(curveValue(*dataSet(se, DefinePropNames::CTE, 0, 2), t), 0.0) << t;
  // The glass transition steps the glassy heat capacity up at 303.4 K.
  const BlockOfData* glass = dataSet(se, DefinePropNames::HEAT_CAPACITY, 0, 1);
  ASSERT_NE(nullptr, glass);
  EXPECT_EQ(0.0, curveValue(*glass, 0));
  // polynomialValue evaluates one chosen segment, so both sides of the jump can be read at the
  // shared breakpoint. Segment 2 ends at 6.459 and segment 3 begins at 9.634, a step of 3.175. A
  // single curveValue call at 303.4 K can return just one of the two.
  EXPECT_NEAR(6.459, polynomialValue(glass->getEquation(2), 303.4), 0.005);
  EXPECT_NEAR(9.634, polynomialValue(glass->getEquation(3), 303.4), 0.005);
  // Gas species Se to Se8.
  EXPECT_EQ(std::string("CC(Se8)CC"), str(se.getProperty(DefinePropNames::SPECIFIC_HEAT)->getPhase(2)->getOrientation(7)->getName()));
  // A monatomic ideal gas has a molar heat capacity of 5/2 R, about 4.968 cal/(mol K). The
  // expected 4.977 lies close to that, which confirms that orientation 0 is the single atom and
  // that the molar values are in calories.
  EXPECT_NEAR(4.977, curveValue(*dataSet(se, DefinePropNames::HEAT_CAPACITY, 2, 0), 293), 0.002);
  EXPECT_EQ(std::string("condensed phases"), str(se.getProperty(DefinePropNames::VAPOR_PRESSURE)->getPhase(0)->getName()));
  EXPECT_EQ(std::string("970"), str(dataSet(se, DefinePropNames::THERMAL_DIFFUSIVITY, 0, 1)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("948"), str(dataSet(se, DefinePropNames::THERMAL_DIFFUSIVITY, 0, 0)->getAddEditHistoryVersionStr()));
  // Bromine: vapour phase 3, gas species, one vapour-pressure text for solid
  // and liquid, a single liquid density.
  EXPECT_EQ(std::string("vapor"), str(br.getProperty(DefinePropNames::THERMAL_CONDUCTIVITY)->getPhase(3)->getName()));
  EXPECT_EQ(250.0, dataSet(br, DefinePropNames::THERMAL_CONDUCTIVITY, 2, 1)->getTemperature(0));
  const BlockOfData* vs = dataSet(br, DefinePropNames::VAPOR_PRESSURE, 0, 0);
  const BlockOfData* vl = dataSet(br, DefinePropNames::VAPOR_PRESSURE, 1, 0);
  ASSERT_NE(nullptr, vs);
  ASSERT_NE(nullptr, vl);
  // The equation texts are compared, so the solid and liquid phases must carry the same curve
  // digit for digit. If one is edited alone, this fails even where the two still give nearly equal
  // pressures.
  EXPECT_EQ(str(vs->getEquation(0)), str(vl->getEquation(0)));
  EXPECT_NEAR(771, curveValue(*vl, 332), 3);
  const BlockOfData* rho = dataSet(br, DefinePropNames::DENSITY, 1);
  ASSERT_NE(nullptr, rho);
  EXPECT_TRUE(rho->isSinglePointData());
  EXPECT_EQ(std::string("3.12000000E+00"), str(rho->getEquation(0)));
  EXPECT_EQ(nullptr, dataSet(br, DefinePropNames::DL_L, 0));
  EXPECT_NEAR(17.99761, curveValue(*dataSet(br, DefinePropNames::HEAT_CAPACITY, 1, 0), 332), 0.005);
  EXPECT_EQ(std::string("988"), str(dataSet(br, DefinePropNames::THERMAL_DIFFUSIVITY, 1)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("capillary rise method"), str(dataSet(br, DefinePropNames::SURFACE_TENSION, 1)->getNote()));
}

TEST(ElementsZincToIodine, KryptonRubidiumAndStrontium) {
  const Material& kr = element(35);
  const Material& rb = element(36);
  const Material& sr = element(37);
  // One vapour-pressure curve through solid and liquid.
  const BlockOfData* vp = dataSet(kr, DefinePropNames::VAPOR_PRESSURE, 0);
  ASSERT_NE(nullptr, vp);
  // 119.9 K is krypton's boiling point from RECORDS, where the pressure should be near one
  // atmosphere, 760 mm Hg. The 755 with its margin of 5 fits that. The curve is reached through
  // phase 0 although this temperature lies above the melting point of 115.8 K.
  EXPECT_NEAR(755, curveValue(*vp, 119.9), 5);
  EXPECT_EQ(std::string("948 990"), str(vp->getAddEditHistoryVersionStr()));
  // Four conductivity phases; the ideal-gas density names its own phase.
  EXPECT_EQ(std::string("vapor"), str(kr.getProperty(DefinePropNames::THERMAL_CONDUCTIVITY)->getPhase(3)->getName()));
  EXPECT_EQ(std::string("ideal gas"), str(kr.getProperty(DefinePropNames::DENSITY)->getPhase(2)->getName()));
  EXPECT_EQ(std::string("gas"), str(kr.getProperty(DefinePropNames::VISCOSITY)->getPhase(2)->getName()));
  const BlockOfData* ig = dataSet(kr, DefinePropNames::DENSITY, 2);
  EXPECT_EQ(EquationTypeEnums::IDEAL_GAS_DENSITY, ig->getEquationType());
  EXPECT_EQ(50.0, dataSet(kr, DefinePropNames::VISCOSITY, 2)->getTemperature(0));
  EXPECT_EQ(115.0, dataSet(kr, DefinePropNames::DL_L, 0)->getRefTemperatureK());
  // Relative expansion is measured from the length at the reference temperature, so it has to pass
  // through zero there. The check ties the stored 115 K to the curve: changing one without the
  // other shows up here.
  EXPECT_NEAR(0.0, curveValue(*dataSet(kr, DefinePropNames::DL_L, 0), 115), 1e-6);
  // Single values.
  for (const auto& c : {std::make_pair(&rb, DefinePropNames::DENSITY), std::make_pair(&sr, DefinePropNames::DENSITY),
                        std::make_pair(&sr, DefinePropNames::THERMAL_DIFFUSIVITY)}) {
    // The pairs hold addresses because std::make_pair on the materials themselves would copy them.
    // The first member is dereferenced to call dataSet, and the second is the property to read.
    const BlockOfData* d = dataSet(*c.first, c.second, 0);
    ASSERT_NE(nullptr, d);
    EXPECT_TRUE(d->isSinglePointData());
  }
  EXPECT_EQ(std::string("4.41318262E-01"), str(dataSet(sr, DefinePropNames::THERMAL_DIFFUSIVITY, 0)->getEquation(0)));
  const double k = curveValue(*dataSet(sr, DefinePropNames::THERMAL_CONDUCTIVITY, 0), 293.15);
  const double c = curveValue(*dataSet(sr, DefinePropNames::SPECIFIC_HEAT, 0), 293.15);
  // Diffusivity is conductivity divided by density times specific heat. The 4.184 turns calories
  // into joules and 2.64 is the density, so the product 4.184 x 2.64 = 11.04576 is multiplied by
  // c. The stored single value must follow from the two curves within 0.1%; after editing either
  // curve, it has to be worked out again.
  EXPECT_NEAR(0.441318262, k / (4.184 * c * 2.64), 0.001 * 0.441318262);
  // Curves that start at 0 K with 0.
  EXPECT_EQ(0.0, curveValue(*dataSet(rb, DefinePropNames::THERMAL_CONDUCTIVITY, 0), 0));
  EXPECT_EQ(0.0, curveValue(*dataSet(rb, DefinePropNames::HEAT_CAPACITY, 0), 0));
  EXPECT_EQ(0.0, curveValue(*dataSet(sr, DefinePropNames::SPECIFIC_HEAT, 0), 0));
  EXPECT_EQ(std::string("988"), str(dataSet(rb, DefinePropNames::THERMAL_DIFFUSIVITY, 0)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("948 982"), str(dataSet(rb, DefinePropNames::DENSITY, 1)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("> 99.9 (wt %)"), str(dataSet(rb, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0)->getComposition()));
  EXPECT_EQ(std::string(""), str(dataSet(rb, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 1)->getComposition()));
  // Strontium's liquid resistivity has no note of its own.
  EXPECT_EQ(std::string(""), str(dataSet(sr, DefinePropNames::ELECTRICAL_RESISTIVITY, 1)->getNote()));
  EXPECT_EQ(std::string("calculated as the reciprocal of the resistivity"), str(dataSet(sr, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 1)->getNote()));
  // No solid curve of strontium reaches above 1042 K.
  EXPECT_EQ(1042.0, dataSet(sr, DefinePropNames::ELECTRICAL_RESISTIVITY, 0)->getTemperature(4));
  // The liquid heat capacity begins at 1041 K, which is 9 K below the 1050 K in strontium's row
  // and 1 K below the last solid resistivity breakpoint checked above. Phase limits therefore
  // cannot be taken from the melting point alone.
  EXPECT_EQ(1041.0, dataSet(sr, DefinePropNames::HEAT_CAPACITY, 1)->getTemperature(0));
}

TEST(ElementsZincToIodine, YttriumAndZirconium) {
  const Material& y = element(38);
  const Material& zr = element(39);
  // Expansion only at orientation level, density at phase level.
  EXPECT_EQ(nullptr, dataSet(y, DefinePropNames::DL_L, 0));
  EXPECT_NE(nullptr, dataSet(y, DefinePropNames::DL_L, 0, 2));
  EXPECT_NE(nullptr, dataSet(y, DefinePropNames::DENSITY, 0));
  // Solid conductivity only as "annealed".
  EXPECT_EQ(nullptr, dataSet(zr, DefinePropNames::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(std::string("annealed"), str(zr.getProperty(DefinePropNames::THERMAL_DIFFUSIVITY)->getPhase(0)->getOrientation(0)->getName()));
  EXPECT_NE(nullptr, dataSet(zr, DefinePropNames::THERMAL_CONDUCTIVITY, 1));
  // The alpha-beta step of the expansion at 1137 K.
  const BlockOfData* dl = dataSet(zr, DefinePropNames::DL_L, 0);
  EXPECT_EQ(1137.0, dl->getTemperature(1));
  EXPECT_NEAR(6.17e-3, polynomialValue(dl->getEquation(0), 1137), 2e-5);
  // Segments 0 and 1 are both read at their common breakpoint. The first gives 6.17e-3 and the
  // second 4.37e-3, so the lattice shrinks by 1.8e-3 at the transition. The drop is real data;
  // smoothing the curve into a continuous one would fail here.
  EXPECT_NEAR(4.37e-3, polynomialValue(dl->getEquation(1), 1137), 2e-5);
  EXPECT_EQ(1135.0, dataSet(zr, DefinePropNames::HEAT_CAPACITY, 0)->getTemperature(4));
  // Breakpoints in this temperature region differ between properties: 1137 K for the expansion,
  // 1135 K for the heat capacity and 1168 K for this resistivity. Each set keeps its own number,
  // so they must not be brought to one common value.
  EXPECT_EQ(1168.0, dataSet(zr, DefinePropNames::ELECTRICAL_RESISTIVITY, 0, 1)->getTemperature(1));
  // The liquid expansion starts below the melting point, negative there.
  EXPECT_LT(curveValue(*dataSet(zr, DefinePropNames::DL_L, 1), 1700), 0.0);
  // The reference is the melting point, 2128 K, not room temperature. At 1700 K, 428 K below it,
  // the liquid would be shorter than at the reference, which is why the value read above has to be
  // negative.
  EXPECT_EQ(2128.0, dataSet(zr, DefinePropNames::DL_L, 1)->getRefTemperatureK());
  EXPECT_NEAR(1.0 / 1.413e-6, 1.0 / curveValue(*dataSet(zr, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 1), 2130), 1.0);
  // Mechanical phases are conditions.
  EXPECT_EQ(std::string("annealed, 25 micron grains"), str(zr.getProperty(DefinePropNames::TRUE_STRESS_TRUE_STRAIN)->getPhase(1)->getName()));
  EXPECT_EQ(std::string("cold worked 50%"), str(zr.getProperty(DefinePropNames::PERCENT_ELONGATION)->getPhase(1)->getName()));
  EXPECT_EQ(std::string("0.0775 CC(O2)CC (wt %)"), str(zr.getProperty(DefinePropNames::FATIGUE_S_N_CURVE)->getPhase(1)->getName()));
  EXPECT_DOUBLE_EQ(453.15, dataSet(zr, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0, 2)->getRefTemperatureK());
  EXPECT_DOUBLE_EQ(296.15, dataSet(zr, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 2, 1)->getRefTemperatureK());
  EXPECT_DOUBLE_EQ(77.0, dataSet(zr, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 2, 0)->getRefTemperatureK());
  // Fatigue: R = -1, no e-N rate, Kt 1; the middle breakpoint meets the endurance level.
  const BlockOfData* sn = dataSet(zr, DefinePropNames::FATIGUE_S_N_CURVE, 0, 0);
  ASSERT_NE(nullptr, sn);
  EXPECT_EQ(-1.0, sn->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // 1e10 is the number stored when this field has nothing to say. A reader must test for it before
  // use, since taken literally it would be an absurd strain or rate.
  EXPECT_EQ(1e10, sn->getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(1.0, sn->getKtForFatigue());
  EXPECT_EQ(std::string("tested at $$20C$$, R = -1, axial, 36 micron grain size, maximum stress"),
            str(zr.getProperty(DefinePropNames::FATIGUE_S_N_CURVE)->getPhase(0)->getOrientation(0)->getName()));
  // The S-N line is linear in the natural logarithm of the cycles. ln(557973.2647) is about
  // 13.23207, times 11.0341161 gives 146.0042, and 194.1371561 - 146.0042 = 48.133. With a base-10
  // logarithm the same coefficients would miss the endurance level.
  EXPECT_NEAR(48.133, -11.0341161 * std::log(557973.2647) + 194.1371561, 1e-4);
  // The smooth emissivity orientation comes first.
  EXPECT_EQ(std::string("smooth"), str(zr.getProperty(DefinePropNames::HEMI_TOTAL_EMISSIVITY)->getPhase(0)->getOrientation(1)->getName()));
  EXPECT_EQ(std::string("922 952"), str(dataSet(zr, DefinePropNames::VISCOSITY, 1)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("948 980"), str(dataSet(zr, DefinePropNames::HEMI_TOTAL_EMISSIVITY, 0, 0)->getAddEditHistoryVersionStr()));
  // Yttrium's yield-strength curves start where the Part says.
  const double starts[] = {78, 78, 200, 293};
  // All four orientations are one segment long and share the upper end of 473.16 K; they differ in
  // the start. The array position is the orientation number, so orientation 2 must begin at 200 K
  // and orientation 3 at 293 K.
  for (int o = 0; o < 4; ++o) {
    const BlockOfData* d = dataSet(y, DefinePropNames::YIELD_STRENGTH, 0, o);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(starts[o], d->getTemperature(0));
    EXPECT_EQ(473.16, d->getTemperature(1));
    EXPECT_DOUBLE_EQ(3.3e-5, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

TEST(ElementsZincToIodine, Niobium) {
  const Material& nb = element(40);
  // Phase 1 per property.
  const struct { int property; const char* label; } phase1[] = {
      {DefinePropNames::DENSITY, "liquid"},
      {DefinePropNames::ULTIMATE_TENSILE_STRENGTH, "effect of H and strain rate"},
      {DefinePropNames::YIELD_STRENGTH, "effect of H and strain rate"},
      {DefinePropNames::PERCENT_ELONGATION, "effect of H and strain rate"},
      {DefinePropNames::STRESS_RUPTURE, "recrystallized"},
      {DefinePropNames::FATIGUE_S_N_CURVE, "annealed"},
      {DefinePropNames::TRUE_STRESS_TRUE_STRAIN, "electron beam melted, annealed, 0.1/s"}};
  // Phase 1 is just a slot whose meaning the property sets: liquid for density, a hydrogen study
  // for tensile strength, a material condition for stress rupture. The name is the only way to
  // tell, and the property number is printed on failure to show which row was wrong.
  for (const auto& c : phase1) EXPECT_EQ(std::string(c.label), str(nb.getProperty(c.property)->getPhase(1)->getName())) << c.property;
  // The hydrogen study's yield strength has no orientation 1.
  EXPECT_EQ(nullptr, dataSet(nb, DefinePropNames::YIELD_STRENGTH, 1, 1));
  // Orientation 4 is filled although 1 is empty, so slots may have gaps. Code that walks the
  // orientations and stops at the first null would lose this curve.
  EXPECT_NE(nullptr, dataSet(nb, DefinePropNames::YIELD_STRENGTH, 1, 4));
  EXPECT_DOUBLE_EQ(2.8, dataSet(nb, DefinePropNames::YIELD_STRENGTH, 0, 1)->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(std::string(""), str(dataSet(nb, DefinePropNames::YIELD_STRENGTH, 0, 1)->getComposition()));
  EXPECT_EQ(std::string("974"), str(dataSet(nb, DefinePropNames::PERCENT_ELONGATION, 1, 4)->getAddEditHistoryVersionStr()));
  // Elastic ranges.
  EXPECT_EQ(1950.0, dataSet(nb, DefinePropNames::ELASTIC_MODULUS, 0, 0)->getTemperature(1));
  EXPECT_EQ(923.16, dataSet(nb, DefinePropNames::ELASTIC_MODULUS, 0, 3)->getTemperature(1));
  EXPECT_EQ(750.0, dataSet(nb, DefinePropNames::SHEAR_MODULUS, 0, 0)->getTemperature(1));
  // The 440 F stress-strain curve among kelvin labels.
  const BlockOfData* f440 = dataSet(nb, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 2, 4);
  ASSERT_NE(nullptr, f440);
  // The temperature comes from Fahrenheit: (440 - 32) / 1.8 = 226.6667 C, and adding 273.15 gives
  // 499.8167 K. The result has endless decimals, hence a tolerance instead of an exact comparison.
  EXPECT_NEAR(499.8167, f440->getRefTemperatureK(), 1e-4);
  EXPECT_EQ(3300.0, f440->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(std::string("tested at $$500K$$"), str(nb.getProperty(DefinePropNames::TRUE_STRESS_TRUE_STRAIN)->getPhase(0)->getOrientation(4)->getName()));
  EXPECT_EQ(0.046, dataSet(nb, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 7, 0)->getTemperature(2));
  EXPECT_NEAR(1773.15, dataSet(nb, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 4, 1)->getRefTemperatureK(), 1e-9);
  // Stress rupture and fatigue values.
  EXPECT_NEAR(92.26, curveValue(*dataSet(nb, DefinePropNames::STRESS_RUPTURE, 0, 0), 1000), 0.01);
  EXPECT_NEAR(90.97, curveValue(*dataSet(nb, DefinePropNames::STRESS_RUPTURE, 1, 0), 1000), 0.01);
  const BlockOfData* f0 = dataSet(nb, DefinePropNames::FATIGUE_S_N_CURVE, 0, 0);
  const BlockOfData* f1 = dataSet(nb, DefinePropNames::FATIGUE_S_N_CURVE, 1, 0);
  // polynomialValue works on the bare equation, whose variable is the natural logarithm of the
  // cycles, so the test passes ln(1e6) = 13.8155 itself. The stress-rupture checks above go
  // through curveValue and pass the plain time, 1000.
  EXPECT_NEAR(234.2, polynomialValue(f0->getEquation(0), std::log(1e6)), 0.1);
  EXPECT_NEAR(203.1, polynomialValue(f1->getEquation(0), std::log(1e6)), 0.1);
  EXPECT_EQ(-1.0, f1->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, f1->getKtForFatigue());
  // Viscosity and vapour pressure values.
  EXPECT_NEAR(0.0046977, curveValue(*dataSet(nb, DefinePropNames::VISCOSITY, 1), 2742), 1e-6);
  EXPECT_EQ(EquationTypeEnums::VAPOR_PRESSURE, dataSet(nb, DefinePropNames::VAPOR_PRESSURE, 0)->getEquationType());
  EXPECT_EQ(nullptr, dataSet(nb, DefinePropNames::VAPOR_PRESSURE, 1));
  EXPECT_EQ(0.0, curveValue(*dataSet(nb, DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0), 0));
  EXPECT_NEAR(1.0009e6, 1.0 / curveValue(*dataSet(nb, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 1), 2800), 500);
  EXPECT_EQ(std::string("see the references for the thermal conductivity, specific heat, and density"),
            str(dataSet(nb, DefinePropNames::THERMAL_DIFFUSIVITY, 1)->getReference()));
  EXPECT_EQ(std::string("annealed, minimum 90% recrystallized"), str(dataSet(nb, DefinePropNames::PERCENT_ELONGATION, 0, 0)->getNote()));
}

TEST(ElementsZincToIodine, Molybdenum) {
  const Material& mo = element(41);
  // Liquid expansion from 2500 K, solid expansion to 2500 K.
  EXPECT_EQ(2500.0, dataSet(mo, DefinePropNames::DL_L, 1)->getTemperature(0));
  EXPECT_EQ(2500.0, dataSet(mo, DefinePropNames::DENSITY, 0)->getTemperature(3));
  EXPECT_EQ(2897.0, dataSet(mo, DefinePropNames::HEAT_CAPACITY, 0)->getTemperature(6));
  EXPECT_EQ(2896.0, dataSet(mo, DefinePropNames::HEAT_CAPACITY, 1)->getTemperature(0));
  EXPECT_NEAR(0.0293, curveValue(*dataSet(mo, DefinePropNames::VAPOR_PRESSURE, 0), 2896), 0.0015);
  EXPECT_NEAR(5.5225e-8, curveValue(*dataSet(mo, DefinePropNames::ELECTRICAL_RESISTIVITY, 0), 300), 1e-11);
  // The same curve that gives 5.5225e-8 as resistivity is stored for the conductivity, and 1 /
  // 5.5225e-8 = 1.8108e7. The margin of 1e4 is about 0.06% of that.
  EXPECT_NEAR(1.8108e7, 1.0 / curveValue(*dataSet(mo, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0), 300), 1e4);
  EXPECT_NEAR(5.54e-3, curveValue(*dataSet(mo, DefinePropNames::VISCOSITY, 1), 2896), 1e-5);
  EXPECT_EQ(std::string("962"), str(dataSet(mo, DefinePropNames::SEEBECK_COEFF, 0)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("polished"), str(mo.getProperty(DefinePropNames::NORMAL_TOTAL_EMISSIVITY)->getPhase(0)->getOrientation(1)->getName()));
  EXPECT_EQ(std::string("[110]"), str(mo.getProperty(DefinePropNames::ELASTIC_MODULUS)->getPhase(0)->getOrientation(3)->getName()));
  // Fatigue: constant endurance level past the knee, R = -1.
  const BlockOfData* f = dataSet(mo, DefinePropNames::FATIGUE_S_N_CURVE, 1, 0);
  EXPECT_EQ(std::string("5.529999673E+02"), str(f->getEquation(1)));
  // The sloping segment, read at ln(2.2e7) = 16.9066, must arrive at the constant 552.9999673 of
  // the next segment. This keeps the curve free of a jump at the knee, so a new slope or endurance
  // level has to be fitted together with the other.
  EXPECT_NEAR(552.9999673, polynomialValue(f->getEquation(0), std::log(2.2e7)), 0.05);
  EXPECT_EQ(-1.0, f->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(77.0, dataSet(mo, DefinePropNames::COMP_TRUE_STRESS_STRAIN, 0, 0)->getRefTemperatureK());
  EXPECT_DOUBLE_EQ(3100.0, dataSet(mo, DefinePropNames::COMP_TRUE_STRESS_STRAIN, 2, 6)->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The 0.1% creep phase holds only the 3200 F curve and no master curve.
  for (int o : {0, 1, 3}) EXPECT_EQ(nullptr, dataSet(mo, DefinePropNames::CREEP_STRENGTH, 1, o)) << o;
  const BlockOfData* c32 = dataSet(mo, DefinePropNames::CREEP_STRENGTH, 1, 2);
  ASSERT_NE(nullptr, c32);
  // The x axis of a creep-strength curve is time in hours. The curve starts at 30 seconds, which
  // is 30 / 3600 = 0.00833 h.
  EXPECT_DOUBLE_EQ(30.0 / 3600, c32->getTemperature(0));
  EXPECT_DOUBLE_EQ(0.1, c32->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(std::string("0.1% plastic strain"), str(mo.getProperty(DefinePropNames::CREEP_STRENGTH)->getPhase(1)->getName()));
  // Master curves: reference temperature 0, breakpoints in LMP, no literature.
  const BlockOfData* m = dataSet(mo, DefinePropNames::CREEP_STRENGTH, 5, 3);
  // In this property phases are strain levels, and orientation 3 is the master curve where one
  // exists. The isochronous check below relies on that slot when it looks up the stresses for each
  // strain level.
  ASSERT_NE(nullptr, m);
  EXPECT_EQ(EquationTypeEnums::LMP, m->getEquationType());
  EXPECT_EQ(0.0, m->getRefTemperatureK());
  EXPECT_EQ(33.94, m->getTemperature(1));
  EXPECT_EQ(std::string("calculated from the creep strength data"), str(m->getReference()));
  EXPECT_EQ(std::string("Master curve (LMP)"), str(mo.getProperty(DefinePropNames::STRESS_RUPTURE)->getPhase(0)->getOrientation(2)->getName()));
  // Isochronous curves: 0 at the origin and the master-curve stresses at the
  // strain levels, at LMP = T (C + log10 t) / 1000.
  const struct { double strain; int phase; double c; } levels[] = {{0.0005, 0, 13}, {0.002, 2, 12}, {0.005, 3, 13}, {0.01, 4, 13}, {0.02, 5, 16}};
  // The orientation number selects the time in hours, and the phase selects the test temperature,
  // which is read from each set's reference temperature. Orientation 0 is therefore the 0.1 h
  // curve, as the name checked at the end of this test confirms.
  const double times[] = {0.1, 1, 10, 30, 100};
  int curves = 0;
  for (int ph = 0; ph < 9; ++ph)
    for (int o = 0; o < 5; ++o) {
      const BlockOfData* ic = dataSet(mo, DefinePropNames::ISOCHRONOUS_CREEP, ph, o);
      // Nine phases times five times make 45 slots, and not all are filled. Empty ones are skipped
      // without a failure, so the count of 28 after the loops is what notices a curve that has
      // gone missing.
      if (!ic) continue;
      ++curves;
      EXPECT_EQ(times[o], ic->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, curveValue(*ic, 0));
      // Counting starts at 1 because breakpoint 0 is the origin, which was checked just above.
      // Equation k - 1 ends at breakpoint k, so each strain is evaluated with the segment that
      // leads up to it.
      for (int k = 1; k <= ic->getNumOfEqu(); ++k) {
        const double e = ic->getTemperature(k);
        for (const auto& l : levels) {
          // The breakpoints here are strains as fractions, so 0.002 means 0.2% and leads to creep
          // phase 2. A breakpoint that matches no row of the table is passed over. The table has
          // no row for 0.1% strain, because creep phase 1 has no master curve to compare with.
          if (std::fabs(l.strain - e) > 1e-12) continue;
          const BlockOfData* master = dataSet(mo, DefinePropNames::CREEP_STRENGTH, l.phase, 3);
          // The constant C belongs to the strain level, not to the material, so it must come from
          // the same table row as the phase. With T = 2000 K, 10 h and C = 13, for example, the
          // parameter is 2000 x (13 + 1) / 1000 = 28.
          const double lmp = ic->getRefTemperatureK() * (l.c + std::log10(times[o])) / 1000;
          // The master polynomial yields the natural logarithm of the stress, and exp turns it
          // back into a stress. The isochronous equation gives the stress directly, so the two can
          // be compared only after this step, to one part in ten million.
          const double expected = std::exp(polynomialValue(master->getEquation(0), lmp));
          EXPECT_NEAR(expected, polynomialValue(ic->getEquation(k - 1), e), 1e-7 * expected) << ph << " " << o << " " << e;
        }
      }
    }
  EXPECT_EQ(28, curves);
  EXPECT_EQ(nullptr, dataSet(mo, DefinePropNames::ISOCHRONOUS_CREEP, 1, 4));
  EXPECT_NE(nullptr, dataSet(mo, DefinePropNames::ISOCHRONOUS_CREEP, 0, 4));
  EXPECT_EQ(std::string("0.1 h"), str(mo.getProperty(DefinePropNames::ISOCHRONOUS_CREEP)->getPhase(8)->getOrientation(0)->getName()));
}

TEST(ElementsZincToIodine, TechnetiumRutheniumAndRhodium) {
  const Material& tc = element(42);
  const Material& ru = element(43);
  const Material& rh = element(44);
  // Technetium: a four-coefficient heat capacity read twice.
  const BlockOfData* cp = dataSet(tc, DefinePropNames::HEAT_CAPACITY, 0);
  const BlockOfData* c = dataSet(tc, DefinePropNames::SPECIFIC_HEAT, 0);
  ASSERT_NE(nullptr, cp);
  ASSERT_NE(nullptr, c);
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, c->getEquationType());
  // The specific-heat equation is the heat-capacity text with the molecular weight text attached
  // as a further number. The test adds nothing between them, so the separator must be part of one
  // of the two strings. By value, 5.2 + 0.002 x 293 = 5.786 per mole becomes 5.786 / 98 = 0.0590
  // per gram.
  EXPECT_EQ(str(cp->getEquation(0)) + str(tc.getMolecularWeightStr()), str(c->getEquation(0)));
  EXPECT_EQ(std::string("970"), str(c->getAddEditHistoryVersionStr()));
  EXPECT_NEAR(5.786, 5.2 + 2.0e-3 * 293, 1e-9);
  const BlockOfData* vp = dataSet(tc, DefinePropNames::VAPOR_PRESSURE, 0);
  EXPECT_NEAR(261, curveValue(*vp, 4538), 1);
  EXPECT_NEAR(997, curveValue(*vp, 5000), 3);
  EXPECT_EQ(nullptr, dataSet(tc, DefinePropNames::DENSITY, 1));
  EXPECT_EQ(nullptr, dataSet(tc, DefinePropNames::ELECTRICAL_RESISTIVITY, 0));
  // Ruthenium: single values, annealed electrical data, the vapour-pressure equation.
  EXPECT_TRUE(dataSet(ru, DefinePropNames::DENSITY, 0)->isSinglePointData());
  EXPECT_TRUE(dataSet(ru, DefinePropNames::THERMAL_DIFFUSIVITY, 0)->isSinglePointData());
  const double k = curveValue(*dataSet(ru, DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0), 293.15);
  const double cru = curveValue(*dataSet(ru, DefinePropNames::SPECIFIC_HEAT, 0), 293.15);
  // This is the same relation as for strontium, with a density of 12.45 and the conductivity taken
  // from orientation 0. The margin of 5e-7 is far tighter than strontium's, so a small change to
  // either curve already requires a new stored diffusivity.
  EXPECT_NEAR(0.390199404, k / (12.45 * cru * 4.184), 5e-7);
  EXPECT_EQ(nullptr, dataSet(ru, DefinePropNames::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_NEAR(1.0099e-7, curveValue(*dataSet(ru, DefinePropNames::ELECTRICAL_RESISTIVITY, 0, 0), 293.15), 1e-10);
  // The coefficients enter as a/T + b log10 T + constant, the result being log10 of the pressure.
  // At 2607 K this is -13.1009 - 1.6134 + 12.6358 = -2.0785, or 8.35e-3. In the stored text below,
  // these are the first, second and fourth numbers; the third and fifth are 0.
  EXPECT_NEAR(8.35e-3, std::pow(10.0, -34154 / 2607.0 - 0.4723 * std::log10(2607.0) + 12.63581), 5e-5);
  EXPECT_EQ(std::string("-34154 -0.4723 0 1.263581E+01 0"), str(dataSet(ru, DefinePropNames::VAPOR_PRESSURE, 0)->getEquation(0)));
  // Rhodium: the first heat-capacity segments are ruthenium's, continuous at 15 K.
  const BlockOfData* rhcp = dataSet(rh, DefinePropNames::HEAT_CAPACITY, 0);
  const BlockOfData* rucp = dataSet(ru, DefinePropNames::HEAT_CAPACITY, 0);
  EXPECT_EQ(str(rucp->getEquation(0)), str(rhcp->getEquation(0)));
  EXPECT_NEAR(polynomialValue(rhcp->getEquation(0), 15), polynomialValue(rhcp->getEquation(1), 15), 1e-7);
  // Rhodium and ruthenium share the text of segment 0 but not of segment 1. At 40 K the second
  // segments differ by 5.07732e-4, so copying ruthenium's segment over rhodium's would fail here
  // although the curves look alike.
  EXPECT_NEAR(5.07732e-4, polynomialValue(rucp->getEquation(1), 40) - polynomialValue(rhcp->getEquation(1), 40), 1e-9);
  EXPECT_EQ(str(dataSet(rh, DefinePropNames::MTE, 1)->getEquation(0)), str(dataSet(rh, DefinePropNames::CTE, 1)->getEquation(0)));
  EXPECT_NE(nullptr, dataSet(rh, DefinePropNames::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(2236.0, dataSet(rh, DefinePropNames::ELECTRICAL_RESISTIVITY, 1)->getTemperature(0));
  EXPECT_EQ(std::string("unknown condition"), str(rh.getProperty(DefinePropNames::STRESS_RUPTURE)->getPhase(0)->getName()));
  EXPECT_NEAR(10.55, curveValue(*dataSet(rh, DefinePropNames::STRESS_RUPTURE, 0, 0), 1), 0.01);
  // The factor 6.0 is the sum of the constant and log10 of the time; at 1 h the logarithm is 0 and
  // the constant stands alone. With 1600 C = 1873.15 K the parameter is 11.2389. As for
  // molybdenum, the master curve gives ln of the stress, hence the exp on the next line.
  const double lmp = 1873.15 * 6.0 / 1000;
  EXPECT_NEAR(10.69, std::exp(polynomialValue(dataSet(rh, DefinePropNames::STRESS_RUPTURE, 0, 3)->getEquation(0), lmp)), 0.01);
  EXPECT_EQ(293.0, dataSet(rh, DefinePropNames::HEAT_CAPACITY, 2)->getTemperature(0));
}

TEST(ElementsZincToIodine, PalladiumAndSilver) {
  const Material& pd = element(45);
  const Material& ag = element(46);
  // The margin of 1e-15 on a value of 2.4e-3 leaves room for rounding and nothing else. It works
  // as a check on every digit of the first equation, so a slip in a late decimal place of a
  // coefficient is caught.
  EXPECT_NEAR(-2.415323825e-3, curveValue(*dataSet(pd, DefinePropNames::DL_L, 0), 10), 1e-15);
  EXPECT_NEAR(12.0897801, curveValue(*dataSet(pd, DefinePropNames::DENSITY, 0), 10), 1e-7);
  EXPECT_NEAR(10.63118474, curveValue(*dataSet(ag, DefinePropNames::DENSITY, 0), 10), 1e-7);
  // Single values with an orientation and a strain rate.
  const BlockOfData* uts = dataSet(pd, DefinePropNames::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  ASSERT_NE(nullptr, uts);
  EXPECT_TRUE(uts->isSinglePointData());
  EXPECT_EQ(std::string("1.460000E+02"), str(uts->getEquation(0)));
  EXPECT_DOUBLE_EQ(0.0011, uts->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(std::string("958"), str(uts->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("LL(0.25 mm)LL thick foil, stress relieved 48 h at $$450C$$, vacuum annealed 24 h at $$550C$$, room temperature value"), str(uts->getNote()));
  EXPECT_EQ(nullptr, dataSet(pd, DefinePropNames::YIELD_STRENGTH, 1, 0));
  EXPECT_NE(nullptr, dataSet(pd, DefinePropNames::ULTIMATE_TENSILE_STRENGTH, 1, 0));
  // Seebeck coefficients: palladium changes sign, silver stays positive.
  const BlockOfData* spd = dataSet(pd, DefinePropNames::SEEBECK_COEFF, 0);
  EXPECT_NEAR(2.0, curveValue(*spd, 100), 0.2);
  EXPECT_NEAR(-10.0, curveValue(*spd, 273), 0.3);
  EXPECT_NEAR(-61.5, curveValue(*spd, 2000), 0.5);
  EXPECT_NEAR(0.0, curveValue(*spd, 126), 0.5);
  EXPECT_NEAR(4.19e-3, curveValue(*dataSet(pd, DefinePropNames::VISCOSITY, 1), 1828), 2e-5);
  EXPECT_NEAR(3.24e-2, curveValue(*dataSet(pd, DefinePropNames::VAPOR_PRESSURE, 0), 1828), 5e-4);
  EXPECT_NEAR(2.66e-3, curveValue(*dataSet(ag, DefinePropNames::VAPOR_PRESSURE, 0), 1234.9), 5e-5);
  EXPECT_EQ(nullptr, dataSet(pd, DefinePropNames::VISCOSITY, 0));
  EXPECT_EQ(1800.0, dataSet(pd, DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0)->getTemperature(5));
  // Silver: surface tension in vacuum falls, with oxygen it rises.
  EXPECT_NEAR(0.968, curveValue(*dataSet(ag, DefinePropNames::SURFACE_TENSION, 1, 0), 1224), 0.002);
  EXPECT_NEAR(0.723, curveValue(*dataSet(ag, DefinePropNames::SURFACE_TENSION, 1, 1), 1224), 0.002);
  // Between 1224 K and 1771 K the oxygen curve climbs from 0.723 to 0.833, about 2.0e-4 per
  // kelvin. Reading it at two temperatures fixes the sign of the slope as well as the level.
  EXPECT_NEAR(0.833, curveValue(*dataSet(ag, DefinePropNames::SURFACE_TENSION, 1, 1), 1771), 0.002);
  // Refractive index at the far infrared, phase label and note alike.
  const BlockOfData* ri = dataSet(ag, DefinePropNames::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_NEAR(0.075, curveValue(*ri, 400000), 0.002);
  EXPECT_NEAR(0.129, curveValue(*ri, 1000000), 0.002);
  EXPECT_EQ(str(ag.getProperty(DefinePropNames::REFRACTIVE_INDEX_VS_WL)->getPhase(0)->getName()), str(ri->getNote()));
  // Stress-strain family: 8, 7 and 6 test temperatures.
  const int counts[] = {8, 7, 6};
  for (int ph = 0; ph < 3; ++ph) {
    // The counter runs until the first null, so it finds the number of curves only if the
    // orientations are filled from 0 without a gap. A hole in the middle shortens the count and
    // fails just like a missing last curve.
    int n = 0;
    while (dataSet(ag, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, ph, n)) ++n;
    EXPECT_EQ(counts[ph], n) << ph;
  }
  EXPECT_EQ(std::string("tested at $$205K$$, EE(6.67^-4)EE/s"), str(ag.getProperty(DefinePropNames::TRUE_STRESS_TRUE_STRAIN)->getPhase(0)->getOrientation(3)->getName()));
  EXPECT_EQ(0.062, dataSet(ag, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0, 7)->getTemperature(1));
  EXPECT_DOUBLE_EQ(473.15, dataSet(ag, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 2, 4)->getRefTemperatureK());
  EXPECT_EQ(std::string("nanowire"), str(ag.getProperty(DefinePropNames::ELECTRICAL_RESISTIVITY)->getPhase(0)->getOrientation(1)->getName()));
  EXPECT_EQ(std::string("948 988"), str(dataSet(ag, DefinePropNames::MTE, 1)->getAddEditHistoryVersionStr()));
  // The history string lists versions oldest first, separated by spaces, and this accessor returns
  // the last one as a number: "948 988" gives 988. A new version therefore belongs at the end of
  // the string.
  EXPECT_EQ(988, dataSet(ag, DefinePropNames::MTE, 1)->getLastAddEditHistoryVersion());
  EXPECT_EQ(std::string("988"), str(dataSet(ag, DefinePropNames::THERMAL_DIFFUSIVITY, 1)->getAddEditHistoryVersionStr()));
}

TEST(ElementsZincToIodine, CadmiumAndIndium) {
  const Material& cd = element(47);
  const Material& in = element(48);
  EXPECT_EQ(nullptr, dataSet(cd, DefinePropNames::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_NEAR(3.305e-7, curveValue(*dataSet(cd, DefinePropNames::ELECTRICAL_RESISTIVITY, 1), 594), 1e-10);
  EXPECT_NEAR(2.907e-7, curveValue(*dataSet(in, DefinePropNames::ELECTRICAL_RESISTIVITY, 0), 429.8), 1e-10);
  // Melting raises indium's resistivity from 2.907e-7 to 3.230e-7, a factor of about 1.11. The two
  // points lie 0.2 K apart on different phases, so swapping the solid and liquid curves would show
  // up at once.
  EXPECT_NEAR(3.230e-7, curveValue(*dataSet(in, DefinePropNames::ELECTRICAL_RESISTIVITY, 1), 430), 1e-10);
  EXPECT_NEAR(8.406e-8, curveValue(*dataSet(in, DefinePropNames::ELECTRICAL_RESISTIVITY, 0), 293), 1e-10);
  EXPECT_NEAR(8.841883922, curveValue(*dataSet(cd, DefinePropNames::DENSITY, 0), 10), 1e-9);
  EXPECT_NEAR(-6.630646118e-3, curveValue(*dataSet(in, DefinePropNames::DL_L, 0), 5), 1e-15);
  // Strength of cadmium at a strain rate of 1/6000 per second.
  const BlockOfData* uts = dataSet(cd, DefinePropNames::ULTIMATE_TENSILE_STRENGTH, 0);
  ASSERT_NE(nullptr, uts);
  // 1/6000 per second is 0.01 per minute. EXPECT_DOUBLE_EQ allows a few units in the last binary
  // place, so the stored number must carry full precision; a rounded 1.667e-4 would fail.
  EXPECT_DOUBLE_EQ(1.0 / 6000, uts->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(std::string("LL(0.02 inch)LL grain size"), str(cd.getProperty(DefinePropNames::ULTIMATE_TENSILE_STRENGTH)->getPhase(0)->getName()));
  EXPECT_NEAR(162.2, curveValue(*uts, 4), 0.05);
  EXPECT_NEAR(41.56, curveValue(*uts, 297), 0.05);
  EXPECT_NEAR(25.53, curveValue(*dataSet(cd, DefinePropNames::YIELD_STRENGTH, 0), 4), 0.01);
  EXPECT_NEAR(15.29, curveValue(*dataSet(cd, DefinePropNames::YIELD_STRENGTH, 0), 297), 0.01);
  const BlockOfData* iuts = dataSet(in, DefinePropNames::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_NEAR(31.90, curveValue(*iuts, 4), 0.01);
  EXPECT_NEAR(1.528, curveValue(*iuts, 300), 0.002);
  // No strain rate is given for indium, and the field holds the same 1e10 marker as zirconium's
  // fatigue curve.
  EXPECT_EQ(1e10, iuts->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // Indium's liquid diffusivity only from 1100 K, with the tested purity.
  const BlockOfData* dl = dataSet(in, DefinePropNames::THERMAL_DIFFUSIVITY, 1);
  ASSERT_NE(nullptr, dl);
  EXPECT_EQ(1100.0, dl->getTemperature(0));
  EXPECT_EQ(std::string("99.999 (wt %)"), str(dl->getComposition()));
  // Vapour pressures.
  EXPECT_NEAR(0.1106, curveValue(*dataSet(cd, DefinePropNames::VAPOR_PRESSURE, 0), 594.2), 0.001);
  EXPECT_NEAR(0.665, curveValue(*dataSet(cd, DefinePropNames::VAPOR_PRESSURE, 0), 650), 0.005);
  EXPECT_NEAR(1.18, curveValue(*dataSet(in, DefinePropNames::VAPOR_PRESSURE, 0), 1500), 0.02);
  // Near the melting point the pressure is about 4.7e-21. Compared directly, any ordinary absolute
  // margin would accept even zero, so the value is divided by the expected one first and the ratio
  // must be 1 within 5%.
  EXPECT_NEAR(1.0, curveValue(*dataSet(in, DefinePropNames::VAPOR_PRESSURE, 0), 429.8) / 4.7e-21, 0.05);
  EXPECT_EQ(std::string("annealed"), str(in.getProperty(DefinePropNames::THERMAL_CONDUCTIVITY)->getPhase(0)->getOrientation(0)->getName()));
  EXPECT_NE(nullptr, dataSet(in, DefinePropNames::THERMAL_CONDUCTIVITY, 1));
  EXPECT_EQ(std::string("948 974"), str(dataSet(cd, DefinePropNames::THERMAL_DIFFUSIVITY, 0)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("948 976"), str(dataSet(in, DefinePropNames::CTE, 0)->getAddEditHistoryVersionStr()));
}

TEST(ElementsZincToIodine, TinAntimonyTelluriumAndIodine) {
  const Material& sn = element(49);
  const Material& sb = element(50);
  const Material& te = element(51);
  const Material& i = element(52);
  EXPECT_EQ(std::string("L13008"), str(sn.getMaterialStandard(MaterialStandardsEnums::UNS)));
  EXPECT_EQ(std::string("M00998"), str(sb.getMaterialStandard(MaterialStandardsEnums::UNS)));
  // Tellurium carries no UNS number, and the accessor then gives an empty string. The lookup needs
  // no null check here, but a caller that prints the number must expect empty text.
  EXPECT_EQ(std::string(""), str(te.getMaterialStandard(MaterialStandardsEnums::UNS)));
  // Tin's resistivity and conductivity notes.
  EXPECT_NEAR(1.0456e-7, curveValue(*dataSet(sn, DefinePropNames::ELECTRICAL_RESISTIVITY, 0), 293), 1e-11);
  EXPECT_EQ(std::string("DC four-point probe technique, 99.99% pure"), str(dataSet(sn, DefinePropNames::ELECTRICAL_RESISTIVITY, 0)->getNote()));
  EXPECT_EQ(std::string("DC four-point probe technique, 99.99% pure, calculated as the reciprocal of the resistivity"),
            str(dataSet(sn, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0)->getNote()));
  EXPECT_EQ(0.0, curveValue(*dataSet(sn, DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0), 0));
  // Single values.
  const struct { const Material* m; int property; int phase; const char* text; } singles[] = {
      {&sn, DefinePropNames::ULTIMATE_TENSILE_STRENGTH, 0, "1.44795000E+01"}, {&sn, DefinePropNames::PERCENT_ELONGATION, 0, "7.00000000E+01"},
      {&sb, DefinePropNames::ULTIMATE_TENSILE_STRENGTH, 0, "1.07562000E+01"}, {&i, DefinePropNames::DENSITY, 0, "4.94000000E+00"}};
  // The rows point at the materials instead of holding copies. No orientation is passed, so each
  // of these values must sit on the phase itself, and the expected strings fix the stored digits
  // as well as the number.
  for (const auto& c : singles) {
    const BlockOfData* d = dataSet(*c.m, c.property, c.phase);
    ASSERT_NE(nullptr, d);
    EXPECT_TRUE(d->isSinglePointData());
    EXPECT_EQ(std::string(c.text), str(d->getEquation(0)));
  }
  EXPECT_EQ(std::string("952"), str(dataSet(sn, DefinePropNames::PERCENT_ELONGATION, 0)->getAddEditHistoryVersionStr()));
  // Polycrystal = (2 a + c) / 3 for the tin and tellurium expansion.
  for (const Material* m : {&sn, &te})
    for (int property : {DefinePropNames::DL_L, DefinePropNames::MTE, DefinePropNames::CTE})
      for (double t : {300.0, 400.0}) {
        const double a = curveValue(*dataSet(*m, property, 0, 1), t), c = curveValue(*dataSet(*m, property, 0, 2), t);
        // A polycrystal averages over all directions, and these crystals have two equal a-axes and
        // one c-axis, hence the weights 2 and 1. The rule has to hold for the expansion and for
        // both coefficients, so changing one axis curve means recomputing the polycrystal curve of
        // that property too.
        EXPECT_NEAR((2 * a + c) / 3, curveValue(*dataSet(*m, property, 0, 0), t), 1e-9) << property << " " << t;
      }
  // Tellurium: phases 0 and 1 of the refractive index are directions.
  const Property* ri = te.getProperty(DefinePropNames::REFRACTIVE_INDEX_VS_WL);
  ASSERT_NE(nullptr, ri);
  EXPECT_EQ(std::string("tested at $$23C$$, parallel to c-axis"), str(ri->getPhase(0)->getName()));
  EXPECT_EQ(std::string("tested at $$23C$$, perpendicular to c-axis"), str(ri->getPhase(1)->getName()));
  // 23 C + 273.15 = 296.15 K. The data set is taken from the phase directly because the two
  // crystal directions are phases for this property, whereas tellurium's expansion keeps them as
  // orientations 1 and 2.
  EXPECT_DOUBLE_EQ(296.15, ri->getPhase(1)->getDataSet()->getRefTemperatureK());
  EXPECT_LT(curveValue(*dataSet(te, DefinePropNames::DL_L, 0, 2), 400), 0.0);
  EXPECT_EQ(std::string("-2.52940275E-06"), str(dataSet(te, DefinePropNames::CTE, 0, 2)->getEquation(0)));
  // Iodine: gas orientations written 1 before 0; the molecule is orientation 0
  // of the condensed phases and 1 of the gas.
  EXPECT_EQ(std::string("I"), str(i.getProperty(DefinePropNames::THERMAL_CONDUCTIVITY)->getPhase(2)->getOrientation(0)->getName()));
  EXPECT_EQ(std::string("CC(I2)CC"), str(i.getProperty(DefinePropNames::HEAT_CAPACITY)->getPhase(0)->getOrientation(0)->getName()));
  EXPECT_EQ(std::string("CC(I2)CC"), str(i.getProperty(DefinePropNames::HEAT_CAPACITY)->getPhase(2)->getOrientation(1)->getName()));
  EXPECT_EQ(std::string("vapor"), str(i.getProperty(DefinePropNames::THERMAL_CONDUCTIVITY)->getPhase(3)->getName()));
  EXPECT_EQ(nullptr, dataSet(i, DefinePropNames::DL_L, 0));
  EXPECT_EQ(387.0, dataSet(i, DefinePropNames::DL_L, 1)->getRefTemperatureK());
  const double kI = curveValue(*dataSet(i, DefinePropNames::THERMAL_CONDUCTIVITY, 0), 340);
  const double cI = curveValue(*dataSet(i, DefinePropNames::SPECIFIC_HEAT, 0, 0), 340);
  // The density 4.94 is the single value checked for iodine above, and 4.94 x 4.184 = 20.66896 is
  // multiplied by the specific heat. The margin is 0.2% of the expected result, since all three
  // quantities are read from separate curves at 340 K.
  EXPECT_NEAR(curveValue(*dataSet(i, DefinePropNames::THERMAL_DIFFUSIVITY, 0), 340), kI / (4.94 * cI * 4.184), 0.002 * kI / (4.94 * cI * 4.184));
  // Tin's apparent viscosity over shear rate at 260 C.
  const BlockOfData* av = dataSet(sn, DefinePropNames::APPARENT_VISCOSITY, 1, 0);
  ASSERT_NE(nullptr, av);
  // 260 C + 273.15 = 533.15 K is the test temperature. The breakpoint of 2080 on the next line is
  // a shear rate, as with zinc's apparent viscosity, even though it is read through
  // getTemperature.
  EXPECT_NEAR(533.15, av->getRefTemperatureK(), 1e-9);
  EXPECT_EQ(2080.0, av->getTemperature(1));
  EXPECT_EQ(std::string("calculated as the reciprocal of the resistivity"), str(dataSet(te, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 1)->getNote()));
  EXPECT_EQ(std::string("948 992"), str(dataSet(sb, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 1)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("988"), str(dataSet(sb, DefinePropNames::ELECTRICAL_RESISTIVITY, 0)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("high purity"), str(dataSet(sb, DefinePropNames::THERMAL_CONDUCTIVITY, 1)->getComposition()));
  // A citation the catalogue holds is stored as the catalogue's text, not as a
  // literal stand-in of the class.
  EXPECT_EQ(str(FXString(ReferencesThesis::THESIS_2007)) + "|||" + str(FXString(References::JPCM_2006)),
            str(dataSet(sb, DefinePropNames::ELECTRICAL_RESISTIVITY, 1)->getReference()));
}

}  // namespace
