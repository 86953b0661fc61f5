// The honey, tomato paste and dairy records (zDefineFoodsP05): their
// identities and order, the honey record's tree of countries and batches,
// the relations of the Romanian batches' sets, the linden batch as given, the
// cheddar compression curve and the dairy samples' shared texts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "catalog/EquationTypeEnums.h"
#include "data/FoodsP05_Support.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace foods05;

const Foods& foods() {
  static const Foods f(5, 5, 25, 9);
  return f;
}

constexpr long HONEY = 9245, TOMATO = 2145, MILK = 3248, BUTTER = 3244, CHEDDAR = 2146, CREAM = 3246,
               MOZZARELLA = 3245, YOGURT = 3247;
constexpr int ROMANIA = 6;

}  // namespace

TEST(FoodsP05, RecordsInOrderWithTheirIdentities) {
  const Foods& r = foods();
  EXPECT_EQ(r.start() + 9, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  const struct {
    long uid;
    const char* name;
    int curves, singles;
  } rows[] = {{HONEY, "Honey/Nectar", 85, 0},     {TOMATO, "Tomato paste (triple)", 1, 0}, {-1, "", 0, 0},
              {MILK, "Whole milk", 4, 1},         {BUTTER, "Butter", 1, 1},                {CHEDDAR, "Cheddar cheese", 2, 1},
              {CREAM, "Cream cheese", 1, 1},      {MOZZARELLA, "Mozzarella cheese", 1, 1}, {YOGURT, "Yogurt", 2, 2}};
  std::map<std::string, int> versions;
  for (int i = 0; i < 9; ++i) {
    const Material& m = r.record(i);
    if (rows[i].uid == -1) {
      expectBareSeparator(m);
      continue;
    }
    expectFoodRecord(m, rows[i].uid, rows[i].name);
    EXPECT_EQ(rows[i].curves, countSets(m).curves) << rows[i].name;
    EXPECT_EQ(rows[i].singles, countSets(m).singles) << rows[i].name;
    DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) {
      ++versions[std::to_string(m.getUniqueID()) + " " + str(d.getAddEditHistoryVersionStr())];
    });
  }
  // The honey sets carry the version of their own; the others the default.
  EXPECT_EQ(85, versions["9245 900"]);
  int defaults = 0;
  for (const auto& v : versions)
    if (v.first.size() > 4 && v.first.substr(v.first.size() - 4) == " 948") defaults += v.second;
  EXPECT_EQ(19, defaults);
}

// Phases are the countries in alphabetical order, orientations the batches.
TEST(FoodsP05, HoneyTreeOfCountriesAndBatches) {
  const Foods& r = foods();
  const char* countries[] = {"Australia", "China",  "England", "Greece",       "Israel",
                             "Poland",    "Romania", "Spain",  "United States"};
  const int batches[] = {3, 3, 1, 3, 3, 3, 7, 6, 21};
  for (int q = 0; q < 9; ++q) {
    EXPECT_EQ(countries[q], r.phaseLabel(HONEY, P::VISCOSITY, q));
    for (int o = 0; o < 22; ++o)
      EXPECT_EQ(o < batches[q], r.find(HONEY, P::VISCOSITY, q, o) != nullptr) << countries[q] << " " << o;
  }
  // The Romanian batches alone carry five more properties, each batch under
  // one label throughout.
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY, P::SURFACE_TENSION}) {
    for (int q = 0; q < 9; ++q) EXPECT_EQ(q == ROMANIA, DataTest::phase(r.byId(HONEY), p, q) != nullptr) << p << " " << q;
    for (int o = 0; o < 8; ++o) {
      EXPECT_EQ(o < 7, r.find(HONEY, p, ROMANIA, o) != nullptr) << p << " " << o;
      if (o < 7) {
        EXPECT_EQ(r.orientationLabel(HONEY, P::VISCOSITY, ROMANIA, o), r.orientationLabel(HONEY, p, ROMANIA, o));
      }
    }
  }
  EXPECT_EQ("Polyfloral 17.8% moisture", r.orientationLabel(HONEY, P::DENSITY, ROMANIA, 2));
}

