// Mitsubishi's glass-reinforced flame-retardant XANTAR G6F 23 R, a separator
// and the laser-structurable XANTAR LDS 3710, LDS 3720, LDS 3724 and LDS
// 3730 (zDefinePolycarbonatesP138): counts, identities, values, the sheet of
// XANTAR G4F 23 R that G6F 23 R repeats, LDS 3710's sheet that LDS 3720 and
// LDS 3724 repeat, and LDS 3730's data sheet, sources and lines.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/PolycarbonatesP119_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long G6F23R = 10012, G4F23R = 10011, LDS3710 = 12031, LDS3720 = 12032, LDS3724 = 12033, LDS3730 = 12647,
               FC25R = 10007, FC25UR = 12729, XRM1006 = 10009;

const Polycarbonates& only() {
  static const Polycarbonates n(138, 138, 3, 6);
  return n;
}

// With the class of XANTAR G4F 23 R, whose sheet G6F 23 R repeats, and of
// the grades that cite the sources the LDS grades cite.
const Polycarbonates& run() {
  static const Polycarbonates n(137, 138, 1, 13);
  return n;
}

// The sources, read from the grades that cite them: the properties guide,
// the polycarbonate guide (Poisson's ratio), the XANTAR and the Iupilon data
// sheets.
struct Sources {
  std::string guide, polycarbonate, xantar, iupilon;
};
const Sources& sources() {
  static const Sources s{referenceOf(only(), G6F23R, P::ELECTRICAL_RESISTIVITY),
                         referenceOf(run(), FC25R, P::POISSONS_RATIO),
                         referenceOf(run(), FC25UR, P::SURFACE_ELECTRICAL_RESISTIVITY),
                         referenceOf(run(), XRM1006, P::FLEXURAL_STRENGTH, 0)};
  return s;
}

