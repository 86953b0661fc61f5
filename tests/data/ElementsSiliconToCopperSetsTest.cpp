// Data sets of silicon to copper whose form is easily mistyped: ranges that
// start at 0 K, single values, metadata, converted test temperatures, and
// equation texts taken over from their sources.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/ElementTestSupport.h"
#include "notes/CommonData.h"
#include "notes/References.h"

namespace {

using namespace ElementTest;
typedef DefinePropNames P;

// Silicon to copper: the records of the classes zDefineElementsP06 to P15.
const long FIRST = 13, END = 29;

// One expected curve: where it is found, its outer bounds, its number of segments and its equation
// type. A set of n segments has n + 1 bounds, numbered from 0, so the row with 0, 1000 and 4
// segments expects bound 0 to be 0 and bound 4 to be 1000.
struct RangeCase {
  // Load-order position in the table, 13 to 28, which is one less than the atomic number: silicon,
  // atomic number 14, is 13.
  long index;
  // Phase indexes count within one property, so the same number can mean another phase under
  // another property. Orientation 0 is a real index, so -1 marks a row that names no orientation.
  int property, phase, orientation;
  // Bounds in the units of the curve's own x axis. They are compared with getTemperature(), yet
  // only some are temperatures: the fatigue row of silicon runs from 350000 to 3.3e8, and a
  // compression row of cobalt from 0 to 0.4.
  double first, last;
  int segments, fit;
};

// Ranges of two phases of one property need not meet: the silicon heat capacity ends at 1685 in
// phase 0, while phase 1 already starts at 1363. Do not derive one row's bound from its neighbour.
const RangeCase RANGES[] = {
    {13, P::DL_L, 0, -1, 0, 1000, 4, 0},
    {13, P::THERMAL_CONDUCTIVITY, 0, -1, 0, 1685, 7, 0},
    {13, P::HEAT_CAPACITY, 0, -1, 1, 1685, 6, 0},
    {13, P::HEAT_CAPACITY, 1, -1, 1363, 1823.16, 2, 0},
    {13, P::VAPOR_PRESSURE, 0, -1, 293, 3600, 2, 3},
    {13, P::ELECTRICAL_RESISTIVITY, 0, 0, 79, 1073.16, 4, 8},
    {13, P::ELECTRICAL_RESISTIVITY, 2, -1, 1688, 1903.15, 1, 0},
    {13, P::FATIGUE_S_N_CURVE, 0, 0, 350000, 3.3e8, 1, 7},
    {13, P::REFRACTIVE_INDEX_VS_WL, 0, 11, 1100, 5500, 3, 0},
    {15, P::THERMAL_CONDUCTIVITY, 0, 0, 0, 392, 8, 0},
    {15, P::ELECTRICAL_CONDUCTIVITY, 1, -1, 621, 1173.16, 2, 9},
    {16, P::VAPOR_PRESSURE, 0, 0, 138, 410, 2, 8},
    {16, P::DENSITY, 2, -1, 239, 3000, 1, 2},
    {17, P::DENSITY, 6, 42, 255, 1200, 1, 0},
    {17, P::DENSITY, 6, 16, 86, 1200, 8, 0},
    {17, P::HEAT_CAPACITY, 3, -1, 100, 20000, 3, 0},
    {17, P::VAPOR_PRESSURE, 0, -1, 50, 80, 1, 8},
    {18, P::THERMAL_CONDUCTIVITY, 0, -1, 0, 337, 6, 0},
    {18, P::VISCOSITY, 1, -1, 336, 2000, 1, 9},
    {20, P::DENSITY, 1, -1, 1814, 2014, 1, 0},
    {20, P::CTE, 1, -1, 1814, 2014, 1, 0},
    {21, P::CTE, 1, -1, 1873, 2155.41, 1, 0},
    {21, P::FATIGUE_E_N_CURVE, 0, 0, 1, 26300, 1, 3},
    {22, P::HEAT_CAPACITY, 0, 0, 1, 2190, 7, 0},
    {23, P::THERMAL_CONDUCTIVITY, 0, 0, 0, 2118.16, 7, 0},
    {24, P::HEAT_CAPACITY, 0, -1, 1, 1517, 8, 0},
    {25, P::MAGNETIC_FLUX_DENSITY_B, 0, 0, 39, 7960, 5, 0},
    {25, P::MAGNETIC_FIELD_INTENSITY_H, 2, 0, 0.37, 1.94, 3, 0},
    {26, P::COMP_TRUE_STRESS_STRAIN, 0, 1, 0, 0.4, 2, 0},
    {27, P::THERMAL_CONDUCTIVITY, 0, 0, 0, 1500, 6, 0},
    {27, P::STRESS_RUPTURE, 0, 4, 4.371, 12.57, 1, 6},
    {28, P::FATIGUE_S_N_CURVE, 1, 0, 5000, 2e10, 1, 3},
    {28, P::CREEP_RATE, 1, 1, 3e-12, 5.6e-10, 1, 3},
};

// Looks up each row and compares the form of the stored set, not its coefficients. A missing set
// ends the whole test at that row, because ASSERT_TRUE returns from the test body; the EXPECT
// checks let the remaining rows run.
TEST(SiliconToCopperSets, RangesSegmentsAndFitTypes) {
  for (const RangeCase& c : RANGES) {
    // All rows fail on the same source lines, so the trace is what tells which row a failure
    // belongs to.
    SCOPED_TRACE(testing::Message() << "index " << c.index << " property " << c.property << " phase " << c.phase << " orientation " << c.orientation);
    const BlockOfData* b = dataSet(c.index, c.property, c.phase, c.orientation);
    ASSERT_TRUE(b);
    EXPECT_EQ(c.segments, b->getNumOfEqu());
    // The cast lets the stored equation type be compared with, and printed as, the plain int of
    // the table.
    EXPECT_EQ(c.fit, (int)b->getEquationType());
    EXPECT_DOUBLE_EQ(c.first, b->getTemperature(0));
    // The last bound is addressed with the expected segment count, not the stored one. If the
    // counts differ, this reads some other bound and may fail as well; correct the count first.
    EXPECT_DOUBLE_EQ(c.last, b->getTemperature(c.segments));
  }
}

// A single value is still stored as equation text, so the number is parsed from segment 0 before
// it is compared. Comparing numbers leaves the spelling of the text free, unlike the quoted texts
// further down.
TEST(SiliconToCopperSets, SingleValues) {
  const BlockOfData* p = dataSet(14, P::DENSITY, 0);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->isSinglePointData());
  EXPECT_DOUBLE_EQ(1.82, FoxCompat::toDouble(p->getEquation(0)));
  EXPECT_TRUE(p->getReference().empty());
  const BlockOfData* cu = dataSet(28, P::ELASTIC_MODULUS, 1);
  ASSERT_TRUE(cu);
  EXPECT_TRUE(cu->isSinglePointData());
  EXPECT_DOUBLE_EQ(115.0, FoxCompat::toDouble(cu->getEquation(0)));
  EXPECT_EQ(FXString("300 nm grain size"), element(28).getProperty(P::ELASTIC_MODULUS)->getPhase(1)->getName());
  // Phase 0 of the same property is a true curve, so being a single value is a matter of the data
  // set and not of the property.
  EXPECT_FALSE(dataSet(28, P::ELASTIC_MODULUS, 0)->isSinglePointData());
}

