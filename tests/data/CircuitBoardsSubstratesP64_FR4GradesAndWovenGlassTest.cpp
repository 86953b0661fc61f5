// The FR-4 laminates of zDefineCircuitBoardsSubstratesP69, the family's
// last class: the Matsushita FR-4 against temperature, the three FR-4
// grades against frequency and the three woven-glass FR-4 laminates; the
// records, the sources, the labels by direction and the joins of the
// articles' two-zone curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/FormattedEquation.h"
#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP64_Support.h"
#include "notes/ConstantsForMeasuredAccording.h"

namespace {

using namespace cb64;

constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;

const Run& run() { return classRun(69, 7); }

const std::string REF_A = "viscoelastic effect of FR-4 material on packaging stress development, journal article (2007)";
const std::string REF_B =
    "effect of temperature on the elastic properties of woven-glass epoxy composites for printed circuit board "
    "applications, journal article (2003)";
const std::string COPPER = "copper layers were removed from top and bottom before testing";

std::string grade(const char* which, const char* dk) {
  return std::string(which) + " grade FR-4, " + str(UserLabels::DC_single_value("1 GHz", dk));
}

double zoneValue(const BlockOfData& d, int p, int zone, double x) {
  FormattedEquation f;
  EXPECT_TRUE(f.setEquation(1.0, p, 0, d.getEquationType(), d.getEquation(zone), false, 1.0));
  return f.value(x);
}

struct Woven {
  long uid;
  const char* label;
  const char* sep;  // between the label and the E11 and G12 words
  double rho;
  const char* rhoNote;
};

const Woven WOVEN[] = {
    {2257, "LL(1.19 mm)LL thick", " ", 1.755, ""},
    {2258, "LL(1.15 mm)LL thick", ", ", 1.815, ""},
    {2259, "LL(1.08 mm)LL thick", ", ", 1.955, "5 plies of glass fiber"},
};

}  // namespace

TEST(CircuitBoardsSubstratesP64_FR4GradesAndWovenGlass, AppendsSevenMaterialsAndNoSeparator) {
  const std::string low = grade("low", "4.34"), medium = grade("medium", "4.64"), high = grade("high", "4.28");
  const Record rows[] = {
      {2256, "FR-4 (Matsushita)",
       "2 plies of glass fiber, 1 in warp and 1 in fill direction, distance between bundles was 350 microns, bundle "
       "aspect ratio was 7.2, 40% fiber, resin was 50% epoxy and 50% filler",
       0, "", 10, 0},
      {10524, low.c_str(), "", 0, "", 1, 0},
      {10525, medium.c_str(), "", 0, "", 1, 0},
      {10526, high.c_str(), "", 0, "", 1, 0},
      {2257, "FR-4 epoxy 1080 glass weave", "18 plies of glass fiber", 408, "", 5, 1},
      {2258, "FR-4 epoxy 2116 glass weave", "10 plies of glass fiber", 408, "", 5, 1},
      {2259, "FR-4 epoxy 7628 glass weave", "5 plies of glass fiber", 408, "", 5, 1},
  };
  expectRecords(run(), rows);
  EXPECT_EQ(0, run().separators());
}

TEST(CircuitBoardsSubstratesP64_FR4GradesAndWovenGlass, EverySetCitesItsSource) {
  EXPECT_EQ(10, expectEverySetCites(run(), 2256, REF_A));
  for (long uid : {10524L, 10525L, 10526L})
    EXPECT_EQ(1, expectEverySetCites(run(), uid, str(ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET), DK,
                                     EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X));
  // The woven laminates' densities have no source.
  for (const Woven& w : WOVEN) {
    SCOPED_TRACE(w.uid);
    DataTest::forEachDataSet(run().byId(w.uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(p == P::DENSITY ? "" : REF_B, str(d.getReference())) << p;
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
    });
  }
}

// Zone 0 to 423 K: the MTE constant and dL/L the line MTE (T - 293 K);
// zone 1 to 456 K: the MTE a line, dL/L a quadratic through MTE (T -
// 293 K) at both ends.  The moduli's cubic and quadratic meet at 423 K.
TEST(CircuitBoardsSubstratesP64_FR4GradesAndWovenGlass, MatsushitaZonesJoin) {
  const double mte[] = {1.1e-5, 1.6e-5};
  const char* dirs[] = {"in-plane", "out-of-plane"};
  for (int o : {0, 1}) {
    SCOPED_TRACE(dirs[o]);
    const BlockOfData& m = run().at(2256, P::MTE, 0, o);
    const BlockOfData& e = run().at(2256, P::DL_L, 0, o);
    for (const BlockOfData* d : {&m, &e}) {
      EXPECT_EQ(293.0, d->getRefTemperatureK());
      ASSERT_EQ(2, d->getNumOfEqu());
      EXPECT_EQ(423.0, d->getTemperature(1));
      EXPECT_EQ(456.0, d->getTemperature(2));
    }
    EXPECT_EQ(COPPER, str(m.note));
    EXPECT_EQ(COPPER + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(e.note));
    for (double t : {300.0, 380.0, 423.0}) {
      EXPECT_NEAR(mte[o], DataTest::curveValue(m, t), 1e-12) << t;
      EXPECT_NEAR(mte[o] * (t - 293), DataTest::curveValue(e, t), 1e-9) << t;
    }
    for (double t : {423.0, 456.0})
      EXPECT_NEAR(zoneValue(m, P::MTE, 1, t) * (t - 293), zoneValue(e, P::DL_L, 1, t), 2e-5) << t;
    for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS}) {
      const BlockOfData& d = run().at(2256, p, 0, o);
      EXPECT_EQ(dirs[o], run().orientationLabel(2256, p, 0, o));
      EXPECT_EQ(0.0, d.getRefTemperatureK());
      EXPECT_EQ(COPPER, str(d.note));
      EXPECT_NEAR(zoneValue(d, p, 0, 423), zoneValue(d, p, 1, 423), 2e-3) << p;
      EXPECT_GT(DataTest::curveValue(d, 293), DataTest::curveValue(d, 456)) << p;
    }
    const BlockOfData& nu = run().at(2256, P::POISSONS_RATIO, 0, o);
    EXPECT_EQ(423.16, nu.getTemperature(1));
    EXPECT_EQ(COPPER + ", assumed independent of temperature by author", str(nu.note));
  }
  EXPECT_NEAR(8.97, DataTest::curveValue(run().at(2256, P::ELASTIC_MODULUS, 0, 0), 423), 0.01);
  EXPECT_NEAR(0.27, DataTest::curveValue(run().at(2256, P::POISSONS_RATIO, 0, 0), 350), 1e-12);
  EXPECT_NEAR(0.22, DataTest::curveValue(run().at(2256, P::POISSONS_RATIO, 0, 1), 350), 1e-12);
  // The out-of-plane shear modulus lies 0.1 GPa under the in-plane one.
  for (double t : {293.0, 400.0, 450.0})
    EXPECT_NEAR(0.1,
                DataTest::curveValue(run().at(2256, P::SHEAR_MODULUS, 0, 0), t) -
                    DataTest::curveValue(run().at(2256, P::SHEAR_MODULUS, 0, 1), t),
                1e-6)
        << t;
}