// G6F 23 R and a separator; its names, composition and note as G4F 23 R's
// with 30 % glass, rated at 1.5 mm.
TEST(PolycarbonatesP138_XantarG6F23RToLDS3730, AppendsG6F23RAndASeparator) {
  expectRecordCounts(
      only(), {{G6F23R, 5, 7}, {-1, 0, 0}, {LDS3710, 12, 11}, {LDS3720, 12, 11}, {LDS3724, 10, 11}, {LDS3730, 12, 11}});
  EXPECT_EQ(0u, propertyCount(only().record(1)));
  const Material &separator = only().record(1), &m = only().byId(G6F23R), &model = run().byId(G4F23R);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_EQ("XANTAR G6F 23 R", str(m.getFullName()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  for (auto field : {&Material::getOtherNames, &Material::getComposition}) {
    std::string expected = str((model.*field)());
    expected.replace(0, 2, "30");
    EXPECT_EQ(expected, str((m.*field)()));
  }
  EXPECT_EQ(30.0, m.getFillerContentWtPct());
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  std::string note = str(model.getMaterialNote());
  note.replace(note.find("1.2"), 3, "1.5");
  note.replace(note.find("rate of 6"), 9, "rate of 4");
  EXPECT_EQ(note, str(m.getMaterialNote()));
}

// Every set worded and cited as G4F 23 R's; its values, the dL/L line
// MTE (T - 293) and the constant permittivity.
TEST(PolycarbonatesP138_XantarG6F23RToLDS3730, SheetOfG4F23R) {
  expectWordedAs(run().byId(G4F23R), only().byId(G6F23R));
  expectSingleValues(only(), {{G6F23R, P::ELASTIC_MODULUS, -1, 9.5},
                              {G6F23R, P::FLEXURAL_STRENGTH, -1, 110},
                              {G6F23R, P::FLEXURAL_MODULUS, -1, 7},
                              {G6F23R, P::DENSITY, -1, 1.43},
                              {G6F23R, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e15}});
  expectResistivityPair(only(), G6F23R, -1, 1e13);
  EXPECT_NEAR(0, valueOf(only(), G6F23R, P::DL_L, 0, 0, 293), 1e-12);
  EXPECT_NEAR(1.754e-3, valueOf(only(), G6F23R, P::DL_L, 0, 0, 363.16), 1e-10);
  for (double t : {293.0, 363.16}) {
    EXPECT_NEAR(2.5e-5, valueOf(only(), G6F23R, P::MTE, 0, 0, t), 1e-15);
    EXPECT_NEAR(2.5e-5, valueOf(only(), G6F23R, P::CTE, 0, 0, t), 1e-15);
  }
  for (double f : {100.0, 1e4, 1e6}) {
    EXPECT_NEAR(3.4, valueOf(only(), G6F23R, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f), 1e-12) << f;
  }
  EXPECT_NEAR(0.0009, valueOf(only(), G6F23R, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9);
  EXPECT_NEAR(0.009, valueOf(only(), G6F23R, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
}

// LDS 3710: its identity, its values, the XANTAR data sheet cited for the
// dielectric lines alone, the expansion the same both ways and on average,
// and the density line of 1.19 g/cm3 over it.
TEST(PolycarbonatesP138_XantarG6F23RToLDS3730, LDS3710) {
  const Material& m = only().byId(LDS3710);
  EXPECT_EQ("XANTAR LDS 3710", str(m.getFullName()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  const std::string note = str(m.getMaterialNote());
  EXPECT_EQ(0u,
            note.find(str(UserLabels::getULFlammability("HB", "1.6")) + ", melt flow rate of 15 g/10 min at $$260C$$"))
      << note;
  EXPECT_NE(std::string::npos, note.find("Vicat softening temperature (B, 50 N) = $$120C$$")) << note;
  const Sources& s = sources();
  expectMitsubishiSources(m, {s.guide, s.polycarbonate, s.guide, s.guide, s.guide, s.guide, s.xantar});
  expectSingleValues(only(), {{LDS3710, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e15},
                              {LDS3710, P::ELASTIC_MODULUS, -1, 2.2},
                              {LDS3710, P::POISSONS_RATIO, -1, 0.37},
                              {LDS3710, P::SHEAR_MODULUS, -1, 0.802919708},
                              {LDS3710, P::BULK_MODULUS, -1, 2.820512821},
                              {LDS3710, P::YIELD_STRENGTH, -1, 50},
                              {LDS3710, P::PERCENT_ELONGATION, 0, 50},
                              {LDS3710, P::FLEXURAL_STRENGTH, -1, 80},
                              {LDS3710, P::FLEXURAL_MODULUS, -1, 2.25}});
  expectBreakElongationIsMinimum(only(), LDS3710, true);
  expectResistivityPair(only(), LDS3710, -1, 1e13);
  for (double t : {250.0, 350.0}) EXPECT_NEAR(50, valueOf(only(), LDS3710, P::YIELD_STRENGTH, 0, -1, t), 1e-12) << t;
  EXPECT_EQ("12031|8|0|1", str(only().at(LDS3710, P::MTE, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12031|24|0|-1", str(only().at(LDS3710, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  for (double t : {293.0, 320.0, 363.16}) {
    SCOPED_TRACE(t);
    for (int o = 0; o < 3; ++o) {
      EXPECT_NEAR(7e-5, valueOf(only(), LDS3710, P::MTE, 0, o, t), 1e-15) << o;
      EXPECT_NEAR(7e-5, valueOf(only(), LDS3710, P::CTE, 0, o, t), 1e-15) << o;
      EXPECT_NEAR(7e-5 * (t - 293), valueOf(only(), LDS3710, P::DL_L, 0, o, t), 1e-12) << o;
    }
    const double dl = valueOf(only(), LDS3710, P::DL_L, 0, 2, t), rho = 1.19 / ((1 + dl) * (1 + dl) * (1 + dl));
    EXPECT_NEAR(rho, valueOf(only(), LDS3710, P::DENSITY, 0, -1, t), 1e-7 * rho);
  }
  // The permittivity holds from 1 MHz to 3 GHz; the dissipation factor runs
  // straight in ln f through its three values, the pieces meeting at 1 GHz.
  for (double f : {1e6, 1e8, 3e9}) {
    EXPECT_NEAR(2.8, valueOf(only(), LDS3710, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f), 1e-12) << f;
  }
  EXPECT_NEAR(0.005, valueOf(only(), LDS3710, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
  EXPECT_NEAR(0.0078, valueOf(only(), LDS3710, P::DISSIPATION_FACTOR, 0, 0, 3e9), 1e-9);
  for (double f : {1e9 * (1 - 1e-6), 1e9, 1e9 * (1 + 1e-6)}) {
    EXPECT_NEAR(0.0088, valueOf(only(), LDS3710, P::DISSIPATION_FACTOR, 0, 0, f), 1e-8) << f;
  }
}

// The four LDS grades: named as data sheets name them, composed as LDS 3710,
// unfilled, without melting or glass transition; rated or not, with the
// melt flow rate, Vicat temperature and dielectric values of their notes.
TEST(PolycarbonatesP138_XantarG6F23RToLDS3730, LDSGradesAndTheirNotes) {
  const Material& model = only().byId(LDS3710);
  const struct {
    long uid;
    const char *name, *otherNames;
    std::string lead;
    const char *mfr, *after;
  } grades[] = {
      {LDS3720, "XANTAR LDS 3720", "PC laser direct structuring",
       str(UserLabels::getULFlammability("HB", "1.5")) + ", ", "14",
       ", Vicat softening temperature (B, 50 N) = $$120C$$"},
      {LDS3724, "XANTAR LDS 3724", "PC laser direct structuring", "", "14", ", breakdown strength = DS(35 kV/mm)DS, "},
      {LDS3730, "XANTAR LDS 3730", "PC", str(UserLabels::getULFlammability("V-0", "1.5")) + ", ", "8",
       ", Vicat softening temperature (B, 50 N) = $$145C$$, "}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = only().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_EQ(g.otherNames, str(m.getOtherNames()));
    EXPECT_EQ(str(model.getComposition()), str(m.getComposition()));
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getTmp());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    const std::string note = str(m.getMaterialNote());
    EXPECT_EQ(0u, note.find(g.lead + "melt flow rate of " + g.mfr + " g/10 min at $$260C$$" + g.after)) << note;
  }
  // LDS 3724 and LDS 3730 give the permittivity and dissipation factor at 1
  // MHz in their notes, 3 with 0.006 and 0.005.
  for (const auto& d : {std::make_pair(LDS3724, "0.006"), std::make_pair(LDS3730, "0.005")}) {
    const std::string note = str(only().byId(d.first).getMaterialNote()),
                      tail = str(UserLabels::DC_DF_single_value("1 MHz", "3", d.second));
    ASSERT_GE(note.size(), tail.size()) << d.first;
    EXPECT_EQ(tail, note.substr(note.size() - tail.size())) << d.first;
  }
}

// LDS 3720 and LDS 3724 repeat LDS 3710's sheet set for set but for their
// tensile values (and LDS 3724's flexural values and density line), and
// cite its sources; LDS 3724 has no dielectric lines.
TEST(PolycarbonatesP138_XantarG6F23RToLDS3730, SheetOfLDS3710) {
  const Material& model = only().byId(LDS3710);
  expectSetsOfApartFrom(model, only().byId(LDS3720),
                        {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS, P::YIELD_STRENGTH,
                         P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
  expectSetsOfApartFrom(model, only().byId(LDS3724),
                        {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS, P::YIELD_STRENGTH, P::FLEXURAL_STRENGTH,
                         P::FLEXURAL_MODULUS, P::DENSITY});
  expectNoSets(only().byId(LDS3724), {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
  const Sources& s = sources();
  for (long uid : {LDS3720, LDS3724}) {
    expectMitsubishiSources(only().byId(uid), {s.guide, s.polycarbonate, s.guide, s.guide, s.guide, s.guide, s.xantar});
    expectWordedAs(model, only().byId(uid),
                   {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0}, {P::DISSIPATION_FACTOR, 0}});
    expectResistivityPair(only(), uid, -1, 1e13);
    expectBreakElongationIsMinimum(only(), uid, true);
    expectModuliFromEAndV(only(), uid, 2.25);
  }
  expectSingleValues(only(), {{LDS3720, P::ELASTIC_MODULUS, -1, 2.25},
                              {LDS3720, P::SHEAR_MODULUS, -1, 0.821167883},
                              {LDS3720, P::YIELD_STRENGTH, -1, 51},
                              {LDS3724, P::ELASTIC_MODULUS, -1, 2.25},
                              {LDS3724, P::SHEAR_MODULUS, -1, 0.821167883},
                              {LDS3724, P::YIELD_STRENGTH, -1, 49},
                              {LDS3724, P::FLEXURAL_STRENGTH, -1, 77},
                              {LDS3724, P::FLEXURAL_MODULUS, -1, 2.2}});
  // The bulk modulus of 2.884615385 GPa is stored to eight decimals.
  for (long uid : {LDS3720, LDS3724})
    EXPECT_NEAR(2.884615385, valueOf(only(), uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  for (double t : {250.0, 350.0}) EXPECT_NEAR(51, valueOf(only(), LDS3720, P::YIELD_STRENGTH, 0, -1, t), 1e-12) << t;
  // LDS 3724's density line of 1.23 g/cm3 over the expansion of 7e-5 1/K.
  EXPECT_NEAR(1.23, valueOf(only(), LDS3724, P::DENSITY, 0, -1, 293), 1.23e-7);
  EXPECT_NEAR(1.2121, valueOf(only(), LDS3724, P::DENSITY, 0, -1, 363.16), 5e-5);
  for (double t : {293.0, 330.0, 363.16}) {
    const double dl = valueOf(only(), LDS3724, P::DL_L, 0, 2, t), rho = 1.23 / ((1 + dl) * (1 + dl) * (1 + dl));
    EXPECT_NEAR(rho, valueOf(only(), LDS3724, P::DENSITY, 0, -1, t), 1e-7 * rho) << t;
  }
  // LDS 3720's permittivity of 2.8 holds from 1 GHz on, its dissipation
  // factor from 1 MHz, at 1 GHz 0.009 from either piece.
  const BlockOfData& dk = only().at(LDS3720, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  EXPECT_EQ(1e9, dk.getTemperature(0));
  EXPECT_EQ(3e9, dk.getTemperature(1));
  for (double f : {1e9, 2e9, 3e9})
    EXPECT_NEAR(2.8, valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, f), 1e-12);
  EXPECT_EQ(1e6, only().at(LDS3720, P::DISSIPATION_FACTOR, 0, 0).getTemperature(0));
  EXPECT_NEAR(0.005, valueOf(only(), LDS3720, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
  EXPECT_NEAR(0.0049, valueOf(only(), LDS3720, P::DISSIPATION_FACTOR, 0, 0, 3e9), 1e-9);
  for (double f : {1e9 * (1 - 1e-6), 1e9, 1e9 * (1 + 1e-6)}) {
    EXPECT_NEAR(0.009, valueOf(only(), LDS3720, P::DISSIPATION_FACTOR, 0, 0, f), 1e-8) << f;
  }
  // Its dissipation factor's note calls the value at 1 GHz a maximum, as
  // LDS 3730's does; LDS 3710's does not.
  for (long uid : {LDS3710, LDS3720, LDS3730}) {
    const std::string note = str(only().at(uid, P::DISSIPATION_FACTOR, 0, 0).getNote());
    EXPECT_EQ(uid != LDS3710, note.find("the value at 1 GHz is listed as being the maximum value") != std::string::npos)
        << uid;
  }
}

// LDS 3730 of the Iupilon data sheet: its tensile, flexural, surface and
// thermal sets cite it, the resistivity pair the guide, the dielectric
// lines the XANTAR data sheet; flexural values at 2 mm/min, modulus first.
TEST(PolycarbonatesP138_XantarG6F23RToLDS3730, LDS3730OfTheIupilonDataSheet) {
  const Material& m = only().byId(LDS3730);
  const Sources& s = sources();
  expectMitsubishiSources(m, {s.iupilon, s.polycarbonate, s.iupilon, s.guide, s.iupilon, s.iupilon, s.xantar});
  expectSingleValues(only(), {{LDS3730, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e15},
                              {LDS3730, P::ELASTIC_MODULUS, -1, 2.2},
                              {LDS3730, P::POISSONS_RATIO, -1, 0.37},
                              {LDS3730, P::SHEAR_MODULUS, -1, 0.802919708},
                              {LDS3730, P::BULK_MODULUS, -1, 2.820512821},
                              {LDS3730, P::YIELD_STRENGTH, -1, 52},
                              {LDS3730, P::PERCENT_ELONGATION, 0, 50},
                              {LDS3730, P::FLEXURAL_MODULUS, 0, 2.3},
                              {LDS3730, P::FLEXURAL_STRENGTH, 0, 80}});
  expectModuliFromEAndV(only(), LDS3730, 2.2);
  expectResistivityPair(only(), LDS3730, -1, 1e13);
  expectBreakElongationIsMinimum(only(), LDS3730, true);
  // Its flexural values carry XRM 1006's label and note, the Iupilon data
  // sheet's; LDS 3710's are phase-level.
  for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    const BlockOfData &d = only().at(LDS3730, p, 0, 0), &sheet = run().at(XRM1006, p, 0, 0);
    EXPECT_EQ(str(sheet.getNote()), str(d.getNote())) << p;
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(2)),
              str(m.getProperty(p)->getPhase(0)->getOrientation(0)->getName()))
        << p;
    EXPECT_NE(nullptr, DataTest::dataSet(only().byId(LDS3710), p, 0, -1)) << p;
  }
  EXPECT_EQ("12647|32|0|0", str(only().at(LDS3730, P::FLEXURAL_MODULUS, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12647|0|0|1", str(only().at(LDS3730, P::DL_L, 0, 1).getDatasetUniqueIdentifierStr()));
}

// LDS 3730's expansion, 6e-5 1/K along and 6.5e-5 across the flow and
// their weighted average, dL/L = MTE (T - 293), the density line of 1.26
// g/cm3 over it; its notes worded the other way round from LDS 3710's; its
// dielectric lines from 1 GHz to 3 GHz.
TEST(PolycarbonatesP138_XantarG6F23RToLDS3730, LDS3730Lines) {
  const double a[] = {6e-5, 6.5e-5, (6e-5 + 2 * 6.5e-5) / 3};
  for (double t : {293.0, 320.0, 363.16}) {
    SCOPED_TRACE(t);
    for (int o = 0; o < 3; ++o) {
      EXPECT_NEAR(a[o], valueOf(only(), LDS3730, P::MTE, 0, o, t), 1e-13) << o;
      EXPECT_NEAR(a[o], valueOf(only(), LDS3730, P::CTE, 0, o, t), 1e-13) << o;
      EXPECT_NEAR(a[o] * (t - 293), valueOf(only(), LDS3730, P::DL_L, 0, o, t), 1e-10) << o;
    }
    const double dl = valueOf(only(), LDS3730, P::DL_L, 0, 2, t), rho = 1.26 / ((1 + dl) * (1 + dl) * (1 + dl));
    EXPECT_NEAR(rho, valueOf(only(), LDS3730, P::DENSITY, 0, -1, t), 1e-7 * rho);
  }
  // LDS 3730's flow directions' dL/L notes lack the "limited data" of LDS
  // 3710's, and their coefficients' notes name the mean coefficient, the
  // weighted average's not; LDS 3710's the other way round.
  const std::string fromMte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  auto endsInMte = [&](long uid, int o) {
    const std::string note = str(only().at(uid, P::CTE, 0, o).getNote());
    return note.size() >= fromMte.size() && note.substr(note.size() - fromMte.size()) == fromMte;
  };
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const bool direction = o < 2;
    EXPECT_EQ(direction, endsInMte(LDS3730, o));
    EXPECT_EQ(!direction, endsInMte(LDS3710, o));
    const std::string dl = str(only().at(LDS3730, P::DL_L, 0, o).getNote());
    EXPECT_EQ(!direction, dl.find("limited data, ") == 0) << dl;
    EXPECT_EQ(0u, str(only().at(LDS3710, P::DL_L, 0, o).getNote()).find("limited data, "));
  }
  const BlockOfData &dk = only().at(LDS3730, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                    &df = only().at(LDS3730, P::DISSIPATION_FACTOR, 0, 0);
  for (const BlockOfData* d : {&dk, &df}) {
    EXPECT_EQ(1e9, d->getTemperature(0));
    EXPECT_EQ(3e9, d->getTemperature(d->getNumOfEqu()));
  }
  // The dissipation factor's note is the permittivity's with the remark on
  // the value at 1 GHz after the method.
  const std::string dkNote = str(dk.getNote()), dfNote = str(df.getNote()), method = "unknown method, ";
  ASSERT_EQ(0u, dkNote.find(method));
  ASSERT_GE(dfNote.size(), dkNote.size());
  EXPECT_EQ(dkNote.substr(method.size()), dfNote.substr(dfNote.size() - dkNote.size() + method.size()));
  EXPECT_EQ(0u, dfNote.find(method));
  for (double f : {1e9, 3e9}) EXPECT_NEAR(3.0, valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, f), 1e-12);
  EXPECT_NEAR(0.009, valueAt(df, P::DISSIPATION_FACTOR, 1e9), 1e-8);
  EXPECT_NEAR(0.0053, valueAt(df, P::DISSIPATION_FACTOR, 3e9), 1e-8);
}

// The class's 51 single values and 51 curves; every grade's conductivity
// reads the reciprocal of its resistivity of 1e13 ohm-m.
TEST(PolycarbonatesP138_XantarG6F23RToLDS3730, ClassTotals) {
  int curves = 0, singles = 0;
  for (int i = 0; i < 6; ++i) {
    const auto n = countSets(only().record(i));
    curves += n.curves;
    singles += n.singles;
  }
  EXPECT_EQ(51, curves);
  EXPECT_EQ(51, singles);
  for (long uid : {G6F23R, LDS3710, LDS3720, LDS3724, LDS3730}) {
    for (double t : {250.0, 293.15, 360.0}) {
      EXPECT_NEAR(1e-13, valueOf(only(), uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, t), 1e-19) << uid;
    }
  }
}

}  // namespace