// The Romanian expansion was derived from the measured density: zero at
// 293 K, the cube root of the density ratio above it, its slope the CTE.
// The source's mean coefficient sits 0.6 % below dL/L over the 30.16 K
// span for every batch (its own averaging); within 1 % here.
TEST(FoodsP05, RomanianExpansionFollowsTheDensity) {
  const Foods& r = foods();
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& dll = r.at(HONEY, P::DL_L, ROMANIA, o);
    const BlockOfData& rho = r.at(HONEY, P::DENSITY, ROMANIA, o);
    expectExpansionFromDensity(rho, dll, r.at(HONEY, P::CTE, ROMANIA, o), r.at(HONEY, P::MTE, ROMANIA, o), 293.0, 2e-5,
                               0.01);
    // Every set of a batch carries the batch's tested composition, one
    // reference of two citations, and one note up to the expansion remark.
    const std::string note = str(rho.note);
    for (int p : {P::DL_L, P::CTE, P::MTE, P::SURFACE_TENSION, P::VISCOSITY}) {
      const BlockOfData& d = r.at(HONEY, p, ROMANIA, o);
      EXPECT_EQ(str(rho.getComposition()), str(d.getComposition())) << p;
      EXPECT_EQ(str(rho.getReference()), str(d.getReference())) << p;
      EXPECT_EQ(0u, str(d.note).find(note)) << p;
    }
    EXPECT_EQ(note + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(dll.note));
    // The glass transition is in kelvin but batch 3's, in Fahrenheit.
    EXPECT_NE(std::string::npos, note.find(o == 3 ? "F$$" : "K$$"));
    EXPECT_NE(std::string::npos, str(rho.getReference()).find(str(NoteAndReference::getReferenceSeparator())));
  }
  // Batch 0: 0.0074 at 323.16 K, 1.3926 g/cm3 and 17.69 Pa-s at 293 K.
  EXPECT_NEAR(0.0074, valueAt(r.at(HONEY, P::DL_L, ROMANIA, 0), P::DL_L, 323.16), 1e-4);
  EXPECT_NEAR(1.3926, valueAt(r.at(HONEY, P::DENSITY, ROMANIA, 0), P::DENSITY, 293.0), 1e-4);
  EXPECT_NEAR(17.69, valueAt(r.at(HONEY, P::VISCOSITY, ROMANIA, 0), P::VISCOSITY, 293.0), 0.02);
  EXPECT_NEAR(0.744, valueAt(r.at(HONEY, P::VISCOSITY, ROMANIA, 0), P::VISCOSITY, 323.16), 0.002);
  // Batches 0 and 3 share a composition and conductivity, not their notes.
  const BlockOfData& b0 = r.at(HONEY, P::DENSITY, ROMANIA, 0);
  const BlockOfData& b3 = r.at(HONEY, P::DENSITY, ROMANIA, 3);
  EXPECT_EQ(str(b0.getComposition()), str(b3.getComposition()));
  EXPECT_NE(str(b0.note), str(b3.note));
}

// The source gives the linden batch the acacia batch's text as a plain
// polynomial, and so it is stored: one text, two curves, the acacia batch's
// viscosity the exponential of the linden batch's.
TEST(FoodsP05, LindenBatchKeepsTheAcaciaTextAsAPlainPolynomial) {
  const Foods& r = foods();
  const BlockOfData& acacia = r.at(HONEY, P::VISCOSITY, 5, 0);
  const BlockOfData& linden = r.at(HONEY, P::VISCOSITY, 5, 1);
  EXPECT_EQ(str(acacia.getEquation(0)), str(linden.getEquation(0)));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, acacia.getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, linden.getEquationType());
  EXPECT_NEAR(4.833, valueAt(linden, P::VISCOSITY, 283.0), 0.001);
  EXPECT_NEAR(125.6, valueAt(acacia, P::VISCOSITY, 283.0), 0.2);
  for (double T : {283.0, 300.0, 313.16})
    EXPECT_NEAR(std::exp(valueAt(linden, P::VISCOSITY, T)), valueAt(acacia, P::VISCOSITY, T), 1e-9 * valueAt(acacia, P::VISCOSITY, T)) << T;
}

// The sources' multi-segment fits join at their inner breakpoints; every
// viscosity stays positive and falls with temperature but the English
// heather honey's: the 1943 study measured that thixotropic honey thickening
// again above 337.5 K (0.63 Pa-s there, 0.97 at 363 K), kept as measured.
TEST(FoodsP05, FitsJoinAndViscositiesFall) {
  const Foods& r = foods();
  for (int i = 0; i < 9; ++i) expectSegmentsJoin(r.record(i), 1e-4);
  EXPECT_NEAR(0.6432, DataTest::polynomialValue(r.at(HONEY, P::VISCOSITY, 8, 0).getEquation(1), 317.0), 1e-4);
  expectFallingPositive(r.byId(HONEY), P::VISCOSITY, 1e-3, {{2, 0}});
  const BlockOfData& heather = r.at(HONEY, P::VISCOSITY, 2, 0);
  EXPECT_GT(valueAt(heather, P::VISCOSITY, 280.0), 10 * valueAt(heather, P::VISCOSITY, 323.5));
  EXPECT_GT(valueAt(heather, P::VISCOSITY, 363.0), 1.4 * valueAt(heather, P::VISCOSITY, 337.5));
}

