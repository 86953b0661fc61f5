// The silver oxides, aluminium oxynitride, the 94 % alumina and the two
// mullites (zDefineComplexOxidesP00): the record table, labels that belong to
// their property, the resistivity pairs, the porous conductivities, the
// tested lots, and the relations between the supplied sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "model/CompoStr.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;
using SimpleOxidesTest::Atoms;

constexpr long AGMNO2 = 15145, AGSNO2 = 10217, ALON = 484, ALUMINA94 = 485, MULLITE32 = 486, MULLITE25 = 487;
const Oxides& run() { return classRun(0, 40, 7); }
double value(long uid, int p, int o, double x) { return run().value(uid, p, 0, o, x); }
std::string complexOxides(const char* elements) { return elements + str(CompoStr::COMPLEX_OXIDES_FAMILY); }

TEST(ComplexOxidesP00_SilverToMullite, RecordsInOrder) {
  const int separators[] = {2};
  const MaterialRow materials[] = {
      {0, AGMNO2, "CC(AgMnO2)CC", "Ag Mn O", formula({{46, 1}, {24, 1}, {7, 2}}), 2, 1},
      {1, AGSNO2, "CC(AgSnO2)CC", "Ag Sn O", formula({{46, 1}, {49, 1}, {7, 2}}), 10, 0},
      {3, ALON, "CC(Al7NO9)CC", "Al N O", formula({{12, 7}, {6, 1}, {7, 9}}), 4, 0},
      {4, ALUMINA94, "CC(Al2O3)CC - 4 CC(SiO2)CC - 2 MgO", complexOxides("Al Si Mg O "),
       str(CompoStr::getCompoStrForSaltMixesAsCompounds(
           atomicWeights(), "93.4 CC(Al2O3)CC, 1.6 MgOH, 0.6 CC(CaCO3)CC, 4.4 CC(SiO2)CC (wt %)")),
       8, 0},
      {5, MULLITE32, "3 CC(Al2O3)CC - 2 CC(SiO2)CC (mullite)", complexOxides("Al Si O "),
       formula({{12, 6}, {13, 2}, {7, 13}}), 23, 0},
      {6, MULLITE25, "2.5 CC(Al2O3)CC - CC(SiO2)CC (mullite)", "Al Si O", "42.8 Al, 8.9 Si, 48.3 O (wt %)", 17, 0},
  };
  expectRecords(run(), separators, materials);
  EXPECT_NEAR(426.05, run().record(5).getMolecularWeight(), 0.01);
  EXPECT_EQ(0.0, run().record(6).getMolecularWeight());
  // Only the silver manganese oxide's sets carry "958".
  for (int i : {0, 1, 3, 4, 5, 6})
    DataTest::forEachDataSet(run().record(i), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(i == 0 ? "958" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << i << " " << p;
    });
}

// AgMnO2's density is a single value of the cubic form; its resistivity is
// of the orthorhombic phase, 65 % dense.
TEST(ComplexOxidesP00_SilverToMullite, LabelsBelongToTheirProperty) {
  const BlockOfData& density = run().at(AGMNO2, P::DENSITY, 0, 0);
  EXPECT_TRUE(density.isSinglePointData());
  EXPECT_DOUBLE_EQ(6.47, value(AGMNO2, P::DENSITY, 0, 293.15));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(AGMNO2, P::DENSITY, 0));
  EXPECT_EQ("NaCl structure", run().orientationLabel(AGMNO2, P::DENSITY, 0, 0));
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("orthorhombic phase", run().phaseLabel(AGMNO2, p, 0));
    EXPECT_EQ("65% dense", run().orientationLabel(AGMNO2, p, 0, 0));
    EXPECT_EQ("annealed", run().orientationLabel(AGSNO2, p, 0, 0));
  }
}

