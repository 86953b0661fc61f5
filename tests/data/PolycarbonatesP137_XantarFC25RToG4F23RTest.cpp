// Mitsubishi's flame-retardant XANTAR FC 25 R, FC 25 UR, RX 2125 and XRM
// 1006, a separator, and the glass-reinforced XANTAR G2F 23 R and G4F 23 R
// (zDefinePolycarbonatesP137): counts, identities, the sheet of XANTAR FC 19
// R that the unfilled grades repeat, their sources, and the glass-reinforced
// grades' values and lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long FC25R = 10007, FC25UR = 12729, RX2125 = 10008, XRM1006 = 10009, G2F23R = 10010, G4F23R = 10011,
               FC19R = 10004, FC19UR = 12727, X17R = 12731;

const Polycarbonates& only() {
  static const Polycarbonates n(137, 137, 2, 7);
  return n;
}

// With the classes of XANTAR 17 R, FC 19 R and FC 19 UR, whose sheets and
// sources the unfilled grades repeat.
const Polycarbonates& run() {
  static const Polycarbonates n({135, 136, 137}, 1, 18);
  return n;
}

// The sources, read from the grades that cite them: the properties guide,
// the polycarbonate guide (Poisson's ratio), the XANTAR and the Iupilon data
// sheets.
struct Sources {
  std::string guide, polycarbonate, xantar, iupilon;
};
const Sources& sources() {
  static const Sources s{
      referenceOf(run(), FC19R, P::ELECTRICAL_RESISTIVITY), referenceOf(run(), FC19R, P::POISSONS_RATIO),
      referenceOf(run(), FC19R, P::SURFACE_ELECTRICAL_RESISTIVITY), referenceOf(run(), X17R, P::YIELD_STRENGTH)};
  return s;
}

// The number of liquid-phase sets of `m`.
int liquidSets(const Material& m) {
  int n = 0;
  DataTest::forEachDataSet(m, [&](int, int q, int, const BlockOfData&) { n += q == 1; });
  return n;
}

// Four grades, a separator in the fifth slot and two glass-reinforced
// grades; the unfilled ones named, composed and noted as FC 19 R, the glass
// content in the names and the filler content.
TEST(PolycarbonatesP137_XantarFC25RToG4F23R, AppendsSevenRecords) {
  expectRecordCounts(
      only(),
      {{FC25R, 7, 12}, {FC25UR, 7, 12}, {RX2125, 6, 11}, {XRM1006, 7, 12}, {-1, 0, 0}, {G2F23R, 5, 9}, {G4F23R, 5, 7}});
  const Material& separator = only().record(4);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_EQ(0u, propertyCount(separator));
  const Material& model = run().byId(FC19R);
  const std::string rated = str(model.getMaterialNote()), lead = rated.substr(0, rated.find(", melt flow"));
  const struct {
    long uid;
    const char* name;
    std::string lead;
    const char* mfr;
    double tm, glass;
    bool breakdown;
  } grades[] = {{FC25R, "XANTAR FC 25 R", lead + ", ", "5", 493.15, 0, true},
                {FC25UR, "XANTAR FC 25 UR", lead + ", ", "5", 493.15, 0, false},
                {RX2125, "XANTAR RX 2125", str(UserLabels::getULFlammability("0.75 mm", 125)) + ", ", "14", 0, 0, true},
                {XRM1006, "XANTAR XRM 1006", "", "6", 493.15, 0, true},
                {G2F23R, "XANTAR G2F 23 R", lead + ", ", "6", 0, 10, true},
                {G4F23R, "XANTAR G4F 23 R", str(UserLabels::getULFlammability("V-0", "1.2", "1.5 mm", 130)) + ", ", "6",
                 0, 20, true}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = only().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_EQ("C", str(m.getElementFamily()));
    const std::string glass = g.glass > 0 ? std::to_string((int)g.glass) + "% glass reinforced, " : "";
    EXPECT_EQ(glass + str(model.getOtherNames()), str(m.getOtherNames()));
    EXPECT_EQ(glass + str(model.getComposition()), str(m.getComposition()));
    EXPECT_EQ(g.glass, m.getFillerContentWtPct());
    EXPECT_NEAR(g.tm, m.getTmp(), 1e-9);
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    const std::string note = str(m.getMaterialNote());
    EXPECT_EQ(0u, note.find(g.lead + "melt flow rate of " + g.mfr + " g/10 min at $$300C$$")) << note;
    EXPECT_EQ(g.breakdown, note.find(", breakdown strength = DS(29 kV/mm)DS") != std::string::npos) << note;
  }
  EXPECT_NE(std::string::npos,
            str(only().byId(XRM1006).getMaterialNote()).find("Vicat softening temperature = $$145C$$"));
}

