// The element records hydrogen to aluminium: positions, identity fields,
// data-set counts and the edge cases that catch transcription faults.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesAlAlloys.h"

using namespace ElementTest;

namespace {

// Rows stand in load order, so the first field equals the row's place, and the unique id is 832
// plus that place except for carbon, which has -1. A 0 among the temperatures means that no value
// is stored, as for helium's melting point. The last field is the record's total of data sets. It
// is cross-checked further down: the version tallies for magnesium, 41 + 12 + 34, give its 87.
const ElementRecord RECORDS[] = {
    {0, 832, "Hydrogen", "H", 1.0079, 13.99, 20.27, 37},
    {1, 833, "Helium", "He", 4.0026, 0, 4.22, 22},
    {2, 834, "Lithium", "Li", 6.941, 453.6, 1617, 63},
    {3, 835, "Beryllium", "Be", 9.01218, 1560, 2742, 86},
    {4, 836, "Boron", "B", 10.811, 2349, 4200, 22},
    {5, -1, "Carbon", "C", 12.011, 0, 0, 0},
    {6, 838, "Nitrogen", "N", 14.0067, 63.2, 77.344, 21},
    {7, 839, "Oxygen", "O", 15.9994, 54.36, 90.188, 75},
    {8, 840, "Fluorine", "F", 18.9984, 53.5, 85.03, 21},
    {9, 841, "Neon", "Ne", 20.179, 24.56, 27.1, 22},
    {10, 842, "Sodium", "Na", 22.9898, 370.9, 1156.1, 36},
    {11, 843, "Magnesium", "Mg", 24.305, 923, 1363, 87},
    {12, 844, "Aluminum", "Al Aluminium", 26.9815, 933.5, 2743, 70},
};

TEST(LightElementRecords, EachClassAppendsItsRecordsAtTheCounter) {
  long expected = 0;
  std::vector<std::string> names;
  // Loads growing prefixes of the class list: part 0 alone, then parts 0 and 1, up to all six. The
  // name printed on a failure is the class added last, so the first failing prefix points at the
  // class whose record count is off.
  for (int part = 0; part <= 5; ++part) {
    names.push_back(className(part));
    expected += RECORDS_OF_CLASS[part];
    // A fresh array for each prefix makes the result depend on this one load and not on records
    // left by a shorter prefix.
    FXArray<Material> materials;
    EXPECT_EQ(expected, DataTest::load(materials, names, 0, 20)) << names.back();
  }
  // The loop only compares the loader with RECORDS_OF_CLASS. This line ties that table to a fixed
  // total, one for each row of RECORDS.
  EXPECT_EQ(13, expected);
  // Started elsewhere, the counter still advances by the number of records.
  FXArray<Material> shifted;
  // With the counter started at 7, the 13 records take slots 7 to 19 and the returned counter is
  // 20. Hydrogen, the first record, therefore sits at slot 7.
  EXPECT_EQ(7 + expected, DataTest::load(shifted, names, 7, 30));
  EXPECT_EQ(FXString("Hydrogen"), shifted[7].getFullName());
  // Slot 6 lies just before the start, so no record may have been written there. An unfilled slot
  // reports id -1, the same id that the carbon entry carries.
  EXPECT_EQ(-1, shifted[6].getUniqueID());
}

TEST(LightElementRecords, IdentityFieldsAndDataSetCounts) {
  for (const ElementRecord& r : RECORDS) expectRecord(r);
}

// The expected texts keep the $$ and SS( )SS marks, because the stored note is compared before any
// display step removes them. Temperatures show one decimal even for whole numbers, as in 3220.0K.
// Helium, lithium and fluorine have a critical point but no triple point, so their notes end after
// the pressure.
TEST(LightElementRecords, CriticalPointNotesAsRendered) {
  const FXArray<Material>& m = elements();
  EXPECT_EQ(FXString("critical point: $$33.2K$$ and SS(1.30 MPa)SS, triple point: $$13.8K$$ and 7.0 kPa"),
            m[0].getMaterialNote());
  EXPECT_EQ(FXString("critical point: $$5.2K$$ and SS(0.23 MPa)SS"), m[1].getMaterialNote());
  EXPECT_EQ(FXString("critical point: $$3220.0K$$ and SS(66.10 MPa)SS"), m[2].getMaterialNote());
  EXPECT_EQ(FXString("critical point: $$126.2K$$ and SS(3.39 MPa)SS, triple point: $$63.2K$$ and 12.6 kPa"),
            m[6].getMaterialNote());
  EXPECT_EQ(FXString("critical point: $$154.6K$$ and SS(5.04 MPa)SS, triple point: $$54.4K$$ and 0.15 kPa"),
            m[7].getMaterialNote());
  EXPECT_EQ(FXString("critical point: $$144.3K$$ and SS(5.22 MPa)SS"), m[8].getMaterialNote());
  EXPECT_EQ(FXString("critical point: $$44.4K$$ and SS(2.76 MPa)SS, triple point: $$24.6K$$ and 43.3 kPa"),
            m[9].getMaterialNote());
  // The seven notes checked above and these six empty ones cover all 13 records, so a note that
  // appears on the wrong element fails here.
  for (long bare : {3, 4, 5, 10, 11, 12}) EXPECT_TRUE(m[(FXint)bare].getMaterialNote().empty()) << bare;
}

// Carbon keeps its place in the list so that the later elements hold their positions, but it has
// no data. An absent property is a null pointer, not an empty object, so callers have to test for
// null before going on to a phase.
TEST(LightElementRecords, CarbonIsABareEntry) {
  const Material& c = elements()[5];
  EXPECT_EQ(-1, c.getUniqueID());
  EXPECT_EQ(0, DataTest::countDataSets(c));
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) EXPECT_EQ(nullptr, c.getProperty(p)) << p;
}

