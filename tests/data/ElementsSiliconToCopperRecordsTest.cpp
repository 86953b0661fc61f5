// The records silicon to copper: their place in the table, identity and
// number of data sets, and the data sets the loops store more than once.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace ElementTest;
typedef DefinePropNames P;

// Silicon to copper: the records of the classes zDefineElementsP06 to P15.
const long FIRST = 13, END = 29;

const ElementRecord RECORDS[] = {
    {13, 845, "Silicon", "Si", 28.0855, 1687, 3538, 126},
    {14, 846, "Phosphorus", "P", 30.9738, 0, 553.7, 20},
    {15, 847, "Sulfur", "S Sulphur", 32.06, 388.4, 717.8, 46},
    {16, 848, "Chlorine", "Cl", 35.453, 171.6, 239.1, 15},
    {17, 849, "Argon", "Ar", 39.948, 83.8, 87.3, 216},
    {18, 850, "Potassium", "K", 39.098, 336.7, 1030.8, 38},
    {19, 851, "Calcium", "Ca", 40.0784, 1115, 1757, 26},
    {20, 855, "Scandium", "Sc", 44.9559, 1814, 3109, 24},
    {21, 856, "Titanium", "Ti", 47.867, 1941, 3560, 83},
    {22, 857, "Vanadium", "V", 50.9415, 2183, 3680, 42},
    {23, 858, "Chromium", "Cr", 51.996, 2180, 2944, 24},
    {24, 859, "Manganese", "Mn", 54.9381, 1519, 2334, 20},
    {25, 860, "Iron", "Fe", 55.847, 1811, 3134, 77},
    {26, 861, "Cobalt", "Co", 58.9332, 1768, 3200, 47},
    {27, 862, "Nickel", "Ni", 58.693, 1728, 3003, 63},
    {28, 863, "Copper", "Cu", 63.546, 1357.8, 2835, 89},
};

TEST(SiliconToCopper, ClassesAppendSixteenRecordsFromIndexThirteen) {
  FXArray<Material> m;
  EXPECT_EQ(END, DataTest::load(m, classNames(6, 15), FIRST, 40));
  EXPECT_EQ(-1, m[12].getUniqueID());
  EXPECT_EQ(-1, m[END].getUniqueID());
  EXPECT_TRUE(m[END].getFullName().empty());
}

TEST(SiliconToCopper, IdentityAndDataSetCounts) {
  for (const ElementRecord& r : RECORDS) expectRecord(r);
}

TEST(SiliconToCopper, MaterialNotes) {
  EXPECT_EQ(FXString("at 10 GHz: Dk = 13"), element(13).getMaterialNote());
  EXPECT_EQ(FXString("Curie point near $$1361K$$"), element(26).getMaterialNote());
  const FXString sulfur = element(15).getMaterialNote();
  EXPECT_NE(-1, sulfur.find("1314.0K"));
  EXPECT_NE(-1, sulfur.find("21.00 MPa"));
  EXPECT_EQ(-1, sulfur.find("triple"));
  const FXString chlorine = element(16).getMaterialNote();
  EXPECT_NE(-1, chlorine.find("416.9K"));
  EXPECT_NE(-1, chlorine.find("172.2K"));
  // Argon's triple point is that of argon, 83.8058 K (below its melting
  // point 83.8 K as printed with one decimal), at 68.9 kPa.
  const FXString argon = element(17).getMaterialNote();
  EXPECT_NE(-1, argon.find("150.9K"));
  EXPECT_NE(-1, argon.find("4.90 MPa"));
  EXPECT_NE(-1, argon.find("83.8K"));
  EXPECT_NE(-1, argon.find("68.9 kPa"));
  for (long i : {14, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28}) EXPECT_TRUE(element(i).getMaterialNote().empty()) << i;
}

// The same curve, in one form and of one version history.
void expectSameForm(const BlockOfData& a, const BlockOfData& b) {
  EXPECT_EQ(a.getEquationType(), b.getEquationType());
  EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr()));
}

// Every resistivity set has a conductivity twin with the same curve; the
// twins' notes differ by the reciprocal remark (sulfur's liquid, given as
// conductivity, carries it on the resistivity set).
TEST(SiliconToCopper, ResistivityAndConductivityTwins) {
  const FXString mirror = "calculated as the reciprocal of the conductivity";
  int pairs = 0;
  for (long i = FIRST; i < END; ++i) {
    for (int ph = 0; ph < 86; ++ph) {
      for (int o = -1; o < 64; ++o) {
        if (!dataSet(i, P::ELECTRICAL_RESISTIVITY, ph, o) && !dataSet(i, P::ELECTRICAL_CONDUCTIVITY, ph, o)) continue;
        const Twin t = expectConductivityTwin(i, ph, o);
        if (!t) return;
        SCOPED_TRACE(testing::Message() << "index " << i << " phase " << ph << " orientation " << o);
        const BlockOfData* r = t.resistivity;
        const BlockOfData* c = t.conductivity;
        expectSameForm(*r, *c);
        if (i == 15) {
          EXPECT_EQ(mirror, r->getNote());
          EXPECT_TRUE(c->getNote().empty());
        } else {
          EXPECT_EQ(reciprocalNote(str(r->getNote())), str(c->getNote()));
        }
        ++pairs;
      }
    }
  }
  // Si 17, S 1, K 2, Ca 2, Ti 9, V 2, Cr 1, Mn 1, Fe 2, Co 2, Ni 2, Cu 2.
  EXPECT_EQ(43, pairs);
}

