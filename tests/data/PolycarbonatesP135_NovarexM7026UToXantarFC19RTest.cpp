// Mitsubishi's NOVAREX M7026U, M7027U and M7027BF, a separator, and XANTAR
// 17 R and FC 19 R (zDefinePolycarbonatesP135): counts, identities, single
// values, sources, the properties guide's curves of the NOVAREX grades and
// the XANTAR grades' expansion, density and dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long M7026U = 10001, M7027U = 10002, M7027BF = 10003, N7025R = 9997, X17R = 12731, FC19R = 10004;

const Polycarbonates& only() {
  static const Polycarbonates n(135, 135, 4, 6);
  return n;
}

// With the class of NOVAREX 7025R, the guide's grade of Poisson's ratio.
const Polycarbonates& run() {
  static const Polycarbonates n(133, 135, 1, 10);
  return n;
}

// Three grades, a separator and two; M7026U and M7027U name the surface
// resistivity in their notes alone, run on after the melt flow rate.
TEST(PolycarbonatesP135_NovarexM7026UToXantarFC19R, AppendsThreeGrades) {
  expectRecordCounts(only(),
                     {{M7026U, 12, 10}, {M7027U, 12, 7}, {M7027BF, 12, 8}, {-1, 0, 0}, {X17R, 6, 11}, {FC19R, 7, 12}});
  EXPECT_EQ(0u, propertyCount(only().record(3)));
  const struct {
    long uid;
    const char *name, *mfr;
  } grades[] = {
      {M7026U, "NOVAREX M7026U", "5"}, {M7027U, "NOVAREX M7027U", "3.2"}, {M7027BF, "NOVAREX M7027BF", "2.4"}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = only().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    for (auto field : {&Material::getOtherNames, &Material::getComposition, &Material::getElementFamily}) {
      EXPECT_EQ(str((run().byId(N7025R).*field)()), str((m.*field)()));
    }
    EXPECT_NEAR(418.15, m.getTg(), 1e-9);
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    const std::string note = str(m.getMaterialNote()),
                      lead = std::string("melt flow rate of ") + g.mfr + " g/10 min at $$300C$$";
    EXPECT_EQ(0u, note.find(lead)) << note;
    EXPECT_EQ(g.uid != M7027BF, note.find(lead + "surface resistivity = ") == 0) << note;
    EXPECT_EQ(g.uid == M7027BF, countSets(m, P::SURFACE_ELECTRICAL_RESISTIVITY).singles == 1);
  }
}