// Each linear expansion is zero at its reference temperature.
TEST(LightElementRecords, LinearExpansionZeroAtItsReferenceTemperature) {
  // Orientation -1 asks for the set held by the phase itself, while 0 and above pick one of
  // several directions or forms. Hydrogen's liquid has two forms, beryllium's solid three entries,
  // and lithium only sets without an orientation.
  const struct { long index; int phase, orientation; double refT; } cases[] = {
      {0, 1, 0, 14}, {0, 1, 1, 14}, {1, 0, -1, 2}, {1, 1, -1, 3}, {2, 0, -1, 293}, {2, 1, -1, 454},
      {3, 0, 0, 293}, {3, 0, 1, 293}, {3, 0, 2, 293}, {3, 1, -1, 1560},
      {4, 0, 0, 293}, {4, 0, 1, 293}, {6, 1, -1, 63.1}, {7, 1, -1, 55},
      {8, 1, -1, 70}, {9, 1, -1, 27}, {10, 0, -1, 293}, {10, 1, -1, 371}, {11, 0, -1, 293}, {11, 1, -1, 923.15},
      {12, 0, -1, 293}, {12, 1, -1, 933},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "record " << c.index << " phase " << c.phase << " orientation " << c.orientation);
    const BlockOfData* d = dataSet(elements()[(FXint)c.index], DefinePropNames::DL_L, c.phase, c.orientation);
    // The fatal assertion leaves the whole test at the first missing set, because the next lines
    // dereference the pointer. The trace above it tells which row was being tried.
    ASSERT_NE(nullptr, d);
    EXPECT_DOUBLE_EQ(c.refT, d->getRefTemperatureK());
    // The curve is evaluated at its own reference temperature. Its coefficients are stored with
    // limited digits, so the result is only close to zero and needs a tolerance. A wrong
    // coefficient or a wrong reference temperature shifts it away from zero.
    EXPECT_NEAR(0.0, curveValue(*d, c.refT), 2e-6);
  }
}