// The B-H curves of iron, cobalt and nickel are stored as flux density and
// as the two permeabilities; the H curve after them has the plain note.
TEST(SiliconToCopper, MagnetisationCurvesStoredThreeTimes) {
  const FXString remark = ", calculated from the B v H curve";
  struct Case { long index; int phase; };
  for (Case c : {Case{25, 0}, Case{25, 1}, Case{25, 2}, Case{26, 0}, Case{27, 0}}) {
    SCOPED_TRACE(testing::Message() << "index " << c.index << " phase " << c.phase);
    const BlockOfData* b = dataSet(c.index, P::MAGNETIC_FLUX_DENSITY_B, c.phase, 0);
    ASSERT_TRUE(b);
    for (int prop : {P::ABSOLUTE_PERMEABILITY, P::RELATIVE_PERMEABILITY}) {
      const BlockOfData* mu = dataSet(c.index, prop, c.phase, 0);
      ASSERT_TRUE(mu);
      expectSameCurve(*b, *mu);
      expectSameForm(*b, *mu);
      EXPECT_EQ(b->getNote() + remark, mu->getNote());
      EXPECT_DOUBLE_EQ(293.15, mu->getRefTemperatureK());
    }
    const BlockOfData* h = dataSet(c.index, P::MAGNETIC_FIELD_INTENSITY_H, c.phase, 0);
    ASSERT_TRUE(h);
    EXPECT_EQ(-1, h->getNote().find("B v H"));
  }
  EXPECT_NE(-1, dataSet(25, P::MAGNETIC_FIELD_INTENSITY_H, 1, 0)->getNote().find("same data as for Carpenter electrical iron"));
  EXPECT_EQ(-1, dataSet(25, P::MAGNETIC_FLUX_DENSITY_B, 1, 0)->getNote().find("Carpenter"));
}

// The specific-heat pass of the fit-type-4 heat capacities appends the
// molar mass of the species.
TEST(SiliconToCopper, HeatCapacityTextsOfMolecularSpecies) {
  struct Case { long index; int phase, orientation; const char* heat; const char* specific; };
  const Case cases[] = {
      {14, 0, 0, "4.57 3.78e-3 0 0", "4.57 3.78e-3 0 0 30.9738"},
      {14, 0, 1, "4.05 3.56e-3 0 0", "4.05 3.56e-3 0 0 30.9738"},
      {14, 1, -1, "6.292E+00 0 0 0", "6.292E+00 0 0 0 30.9738"},
      {14, 2, 0, "4.951 0.022e-3 0.009e5 0", "4.951 0.022e-3 0.009e5 0 30.9738"},
      {14, 2, 1, "8.571 0.27e-3 -0.884e5 0", "8.571 0.27e-3 -0.884e5 0 61.9476"},
      {14, 2, 2, "19.434 0.258e-3 -3.075e5 0", "19.434 0.258e-3 -3.075e5 0 123.8952"},
      {16, 2, 1, "8.82 0.06e-3 -0.68e5 0", "8.82 0.06e-3 -0.68e5 0 70.9060"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heat);
    const BlockOfData* h = dataSet(c.index, P::HEAT_CAPACITY, c.phase, c.orientation);
    const BlockOfData* s = dataSet(c.index, P::SPECIFIC_HEAT, c.phase, c.orientation);
    ASSERT_TRUE(h && s);
    EXPECT_EQ(4, (int)h->getEquationType());
    EXPECT_EQ(FXString(c.heat), h->getEquation(0));
    EXPECT_EQ(FXString(c.specific), s->getEquation(0));
    EXPECT_EQ(h->getNote(), s->getNote());
  }
  // White phosphorus cites the JANAF tables, the five other species the Bureau of Mines.
  EXPECT_EQ(FXString(ReferencesThermo::JANAF_1998_PT_2_Cr_Zr), dataSet(14, P::SPECIFIC_HEAT, 0, 0)->getReference());
  EXPECT_EQ(FXString(ReferencesThermo::BUMINES_BULL_672_CP_REF_1982), dataSet(14, P::SPECIFIC_HEAT, 2, 2)->getReference());
}