// Expected metadata of one set: the reference temperature in kelvin and one further number whose
// meaning changes with the property.
struct ExtraCase {
  long index;
  int property, phase, orientation;
  // The getter behind extra names its possible meanings: R ratio, strain rate, creep strain,
  // stress, wavelength or AC frequency. Compare values only between rows of the same kind; 5500
  // belongs to a refractive index and 0.001 to a compression curve.
  double refT, extra;
};

// Fahrenheit test temperatures are written as their conversion so the source value stays readable:
// (800 - 32) / 1.8 + 273.15 is about 699.82 K, 700 gives about 644.26 K and 300 about 422.04 K.
const ExtraCase EXTRAS[] = {
    {13, P::FATIGUE_S_N_CURVE, 0, 0, 293.15, -1},
    {13, P::FATIGUE_S_N_CURVE, 1, 0, 293.15, 0},
    {13, P::REFRACTIVE_INDEX_VS_WL, 0, 3, 60, 1e10},
    {13, P::REFRACTIVE_INDEX_VS_T, 0, 12, 0, 5500},
    {18, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 7.5, 1e10},
    {21, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, (800 - 32) / 1.8 + 273.15, 2.7e-5},
    {21, P::COMP_TRUE_STRESS_STRAIN, 2, 7, 1023.15, 2200},
    {21, P::COMP_TRUE_STRESS_STRAIN, 0, 0, 77, 0.001},
    {21, P::COMP_YIELD_STRENGTH, 0, 3, 0, 8000},
    {21, P::FATIGUE_E_N_CURVE, 0, 0, 293.15, -1},
    {22, P::COMP_TRUE_STRESS_STRAIN, 0, 1, 293.15, 2500},
    {25, P::YIELD_STRENGTH, 0, 0, 0, 0.00025},
    {25, P::COMP_TRUE_STRESS_STRAIN, 11, 1, 773.15, 0.001},
    {26, P::TRUE_STRESS_TRUE_STRAIN, 0, 1, 293.15, 0.0005},
    {26, P::COMP_TRUE_STRESS_STRAIN, 0, 0, 1523.15, 0.001},
    {27, P::FATIGUE_E_N_CURVE, 0, 0, 4, -1},
    {27, P::FATIGUE_S_N_CURVE, 2, 1, 293.15, 0.1},
    {27, P::STRESS_RUPTURE, 0, 1, (700 - 32) / 1.8 + 273.15, 1e10},
    {28, P::FATIGUE_S_N_CURVE, 0, 3, 293.15, 0.5},
    {28, P::CREEP_RATE, 0, 0, (300 - 32) / 1.8 + 273.15, 1e10},
    {28, P::COMP_TRUE_STRESS_STRAIN, 1, 1, 373.15, 1e-4},
};