TEST(LightElementRecords, OxygenIsobars) {
  const Material& o = elements()[7];
  for (int property : {DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::VISCOSITY}) {
    SCOPED_TRACE(property);
    // Oxygen keeps its pressure-dependent curves under phase 4, apart from the lower phase
    // numbers, with one orientation for each pressure.
    const Phase* fluid = o.getProperty(property)->getPhase(4);
    ASSERT_NE(nullptr, fluid);
    EXPECT_EQ(FXString("fluid"), fluid->getName());
    for (int r = 0; r < 24; ++r) {
      const Orientation* isobar = fluid->getOrientation(r);
      ASSERT_NE(nullptr, isobar) << r;
      // The note repeats the isobar's name followed by the phase. Orientation 0 thus has the note
      // "at SS(0.1 MPa)SS, atmospheric pressure, fluid". Renaming an isobar means changing its
      // note as well.
      EXPECT_EQ(isobar->getName() + ", fluid", isobar->getDataSet()->getNote());
      EXPECT_EQ(FXString("982"), isobar->getDataSet()->getAddEditHistoryVersionStr());
    }
    // Slots 0 to 23 are filled and slot 24 is null, which fixes the number of isobars at exactly
    // 24. The two names below pin the ends of the list, so a shifted or reversed order is caught.
    EXPECT_EQ(nullptr, fluid->getOrientation(24));
    EXPECT_EQ(FXString("at SS(0.1 MPa)SS, atmospheric pressure"), fluid->getOrientation(0)->getName());
    EXPECT_EQ(FXString("at SS(100 MPa)SS"), fluid->getOrientation(23)->getName());
  }
  EXPECT_EQ(5, dataSet(o, DefinePropNames::THERMAL_CONDUCTIVITY, 4, 4)->getNumOfEqu());
  // Orientation numbers need not start at 0: the gas diffusivity has a set at 1 and none at 0.
  // Code that stops at the first null orientation would miss it.
  EXPECT_EQ(nullptr, dataSet(o, DefinePropNames::THERMAL_DIFFUSIVITY, 2, 0));
  EXPECT_NE(nullptr, dataSet(o, DefinePropNames::THERMAL_DIFFUSIVITY, 2, 1));
  EXPECT_EQ(20000.0, dataSet(o, DefinePropNames::HEAT_CAPACITY, 2, 1)->getTemperature(4));
}