// FC 25 R and FC 25 UR repeat the sheets of FC 19 R and FC 19 UR set for
// set; RX 2125 holds FC 25 R's values without the melt density and the
// thermal diffusivity, every set but the Poisson's ratio cited from the
// guide.
TEST(PolycarbonatesP137_XantarFC25RToG4F23R, SheetsOfFC19R) {
  expectSetsOf(run().byId(FC19R), only().byId(FC25R));
  expectSetsOf(run().byId(FC19UR), only().byId(FC25UR));
  const Material& rx = only().byId(RX2125);
  expectSameValues(only().byId(FC25R), rx, {P::DENSITY});
  expectNoSets(rx, {P::THERMAL_DIFFUSIVITY});
  for (long uid : {RX2125, G2F23R, G4F23R}) EXPECT_EQ(0, liquidSets(only().byId(uid))) << uid;
  const Sources& s = sources();
  expectMitsubishiSources(rx, {s.guide, s.polycarbonate, s.guide, s.guide, s.guide, s.guide, s.guide});
  EXPECT_NEAR(1.2, valueOf(only(), RX2125, P::DENSITY, 0, -1, 293), 5e-8);
}

// XRM 1006 cites the XANTAR data sheet as FC 25 UR does up to its
// elongation, its flexural values at 2 mm/min the Iupilon data sheet, and
// the guide as FC 25 R does for the rest; its own values against FC 25 UR's.
TEST(PolycarbonatesP137_XantarFC25RToG4F23R, XRM1006OfThreeSheets) {
  const Material& xrm = only().byId(XRM1006);
  const Sources& s = sources();
  DataTest::forEachDataSet(xrm, [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", phase " << q << ", orientation " << r);
    const bool flexural = p == P::FLEXURAL_MODULUS || p == P::FLEXURAL_STRENGTH,
               sheet = d.isSinglePointData() && p != P::ELECTRICAL_RESISTIVITY && p != P::ELECTRICAL_CONDUCTIVITY;
    const long like = q == 1 || sheet ? FC25UR : FC25R;
    if (flexural) {
      EXPECT_EQ(s.iupilon, str(d.getReference()));
      EXPECT_EQ(0, r);
    } else {
      EXPECT_EQ(str(run().at(like, p, q, r).getReference()), str(d.getReference()));
      EXPECT_EQ(str(run().at(like, p, q, r).getNote()), str(d.getNote()));
    }
  });
  EXPECT_EQ(s.xantar, referenceOf(only(), XRM1006, P::SURFACE_ELECTRICAL_RESISTIVITY));
  EXPECT_EQ(s.guide, referenceOf(only(), XRM1006, P::ELECTRICAL_CONDUCTIVITY));
  expectSingleValues(only(), {{XRM1006, P::THERMAL_DIFFUSIVITY, -1, 0.0015},
                              {XRM1006, P::ELASTIC_MODULUS, -1, 2.2},
                              {XRM1006, P::SHEAR_MODULUS, -1, 0.802919708},
                              {XRM1006, P::BULK_MODULUS, -1, 2.820512821},
                              {XRM1006, P::YIELD_STRENGTH, -1, 55},
                              {XRM1006, P::PERCENT_ELONGATION, 0, 50},
                              {XRM1006, P::FLEXURAL_MODULUS, 0, 2.3},
                              {XRM1006, P::FLEXURAL_STRENGTH, 0, 80}});
  // G = E / (2 (1 + v)) and K = E / (3 (1 - 2 v)) of the series' ratio,
  // rounded to nine decimals.
  for (long uid : {FC25R, XRM1006}) {
    const double e = valueOf(only(), uid, P::ELASTIC_MODULUS, 0, -1, 293.15),
                 v = valueOf(only(), uid, P::POISSONS_RATIO, 0, -1, 293.15);
    EXPECT_NEAR(e / (2 * (1 + v)), valueOf(only(), uid, P::SHEAR_MODULUS, 0, -1, 293.15), 5e-10) << uid;
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueOf(only(), uid, P::BULK_MODULUS, 0, -1, 293.15), 5e-9) << uid;
  }
  expectDataSheetElectrical(only(), {XRM1006, 1e13, 2.9, 2.8, 0.00066, 0.0092, -1});
  expectDataSheetElectrical(only(), {FC25R, 1e13, 3.0, 2.9, 0.00066, 0.0092, -1});
}