// The same values in all three, M7026U alone with the series' Poisson's
// ratio and the shear and bulk moduli E / (2 (1 + v)) and E / (3 (1 - 2 v)).
TEST(PolycarbonatesP135_NovarexM7026UToXantarFC19R, SingleValues) {
  for (long uid : {M7026U, M7027U, M7027BF}) {
    SCOPED_TRACE(uid);
    // clang-format off
    expectSingleValues(only(), {
        {uid, P::ELASTIC_MODULUS, -1, 2.3}, {uid, P::YIELD_STRENGTH, -1, 62},
        {uid, P::PERCENT_ELONGATION, 0, 100}, {uid, P::FLEXURAL_STRENGTH, -1, 93},
        {uid, P::FLEXURAL_MODULUS, -1, 2.3}});
    // clang-format on
    expectResistivityPair(only(), uid, -1, 3e14);
  }
  EXPECT_NEAR(0.37, valueOf(only(), M7026U, P::POISSONS_RATIO, 0, -1, 293.15), 1e-12);
  EXPECT_NEAR(2.3 / 2.74, valueOf(only(), M7026U, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(2.3 / 0.78, valueOf(only(), M7026U, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  for (long uid : {M7027U, M7027BF})
    expectNoSets(only().byId(uid), {P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS});
  EXPECT_EQ(6e15, valueOf(only(), M7027BF, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
}

// Worded and cited as 7025R, the guide's curves the same.
TEST(PolycarbonatesP135_NovarexM7026UToXantarFC19R, SourcesAndCurves) {
  for (long uid : {M7026U, M7027U, M7027BF}) {
    SCOPED_TRACE(uid);
    expectWordedAs(run().byId(N7025R), only().byId(uid));
    DataTest::forEachDataSet(only().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      FeAlloysTest::expectSameCurve(run().at(N7025R, p, q, r), d);
    });
    expectExpansionTriple(only(), uid, 1.20, 1.5e-6, 248, 373.16);
    EXPECT_NEAR(6e-4, valueOf(only(), uid, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9);
  }
}

// XANTAR 17 R has no characteristic temperature, FC 19 R a melting
// temperature of 220 C and no glass transition, with the melts' average
// density over the 10 K above it.
TEST(PolycarbonatesP135_NovarexM7026UToXantarFC19R, XantarIdentities) {
  const Material &plain = only().byId(X17R), &fr = only().byId(FC19R);
  EXPECT_EQ("XANTAR 17 R", str(plain.getFullName()));
  EXPECT_EQ("XANTAR FC 19 R", str(fr.getFullName()));
  EXPECT_EQ(0.0, plain.getTg());
  EXPECT_EQ(0.0, plain.getTmp());
  EXPECT_EQ(0.0, fr.getTg());
  EXPECT_NEAR(493.15, fr.getTmp(), 1e-9);
  EXPECT_EQ(str(run().byId(N7025R).getComposition()), str(plain.getComposition()));
  EXPECT_EQ(str(plain.getComposition()) + ", flame retardant", str(fr.getComposition()));
  EXPECT_EQ(0u, str(fr.getOtherNames()).find(str(run().byId(N7025R).getOtherNames())));
  expectRatedNotes(only(), {});
  EXPECT_EQ(0u, str(fr.getMaterialNote()).find("UL 94: V-0 (1.5): RTIe (d = 1.5 mm) = 130C, melt flow rate"));
  EXPECT_EQ(0u, str(plain.getMaterialNote()).find("melt flow rate of 29 cm^3/10 min at $$300C$$, Vicat"));
  const BlockOfData& melt = only().at(FC19R, P::DENSITY, 1);
  EXPECT_EQ("10004|24|1|-1", str(melt.getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(fr.getTmp(), melt.getTemperature(0), 1e-9);
  EXPECT_NEAR(fr.getTmp() + 10, melt.getTemperature(1), 1e-9);
  EXPECT_NEAR(1.01, valueAt(melt, P::DENSITY, 498), 1e-12);
  EXPECT_EQ("10004|24|0|-1", str(only().at(FC19R, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// The XANTAR single values: bounds on the surface resistivity (1e15 ohm),
// the elongation at break (50 %) and the volume resistivity (1e13 ohm-m,
// the conductivity 1e-13 S/m); 17 R's flexural values at 2 mm/min, FC 19
// R's at phase level.
TEST(PolycarbonatesP135_NovarexM7026UToXantarFC19R, XantarSingleValues) {
  // clang-format off
  expectSingleValues(only(), {
      {X17R, P::ELASTIC_MODULUS, -1, 2.3}, {X17R, P::YIELD_STRENGTH, -1, 60},
      {X17R, P::PERCENT_ELONGATION, 0, 50}, {X17R, P::FLEXURAL_MODULUS, 0, 2.4},
      {X17R, P::FLEXURAL_STRENGTH, 0, 60}, {X17R, P::POISSONS_RATIO, -1, 0.37},
      {FC19R, P::ELASTIC_MODULUS, -1, 2.3}, {FC19R, P::YIELD_STRENGTH, -1, 60},
      {FC19R, P::PERCENT_ELONGATION, 0, 50}, {FC19R, P::FLEXURAL_MODULUS, -1, 2.4},
      {FC19R, P::FLEXURAL_STRENGTH, -1, 90}, {FC19R, P::THERMAL_DIFFUSIVITY, -1, 0.0014},
      {FC19R, P::POISSONS_RATIO, -1, 0.37}});
  // clang-format on
  for (long uid : {X17R, FC19R}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(1e15, valueOf(only(), uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    expectResistivityPair(only(), uid, -1, 1e13);
    expectBreakElongationIsMinimum(only(), uid, true);
    EXPECT_NEAR(2.3 / 2.74, valueOf(only(), uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
    EXPECT_NE(str(only().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()).substr(0, 7),
              str(only().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()).substr(0, 7));
  }
  EXPECT_EQ("12731|32|0|0", str(only().at(X17R, P::FLEXURAL_MODULUS, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12731|33|0|0", str(only().at(X17R, P::FLEXURAL_STRENGTH, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("10004|32|0|-1", str(only().at(FC19R, P::FLEXURAL_MODULUS, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("10004|33|0|-1", str(only().at(FC19R, P::FLEXURAL_STRENGTH, 0).getDatasetUniqueIdentifierStr()));
}

// 6.5e-5 1/K along the flow alone from 293 to 363.16 K, dL/L 0.0045604 at
// its end, the density line within 5e-8 of 1.20 / (1 + dL/L)^3; the
// permittivity from 3.0 at 100 Hz to 2.9 at 1 MHz and the dissipation
// factor from 0.00066 to 0.0092; 17 R cites the Iupilon data sheet but for
// its resistivity pair (the properties guide) and dielectric lines (the
// XANTAR data sheet), FC 19 R the guide but for its surface resistivity,
// diffusivity and melt density (the XANTAR data sheet).
TEST(PolycarbonatesP135_NovarexM7026UToXantarFC19R, XantarLinesAndSources) {
  for (long uid : {X17R, FC19R}) {
    SCOPED_TRACE(uid);
    expectNoSets(only().byId(uid), {P::APPARENT_VISCOSITY});
    EXPECT_EQ(nullptr, DataTest::dataSet(only().byId(uid), P::MTE, 0, 1));
    EXPECT_EQ(nullptr, DataTest::dataSet(only().byId(uid), P::MTE, 0, 2));
    EXPECT_NEAR(0.0045604, valueOf(only(), uid, P::DL_L, 0, 0, 363.16), 1e-10);
    for (double t = 293; t <= 363.16; t += 5) {
      const double d = 1 + 6.5e-5 * (t - 293);
      EXPECT_NEAR(1.20 / (d * d * d), valueOf(only(), uid, P::DENSITY, 0, -1, t), 5e-8) << t;
      EXPECT_NEAR(6.5e-5, valueOf(only(), uid, P::CTE, 0, 0, t), 1e-15) << t;
    }
    EXPECT_NEAR(3.0, valueOf(only(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-8);
    EXPECT_NEAR(2.9, valueOf(only(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-8);
    EXPECT_NEAR(6.6e-4, valueOf(only(), uid, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-8);
    EXPECT_NEAR(9.2e-3, valueOf(only(), uid, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-7);
  }
  const std::string iupilon = referenceOf(only(), M7027BF, P::SURFACE_ELECTRICAL_RESISTIVITY),
                    guide = referenceOf(only(), M7026U, P::ELASTIC_MODULUS),
                    polycarbonate = referenceOf(only(), M7026U, P::POISSONS_RATIO),
                    xantar = referenceOf(only(), X17R, P::DISSIPATION_FACTOR, 0);
  expectMitsubishiSources(only().byId(X17R), {iupilon, polycarbonate, iupilon, guide, iupilon, iupilon, xantar});
  EXPECT_EQ(xantar, referenceOf(only(), FC19R, P::SURFACE_ELECTRICAL_RESISTIVITY));
  EXPECT_NE(xantar, guide);
  for (int p : {(int)P::THERMAL_DIFFUSIVITY, (int)P::SURFACE_ELECTRICAL_RESISTIVITY}) {
    EXPECT_EQ(xantar, referenceOf(only(), FC19R, p)) << p;
  }
  EXPECT_EQ(xantar, str(only().at(FC19R, P::DENSITY, 1).getReference()));
  EXPECT_EQ(guide, referenceOf(only(), FC19R, P::ELASTIC_MODULUS));
  EXPECT_EQ(guide, referenceOf(only(), FC19R, P::DISSIPATION_FACTOR, 0));
}

}  // namespace