TEST(LightElementRecords, VapourPressurePhases) {
  const FXArray<Material>& m = elements();
  // The label is the name of the phase, not of the orientation, so both hydrogen rows read
  // "saturated liquid" although their equation types differ, 1 and 8. Sets that span more than one
  // state are filed under phase 0 as "entire range", so phase 0 does not mean solid for this
  // property.
  const struct { long index; int phase; int orientation; const char* label; int fit; } cases[] = {
      {0, 1, 0, "saturated liquid", 1}, {0, 1, 1, "saturated liquid", 8}, {2, 0, -1, "entire range", 8},
      {4, 0, -1, "entire range", 8}, {6, 0, -1, "entire range", 8}, {7, 1, -1, "liquid", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const BlockOfData* d = dataSet(m[(FXint)c.index], DefinePropNames::VAPOR_PRESSURE, c.phase, c.orientation);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(c.fit, (int)d->getEquationType());
    EXPECT_EQ(FXString(c.label), m[(FXint)c.index].getProperty(DefinePropNames::VAPOR_PRESSURE)->getPhase(c.phase)->getName());
  }
}

TEST(LightElementRecords, HeliumHasNoMeltingTemperature) {
  // Zero stands for "no melting temperature" and is not a temperature in kelvin. Code that uses
  // the value as a limit has to treat it as missing.
  EXPECT_EQ(0.0, elements()[1].getTmp());
}

TEST(LightElementRecords, HydrogenLiquidHeatDataOnlyForParahydrogen) {
  const Material& h = elements()[0];
  // Orientation 1 is the parahydrogen form. It keeps that number even where form 0 has no data, so
  // the index identifies the form and must not be closed up to 0.
  for (int property : {DefinePropNames::HEAT_CAPACITY, DefinePropNames::SPECIFIC_HEAT,
                       DefinePropNames::THERMAL_DIFFUSIVITY}) {
    SCOPED_TRACE(property);
    EXPECT_EQ(nullptr, dataSet(h, property, 1, 0));
    ASSERT_NE(nullptr, dataSet(h, property, 1, 1));
  }
  // The liquid density and expansion sets have both forms.
  for (int property : {DefinePropNames::DENSITY, DefinePropNames::DL_L, DefinePropNames::MTE}) {
    EXPECT_NE(nullptr, dataSet(h, property, 1, 0));
    EXPECT_NE(nullptr, dataSet(h, property, 1, 1));
  }
}

TEST(LightElementRecords, VersionHistoriesKeepTheirLastCode) {
  const Material& h = elements()[0];
  const BlockOfData* d = dataSet(h, DefinePropNames::THERMAL_CONDUCTIVITY, 1, 0);
  ASSERT_NE(nullptr, d);
  // The history is one text of codes separated by a space, and the last-version getter yields the
  // final code as a number: "948 990" gives 990. A set with a single code has just that code as
  // its text.
  EXPECT_EQ(FXString("948 990"), d->getAddEditHistoryVersionStr());
  EXPECT_EQ(990, d->getLastAddEditHistoryVersion());
  const BlockOfData* viscosity = dataSet(h, DefinePropNames::VISCOSITY, 1);
  ASSERT_NE(nullptr, viscosity);
  EXPECT_EQ(974, viscosity->getLastAddEditHistoryVersion());
  EXPECT_EQ(FXString("948"), dataSet(h, DefinePropNames::DENSITY, 2, 0)->getAddEditHistoryVersionStr());
  const BlockOfData* neonLiquid = dataSet(elements()[9], DefinePropNames::VISCOSITY, 1);
  ASSERT_NE(nullptr, neonLiquid);
  EXPECT_EQ(FXString("922 952"), neonLiquid->getAddEditHistoryVersionStr());
  EXPECT_EQ(952, neonLiquid->getLastAddEditHistoryVersion());
}

TEST(LightElementRecords, FluorineNeonAndSodiumPhases) {
  const Material& f = elements()[8];
  const Material& ne = elements()[9];
  const Material& na = elements()[10];
  // No property of fluorine may have a phase 0 at all. The phase pointer itself is tested, so even
  // an empty solid phase would be reported.
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p)
    if (f.getProperty(p) && f.getProperty(p)->getPhase(0)) ADD_FAILURE() << "fluorine solid data for property " << p;
  // The solid breakpoint at 23.7 and the start of the liquid curve at 25.0 lie on either side of
  // neon's melting temperature, 24.56 in RECORDS. The two curves do not meet there.
  EXPECT_EQ(23.7, dataSet(ne, DefinePropNames::HEAT_CAPACITY, 0)->getTemperature(2));
  EXPECT_EQ(25.0, dataSet(ne, DefinePropNames::HEAT_CAPACITY, 1)->getTemperature(0));
  // Sodium vapour is split into the single atom and the Na2 molecule, always in that order.
  // Swapping the orientations would give each species the other's curve.
  for (int property : {DefinePropNames::HEAT_CAPACITY, DefinePropNames::SPECIFIC_HEAT, DefinePropNames::THERMAL_CONDUCTIVITY,
                       DefinePropNames::VISCOSITY}) {
    const Phase* gas = na.getProperty(property)->getPhase(2);
    ASSERT_NE(nullptr, gas) << property;
    EXPECT_EQ(FXString("Na"), gas->getOrientation(0)->getName());
    EXPECT_EQ(FXString("CC(Na2)CC"), gas->getOrientation(1)->getName());
  }
  // Within fluorine's gas phase the storage differs by property: conductivity hangs on the phase
  // itself, diffusivity on orientation 1. A lookup has to use the form that belongs to the
  // property.
  EXPECT_NE(nullptr, dataSet(f, DefinePropNames::THERMAL_CONDUCTIVITY, 2));
  EXPECT_EQ(nullptr, dataSet(f, DefinePropNames::THERMAL_DIFFUSIVITY, 2, 0));
  EXPECT_NE(nullptr, dataSet(f, DefinePropNames::THERMAL_DIFFUSIVITY, 2, 1));
  // Wherever neon has a gas phase, its set must hang directly on that phase. Properties without a
  // gas phase are skipped, not counted as failures.
  for (int property = 0; property < Material::NUM_PROPERTIES; ++property) {
    if (ne.getProperty(property) && ne.getProperty(property)->getPhase(2)) {
      EXPECT_NE(nullptr, ne.getProperty(property)->getPhase(2)->getDataSet()) << property;
    }
  }
}

// Resistivity and conductivity are one loop: the same curves twice, and only
// the conductivity notes end with the reciprocal note.
struct PairCase {
  long index;
  int phase;
};

// Lithium, sodium, magnesium and aluminium have the pair for phases 0 and 1, beryllium for phase 0
// only. This agrees with the single resistivity and conductivity sets listed for record 3 in
// PROPERTY_COUNTS.
const PairCase PAIRS[] = {{2, 0}, {2, 1}, {3, 0}, {10, 0}, {10, 1}, {11, 0}, {11, 1}, {12, 0}, {12, 1}};

TEST(LightElementRecords, ResistivityAndConductivityShareTheirCurves) {
  const FXString reciprocal = ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY;
  for (const PairCase& c : PAIRS) {
    // The helper looks up both sets, compares them and hands them back together. A false result
    // means there is no usable pair, so the test ends before the notes are read through its
    // pointers.
    const Twin t = expectConductivityTwin(c.index, c.phase, -1);
    if (!t) return;
    const FXString rn = t.resistivity->getNote(), sn = t.conductivity->getNote();
    // The length is tested first, so a note shorter than the reciprocal text passes without a
    // longer suffix being cut from it. The liquid resistivity notes of magnesium and aluminium are
    // empty and take this path.
    EXPECT_FALSE(rn.length() >= reciprocal.length() && rn.right(reciprocal.length()) == reciprocal) << c.index << ": " << rn.text();
    EXPECT_EQ(reciprocal, sn.right(reciprocal.length())) << c.index << ": " << sn.text();
  }
}