// The melt densities over the 10 K above the melting temperature, the
// unfilled grades' density and dL/L lines, the surface resistivity and the
// set identifiers.
TEST(PolycarbonatesP137_XantarFC25RToG4F23R, MeltsLinesAndIdentifiers) {
  for (double t : {493.15, 498.0, 503.15}) {
    EXPECT_NEAR(1.01, valueOf(only(), FC25R, P::DENSITY, 1, -1, t), 1e-12) << t;
    EXPECT_NEAR(1.01, valueOf(only(), FC25UR, P::DENSITY, 1, -1, t), 1e-12) << t;
    EXPECT_NEAR(1.04, valueOf(only(), XRM1006, P::DENSITY, 1, -1, t), 1e-12) << t;
  }
  for (long uid : {FC25R, FC25UR, RX2125, XRM1006}) {
    SCOPED_TRACE(uid);
    EXPECT_NEAR(1.2, valueOf(only(), uid, P::DENSITY, 0, -1, 293), 5e-8);
    EXPECT_NEAR(1.1837312, valueOf(only(), uid, P::DENSITY, 0, -1, 363.16), 5e-8);
    EXPECT_NEAR(0, valueOf(only(), uid, P::DL_L, 0, 0, 293), 1e-12);
    EXPECT_NEAR(0.0045604, valueOf(only(), uid, P::DL_L, 0, 0, 363.16), 1e-10);
    EXPECT_EQ("3.70000000E-01", str(only().at(uid, P::POISSONS_RATIO, 0).getEquation(0)));
  }
  for (long uid : {FC25R, FC25UR, RX2125, XRM1006, G2F23R, G4F23R}) {
    SCOPED_TRACE(uid);
    const BlockOfData& surface = only().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ("1.00000000E+15", str(surface.getEquation(0)));
    EXPECT_EQ("992", str(surface.getAddEditHistoryVersionStr()));
    expectResistivityPair(only(), uid, -1, 1e13);
  }
  EXPECT_EQ("5.000000E+01", str(only().at(FC25R, P::PERCENT_ELONGATION, 0, 0).getEquation(0)));
  const struct {
    long uid;
    int property, phase, orientation;
    const char* id;
  } ids[] = {{FC25R, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, "10007|50|0|-1"},
             {FC25R, P::DENSITY, 1, -1, "10007|24|1|-1"},
             {FC25R, P::MTE, 0, 0, "10007|8|0|0"},
             {FC25UR, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "12729|10|0|-1"},
             {XRM1006, P::FLEXURAL_STRENGTH, 0, 0, "10009|33|0|0"},
             {G4F23R, P::DENSITY, 0, -1, "10011|24|0|-1"}};
  for (const auto& i : ids) {
    EXPECT_EQ(i.id, str(only().at(i.uid, i.property, i.phase, i.orientation).getDatasetUniqueIdentifierStr()));
  }
}

// The glass-reinforced grades: their tensile, flexural and density values
// of the guide, G4F 23 R without yield strength and elongation, their
// expansion along the flow with dL/L = MTE (T - 293), the dielectric lines
// and the guide cited throughout.
TEST(PolycarbonatesP137_XantarFC25RToG4F23R, GlassReinforcedGrades) {
  expectSingleValues(only(), {{G2F23R, P::ELASTIC_MODULUS, -1, 3.5},
                              {G2F23R, P::YIELD_STRENGTH, -1, 65},
                              {G2F23R, P::PERCENT_ELONGATION, 0, 15},
                              {G2F23R, P::FLEXURAL_STRENGTH, -1, 110},
                              {G2F23R, P::FLEXURAL_MODULUS, -1, 3.4},
                              {G2F23R, P::DENSITY, -1, 1.27},
                              {G4F23R, P::ELASTIC_MODULUS, -1, 6},
                              {G4F23R, P::FLEXURAL_STRENGTH, -1, 145},
                              {G4F23R, P::FLEXURAL_MODULUS, -1, 5.5},
                              {G4F23R, P::DENSITY, -1, 1.35}});
  expectNoSets(only().byId(G4F23R), {P::YIELD_STRENGTH, P::PERCENT_ELONGATION});
  expectBreakElongationIsMinimum(only(), G2F23R, false);
  expectBreakElongationIsMinimum(only(), FC25R, true);
  const Sources& s = sources();
  const struct {
    long uid;
    double mte, dk100, dk1M;
  } grades[] = {{G2F23R, 4.5e-5, 3.1, 3.0}, {G4F23R, 3.0e-5, 3.25, 3.2}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = only().byId(g.uid);
    expectNoSets(m, {P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS, P::THERMAL_DIFFUSIVITY});
    // The density value has no note of its own: only the tail every
    // phase-level single value gets at load, as the tensile modulus's ends.
    const std::string rho = str(only().at(g.uid, P::DENSITY, 0).getNote()),
                      e = str(only().at(g.uid, P::ELASTIC_MODULUS, 0).getNote());
    ASSERT_LT(rho.size(), e.size());
    EXPECT_EQ(rho, e.substr(e.size() - rho.size()));
    EXPECT_EQ(std::string::npos, rho.find("ISO"));
    expectMitsubishiSources(m, {s.guide, s.guide, s.guide, s.guide, s.guide, s.guide, s.guide});
    for (double t : {293.0, 330.0, 363.16}) {
      EXPECT_NEAR(g.mte, valueOf(only(), g.uid, P::MTE, 0, 0, t), 1e-15) << t;
      EXPECT_NEAR(g.mte, valueOf(only(), g.uid, P::CTE, 0, 0, t), 1e-15) << t;
      EXPECT_NEAR(g.mte * (t - 293), valueOf(only(), g.uid, P::DL_L, 0, 0, t), 1e-12) << t;
    }
    expectDataSheetElectrical(only(), {g.uid, 1e13, g.dk100, g.dk1M, 0.0009, 0.009, -1});
  }
}

}  // namespace