// United States and England notes name the country; the Spanish, Greek and
// other notes name theirs, and the Spanish sets alone carry a composition.
TEST(FoodsP05, OtherCountriesNotesAndCompositions) {
  const Foods& r = foods();
  const char* countries[] = {"Australia", "China",  "England", "Greece",       "Israel",
                             "Poland",    "Romania", "Spain",  "United States"};
  for (int q = 0; q < 9; ++q) {
    if (q == ROMANIA) continue;
    for (int o = 0; o < 21; ++o) {
      const BlockOfData* d = r.find(HONEY, P::VISCOSITY, q, o);
      if (!d) continue;
      const std::string note = str(d->note);
      EXPECT_NE(std::string::npos, note.find(std::string("honey collected in ") + countries[q])) << note;
      EXPECT_EQ(q == 7, !str(d->getComposition()).empty()) << q << " " << o;
      if (q == 3 || q == 7)
        EXPECT_EQ(note.size() - str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C).size(),
                  note.rfind(str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C)));
      else
        EXPECT_EQ(0u, note.find(r.orientationLabel(HONEY, P::VISCOSITY, q, o)));
    }
  }
  // The United States and England share one study, the rest another.
  EXPECT_EQ(str(r.at(HONEY, P::VISCOSITY, 8, 0).getReference()), str(r.at(HONEY, P::VISCOSITY, 2, 0).getReference()));
  for (int q : {0, 1, 3, 4, 5})
    EXPECT_EQ(str(r.at(HONEY, P::VISCOSITY, 7, 0).getReference()), str(r.at(HONEY, P::VISCOSITY, q, 0).getReference()));
  EXPECT_NE(str(r.at(HONEY, P::VISCOSITY, 8, 0).getReference()), str(r.at(HONEY, P::VISCOSITY, 7, 0).getReference()));
}

TEST(FoodsP05, CheddarCompressionCurve) {
  const Foods& r = foods();
  const BlockOfData& c = r.at(CHEDDAR, P::COMP_TRUE_STRESS_STRAIN, 0, 0);
  EXPECT_EQ(3, c.getNumOfEqu());
  EXPECT_DOUBLE_EQ(0.0083, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(295.0, c.getRefTemperatureK());
  EXPECT_FALSE(str(c.getComposition()).empty());
  EXPECT_EQ("0.0083/s", r.phaseLabel(CHEDDAR, P::COMP_TRUE_STRESS_STRAIN, 0));
  const struct {
    int segment;
    double strain, stress;
  } points[] = {{0, 0.3, 0.02878}, {1, 0.3, 0.02878}, {1, 0.8, 0.05574}, {2, 0.8, 0.05574}, {2, 1.25, 0.05806}};
  for (const auto& p : points)
    EXPECT_NEAR(p.stress, DataTest::polynomialValue(c.getEquation(p.segment), p.strain), 2e-5) << p.strain;
  EXPECT_NEAR(0.0, valueAt(c, P::COMP_TRUE_STRESS_STRAIN, 0.0), 1e-12);
}

// Single densities: one-segment sets at 293.15 K; the milk's has no note
// or reference; each dairy form's density and conductivity share the tested
// sample and note, and the yogurt's forms differ.
TEST(FoodsP05, DairyDensitiesAndConductivities) {
  const Foods& r = foods();
  const BlockOfData& milk = r.at(MILK, P::DENSITY, 1);
  EXPECT_TRUE(milk.isSinglePointData());
  EXPECT_EQ(293.15, milk.getTemperature(0));
  EXPECT_EQ(293.15, milk.getTemperature(1));
  EXPECT_DOUBLE_EQ(1.03, valueAt(milk, P::DENSITY, 293.15));
  EXPECT_EQ("", str(milk.note));
  EXPECT_EQ("", str(milk.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), r.phaseLabel(MILK, P::DENSITY, 1));
  for (int o = 0; o < 4; ++o)
    EXPECT_EQ(str(r.at(MILK, P::THERMAL_CONDUCTIVITY, 0, 0).getReference()),
              str(r.at(MILK, P::THERMAL_CONDUCTIVITY, 0, o).getReference()));
  const struct {
    long uid;
    int phase;
    double rho;
  } forms[] = {{BUTTER, 0, 0.942}, {CHEDDAR, 0, 1.1}, {CREAM, 0, 1.01}, {MOZZARELLA, 0, 1.06}, {YOGURT, 0, 1.03}, {YOGURT, 1, 0.972}};
  std::set<std::string> samples;
  for (const auto& f : forms) {
    SCOPED_TRACE(f.uid);
    const BlockOfData& rho = r.at(f.uid, P::DENSITY, f.phase);
    const BlockOfData& k = r.at(f.uid, P::THERMAL_CONDUCTIVITY, f.phase);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(f.rho, valueAt(rho, P::DENSITY, 293.15));
    EXPECT_EQ(str(rho.getComposition()), str(k.getComposition()));
    EXPECT_EQ(str(rho.note), str(k.note));
    EXPECT_EQ(str(rho.getReference()), str(k.getReference()));
    EXPECT_EQ(288.0, k.getTemperature(0));
    EXPECT_EQ(303.16, k.getTemperature(1));
    samples.insert(str(k.getComposition()));
  }
  EXPECT_EQ(6u, samples.size());
  EXPECT_EQ("strained", r.phaseLabel(YOGURT, P::THERMAL_CONDUCTIVITY, 1));
  EXPECT_EQ(str(r.at(BUTTER, P::DENSITY, 0).note) + ", average of 3 types", str(r.at(YOGURT, P::DENSITY, 0).note));
}