TEST(LightElementRecords, LithiumSolidPairCarriesItsSample) {
  const BlockOfData* d = dataSet(elements()[2], DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0);
  ASSERT_NE(nullptr, d);
  EXPECT_EQ(FXString("> 99.98 (wt %)"), d->getComposition());
  // The set found above belongs to the phase itself. This line makes sure it was not filed under
  // orientation 0 too, where it would be counted twice.
  EXPECT_EQ(nullptr, dataSet(elements()[2], DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0, 0));
}

// Data sets per property where a source lists them.
struct PropertyCountCase {
  // The count covers all phases and orientations of the property together, not one phase.
  long index;
  int property;
  int count;
};

// Probes every phase from 0 to 85, once for the set on the phase itself and once for each
// orientation from 0 to 63, and relies on dataSet giving null for places without data. Aluminium's
// fatigue curves show the sum: orientations 0 to 4 of phase 0 give 5. A set stored beyond these
// bounds would not be counted.
int countProperty(const Material& m, int property) {
  int n = 0;
  for (int q = 0; q < 86; ++q) {
    if (dataSet(m, property, q)) ++n;
    for (int r = 0; r < 64; ++r)
      if (dataSet(m, property, q, r)) ++n;
  }
  return n;
}

// Only beryllium and aluminium are listed, but each list is complete: the counts for record 3 add
// up to 86 and those for record 12 to 70, the totals in RECORDS. Adding or removing a data set
// therefore means changing both tables.
const PropertyCountCase PROPERTY_COUNTS[] = {
    {3, DefinePropNames::DL_L, 6}, {3, DefinePropNames::THERMAL_CONDUCTIVITY, 2},
    {3, DefinePropNames::ELECTRICAL_RESISTIVITY, 1}, {3, DefinePropNames::ELASTIC_MODULUS, 1},
    {3, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 2}, {3, DefinePropNames::ULTIMATE_TENSILE_STRENGTH, 8},
    {3, DefinePropNames::FATIGUE_S_N_CURVE, 6}, {3, DefinePropNames::MTE, 6}, {3, DefinePropNames::SPECIFIC_HEAT, 3},
    {3, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 1}, {3, DefinePropNames::SHEAR_MODULUS, 1},
    {3, DefinePropNames::COMP_TRUE_STRESS_STRAIN, 2}, {3, DefinePropNames::YIELD_STRENGTH, 8}, {3, DefinePropNames::CTE, 6},
    {3, DefinePropNames::HEAT_CAPACITY, 3}, {3, DefinePropNames::VAPOR_PRESSURE, 1}, {3, DefinePropNames::POISSONS_RATIO, 1},
    {3, DefinePropNames::HEMI_TOTAL_EMISSIVITY, 1}, {3, DefinePropNames::COMP_YIELD_STRENGTH, 3},
    {3, DefinePropNames::STRESS_RUPTURE, 3}, {3, DefinePropNames::DENSITY, 2}, {3, DefinePropNames::THERMAL_DIFFUSIVITY, 1},
    {3, DefinePropNames::VISCOSITY, 2}, {3, DefinePropNames::BULK_MODULUS, 1}, {3, DefinePropNames::NORMAL_TOTAL_EMISSIVITY, 2},
    {3, DefinePropNames::PERCENT_ELONGATION, 8}, {3, DefinePropNames::CREEP_STRENGTH, 3},
    {3, DefinePropNames::SURFACE_TENSION, 1}, {3, DefinePropNames::REFRACTIVE_INDEX_VS_WL, 1},
    {12, DefinePropNames::DL_L, 2}, {12, DefinePropNames::THERMAL_CONDUCTIVITY, 5},
    {12, DefinePropNames::ELECTRICAL_RESISTIVITY, 2}, {12, DefinePropNames::ELASTIC_MODULUS, 1},
    {12, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 5}, {12, DefinePropNames::ULTIMATE_TENSILE_STRENGTH, 8},
    {12, DefinePropNames::FATIGUE_S_N_CURVE, 5}, {12, DefinePropNames::MTE, 2}, {12, DefinePropNames::SPECIFIC_HEAT, 3},
    {12, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 2}, {12, DefinePropNames::SHEAR_MODULUS, 1}, {12, DefinePropNames::YIELD_STRENGTH, 8},
    {12, DefinePropNames::CTE, 2}, {12, DefinePropNames::HEAT_CAPACITY, 3}, {12, DefinePropNames::VAPOR_PRESSURE, 1},
    {12, DefinePropNames::POISSONS_RATIO, 1}, {12, DefinePropNames::HEMI_TOTAL_EMISSIVITY, 2}, {12, DefinePropNames::DENSITY, 2},
    {12, DefinePropNames::THERMAL_DIFFUSIVITY, 2}, {12, DefinePropNames::VISCOSITY, 2}, {12, DefinePropNames::BULK_MODULUS, 1},
    {12, DefinePropNames::PERCENT_ELONGATION, 8}, {12, DefinePropNames::SURFACE_TENSION, 2},
};

