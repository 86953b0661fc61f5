// Mitsubishi's laser-structurable XANTAR LDS 3760, a separator, the PC/ABS
// blends XANTAR CM 206, CM 406 and CM 506, a separator and the PC/PET blend
// XANTAR EM 605 (zDefinePolycarbonatesP139): counts, identities, LDS 3730's
// data sheet that LDS 3760 repeats, LDS 3720's sheet that the PC/ABS blends
// keep the sets of, EM 605's melt and sources, and every grade's lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long LDS3760 = 12730, CM206 = 12028, CM406 = 12029, CM506 = 12034, EM605 = 12030, G6F23R = 10012,
               LDS3710 = 12031, LDS3720 = 12032, LDS3730 = 12647;

const Polycarbonates& only() {
  static const Polycarbonates n(139, 139, 3, 7);
  return n;
}

// With the class of XANTAR LDS 3710 to LDS 3730, whose sheets and sources
// these grades repeat.
const Polycarbonates& run() {
  static const Polycarbonates n(138, 139, 1, 13);
  return n;
}

// The sources, read from the grades of the class before that cite them: the
// properties guide, the polycarbonate guide (Poisson's ratio), the XANTAR
// and the Iupilon data sheets.
struct Sources {
  std::string guide, polycarbonate, xantar, iupilon;
};
const Sources& sources() {
  static const Sources s{referenceOf(run(), G6F23R, P::ELECTRICAL_RESISTIVITY),
                         referenceOf(run(), LDS3710, P::POISSONS_RATIO),
                         referenceOf(run(), LDS3710, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0),
                         referenceOf(run(), LDS3730, P::FLEXURAL_STRENGTH, 0)};
  return s;
}

// Seven records, separators in the second and sixth slots tagged "C"
// alone; the grades' names, blends, polymer types, EM 605's melting point,
// and the notes' ratings, melt flow rates and Vicat temperatures.
TEST(PolycarbonatesP139_XantarLDS3760ToEM605, AppendsSevenRecords) {
  expectRecordCounts(
      only(),
      {{LDS3760, 10, 11}, {-1, 0, 0}, {CM206, 10, 8}, {CM406, 10, 8}, {CM506, 10, 8}, {-1, 0, 0}, {EM605, 11, 6}});
  for (int i : {1, 5}) {
    EXPECT_EQ("C", str(only().record(i).getElementFamily())) << i;
    EXPECT_EQ(0u, propertyCount(only().record(i))) << i;
  }
  expectGradeIdentities(only(), {{LDS3760, "XANTAR LDS 3760", "PC", "PC (polycarbonate)", 45},
                                 {CM206, "XANTAR CM 206", "PC ABS polycarbonate", "PC/ABS blend", 46},
                                 {CM406, "XANTAR CM 406", "PC ABS polycarbonate", "PC/ABS blend", 46},
                                 {EM605, "XANTAR EM 605", "PC PET polycarbonate", "PC/PET blend", 48, 0, 493.15}});
  const std::string hb = str(UserLabels::getULFlammability("HB", "1.5")) + ", ";
  const struct {
    long uid;
    std::string lead;
    const char *mfr, *after;
  } notes[] = {{LDS3760, "", "29 g/10 min at $$260C$$", ", Vicat softening temperature = $$111C$$, "},
               {CM206, hb, "42 g/10 min at $$260C$$",
                ", Vicat softening temperature (B, 50 N) = $$110C$$, breakdown strength = DS(35 kV/mm)DS, "},
               {CM406, hb, "25 g/10 min at $$260C$$",
                ", Vicat softening temperature (B, 50 N) = $$120C$$, breakdown strength = DS(35 kV/mm)DS, "},
               {EM605, hb, "7 g/10 min at $$280C$$", ", Vicat softening temperature (B, 50 N) = $$130C$$"}};
  for (const auto& n : notes) {
    const std::string note = str(only().byId(n.uid).getMaterialNote());
    EXPECT_EQ(0u, note.find(n.lead + "melt flow rate of " + n.mfr + n.after)) << note;
  }
  // CM 506 is named and noted as CM 406 with its own flow rate and Vicat
  // temperature, and no comma after the latter.
  const Material &cm406 = only().byId(CM406), &cm506 = only().byId(CM506);
  EXPECT_EQ("XANTAR CM 506", str(cm506.getFullName()));
  for (auto field : {&Material::getOtherNames, &Material::getComposition, &Material::getElementFamily}) {
    EXPECT_EQ(str((cm406.*field)()), str((cm506.*field)()));
  }
  EXPECT_EQ(46, (int)cm506.getGenericPolymerType());
  std::string note = str(cm406.getMaterialNote());
  note.replace(note.find("rate of 25"), 10, "rate of 18");
  note.replace(note.find("$$120C$$,"), 9, "$$130C$$");
  EXPECT_EQ(note, str(cm506.getMaterialNote()));
  // The PC/ABS blends give the permittivity alone in their notes, LDS 3760
  // the permittivity and dissipation factor at 1 MHz.
  for (long uid : {CM206, CM406, CM506}) {
    const std::string n = str(only().byId(uid).getMaterialNote()), dk = str(UserLabels::DC_single_value_no_Hz("2.9"));
    EXPECT_EQ(n.size() - dk.size(), n.rfind(dk)) << uid;
  }
  const std::string n = str(only().byId(LDS3760).getMaterialNote()),
                    dkdf = str(UserLabels::DC_DF_single_value("1 MHz", "3", "0.005"));
  EXPECT_EQ(n.size() - dkdf.size(), n.rfind(dkdf));
}