TEST(SiliconToCopperSets, ReferenceTemperaturesAndExtraValues) {
  for (const ExtraCase& c : EXTRAS) {
    SCOPED_TRACE(testing::Message() << "index " << c.index << " property " << c.property << " phase " << c.phase << " orientation " << c.orientation);
    const BlockOfData* b = dataSet(c.index, c.property, c.phase, c.orientation);
    ASSERT_TRUE(b);
    // The converted temperatures pass through a division by 1.8, and rounding can differ in the
    // last bits when the steps are done elsewhere in another order, hence an absolute tolerance.
    EXPECT_NEAR(c.refT, b->getRefTemperatureK(), 1e-9);
    // The extra values span from 2.7e-5 to 1e10, so one absolute tolerance would not suit them
    // all. EXPECT_DOUBLE_EQ scales with the value, allowing four units in the last place.
    EXPECT_DOUBLE_EQ(c.extra, b->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  // The stress concentration factor has no column in the table, so it is checked here for the set
  // of the first row.
  EXPECT_DOUBLE_EQ(1.0, dataSet(13, P::FATIGUE_S_N_CURVE, 0, 0)->getKtForFatigue());
}

// Orientation 4 holds a Larson-Miller master curve, which merges time and temperature into one
// parameter. It therefore carries a constant and a range of valid temperatures, 422 to 923, and
// its reference temperature is 0, whereas orientation 1 of the same phase has a test temperature
// of its own.
TEST(SiliconToCopperSets, LarsonMillerMasterCurveOfNickel) {
  const BlockOfData* m = dataSet(27, P::STRESS_RUPTURE, 0, 4);
  ASSERT_TRUE(m);
  EXPECT_DOUBLE_EQ(9.8, m->getLMP_Constant());
  EXPECT_EQ(422, m->getLMP_MinT());
  EXPECT_EQ(923, m->getLMP_MaxT());
  EXPECT_DOUBLE_EQ(0.0, m->getRefTemperatureK());
  EXPECT_EQ(FXString("Master curve (LMP)"), element(27).getProperty(P::STRESS_RUPTURE)->getPhase(0)->getOrientation(4)->getName());
  EXPECT_EQ(FXString("calculated from the stress-rupture data"), m->getReference());
}

// find() gives the position of the text or -1. Comparing with 0 demands that a note begins with
// the text, while EXPECT_NE(-1, ...) accepts it anywhere; the remaining labels and notes must
// match in full.
TEST(SiliconToCopperSets, LabelsAndNotesBuiltFromLabelOperations) {
  const Material& si = element(13);
  EXPECT_EQ(FXString("measured at 1100 nm"), si.getProperty(P::REFRACTIVE_INDEX_VS_T)->getPhase(0)->getOrientation(0)->getName());
  EXPECT_EQ(FXString("0.1 ohm-cm, n-type"), si.getProperty(P::HEMI_TOTAL_EMISSIVITY)->getPhase(0)->getOrientation(6)->getName());
  EXPECT_EQ(0, dataSet(13, P::HEMI_TOTAL_EMISSIVITY, 0, 6)->getNote().find("0.01 ohm-cm, n-type"));
  EXPECT_NE(-1, si.getProperty(P::FATIGUE_S_N_CURVE)->getPhase(0)->getOrientation(0)->getName().find("stress amplitude"));
  EXPECT_NE(-1, element(21).getProperty(P::FATIGUE_E_N_CURVE)->getPhase(0)->getOrientation(0)->getName().find("plastic strain range"));
  EXPECT_NE(-1, dataSet(22, P::ULTIMATE_TENSILE_STRENGTH, 0)->getNote().find("1 mm/min cross-head speed"));
  EXPECT_NE(-1, dataSet(27, P::STRESS_RUPTURE, 0, 0)->getNote().find("ksi"));
  EXPECT_NE(-1, dataSet(28, P::FATIGUE_S_N_CURVE, 0, 0)->getNote().find("maximum stress"));
  EXPECT_EQ(FXString("data below $$50K$$ is for Li with a residual resistivity of EE(7.24^-11)EE ohm-m, 20% error below $$30K$$, 5% error between $$30K$$ and $$1500K$$, 10% above $$1500K$$"),
            dataSet(18, P::ELECTRICAL_RESISTIVITY, 0)->getNote());
}

// A history is one string of codes separated by spaces and is compared whole, so adding a code to
// a set breaks its row. Each set has its own history: the cobalt conductivity has "948 988" in
// phase 0 but just "948" in phase 1.
TEST(SiliconToCopperSets, VersionCodes) {
  struct Case { long index; int property, phase, orientation; const char* version; };
  const Case cases[] = {
      {13, P::HEAT_CAPACITY, 1, -1, "948 982"}, {13, P::ELECTRICAL_RESISTIVITY, 2, -1, "944"}, {13, P::SEEBECK_COEFF, 0, 0, "976"},
      {17, P::VAPOR_PRESSURE, 1, -1, "948 990"}, {17, P::VISCOSITY, 1, -1, "974"}, {18, P::DENSITY, 1, -1, "948 982"},
      {21, P::THERMAL_CONDUCTIVITY, 1, -1, "970 988"}, {22, P::THERMAL_DIFFUSIVITY, 1, -1, "982 988"}, {25, P::SURFACE_TENSION, 1, 3, "978"},
      {26, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "948 988"}, {26, P::ELECTRICAL_CONDUCTIVITY, 1, -1, "948"}, {27, P::SURFACE_TENSION, 1, -1, "874 958"},
      {28, P::SEEBECK_COEFF, 0, -1, "962"}, {28, P::CREEP_RATE, 1, 0, "994"},
  };
  for (const Case& c : cases) {
    const BlockOfData* b = dataSet(c.index, c.property, c.phase, c.orientation);
    ASSERT_TRUE(b) << c.index << " " << c.property;
    EXPECT_EQ(FXString(c.version), b->getAddEditHistoryVersionStr()) << c.index << " " << c.property;
  }
}

// Every coefficient of every stored equation text is a finite number.
bool finiteCoefficients(const FXString& text, int fit) {
  // Works on a copy, since substitute() edits in place and the original text is needed again for
  // the final check.
  FXString rest = text;
  // Type 4 texts are bare numbers separated by spaces, such as "4.57 3.78e-3 0 0", so there are no
  // operators to remove.
  if (fit != 4) {
    // Matching the spaces around the operator leaves exponent signs alone: "-2.6E-04x + 2.9E+00"
    // becomes "-2.6E-04x 2.9E+00", two sections with E-04 and E+00 intact.
    rest.substitute(" + ", " ");
    // The minus moves onto its coefficient: "1.6E-09x4 - 1.7E-06x3" becomes "1.6E-09x4
    // -1.7E-06x3". Dropping it like the plus would lose the sign.
    rest.substitute(" - ", " -");
  }
  // The first empty section ends the walk, so the terms have to be separated by exactly one space.
  for (int i = 0; !rest.section(' ', i).empty(); ++i) {
    FXString term = rest.section(' ', i);
    const int x = term.find('x');
    // Cuts the variable and its power, leaving "1.7E-06" of "1.7E-06x3". A constant term has no x,
    // gives -1 and is kept whole.
    if (x >= 0) term = term.left(x);
    bool ok = false;
    const double v = FoxCompat::toDouble(term, &ok);
    // Two separate conditions: ok tells whether the term could be read as a number, and isfinite()
    // turns away an infinity or NaN.
    if (!ok || !std::isfinite(v)) return false;
  }
  // An empty text never enters the loop and would otherwise pass without a single coefficient
  // having been looked at.
  return !text.empty();
}

TEST(SiliconToCopperSets, EquationTextsHoldFiniteCoefficients) {
  int sets = 0;
  for (long i = FIRST; i < END; ++i) {
    // Visits the data sets of one record; the lambda captures by reference so that the count
    // carries on across all records.
    DataTest::forEachDataSet(element(i), [&](int prop, int ph, int o, const BlockOfData& b) {
      ++sets;
      for (int k = 0; k < b.getNumOfEqu(); ++k)
        EXPECT_TRUE(finiteCoefficients(b.getEquation(k), (int)b.getEquationType()))
            << i << " " << prop << " " << ph << " " << o << ": " << b.getEquation(k).text();
    });
  }
  // Proves that the walk did not skip sets. The total equals the sum of the data set counts in the
  // RECORDS table of the records test, 126 + 20 + 46 and so on up to 89, so adding or removing a
  // set means changing both places.
  EXPECT_EQ(956, sets);
}

// Equation texts taken over from the sources are stored exactly.
const QuotedSegment QUOTED[] = {
    {13, P::DENSITY, 1, -1, 0, "-2.64285714E-04x + 2.99592857E+00"},
    {13, P::ELECTRICAL_RESISTIVITY, 0, 1, 0, "1.65409934E-09x4 - 1.75415322E-06x3 + 7.05315948E-04x2 - 1.26361485E-01x + 1.86802591E+00"},
    {13, P::ELECTRICAL_CONDUCTIVITY, 0, 1, 0, "1.65409934E-09x4 - 1.75415322E-06x3 + 7.05315948E-04x2 - 1.26361485E-01x + 1.86802591E+00"},
    {13, P::VISCOSITY, 1, -1, 0, "3.405198799E+03x - 9.413681639E+00"},
    {13, P::FATIGUE_S_N_CURVE, 1, 0, 0, "1.414894E-01x2 - 2.146697E+01x + 1.105556E+03"},
    {14, P::VAPOR_PRESSURE, 0, -1, 0, "-3.955405348E+01x3 + 6.916822023E+02x2 - 3.990796243E+03x + 7.578893621E+03"},
    {15, P::ELECTRICAL_RESISTIVITY, 1, -1, 0, "2.148139248E+04x - 1.555291900E+01"},
    {16, P::VAPOR_PRESSURE, 0, 0, 0, "-1.766700921E-08x4 + 1.828284935E-05x3 - 7.224621275E-03x2 + 1.328083518E+00x - 9.005368738E+01"},
    {16, P::DENSITY, 2, -1, 0, "8.736000E-01"},
    {17, P::DENSITY, 0, -1, 1, "-4.247687237E-12x5 - 2.111125066E-09x4 + 5.305281086E-07x3 - 5.668409897E-05x2 + 7.257632949E-04x + 1.768457501E+00"},
    {17, P::CTE, 0, -1, 0, "1.000000000E-20"},
    {17, P::HEAT_CAPACITY, 1, -1, 0, "1.298822279E-07x4 - 5.201210329E-05x3 + 7.871963680E-03x2 - 5.280505640E-01x + 1.549650061E+01"},
    {17, P::HEAT_CAPACITY, 3, -1, 0, "4.967973000E+00"},
    {17, P::HEAT_CAPACITY, 6, 10, 0, "8.632022812E-07x4 - 3.177276901E-04x3 + 4.468914356E-02x2 - 2.802508344E+00x + 7.558317214E+01"},
    {17, P::THERMAL_CONDUCTIVITY, 3, -1, 1, "9.333333000E-12x5 - 5.900000000E-09x4 + 1.491167000E-06x3 - 1.883525000E-04x2 + 1.189166000E-02x - 3.001911482E-01"},
    {17, P::SURFACE_TENSION, 1, -1, 0, "-2.500000E-04x + 3.434000E-02"},
    {17, P::VAPOR_PRESSURE, 0, -1, 0, "-1.216425240E-03x2 + 3.678976120E-01x - 1.584149430E+01"},
    {18, P::ELASTIC_MODULUS, 0, -1, 0, "-3.351970E-03x + 3.366820E+00"},
    {18, P::VAPOR_PRESSURE, 0, -1, 0, "-7.579667702E+00x4 + 1.924606598E+02x3 - 1.841336478E+03x2 + 7.884182907E+03x - 1.277383569E+04"},
    {18, P::VISCOSITY, 1, -1, 0, "6.36000000E+02x - 9.36275528E+00"},
    {20, P::VAPOR_PRESSURE, 0, -1, 0, "-2.878271075E-09x4 + 6.475414610E-06x3 - 5.740717220E-03x2 + 2.505730431E+00x - 5.143328251E+02"},
    {21, P::DENSITY, 1, -1, 0, "-3.950874826E-04x + 4.988972610E+00"},
    {21, P::DENSITY, 0, -1, 0, "4.520111247E+00"},
    {21, P::VAPOR_PRESSURE, 0, -1, 0, "-5.725112842E-09x4 + 1.162763609E-05x3 - 9.354182747E-03x2 + 3.723337656E+00x - 7.080506407E+02"},
    {21, P::VISCOSITY, 1, -1, 0, "8.17858174E+03x - 1.02891500E+01"},
    {21, P::FATIGUE_E_N_CURVE, 0, 0, 0, "-4.948680E-01x - 5.757333E-01"},
    {21, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 0, "-7.327418E-16x3 + 8.367811E-13x2 + 1.446126E-09x + 2.470175E-09"},
    {22, P::HEAT_CAPACITY, 1, -1, 0, "1.104302E+01"},
    {22, P::SPECIFIC_HEAT, 1, -1, 0, "2.167785E-01"},
    {22, P::VISCOSITY, 1, -1, 0, "8.77994804E+03x - 1.00778409E+01"},
    {23, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 0, "1.553278E-14x3 - 8.578376E-12x2 + 2.585171E-09x - 1.974938E-07"},
    {23, P::VAPOR_PRESSURE, 0, -1, 0, "-4.764792008E-09x4 + 9.679259845E-06x3 - 7.790031180E-03x2 + 3.104673081E+00x - 5.873824463E+02"},
    {24, P::VAPOR_PRESSURE, 0, -1, 0, "2.319944098E+01x4 - 6.525474911E+02x3 + 6.863268341E+03x2 - 3.196040186E+04x + 5.553699852E+04"},
    {24, P::HEAT_CAPACITY, 1, -1, 0, "11.0E+00"},
    {24, P::SPECIFIC_HEAT, 1, -1, 0, "2.002255E-01"},
    {25, P::THERMAL_CONDUCTIVITY, 0, 0, 0, "-4.39084371E-07x6 + 3.06751100E-05x5 - 6.26155816E-04x4 + 1.42324863E-03x3 + 1.74830979E-04x2 + 1.70312973E+00x + 3.15246161E-03"},
    {25, P::COMP_TRUE_STRESS_STRAIN, 2, 0, 0, "-2.089728000E+03x2 + 5.041913000E+02x + 2.875148000E+01"},
    {25, P::VAPOR_PRESSURE, 0, -1, 0, "-3.673488444E+00x4 + 1.079659207E+02x3 - 1.212035121E+03x2 + 6.181915369E+03x - 1.211682427E+04"},
    {25, P::VISCOSITY, 1, -1, 0, "5.913038519E+03x - 8.403054038E+00"},
    {25, P::RELATIVE_PERMEABILITY, 0, 0, 0, "1.324771580E-09x4 - 1.714784740E-07x3 - 9.290200550E-05x2 + 2.351089720E-02x - 3.144975680E-01"},
    {25, P::HEAT_CAPACITY, 1, -1, 0, "11.0E+00"},
    {25, P::ELECTRICAL_CONDUCTIVITY, 1, -1, 0, "2.209400E-10x + 1.072400E-06"},
    {26, P::ELECTRICAL_CONDUCTIVITY, 1, -1, 0, "1.738000000E-10x + 8.580000000E-07"},
    {26, P::ABSOLUTE_PERMEABILITY, 0, 0, 0, "5.642977000E-12x3 - 6.316053000E-08x2 + 3.204900000E-04x - 7.552663000E-03"},
    {26, P::VAPOR_PRESSURE, 0, -1, 0, "-5.173629683E-09x4 + 1.050781602E-05x3 - 8.453692981E-03x2 + 3.365364449E+00x - 6.378178621E+02"},
    {26, P::VISCOSITY, 1, -1, 0, "6.46707927E+03x - 8.98691417E+00"},
    {26, P::ELECTRICAL_RESISTIVITY, 0, -1, 0, "1.536721251E-18x4 - 2.248419556E-15x3 + 1.558786394E-12x2 - 1.573601581E-10x + 1.747309555E-08"},
    {27, P::THERMAL_CONDUCTIVITY, 0, 0, 0, "-5.37931649E-07x6 + 4.15301824E-05x5 - 8.32986776E-04x4 + 9.96660037E-04x3 + 1.64162091E-03x2 + 2.16766457E+00x"},
    {27, P::HEAT_CAPACITY, 1, -1, 0, "1.003824E+01"},
    {27, P::FATIGUE_E_N_CURVE, 0, 0, 0, "-3.456047E-01x - 1.511768E+00"},
    {27, P::FATIGUE_E_N_CURVE, 1, 0, 0, "2.156484E-05x2 - 1.007267E-03x + 1.399706E-02"},
    {27, P::STRESS_RUPTURE, 0, 4, 0, "-3.45359476E-02x2 + 2.69432985E-01x + 5.26178457E+00"},
    {27, P::VISCOSITY, 1, -1, 0, "4.67194515E+03x - 8.06779765E+00"},
    {27, P::MAGNETIC_FLUX_DENSITY_B, 0, 0, 0, "-8.092888000E-14x4 + 5.615441000E-10x3 - 1.159725000E-06x2 + 1.066141000E-03x + 6.905931000E-02"},
    {27, P::ELECTRICAL_CONDUCTIVITY, 1, -1, 0, "1.043000E-10x + 6.670000E-07"},
    {28, P::DL_L, 0, -1, 0, "3.040518000E-10x3 + 1.574823000E-08x2 - 6.837087000E-08x - 3.272612414E-03"},
    {28, P::VAPOR_PRESSURE, 0, -1, 0, "-2.464856863E-09x4 + 5.604008707E-06x3 - 5.016881900E-03x2 + 2.208299741E+00x - 4.550489851E+02"},
    {28, P::VISCOSITY, 1, -1, 0, "2.92522554E+03x - 7.60358028E+00"},
    {28, P::FATIGUE_S_N_CURVE, 0, 0, 0, "2.161447E+00x2 - 6.078095E+01x + 6.812600E+02"},
    {28, P::CREEP_RATE, 0, 0, 0, "3.990274578927E-01x + 1.332684304961E+01"},
    {28, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 0, "2.00000000E-11"},
    {28, P::ELECTRICAL_RESISTIVITY, 1, -1, 0, "9.94293708E-11x + 7.50825631E-08"},
};

// The spelling counts here, not just the value: "11.0E+00" and "1.1E+01" are equal numbers but
// different texts. Rows can be cross-checked: the liquid vanadium heat capacity 11.04302 divided
// by the molar mass 50.9415 gives the 0.2167785 of its specific heat row.
TEST(SiliconToCopperSets, QuotedEquationTexts) { expectQuoted(QUOTED); }

// Iron and nickel take shared curves from the catalogue, segment by segment.
TEST(SiliconToCopperSets, SharedCurvesFromTheCatalogue) {
  // Array position is segment number, so the order of the constants matters.
  const TextConstant sh[] = {CommonData::EQN_SH_0, CommonData::EQN_SH_1, CommonData::EQN_SH_2, CommonData::EQN_SH_3,
                             CommonData::EQN_SH_4, CommonData::EQN_SH_5, CommonData::EQN_SH_6, CommonData::EQN_SH_7};
  const BlockOfData* cp = dataSet(25, P::SPECIFIC_HEAT, 0);
  ASSERT_TRUE(cp);
  // The count is asserted before the loop so that the loop never asks for a segment the set does
  // not have.
  ASSERT_EQ(8, cp->getNumOfEqu());
  for (int k = 0; k < 8; ++k) EXPECT_EQ(FXString(sh[k]), cp->getEquation(k)) << k;
  struct Shared { int property; TextConstant segments[3]; };
  const Shared elastic[] = {
      {P::ELASTIC_MODULUS, {CommonData::EQN_E_0, CommonData::EQN_E_1, CommonData::EQN_E_2}},
      {P::SHEAR_MODULUS, {CommonData::EQN_G_0, CommonData::EQN_G_1, CommonData::EQN_G_2}},
      {P::POISSONS_RATIO, {CommonData::EQN_v_0, CommonData::EQN_v_1, CommonData::EQN_v_2}},
      {P::BULK_MODULUS, {CommonData::EQN_B_0, CommonData::EQN_B_1, CommonData::EQN_B_2}},
  };
  // Each of the four elastic properties is checked the same way against its own three constants,
  // listed in segment order.
  for (const Shared& s : elastic) {
    const BlockOfData* b = dataSet(25, s.property, 0);
    ASSERT_TRUE(b) << s.property;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(FXString(s.segments[k]), b->getEquation(k)) << s.property << " " << k;
    // Position 0 means the note has to start with the shared text; words of its own may follow.
    EXPECT_EQ(0, b->getNote().find(FXString(CommonData::EGvK_BASE_NOTE)));
  }
  const TextConstant vp[] = {References::VP_Ni_EQN_0, References::VP_Ni_EQN_1, References::VP_Ni_EQN_2, References::VP_Ni_EQN_3};
  const BlockOfData* ni = dataSet(27, P::VAPOR_PRESSURE, 0);
  ASSERT_TRUE(ni);
  ASSERT_EQ(4, ni->getNumOfEqu());
  for (int k = 0; k < 4; ++k) EXPECT_EQ(FXString(vp[k]), ni->getEquation(k)) << k;
  // The iron heat capacity is the shared specific heat per mole.
  const BlockOfData* hc = dataSet(25, P::HEAT_CAPACITY, 0);
  // Eight segments have nine bounds, hence k <= 8. Only the bounds are compared, because a
  // conversion from per gram to per mole scales the coefficients and leaves the temperatures
  // alone.
  for (int k = 0; k <= 8; ++k) EXPECT_EQ(cp->getTemperature(k), hc->getTemperature(k));
}

}  // namespace