// One label stands at different phase indexes under different properties.
TEST(SiliconToCopper, PhaseIndexesBelongToTheirProperty) {
  struct Case { long index; int property, phase; const char* label; };
  const Case cases[] = {
      {13, P::DENSITY, 1, "liquid"}, {13, P::THERMAL_CONDUCTIVITY, 5, "liquid"}, {13, P::ELECTRICAL_RESISTIVITY, 2, "liquid"},
      {13, P::THERMAL_CONDUCTIVITY, 6, "gas"}, {13, P::HEAT_CAPACITY, 2, "gas"},
      {13, P::ELECTRICAL_RESISTIVITY, 1, "nanocrystalline film"}, {13, P::SEEBECK_COEFF, 0, "nanocrystalline film"},
      {13, P::THERMAL_CONDUCTIVITY, 2, "nanocrystalline film"}, {16, P::THERMAL_CONDUCTIVITY, 3, "vapor"},
      {17, P::DENSITY, 6, "fluid"}, {17, P::VISCOSITY, 3, "fluid"}, {17, P::HEAT_CAPACITY, 4, "liquid"}, {17, P::HEAT_CAPACITY, 5, "gas"},
      {17, P::THERMAL_DIFFUSIVITY, 2, "ideal gas"}, {18, P::TRUE_STRESS_TRUE_STRAIN, 0, "unknown strain rate"},
      {22, P::COMP_TRUE_STRESS_STRAIN, 1, "annealed"}, {25, P::COMP_TRUE_STRESS_STRAIN, 6, "annealed, 100/s, alpha"},
  };
  for (const Case& c : cases) {
    const Phase* ph = element(c.index).getProperty(c.property)->getPhase(c.phase);
    ASSERT_TRUE(ph) << c.index << " " << c.property << " " << c.phase;
    EXPECT_EQ(FXString(c.label), ph->getName()) << c.index << " " << c.property;
  }
}

TEST(SiliconToCopper, ArgonIsobars) {
  const Property* density = element(17).getProperty(P::DENSITY);
  for (int o = 0; o < 43; ++o) EXPECT_TRUE(dataSet(17, P::DENSITY, 6, o)) << o;
  EXPECT_FALSE(density->getPhase(3));
  EXPECT_EQ(FXString("849|24|6|0"), dataSet(17, P::DENSITY, 6, 0)->getDatasetUniqueIdentifierStr());
  EXPECT_EQ(FXString("at SS(0.08 MPa)SS"), density->getPhase(6)->getOrientation(0)->getName());
  for (int prop : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    EXPECT_FALSE(dataSet(17, prop, 4, 0));
    for (int o = 1; o <= 9; ++o) EXPECT_TRUE(dataSet(17, prop, 4, o)) << o;
    for (int o = 0; o <= 9; ++o) EXPECT_TRUE(dataSet(17, prop, 5, o)) << o;
    for (int o = 0; o < 10; ++o) EXPECT_FALSE(dataSet(17, prop, 6, o)) << o;
    for (int o = 10; o <= 42; ++o) EXPECT_TRUE(dataSet(17, prop, 6, o)) << o;
  }
  for (int o = 0; o < 37; ++o) EXPECT_TRUE(dataSet(17, P::VISCOSITY, 3, o)) << o;
  // The same pressure label under another orientation index in each family.
  EXPECT_EQ(element(17).getProperty(P::HEAT_CAPACITY)->getPhase(6)->getOrientation(10)->getName(),
            element(17).getProperty(P::VISCOSITY)->getPhase(3)->getOrientation(1)->getName());
  const BlockOfData* liquid = dataSet(17, P::HEAT_CAPACITY, 4, 1);
  EXPECT_DOUBLE_EQ(87.3, liquid->getTemperature(1));
  EXPECT_EQ(FXString("992"), liquid->getAddEditHistoryVersionStr());
  EXPECT_EQ(FXString("948 992"), dataSet(17, P::DENSITY, 1)->getAddEditHistoryVersionStr());
}

// Specific heat is the heat capacity per gram wherever both are stored.
TEST(SiliconToCopper, ArgonSpecificHeatIsHeatCapacityPerGram) {
  for (int ph = 0; ph < 7; ++ph) {
    for (int o = -1; o < 43; ++o) {
      const BlockOfData* h = dataSet(17, P::HEAT_CAPACITY, ph, o);
      const BlockOfData* s = dataSet(17, P::SPECIFIC_HEAT, ph, o);
      if (!h) continue;
      ASSERT_TRUE(s) << ph << " " << o;
      EXPECT_EQ(h->getNumOfEqu(), s->getNumOfEqu());
      EXPECT_EQ(h->getNote(), s->getNote());
    }
  }
}

}  // namespace