// LDS 3760 repeats LDS 3730's Iupilon data sheet without its dielectric
// lines, worded and cited set for set, with its own values: 2.5 GPa, 60
// MPa, 2.4 GPa and 90 MPa in flexure, 6e-5 1/K every way and the density
// line of 1.27 g/cm3.
TEST(PolycarbonatesP139_XantarLDS3760ToEM605, LDS3760OfTheIupilonDataSheet) {
  const Material& m = only().byId(LDS3760);
  expectWordedAs(run().byId(LDS3730), m);
  expectNoSets(m, {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
  const Sources& s = sources();
  expectMitsubishiSources(m, {s.iupilon, s.polycarbonate, s.iupilon, s.guide, s.iupilon, s.iupilon, s.xantar});
  expectSingleValues(only(), {{LDS3760, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e15},
                              {LDS3760, P::ELASTIC_MODULUS, -1, 2.5},
                              {LDS3760, P::POISSONS_RATIO, -1, 0.37},
                              {LDS3760, P::SHEAR_MODULUS, -1, 0.912408759},
                              {LDS3760, P::YIELD_STRENGTH, -1, 60},
                              {LDS3760, P::PERCENT_ELONGATION, 0, 50},
                              {LDS3760, P::FLEXURAL_MODULUS, 0, 2.4},
                              {LDS3760, P::FLEXURAL_STRENGTH, 0, 90}});
  EXPECT_NEAR(3.205128205, valueOf(only(), LDS3760, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  expectModuliFromEAndV(only(), LDS3760, 2.5);
  expectBreakElongationIsMinimum(only(), LDS3760, true);
  EXPECT_NEAR(0, valueOf(only(), LDS3760, P::DL_L, 0, 2, 293), 1e-12);
  EXPECT_NEAR(0.0042096, valueOf(only(), LDS3760, P::DL_L, 0, 2, 363.16), 1e-10);
  EXPECT_NEAR(1.27, valueOf(only(), LDS3760, P::DENSITY, 0, -1, 293), 1.27e-7);
  EXPECT_NEAR(1.2541, valueOf(only(), LDS3760, P::DENSITY, 0, -1, 363.16), 5e-5);
  const struct {
    int property, phase, orientation;
    const char* id;
  } ids[] = {{P::ELASTIC_MODULUS, 0, -1, "12730|3|0|-1"},
             {P::PERCENT_ELONGATION, 0, 0, "12730|29|0|0"},
             {P::DL_L, 0, 2, "12730|0|0|2"}};
  for (const auto& i : ids) {
    EXPECT_EQ(i.id, str(only().at(LDS3760, i.property, i.phase, i.orientation).getDatasetUniqueIdentifierStr()));
  }
}

// The PC/ABS blends keep LDS 3720's sets of the guide, worded and cited
// alike, without the Poisson's ratio, the moduli from it and the
// dielectric lines; their own tensile and flexural values and density lines.
TEST(PolycarbonatesP139_XantarLDS3760ToEM605, PCABSBlendsOfTheGuide) {
  const Sources& s = sources();
  const struct {
    long uid;
    double e, yield, fs, fm, density;
  } blends[] = {{CM206, 2.1, 45, 75, 2.2, 1.12}, {CM406, 2.2, 50, 80, 2.25, 1.13}, {CM506, 2.3, 55, 85, 2.3, 1.14}};
  for (const auto& b : blends) {
    SCOPED_TRACE(b.uid);
    const Material& m = only().byId(b.uid);
    expectSetsOfApartFrom(
        run().byId(LDS3720), m,
        {P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS, P::DENSITY});
    expectWordedAs(run().byId(LDS3720), m);
    expectNoSets(m, {P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
                     P::DISSIPATION_FACTOR});
    expectMitsubishiSources(m, {s.guide, s.polycarbonate, s.guide, s.guide, s.guide, s.guide, s.guide});
    expectSingleValues(only(), {{b.uid, P::ELASTIC_MODULUS, -1, b.e},
                                {b.uid, P::YIELD_STRENGTH, -1, b.yield},
                                {b.uid, P::PERCENT_ELONGATION, 0, 50},
                                {b.uid, P::FLEXURAL_STRENGTH, -1, b.fs},
                                {b.uid, P::FLEXURAL_MODULUS, -1, b.fm},
                                {b.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e15}});
    expectResistivityPair(only(), b.uid, -1, 1e13);
    expectBreakElongationIsMinimum(only(), b.uid, true);
    for (double t : {293.0, 330.0, 363.16}) {
      const double dl = valueOf(only(), b.uid, P::DL_L, 0, 2, t), rho = b.density / ((1 + dl) * (1 + dl) * (1 + dl));
      EXPECT_NEAR(7e-5 * (t - 293), dl, 1e-12) << t;
      EXPECT_NEAR(rho, valueOf(only(), b.uid, P::DENSITY, 0, -1, t), 1e-7 * rho) << t;
    }
  }
}

// EM 605: the XANTAR data sheet's melt density over the 10 K above its
// melting point, thermal diffusivity and tensile and flexural values (the
// latter worded as LDS 3760's), no electrical sets; the guide's expansion of
// 8e-5 1/K worded as the PC/ABS blends', and the density line of 1.21 g/cm3.
TEST(PolycarbonatesP139_XantarLDS3760ToEM605, EM605OfTwoSheets) {
  const Material& m = only().byId(EM605);
  const Sources& s = sources();
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", phase " << q << ", orientation " << r);
    EXPECT_EQ(q == 1 || d.isSinglePointData() ? s.xantar : s.guide, str(d.getReference()));
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
    if (!d.isSinglePointData() && q == 0 && p != P::DENSITY) {
      EXPECT_EQ(str(only().at(CM206, p, q, r).getNote()), str(d.getNote()));
    }
  });
  expectNoSets(
      m, {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::POISSONS_RATIO});
  const BlockOfData& melt = only().at(EM605, P::DENSITY, 1, -1);
  EXPECT_NEAR(m.getTmp(), melt.getTemperature(0), 1e-9);
  EXPECT_NEAR(m.getTmp() + 10, melt.getTemperature(1), 1e-9);
  for (double t : {493.15, 503.15}) EXPECT_NEAR(1.08, valueAt(melt, P::DENSITY, t), 1e-12) << t;
  EXPECT_EQ("12030|24|1|-1", str(melt.getDatasetUniqueIdentifierStr()));
  expectSingleValues(only(), {{EM605, P::THERMAL_DIFFUSIVITY, -1, 0.000714},
                              {EM605, P::ELASTIC_MODULUS, -1, 2.2},
                              {EM605, P::YIELD_STRENGTH, -1, 55},
                              {EM605, P::PERCENT_ELONGATION, 0, 50},
                              {EM605, P::FLEXURAL_MODULUS, 0, 2.2},
                              {EM605, P::FLEXURAL_STRENGTH, 0, 80}});
  for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ(str(only().at(LDS3760, p, 0, 0).getNote()), str(only().at(EM605, p, 0, 0).getNote())) << p;
  }
  for (double t : {293.0, 330.0, 363.16}) {
    SCOPED_TRACE(t);
    for (int o = 0; o < 3; ++o) {
      EXPECT_NEAR(8e-5, valueOf(only(), EM605, P::MTE, 0, o, t), 1e-15) << o;
      EXPECT_NEAR(8e-5, valueOf(only(), EM605, P::CTE, 0, o, t), 1e-15) << o;
      EXPECT_NEAR(8e-5 * (t - 293), valueOf(only(), EM605, P::DL_L, 0, o, t), 1e-12) << o;
    }
    const double dl = valueOf(only(), EM605, P::DL_L, 0, 2, t), rho = 1.21 / ((1 + dl) * (1 + dl) * (1 + dl));
    EXPECT_NEAR(rho, valueOf(only(), EM605, P::DENSITY, 0, -1, t), 1e-7 * rho);
  }
  EXPECT_NEAR(1.1899, valueOf(only(), EM605, P::DENSITY, 0, -1, 363.16), 5e-5);
}

// The class's 41 single values and 51 curves; the four surface
// resistivities carry the history 992, every other set 948.
TEST(PolycarbonatesP139_XantarLDS3760ToEM605, ClassTotals) {
  int curves = 0, singles = 0, surfaces = 0;
  for (int i = 0; i < 7; ++i) {
    const Material& m = only().record(i);
    const auto n = countSets(m);
    curves += n.curves;
    singles += n.singles;
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      surfaces += surface;
      EXPECT_EQ(surface ? "992" : "948", str(d.getAddEditHistoryVersionStr())) << m.getUniqueID() << " " << p;
    });
  }
  EXPECT_EQ(51, curves);
  EXPECT_EQ(41, singles);
  EXPECT_EQ(4, surfaces);
}

}  // namespace