TEST(LightElementRecords, DataSetsPerProperty) {
  for (const PropertyCountCase& c : PROPERTY_COUNTS)
    EXPECT_EQ(c.count, countProperty(elements()[(FXint)c.index], c.property))
        << "record " << c.index << ", property " << c.property;
}

TEST(LightElementRecords, SingleRoomTemperatureValues) {
  const Material& be = elements()[3];
  const struct { int property; const char* text; } singles[] = {
      {DefinePropNames::POISSONS_RATIO, "8.00000000E-02"},
      {DefinePropNames::SHEAR_MODULUS, "1.33051389E+02"},
      {DefinePropNames::BULK_MODULUS, "1.14044048E+02"},
  };
  for (const auto& s : singles) {
    const BlockOfData* d = dataSet(be, s.property, 0);
    ASSERT_NE(nullptr, d) << s.property;
    // One equation has two breakpoints, its lower and upper limit. For a value known at a single
    // temperature both are 293.15, so the range has no width and code must not divide by it.
    EXPECT_EQ(1, d->getNumOfEqu());
    EXPECT_EQ(293.15, d->getTemperature(0));
    EXPECT_EQ(293.15, d->getTemperature(1));
    // The equation is compared as text, so a change in the number of digits or in the exponent
    // format fails even if the value stays the same.
    EXPECT_EQ(FXString(s.text), d->getEquation(0));
    EXPECT_EQ(0.0, d->getRefTemperatureK());
  }
}

TEST(LightElementRecords, BerylliumLiquidViscosityWithoutSolidPhase) {
  const Material& be = elements()[3];
  // Phase 1 is filled while phase 0 is null. Phase numbers keep their meaning, and the liquid does
  // not move down to 0 when solid data is absent.
  EXPECT_EQ(nullptr, be.getProperty(DefinePropNames::VISCOSITY)->getPhase(0));
  ASSERT_NE(nullptr, dataSet(be, DefinePropNames::VISCOSITY, 1));
  const BlockOfData* density = dataSet(be, DefinePropNames::DENSITY, 1);
  EXPECT_EQ(1760.0, density->getTemperature(1));  // melting temperature + 200 K
}

