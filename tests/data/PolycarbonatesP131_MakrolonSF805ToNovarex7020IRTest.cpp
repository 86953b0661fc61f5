// Covestro's structural-foam Makrolon SF805 and SF810, a separator,
// Makrolon WB1239, a separator and Mitsubishi's NOVAREX 7020IR
// (zDefinePolycarbonatesP131): counts, identities, single values, sources,
// expansion and density lines, dielectric lines, and WB1239's melts and
// isobars.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long SF805 = 13920, SF810 = 13921, WB1239 = 13915, NOVAREX = 12722, SF800 = 13910, RX1452 = 13897;

const Polycarbonates& only() {
  static const Polycarbonates n(131, 131, 4, 6);
  return n;
}

// With the classes of Makrolon Rx1452 and SF800.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{127, 130, 131}, 1, 14);
  return n;
}

// Two grades, a separator, a grade, a separator and NOVAREX 7020IR, the
// unique IDs out of step with the order of appending.
TEST(PolycarbonatesP131_MakrolonSF805ToNovarex7020IR, AppendsFourGradesAndTwoSeparators) {
  // clang-format off
  expectRecordCounts(only(), {{SF805, 12, 7},
                              {SF810, 11, 4},
                              {-1, 0, 0},
                              {WB1239, 23, 12},
                              {-1, 0, 0},
                              {NOVAREX, 12, 11}});
  // clang-format on
  for (int i : {2, 4}) {
    EXPECT_EQ("C", str(only().record(i).getElementFamily()));
    EXPECT_EQ(0u, propertyCount(only().record(i)));
  }
  const struct {
    long uid;
    const char *name, *standard;
    double filler, tg;
  } grades[] = {{SF805, "Makrolon SF805", "PC-GF5", 5, 0},
                {SF810, "Makrolon SF810", "PC-GF10", 10, 0},
                {WB1239, "Makrolon WB1239", "PC", 0, 425.15},
                {NOVAREX, "NOVAREX 7020IR", "", 0, 418.15}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = only().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_EQ(g.standard, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
    EXPECT_EQ(g.filler, m.getFillerContentWtPct());
    EXPECT_NEAR(g.tg, m.getTg(), 1e-9);
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
  }
  for (const auto& sf : {std::make_pair(SF805, 5), std::make_pair(SF810, 10)}) {
    const Material& m = only().byId(sf.first);
    const std::string fibre = std::to_string(sf.second) + "% glass fiber reinforced structural foam";
    const std::string sf800 = str(run().byId(SF800).getComposition()), own = str(m.getComposition());
    EXPECT_EQ(sf800.substr(sf800.find('%')), own.substr(own.find('%')));
    EXPECT_EQ(0u, str(m.getComposition()).find(fibre + ", ")) << sf.first;
    EXPECT_EQ(0u, str(m.getOtherNames()).find(fibre + " polycarbonate PC")) << sf.first;
    EXPECT_EQ(0u, str(m.getMaterialNote()).find("Vicat softening temperature (50N) = $$14")) << sf.first;
  }
  EXPECT_EQ(str(run().byId(RX1452).getOtherNames()), str(only().byId(WB1239).getOtherNames()));
  EXPECT_EQ(str(run().byId(RX1452).getComposition()), str(only().byId(WB1239).getComposition()));
  const std::string novarex = str(only().byId(NOVAREX).getMaterialNote());
  EXPECT_EQ(0u, novarex.find("melt flow rate of 19 g/10 min at $$300C$$, breakdown strength (LL(1 mm)LL)")) << novarex;
  EXPECT_NE(std::string::npos, novarex.find(", breakdown strength (LL(3 mm)LL)")) << novarex;
  EXPECT_EQ(std::string::npos, novarex.find("Vicat"));
  EXPECT_EQ("PC polycarbonate", str(only().byId(NOVAREX).getOtherNames()));
}

// The single values; NOVAREX 7020IR holds its modulus, yield strength,
// elastic constants and resistivity pair at phase level, its shear and bulk
// moduli E / (2 (1 + v)) and E / (3 (1 - 2 v)) of its E and v.
TEST(PolycarbonatesP131_MakrolonSF805ToNovarex7020IR, SingleValues) {
  // clang-format off
  expectSingleValues(only(), {
      {SF805, P::ELASTIC_MODULUS, 0, 2.9}, {SF805, P::YIELD_STRENGTH, 0, 62},
      {SF805, P::PERCENT_ELONGATION, 0, 20}, {SF805, P::PERCENT_ELONGATION, 1, 4.7},
      {SF810, P::ELASTIC_MODULUS, 0, 3.8}, {SF810, P::YIELD_STRENGTH, 0, 64},
      {SF810, P::PERCENT_ELONGATION, 0, 15}, {SF810, P::PERCENT_ELONGATION, 1, 4.0},
      {WB1239, P::ELASTIC_MODULUS, 0, 2.3}, {WB1239, P::YIELD_STRENGTH, 0, 64},
      {WB1239, P::PERCENT_ELONGATION, 0, 100}, {WB1239, P::PERCENT_ELONGATION, 1, 6.6},
      {WB1239, P::FLEXURAL_MODULUS, 0, 2.3}, {WB1239, P::FLEXURAL_STRENGTH, 0, 94},
      {WB1239, P::FLEXURAL_STRENGTH, 1, 70}, {WB1239, P::THERMAL_CONDUCTIVITY, 0, 0.002},
      {WB1239, P::REFRACTIVE_INDEX_VS_T, 0, 1.587},
      {NOVAREX, P::ELASTIC_MODULUS, -1, 2.4}, {NOVAREX, P::YIELD_STRENGTH, -1, 62},
      {NOVAREX, P::PERCENT_ELONGATION, 0, 120}, {NOVAREX, P::FLEXURAL_MODULUS, 0, 2.3},
      {NOVAREX, P::FLEXURAL_STRENGTH, 0, 93}, {NOVAREX, P::POISSONS_RATIO, -1, 0.37}});
  // clang-format on
  EXPECT_EQ("12722|3|0|-1", str(only().at(NOVAREX, P::ELASTIC_MODULUS, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("13920|3|0|0", str(only().at(SF805, P::ELASTIC_MODULUS, 0, 0).getDatasetUniqueIdentifierStr()));
  const double e = valueOf(only(), NOVAREX, P::ELASTIC_MODULUS, 0, -1, 293.15),
               v = valueOf(only(), NOVAREX, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + v)), valueOf(only(), NOVAREX, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueOf(only(), NOVAREX, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  for (int p : {(int)P::YIELD_STRENGTH, (int)P::PERCENT_ELONGATION}) {
    EXPECT_EQ("ISO 527, 5 mm/min", str(DataTest::phaseLabel(only().byId(SF805), P::PERCENT_ELONGATION, 0))) << p;
    EXPECT_NE(std::string::npos, str(only().at(SF810, p, 0, 0).getNote()).find("5 mm/min")) << p;
  }
  EXPECT_EQ("ISO 527", str(DataTest::phaseLabel(only().byId(NOVAREX), P::PERCENT_ELONGATION, 0)));
  DataTest::forEachDataSet(only().byId(NOVAREX), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(std::string::npos, str(d.getNote()).find("humidity")) << p;
  });
  EXPECT_EQ("solid", str(DataTest::phaseLabel(only().byId(NOVAREX), P::SURFACE_ELECTRICAL_RESISTIVITY, 0)));
  EXPECT_EQ(6e15, valueOf(only(), NOVAREX, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectResistivityPair(only(), NOVAREX, -1, 3e14);
  expectResistivityPair(only(), SF805, 0, 1e14);
  expectResistivityPair(only(), WB1239, 0, 1e14);
  expectNoSets(only().byId(SF810), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::DISSIPATION_FACTOR,
                                    P::FLEXURAL_MODULUS});
  for (long uid : {SF805, SF810, NOVAREX}) {
    expectNoSets(only().byId(uid),
                 {P::THERMAL_CONDUCTIVITY, P::REFRACTIVE_INDEX_VS_T, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
  }
  EXPECT_NEAR(
      589.26,
      only().at(WB1239, P::REFRACTIVE_INDEX_VS_T, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
      1e-9);
}

// SF805 and SF810 cite the product range but for SF805's surface
// resistivity, of its data sheet as all of WB1239; NOVAREX 7020IR its data
// sheet but for the Poisson's ratio of the property guide, the moduli from
// it citing both, and the resistivity pair of the properties guide.
TEST(PolycarbonatesP131_MakrolonSF805ToNovarex7020IR, Sources) {
  expectMakrolonSheetSources(only(), SF805, {SF805, SF810});
  expectMakrolonSheetSources(only(), WB1239, {WB1239});
  const std::string range = referenceOf(only(), SF805, P::ELASTIC_MODULUS, 0),
                    sheet = referenceOf(only(), WB1239, P::ELASTIC_MODULUS, 0);
  EXPECT_NE(range, sheet);
  EXPECT_EQ(sheet, referenceOf(only(), SF805, P::SURFACE_ELECTRICAL_RESISTIVITY));
  const std::string mitsubishi = referenceOf(only(), NOVAREX, P::ELASTIC_MODULUS),
                    guide = referenceOf(only(), NOVAREX, P::POISSONS_RATIO),
                    resins = referenceOf(only(), NOVAREX, P::ELECTRICAL_RESISTIVITY);
  EXPECT_NE(mitsubishi, guide);
  EXPECT_NE(mitsubishi, resins);
  EXPECT_NE(guide, resins);
  DataTest::forEachDataSet(only().byId(NOVAREX), [&](int p, int, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", orientation " << r);
    const std::string ref = str(d.getReference());
    if (p == P::POISSONS_RATIO) {
      EXPECT_EQ(guide, ref);
    } else if (p == P::SHEAR_MODULUS || p == P::BULK_MODULUS) {
      EXPECT_EQ(mitsubishi + str(NoteAndReference::getReferenceSeparator()) + guide, ref);
    } else if (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY) {
      EXPECT_EQ(resins, ref);
    } else {
      EXPECT_EQ(mitsubishi, ref);
    }
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "944", str(d.getAddEditHistoryVersionStr()));
  });
}

// SF805 has SF800's expansion and density line (1.23 g/cm3), SF810 4.0e-5
// along and 6.5e-5 across the flow with 1.27 g/cm3, WB1239 7.0e-5 in every
// direction with 1.20; NOVAREX 7020IR 6.5e-5 along and 6.6e-5 across the
// flow from 248 to 373.16 K, its transverse sets written first, with a
// quadratic density line of 1.20 g/cm3.
TEST(PolycarbonatesP131_MakrolonSF805ToNovarex7020IR, ExpansionAndDensity) {
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(SF800, p, 0, o).getEquation(0)), str(run().at(SF805, p, 0, o).getEquation(0))) << p;
    }
  }
  EXPECT_EQ(str(run().at(SF800, P::DENSITY, 0).getEquation(0)), str(run().at(SF805, P::DENSITY, 0).getEquation(0)));
  expectFlowExpansions(only(), SF805,
                       {{SF805, 1.23, 5.5e-5, 7e-5}, {SF810, 1.27, 4e-5, 6.5e-5}, {WB1239, 1.20, 7e-5, 7e-5}});
  const struct {
    long uid;
    double density;
  } densities[] = {{SF805, 1.23}, {SF810, 1.27}, {WB1239, 1.20}, {NOVAREX, 1.20}};
  for (const auto& g : densities) {
    EXPECT_NEAR(g.density, valueOf(only(), g.uid, P::DENSITY, 0, -1, 293), 5e-5) << g.uid;
  }
  expectExpansionTriple(only(), NOVAREX, 1.20, 1.2e-4, 248, 373.16);
  EXPECT_NEAR(6.5e-5, valueOf(only(), NOVAREX, P::MTE, 0, 0, 300), 1e-15);
  EXPECT_NEAR(6.6e-5, valueOf(only(), NOVAREX, P::MTE, 0, 1, 300), 1e-15);
  EXPECT_EQ("parallel to the flow direction", str(DataTest::orientationLabel(only().byId(NOVAREX), P::MTE, 0, 0)));
  EXPECT_EQ(2, segmentDegree(only().at(NOVAREX, P::DENSITY, 0), 0));
  for (int o = 0; o < 2; ++o) {
    const std::string dl = str(only().at(NOVAREX, P::DL_L, 0, o).getNote()),
                      cte = str(only().at(NOVAREX, P::CTE, 0, o).getNote());
    EXPECT_EQ("limited data, " + dl, cte) << o;
  }
}

// The dielectric lines: SF805 through 3.1 and 3.0, 0.0008 and 0.009;
// WB1239 through 3.1 and 3.0, 0.001 and 0.01; SF810 a flat 3.2, its note
// ending in its dissipation factor at 100 Hz; NOVAREX 7020IR a flat 3.1 and
// a dissipation factor from 0.0006 to 0.009 straight in ln-ln.
TEST(PolycarbonatesP131_MakrolonSF805ToNovarex7020IR, DielectricLines) {
  expectDataSheetElectrical(only(), {SF805, 1e14, 3.1, 3.0, 8e-4, 9e-3});
  expectDataSheetElectrical(only(), {WB1239, 1e14, 3.1, 3.0, 1e-3, 1e-2});
  const struct {
    long uid;
    double dk;
  } flat[] = {{SF810, 3.2}, {NOVAREX, 3.1}};
  for (const auto& f : flat) {
    for (double hz : {100.0, 1e4, 1e6}) {
      EXPECT_NEAR(f.dk, valueOf(only(), f.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, hz), 1e-9) << f.uid;
    }
    EXPECT_NEAR(296.15, only().at(f.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getRefTemperatureK(),
                1e-9);
  }
  const std::string note = str(only().at(SF810, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getNote());
  EXPECT_EQ(note.size() - 6, note.find("0.0008")) << note;
  EXPECT_EQ(0u, note.find(str(only().at(SF805, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getNote()) + ", "));
  EXPECT_NEAR(6e-4, valueOf(only(), NOVAREX, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9);
  EXPECT_NEAR(9e-3, valueOf(only(), NOVAREX, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-8);
  EXPECT_NEAR(std::sqrt(6e-4 * 9e-3), valueOf(only(), NOVAREX, P::DISSIPATION_FACTOR, 0, 0, 1e4), 1e-8);
  EXPECT_EQ(std::string::npos, str(only().at(NOVAREX, P::DISSIPATION_FACTOR, 0, 0).getNote()).find("humidity"));
}

// WB1239's melts at 260 to 320 C, without notes, thin with shear rate and
// temperature and meet at 1300 1/s; its isobars are Rx1452's, at 0.1 MPa
// their inner breakpoints bracket its glass transition.
TEST(PolycarbonatesP131_MakrolonSF805ToNovarex7020IR, MeltsAndIsobars) {
  expectFourMeltsThin(only(), WB1239, 533.15);
  expectIsobarsOf(run(), RX1452, WB1239);
  const BlockOfData& atmospheric = only().at(WB1239, P::SPECIFIC_VOLUME, 0);
  EXPECT_LT(atmospheric.getTemperature(1), only().byId(WB1239).getTg());
  EXPECT_GT(atmospheric.getTemperature(2), only().byId(WB1239).getTg());
}

}  // namespace