// In ln f of a 0.03 inch board at 23 C; at 1 GHz the values the names
// state; the two zones of the medium and high grades meet.
TEST(CircuitBoardsSubstratesP64_FR4GradesAndWovenGlass, GradePermittivityInLnF) {
  const long uids[] = {10524, 10525, 10526};
  const double at1GHz[] = {4.342, 4.632, 4.280}, join[] = {0, 1.2e9, 6.28e8};
  const std::string note =
      "LL(0.03 inch)LL thick, " +
      str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_MICROSTRIP_DIFFERENTIAL_PHASE_LENGTH);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(uids[i]);
    const BlockOfData& d = run().at(uids[i], DK, 0, 0);
    EXPECT_EQ("LL(0.03 inch)LL thick", run().phaseLabel(uids[i], DK, 0));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(uids[i], DK, 0, 0));
    EXPECT_EQ(note, str(d.note));
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(1e8, d.getTemperature(0));
    EXPECT_EQ(1e10, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(i == 0 ? 1 : 2, d.getNumOfEqu());
    EXPECT_NEAR(at1GHz[i], run().value(uids[i], DK, 0, 0, 1e9), 1e-3);
    if (i > 0) {
      EXPECT_EQ(join[i], d.getTemperature(1));
      EXPECT_NEAR(zoneValue(d, DK, 0, join[i]), zoneValue(d, DK, 1, join[i]), 1e-6);
    }
  }
}

// Phase 0 of the moduli is the thickness, of the density "solid"; the
// orientations count within each property, the fill and G23 given first.
TEST(CircuitBoardsSubstratesP64_FR4GradesAndWovenGlass, WovenLaminatesByDirection) {
  struct Set {
    int p, o;
    const char* label;
    const char* words;
    bool joined;  // noted label + sep + words
  };
  const Set sets[] = {
      {P::ELASTIC_MODULUS, 1, "E22 (fill)", "E22 (fill) direction, 10% scatter", false},
      {P::ELASTIC_MODULUS, 0, "E11 (warp)", "E11 (warp) direction, 10% scatter", true},
      {P::SHEAR_MODULUS, 1, "G23", "G23, 10% scatter", false},
      {P::SHEAR_MODULUS, 2, "G13", "G13, 10% scatter", false},
      {P::SHEAR_MODULUS, 0, "G12", "G12, 10% scatter", true},
  };
  for (const Woven& w : WOVEN) {
    SCOPED_TRACE(w.uid);
    for (const Set& s : sets) {
      SCOPED_TRACE(s.label);
      EXPECT_EQ(w.label, run().phaseLabel(w.uid, s.p, 0));
      EXPECT_EQ(s.label, run().orientationLabel(w.uid, s.p, 0, s.o));
      const BlockOfData& d = run().at(w.uid, s.p, 0, s.o);
      EXPECT_EQ(std::string(w.label) + (s.joined ? w.sep : ", ") + s.words, str(d.note));
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(423.16, d.getTemperature(1));
      EXPECT_EQ(0.0, d.getRefTemperatureK());
    }
    EXPECT_EQ(nullptr, run().orientation(w.uid, P::ELASTIC_MODULUS, 0, 2));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(w.uid, P::DENSITY, 0));
    EXPECT_DOUBLE_EQ(w.rho, run().value(w.uid, P::DENSITY, 0, -1, 293.15));
    EXPECT_EQ(w.rhoNote, str(run().at(w.uid, P::DENSITY, 0).note));
    // The warp and fill moduli lie close together, the shear moduli an
    // order of magnitude under them.
    const double e11 = run().value(w.uid, P::ELASTIC_MODULUS, 0, 0, 293),
                 e22 = run().value(w.uid, P::ELASTIC_MODULUS, 0, 1, 293);
    EXPECT_NEAR(e11, e22, 0.1 * e11);
    for (int o : {0, 1, 2}) EXPECT_LT(run().value(w.uid, P::SHEAR_MODULUS, 0, o, 293), 0.25 * e22) << o;
  }
}