// Where the base note is empty, resistivity keeps an empty note and the
// conductivity the reciprocal note alone.
TEST(LightElementRecords, EmptyBaseNoteOfTheLoop) {
  for (long index : {11, 12}) {
    const Material& m = elements()[(FXint)index];
    EXPECT_TRUE(dataSet(m, DefinePropNames::ELECTRICAL_RESISTIVITY, 1)->getNote().empty()) << index;
    EXPECT_EQ(FXString(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
              dataSet(m, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 1)->getNote())
        << index;
  }
}

// Aluminium stores the shared aluminium curves of the catalogue.
TEST(LightElementRecords, AluminiumSharedCurves) {
  const Material& al = elements()[12];
  // Each row lists the expected equation texts in segment order. The segments of related curves do
  // not run in parallel: the solid has three for linear expansion but four for CTE, so a segment
  // number from one curve cannot be used for the other.
  const struct { int property, phase; std::vector<FXString> texts; } shared[] = {
      {DefinePropNames::DL_L, 0, {ReferencesAlAlloys::Al_EQN_DL_L_SOLID_0, ReferencesAlAlloys::Al_EQN_DL_L_SOLID_1, ReferencesAlAlloys::Al_EQN_DL_L_SOLID_2}},
      {DefinePropNames::CTE, 0, {ReferencesAlAlloys::Al_EQN_CTE_SOLID_0, ReferencesAlAlloys::Al_EQN_CTE_SOLID_1, ReferencesAlAlloys::Al_EQN_CTE_SOLID_2, ReferencesAlAlloys::Al_EQN_CTE_SOLID_3}},
      {DefinePropNames::MTE, 0, {ReferencesAlAlloys::Al_EQN_MTE_SOLID_0, ReferencesAlAlloys::Al_EQN_MTE_SOLID_1, ReferencesAlAlloys::Al_EQN_MTE_SOLID_2}},
      {DefinePropNames::DENSITY, 0, {ReferencesAlAlloys::Al_EQN_DESNITY_SOLID_0, ReferencesAlAlloys::Al_EQN_DESNITY_SOLID_1}},
      {DefinePropNames::DENSITY, 1, {ReferencesAlAlloys::Al_EQN_DESNITY_LIQUID_0}},
      {DefinePropNames::DL_L, 1, {ReferencesAlAlloys::Al_EQN_DL_L_LIQUID_0}},
      {DefinePropNames::CTE, 1, {ReferencesAlAlloys::Al_EQN_CTE_LIQUID_0}},
      {DefinePropNames::MTE, 1, {ReferencesAlAlloys::Al_EQN_MTE_LIQUID_0}},
      {DefinePropNames::VAPOR_PRESSURE, 0, {ReferencesAlAlloys::Al_EQN_VP_0, ReferencesAlAlloys::Al_EQN_VP_1, ReferencesAlAlloys::Al_EQN_VP_2}},
      {DefinePropNames::ELASTIC_MODULUS, 0, {ReferencesAlAlloys::Al_EQN_E_0}},
      {DefinePropNames::SHEAR_MODULUS, 0, {ReferencesAlAlloys::Al_EQN_G_0}},
      {DefinePropNames::POISSONS_RATIO, 0, {ReferencesAlAlloys::Al_EQN_v_0}},
      {DefinePropNames::BULK_MODULUS, 0, {ReferencesAlAlloys::Al_EQN_K_0}},
  };
  for (const auto& c : shared) {
    const BlockOfData* d = dataSet(al, c.property, c.phase);
    ASSERT_NE(nullptr, d) << c.property << " " << c.phase;
    // The sizes must agree before the loop, which runs to the stored number of equations and
    // indexes the expected texts with it. An extra stored segment would otherwise read past the
    // end of the vector.
    ASSERT_EQ((int)c.texts.size(), d->getNumOfEqu());
    for (int k = 0; k < d->getNumOfEqu(); ++k) EXPECT_EQ(c.texts[k], d->getEquation(k)) << c.property << " segment " << k;
  }
  EXPECT_EQ(FXString("Aluminum"), al.getFullName());
  // Aluminium's stress-strain curves start at orientation 2. The five sets that PROPERTY_COUNTS
  // gives for this property lie elsewhere than at 0 and 1.
  EXPECT_EQ(nullptr, dataSet(al, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0, 0));
  EXPECT_EQ(nullptr, dataSet(al, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0, 1));
  EXPECT_NE(nullptr, dataSet(al, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0, 2));
  EXPECT_EQ(8500.0, dataSet(al, DefinePropNames::THERMAL_CONDUCTIVITY, 1)->getTemperature(1));
  for (int r = 0; r < 5; ++r) {
    const BlockOfData* f = dataSet(al, DefinePropNames::FATIGUE_S_N_CURVE, 0, r);
    ASSERT_NE(nullptr, f) << r;
    EXPECT_EQ(3, (int)f->getEquationType());
    // For a fatigue curve the breakpoints hold numbers of cycles, not kelvin, although the getter
    // is named for temperature. These curves start at 300000 cycles.
    EXPECT_EQ(300000.0, f->getTemperature(0));
    // One stored number serves several kinds of data and its meaning follows from the property:
    // here it is the stress ratio of the fatigue test, while the stress-strain curves of magnesium
    // use it for the strain rate.
    EXPECT_EQ(0.1, f->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(FXString("99.56 Al, 0.08 Cu, 0.2 Fe, 0.1 Si (wt %)"), f->getComposition());
    EXPECT_EQ(958, f->getLastAddEditHistoryVersion());
  }
}

TEST(LightElementRecords, MagnesiumTestSeries) {
  const Material& mg = elements()[11];
  int versions[3] = {0, 0, 0};  // 948, 978, 994
  // Walks every property, phase and orientation, starting at -1 so that sets held by the phase
  // itself are included. Each set found is tallied once by its last version code.
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p)
    for (int q = 0; q < 86; ++q)
      for (int r = -1; r < 64; ++r) {
        const BlockOfData* d = dataSet(mg, p, q, r);
        if (!d) continue;
        const int v = d->getLastAddEditHistoryVersion();
        // Slot 1 takes 978, slot 2 takes 994, and slot 0 takes whatever remains. The three
        // expected tallies add up to the 87 sets of magnesium in RECORDS, so a set that changes
        // its code moves between tallies without changing the sum.
        versions[v == 978 ? 1 : v == 994 ? 2 : 0]++;
      }
  EXPECT_EQ(41, versions[0]);
  EXPECT_EQ(12, versions[1]);
  EXPECT_EQ(34, versions[2]);
  // The liquid mean and instantaneous expansion coefficients share one text.
  EXPECT_EQ(dataSet(mg, DefinePropNames::MTE, 1)->getEquation(0), dataSet(mg, DefinePropNames::CTE, 1)->getEquation(0));
  // Three close values around the melting point have to stay distinct: the expansion refers to
  // 923.15, its curve starts at 923.1, and the mean coefficient refers to 923.0. Rounding them to
  // one number would break these checks.
  EXPECT_EQ(923.15, dataSet(mg, DefinePropNames::DL_L, 1)->getRefTemperatureK());
  EXPECT_EQ(923.1, dataSet(mg, DefinePropNames::DL_L, 1)->getTemperature(0));
  EXPECT_EQ(923.0, dataSet(mg, DefinePropNames::MTE, 1)->getRefTemperatureK());
  // Stress-strain curves: strain from 0, the test temperature and the strain rate.
  const struct { int property, phase, orientation; double refT, rate; } curves[] = {
      {DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 2, 0, 298.15, 0.00028}, {DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 2, 7, 78, 0.00028},
      {DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 2, 14, 4, 0.00028}, {DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0, 1, 298.15, 1800},
      {DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 1, 1, 78.15, 0.00028}, {DefinePropNames::COMP_TRUE_STRESS_STRAIN, 0, 0, 293.15, 0.001},
  };
  for (const auto& c : curves) {
    const BlockOfData* d = dataSet(mg, c.property, c.phase, c.orientation);
    ASSERT_NE(nullptr, d) << c.property << " " << c.phase << " " << c.orientation;
    EXPECT_EQ(0.0, d->getTemperature(0));
    EXPECT_NEAR(c.refT, d->getRefTemperatureK(), 1e-9);
    EXPECT_EQ(c.rate, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  for (int phase = 0; phase < 4; ++phase) {
    const BlockOfData* fatigue = dataSet(mg, DefinePropNames::FATIGUE_S_N_CURVE, phase, 0);
    ASSERT_NE(nullptr, fatigue) << phase;
    // A stress ratio of -1 means fully reversed loading, the minimum stress being the negative of
    // the maximum. The factor of 1.0 checked below belongs to specimens without a notch.
    EXPECT_EQ(-1.0, fatigue->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, fatigue->getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ(1.0, fatigue->getKtForFatigue());
  }
  // Number of measured points for each creep-rate curve, by orientation. The raw points belong to
  // the orientation, while composition and equations belong to its data set, so both have to be
  // kept in step.
  const int points[4] = {11, 15, 12, 14};
  for (int r = 0; r < 4; ++r) {
    const Orientation* o = mg.getProperty(DefinePropNames::CREEP_RATE)->getPhase(0)->getOrientation(r);
    ASSERT_NE(nullptr, o) << r;
    EXPECT_EQ(points[r], o->getRawData().getNumDataPoints()) << r;
    // A find result of 0 means the composition begins with this text. Whatever follows it is left
    // open, so the curves may differ in the rest.
    EXPECT_EQ(0, o->getDataSet()->getComposition().find("bal. Mg, 0.009 Al")) << r;
  }
  // A raw point is one text with two numbers separated by a space. The comparison is exact, so the
  // digits must be kept as they were entered.
  EXPECT_EQ(FXString("2.684119E-10 6.933364"), mg.getProperty(DefinePropNames::CREEP_RATE)->getPhase(0)->getOrientation(0)->getRawData().getDataPoints()[0]);
}

}  // namespace