// Each pair is one curve; the set that is the other's reciprocal says so,
// the conductivity of AgMnO2 and the resistivity of AgSnO2 being measured.
TEST(ComplexOxidesP00_SilverToMullite, ResistivityPairsMarkTheDerivedMember) {
  const std::string overConductivity = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  const std::string overResistivity = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const struct {
    long uid;
    int derived;
    std::string marker;
  } pairs[] = {{AGMNO2, P::ELECTRICAL_RESISTIVITY, overConductivity},
               {AGSNO2, P::ELECTRICAL_CONDUCTIVITY, overResistivity}};
  for (const auto& c : pairs) {
    const BlockOfData& r = run().at(c.uid, P::ELECTRICAL_RESISTIVITY, 0, 0);
    const BlockOfData& s = run().at(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
    EXPECT_TRUE(FeAlloysTest::sameCurve(r, s)) << c.uid;
    const int measured =
        c.derived == P::ELECTRICAL_RESISTIVITY ? P::ELECTRICAL_CONDUCTIVITY : P::ELECTRICAL_RESISTIVITY;
    const std::string derivedNote = str(run().at(c.uid, c.derived, 0, 0).note);
    const std::string measuredNote = str(run().at(c.uid, measured, 0, 0).note);
    EXPECT_EQ(measuredNote + ", " + c.marker, derivedNote) << c.uid;
    EXPECT_EQ(std::string::npos, measuredNote.find("reciprocal")) << c.uid;
  }
  // The oxide conducts like a semiconductor, the silver composite like a metal.
  EXPECT_GT(value(AGMNO2, P::ELECTRICAL_RESISTIVITY, 0, 313), 10 * value(AGMNO2, P::ELECTRICAL_RESISTIVITY, 0, 570));
  EXPECT_GT(value(AGSNO2, P::ELECTRICAL_RESISTIVITY, 0, 1073), 3 * value(AGSNO2, P::ELECTRICAL_RESISTIVITY, 0, 293));
}

// The dense mullite's conductivity runs to 1673 K with the zero-porosity
// data joined to its reference; the porous bodies stop at 1273 K and
// conduct less the more porous they are.
TEST(ComplexOxidesP00_SilverToMullite, PorousMulliteConductivities) {
  const char* labels[] = {"0% porosity", "36% porosity", "39% porosity", "47% porosity", "57% porosity"};
  const std::string porousRef = str(run().at(MULLITE32, P::THERMAL_CONDUCTIVITY, 0, 1).reference);
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& k = run().at(MULLITE32, P::THERMAL_CONDUCTIVITY, 0, o);
    EXPECT_EQ(labels[o], run().orientationLabel(MULLITE32, P::THERMAL_CONDUCTIVITY, 0, o));
    EXPECT_DOUBLE_EQ(o == 0 ? 1673.16 : 1273.16, k.getTemperature(1)) << o;
    if (o > 0) {
      EXPECT_EQ(porousRef, str(k.reference)) << o;
      for (double x : {293.0, 800.0, 1273.16})
        EXPECT_LT(value(MULLITE32, P::THERMAL_CONDUCTIVITY, o, x), value(MULLITE32, P::THERMAL_CONDUCTIVITY, o - 1, x))
            << o << " at " << x;
    }
  }
  EXPECT_EQ(porousRef + str(NoteAndReference::getReferenceSeparator()) + str(References::JACS_V37_P107_1954),
            str(run().at(MULLITE32, P::THERMAL_CONDUCTIVITY, 0, 0).reference));
  EXPECT_EQ(nullptr, run().find(MULLITE32, P::THERMAL_CONDUCTIVITY, 0));
}

