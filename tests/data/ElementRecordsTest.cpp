// The element records hydrogen to aluminium: positions, identity fields,
// data-set counts and the edge cases that catch transcription faults.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "support/DataTestSupport.h"
#include "data/ElementData.h"

using ElementData::dataSet;
using ElementData::elements;

namespace {

// Checks the first four element records from loading to single values. The first test loads the
// classes into arrays of its own to see where records land; the others only read the shared table
// from elements(), so they do not depend on each other's order. Small tables give the expected
// identity fields, twin curves and set counts, and loops compare them with the record at each
// index. Lookups through dataSet give null for an empty slot, which some tests expect and others
// rule out before reading the set.
struct RecordCase {
  long index;
  long uniqueId;
  const char* name;
  const char* otherNames;
  double molecularWeight;
  double tmp, tbp;
  // Total over the whole record, with sets on phases and sets under orientations both counted.
  int dataSets;
};

// In these rows the index is the atomic number less one and the unique id is 832 plus the index:
// beryllium, atomic number 4, has index 3 and id 835. Other records need not follow the id
// pattern.
const RecordCase RECORDS[] = {
    {0, 832, "Hydrogen", "H", 1.0079, 13.99, 20.27, 37},
    {1, 833, "Helium", "He", 4.0026, 0, 4.22, 22},
    {2, 834, "Lithium", "Li", 6.941, 453.6, 1617, 63},
    {3, 835, "Beryllium", "Be", 9.01218, 1560, 2742, 86},
};

// Each pass loads a longer list of classes into a fresh array, so the returned counter is a
// running total: P00 alone gives 3, P00 with P01 gives 3 + 1 = 4. A class that adds or drops a
// record shows at its own name.
TEST(ElementRecords, EachClassAppendsItsRecordsAtTheCounter) {
  const struct { const char* cls; long records; } classes[] = {{"zDefineElementsP00", 3}, {"zDefineElementsP01", 1}};
  long expected = 0;
  std::vector<std::string> names;
  for (const auto& c : classes) {
    names.push_back(c.cls);
    expected += c.records;
    FXArray<Material> materials;
    EXPECT_EQ(expected, DataTest::load(materials, names, 0, 20)) << c.cls;
  }
  // Started elsewhere, the counter still advances by the number of records.
  FXArray<Material> shifted;
  // Starting at 7, the four records fill slots 7 to 10 and the counter returns 11.
  EXPECT_EQ(7 + expected, DataTest::load(shifted, names, 7, 30));
  EXPECT_EQ(FXString("Hydrogen"), shifted[7].getFullName());
  // An id of -1 marks a slot that no record has filled, so this shows that loading writes nothing
  // just below its start.
  EXPECT_EQ(-1, shifted[6].getUniqueID());
}

TEST(ElementRecords, IdentityFieldsAndDataSetCounts) {
  const FXArray<Material>& m = elements();
  for (const RecordCase& c : RECORDS) {
    SCOPED_TRACE(c.name);
    const Material& r = m[(FXint)c.index];
    EXPECT_EQ(c.uniqueId, r.getUniqueID());
    EXPECT_EQ(FXString(c.name), r.getFullName());
    EXPECT_EQ(FXString(c.otherNames), r.getOtherNames());
    // This comparison allows only rounding in the last bits, so the table must give the stored
    // value with all its digits, not a rounded one.
    EXPECT_DOUBLE_EQ(c.molecularWeight, r.getMolecularWeight());
    EXPECT_DOUBLE_EQ(c.tmp, r.getTmp());
    EXPECT_DOUBLE_EQ(c.tbp, r.getTbp());
    EXPECT_EQ(c.dataSets, DataTest::countDataSets(r));
  }
}

// The notes are compared with their markup: the $$ pairs enclose temperatures and the SS pairs
// enclose the critical pressures. Temperatures keep one decimal even when whole, as in 3220.0K.
// The triple point in hydrogen's note, 13.8 K, is text of its own and differs from the 13.99 K in
// the melting temperature field.
TEST(ElementRecords, CriticalPointNotesAsRendered) {
  const FXArray<Material>& m = elements();
  EXPECT_EQ(FXString("critical point: $$33.2K$$ and SS(1.30 MPa)SS, triple point: $$13.8K$$ and 7.0 kPa"),
            m[0].getMaterialNote());
  EXPECT_EQ(FXString("critical point: $$5.2K$$ and SS(0.23 MPa)SS"), m[1].getMaterialNote());
  EXPECT_EQ(FXString("critical point: $$3220.0K$$ and SS(66.10 MPa)SS"), m[2].getMaterialNote());
}

// Zero stands for having no melting temperature, so code that scales or divides by this field must
// treat zero as a special case.
TEST(ElementRecords, HeliumHasNoMeltingTemperature) {
  EXPECT_EQ(0.0, elements()[1].getTmp());
}

// Phase 1 is the liquid, and orientation 1 under it is parahydrogen. A set found under orientation
// 0 for these three properties would mean that heat data were filed under the wrong form.
TEST(ElementRecords, HydrogenLiquidHeatDataOnlyForParahydrogen) {
  const Material& h = elements()[0];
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

TEST(ElementRecords, VersionHistoriesKeepTheirLastCode) {
  const Material& h = elements()[0];
  const BlockOfData* d = dataSet(h, DefinePropNames::THERMAL_CONDUCTIVITY, 1, 0);
  ASSERT_NE(nullptr, d);
  // The history is a list of codes separated by blanks, and the last one counts as current: "948
  // 990" gives 990.
  EXPECT_EQ(FXString("948 990"), d->getAddEditHistoryVersionStr());
  EXPECT_EQ(990, d->getLastAddEditHistoryVersion());
  // The viscosity is looked up without an orientation because it is stored on the phase itself,
  // unlike the conductivity above.
  const BlockOfData* viscosity = dataSet(h, DefinePropNames::VISCOSITY, 1);
  ASSERT_NE(nullptr, viscosity);
  EXPECT_EQ(974, viscosity->getLastAddEditHistoryVersion());
  EXPECT_EQ(FXString("948"), dataSet(h, DefinePropNames::DENSITY, 2, 0)->getAddEditHistoryVersionStr());
}

// Resistivity and conductivity are one loop: the same curves twice, and only
// the conductivity notes end with the reciprocal note.
struct PairCase {
  long index;
  int phase;
};

// Lithium solid and liquid, then beryllium solid; all three pairs are stored on the phase, without
// an orientation.
const PairCase PAIRS[] = {{2, 0}, {2, 1}, {3, 0}};

TEST(ElementRecords, ResistivityAndConductivityShareTheirCurves) {
  const FXString reciprocal = ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY;
  for (const PairCase& c : PAIRS) {
    SCOPED_TRACE(testing::Message() << "record " << c.index << " phase " << c.phase);
    const Material& r = elements()[(FXint)c.index];
    const BlockOfData* rho = dataSet(r, DefinePropNames::ELECTRICAL_RESISTIVITY, c.phase);
    const BlockOfData* sigma = dataSet(r, DefinePropNames::ELECTRICAL_CONDUCTIVITY, c.phase);
    ASSERT_NE(nullptr, rho);
    ASSERT_NE(nullptr, sigma);
    ASSERT_EQ(rho->getNumOfEqu(), sigma->getNumOfEqu());
    for (int k = 0; k < rho->getNumOfEqu(); ++k) EXPECT_EQ(rho->getEquation(k), sigma->getEquation(k));
    // A set of n segments has n + 1 breakpoints, so this loop runs one step further than the one
    // over the texts: four segments need temperatures 0 to 4.
    for (int k = 0; k <= rho->getNumOfEqu(); ++k) EXPECT_EQ(rho->getTemperature(k), sigma->getTemperature(k));
    EXPECT_EQ(rho->getReference(), sigma->getReference());
    EXPECT_EQ(rho->getComposition(), sigma->getComposition());
    const FXString rn = rho->getNote(), sn = sigma->getNote();
    // The length is tested first because a note shorter than the reciprocal note cannot end with
    // it. The resistivity must not carry that note, as it is the curve the other was taken from.
    EXPECT_FALSE(rn.length() >= reciprocal.length() && rn.right(reciprocal.length()) == reciprocal) << rn.text();
    // Only the tail is compared, since the conductivity note may begin with the text of the
    // resistivity note.
    EXPECT_EQ(reciprocal, sn.right(reciprocal.length())) << sn.text();
  }
}

TEST(ElementRecords, LithiumSolidPairCarriesItsSample) {
  const BlockOfData* d = dataSet(elements()[2], DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0);
  ASSERT_NE(nullptr, d);
  EXPECT_EQ(FXString("> 99.98 (wt %)"), d->getComposition());
  // The pair belongs to the phase, and a lookup with orientation 0 does not fall back to it.
  EXPECT_EQ(nullptr, dataSet(elements()[2], DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0, 0));
}

// Data sets per property where a source lists them.
struct PropertyCountCase {
  long index;
  int property;
  int count;
};

// Probes phases 0 to 85 and, in each, the phase's own slot and orientations 0 to 63; sets outside
// these bounds would not be counted. A phase with one set of its own and two under orientations
// adds 3.
int countProperty(const Material& m, int property) {
  int n = 0;
  for (int q = 0; q < 86; ++q) {
    // The call without an orientation reaches the slot that the inner loop, starting at 0, never
    // visits, so no set is counted twice.
    if (dataSet(m, property, q)) ++n;
    for (int r = 0; r < 64; ++r)
      if (dataSet(m, property, q, r)) ++n;
  }
  return n;
}

// The counts add up to 86, the total in beryllium's row of RECORDS, so a set added to this record
// changes both tables.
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
};

TEST(ElementRecords, DataSetsPerProperty) {
  for (const PropertyCountCase& c : PROPERTY_COUNTS)
    EXPECT_EQ(c.count, countProperty(elements()[(FXint)c.index], c.property))
        << "record " << c.index << ", property " << c.property;
}

TEST(ElementRecords, SingleRoomTemperatureValues) {
  const Material& be = elements()[3];
  const struct { int property; const char* text; } singles[] = {
      {DefinePropNames::POISSONS_RATIO, "8.00000000E-02"},
      {DefinePropNames::SHEAR_MODULUS, "1.33051389E+02"},
      {DefinePropNames::BULK_MODULUS, "1.14044048E+02"},
  };
  for (const auto& s : singles) {
    const BlockOfData* d = dataSet(be, s.property, 0);
    ASSERT_NE(nullptr, d) << s.property;
    // A single value is one constant segment of zero width: both of its breakpoints are 293.15 K
    // and its text is a bare number.
    EXPECT_EQ(1, d->getNumOfEqu());
    EXPECT_EQ(293.15, d->getTemperature(0));
    EXPECT_EQ(293.15, d->getTemperature(1));
    EXPECT_EQ(FXString(s.text), d->getEquation(0));
    EXPECT_EQ(0.0, d->getRefTemperatureK());
  }
}

TEST(ElementRecords, BerylliumLiquidViscosityWithoutSolidPhase) {
  const Material& be = elements()[3];
  // A property can lack phase 0 and still have phase 1, so code that walks the phases must expect
  // null in between.
  EXPECT_EQ(nullptr, be.getProperty(DefinePropNames::VISCOSITY)->getPhase(0));
  ASSERT_NE(nullptr, dataSet(be, DefinePropNames::VISCOSITY, 1));
  // Breakpoint 1 closes the first segment; with the melting temperature of 1560 K it lies at 1560
  // + 200 = 1760 K.
  const BlockOfData* density = dataSet(be, DefinePropNames::DENSITY, 1);
  EXPECT_EQ(1760.0, density->getTemperature(1));  // melting temperature + 200 K
}

}  // namespace