// The mullites' expansion sets carry their sample's tested lot, which is
// not the record's composition; the sintered mullite's modulus is of a lot
// of its own, and its diffusivity follows the dense conductivity.
TEST(ComplexOxidesP00_SilverToMullite, TestedLotsAndRanges) {
  const struct {
    long uid;
    const char* lot;
  } lots[] = {{MULLITE32, "32.2 Al, 6.5 Si, 61.3 O (wt %)"}, {MULLITE25, "33.8 Al, 5.1 Si, 61.1 O (wt %)"}};
  for (const auto& l : lots) {
    for (int p : {P::DL_L, P::MTE, P::CTE})
      for (int o = 0; o < 4; ++o) EXPECT_EQ(l.lot, str(run().at(l.uid, p, 0, o).getComposition())) << l.uid << " " << p;
    EXPECT_EQ(l.lot, str(run().at(l.uid, P::DENSITY, 0).getComposition()));
  }
  EXPECT_EQ("74.3 CC(Al2O3)CC, 25.7 CC(SiO2)CC (wt %)",
            str(run().at(MULLITE32, P::ELASTIC_MODULUS, 0).getComposition()));
  EXPECT_EQ("", str(run().at(MULLITE25, P::ELASTIC_MODULUS, 0).getComposition()));
  EXPECT_EQ("", str(run().at(MULLITE32, P::THERMAL_CONDUCTIVITY, 0, 0).getComposition()));
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) EXPECT_DOUBLE_EQ(73, run().at(ALON, p, 0).getTemperature(0));
  EXPECT_DOUBLE_EQ(2000, run().at(MULLITE32, P::HEAT_CAPACITY, 0).getTemperature(2));
  EXPECT_DOUBLE_EQ(2000, run().at(MULLITE32, P::SPECIFIC_HEAT, 0).getTemperature(2));
  for (double x = 293; x <= 1173.16; x += 40) {
    const double a =
        value(MULLITE32, P::THERMAL_CONDUCTIVITY, 0, x) /
        (4.184 * run().value(MULLITE32, P::SPECIFIC_HEAT, 0, -1, x) * run().value(MULLITE32, P::DENSITY, 0, -1, x));
    EXPECT_NEAR(1.0, value(MULLITE32, P::THERMAL_DIFFUSIVITY, 0, x) / a, 0.02) << x;
  }
}

// The axes are orientations 1 to 3 and the polycrystal 0; the polycrystal's
// quoted CTE meets its constant at 473 K, and the axes' mean stays near it.
// Each density follows its polycrystal's expansion.
TEST(ComplexOxidesP00_SilverToMullite, MulliteAxesAndDensities) {
  for (long uid : {MULLITE32, MULLITE25}) {
    const std::string axes[] = {str(PhaseOrientationNames::POLYCRYSTAL()), str(PhaseOrientationNames::A_AXIS()),
                                str(PhaseOrientationNames::B_AXIS()), str(PhaseOrientationNames::C_AXIS())};
    for (int p : {P::DL_L, P::MTE, P::CTE})
      for (int o = 0; o < 4; ++o) EXPECT_EQ(axes[o], run().orientationLabel(uid, p, 0, o)) << uid << " " << p;
    for (double x = 500; x <= 1173; x += 50) {
      const double mean = (value(uid, P::CTE, 1, x) + value(uid, P::CTE, 2, x) + value(uid, P::CTE, 3, x)) / 3;
      EXPECT_NEAR(1.0, mean / value(uid, P::CTE, 0, x), 0.1) << uid << " at " << x;
      EXPECT_LT(value(uid, P::CTE, 1, x), value(uid, P::CTE, 2, x)) << uid << " at " << x;
    }
    expectDensityFollowsExpansion(run().at(uid, P::DENSITY, 0), run().at(uid, P::DL_L, 0, 0), 5e-4);
  }
  EXPECT_NEAR(5.392134e-6, value(MULLITE32, P::CTE, 0, 473), 1e-9);
  EXPECT_NEAR(0.0, value(MULLITE32, P::DL_L, 0, 293), 1e-12);
}

// The alumina's shear modulus, ratio and bulk modulus and the fused
// mullite's elastic tensor averages describe one isotropic solid.
TEST(ComplexOxidesP00_SilverToMullite, ElasticSetsAgree) {
  expectIsotropicModuli(run(), ALUMINA94, 293, 1473.16, 1e-6);
  expectIsotropicModuli(run(), MULLITE25, 293, 1473.16, 1e-3);
  for (long uid : {ALUMINA94, MULLITE25})
    for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
      EXPECT_DOUBLE_EQ(1473.16, run().at(uid, p, 0).getTemperature(run().at(uid, p, 0).getNumOfEqu())) << uid;
}

}  // namespace
