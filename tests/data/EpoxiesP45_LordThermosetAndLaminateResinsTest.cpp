// The LORD Thermoset encapsulants, adhesives and underfills, the MTM 45-1
// prepreg resin and the TACONIC fastRise EZpure laminate resin of
// zDefineEpoxiesP45: six groups each after a separator, identities, the
// resistivity pairs (bounds on the dam and underfill encapsulants), the
// expansion sets of the recipe, the prepreg resin's viscosity and the
// laminate resin's data-sheet values in their units and labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/EpoxiesP45_Support.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesAdhesives.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace EpoxiesP45Test;

const Epoxies& run() { return classRun(45, 40, 17); }

const std::vector<long> IDS = {-1,    11567, 11579, -1,    11581, -1,    11589, -1,   11590,
                               11583, 11591, 11599, 11601, -1,    12905, -1,    10378};
const std::vector<long> LORD = {11567, 11579, 11581, 11589, 11590, 11583, 11591, 11599, 11601};
const long PREPREG = 12905, LAMINATE = 10378;

TEST(EpoxiesP45_LordThermosetAndLaminateResins, AppendsSeventeenRecordsInSixGroups) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 36, 46);
  const double U = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {
      {11567, 0, 398.15, EP_TYPE, 8}, {11579, 0, 398.15, EP_TYPE, 8},     {11581, 0, 343.15, EP_TYPE, 6},
      {11589, 0, 413.15, EP_TYPE, 9}, {11590, U, 408.15, EP_TYPE, 8},     {11583, U, 408.15, EP_TYPE, 7},
      {11591, U, 408.15, EP_TYPE, 7}, {11599, 0, 412.15, EP_TYPE, 7},     {11601, 0, 421.15, EP_TYPE, 7},
      {PREPREG, 0, 0, EP_TYPE, 2},    {LAMINATE, 0, 441.15, EP_TYPE, 13},
  };
  expectLaterIdentities(run(), rows, "C");
  // Each glass transition is a whole number of degrees Celsius.
  for (const Identity& r : rows) {
    if (r.tg > 0) {
      EXPECT_NEAR(0.15, r.tg - std::floor(r.tg), 1e-9) << r.uid;
    }
  }
  // The LORD sets of version 932, the others of the default version, but
  // the laminate resin's surface resistivity of the later edit.
  const auto version = [](long uid, int p) {
    if (uid == LAMINATE && p == P::SURFACE_ELECTRICAL_RESISTIVITY) return std::string(SURFACE_VERSION);
    return uid == PREPREG || uid == LAMINATE ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY)
                                             : std::string(LORD_VERSION);
  };
  const auto reference = [](long uid, int p) {
    if (uid == LAMINATE && p == P::SURFACE_ELECTRICAL_RESISTIVITY)
      return str(ReferencesAdhesives::LOCTITE_HENKEL_DATA_SHEET);
    if (uid == LAMINATE) return str(ReferencesCircuitBoardsSubstrates::AGC_MULTI_MATERIAL_DATASHEET);
    return uid == PREPREG ? str(ReferencesSolvay::SOLVAY_DATA_SHEET) : str(ReferencesAdhesives::LORD_DATA_SHEET);
  };
  for (long i = run().start(); i < run().end(); ++i) {
    const Material& m = run().materials()[(FXint)i];
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << m.getUniqueID() << " " << p << " " << q << "/" << o);
      EXPECT_EQ(version(m.getUniqueID(), p), str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(reference(m.getUniqueID(), p), str(d.getReference()));
    });
  }
}

// The material notes end in the dielectric values the builder writes; the
// prepreg resin has none, and the red adhesive's storage modulus stands
// only in its note.
TEST(EpoxiesP45_LordThermosetAndLaminateResins, MaterialNotesCloseWithTheirDielectricValues) {
  const struct {
    long uid;
    const char *at, *dk, *df;
  } rows[] = {{11567, "1 MHz", "4.0", "0.01"},  {11579, "1 MHz", "4.0", "0.01"},      {11581, "1 MHz", "4.6", "0.03"},
              {11589, "1 kHz", "4.2", "0.008"}, {11590, "1 MHz", "3.7", "0.006"},     {11583, "1 MHz", "3.5", "0.008"},
              {11591, "1 MHz", "3.6", "0.006"}, {LAMINATE, "10 GHz", "2.8", "0.0032"}};
  for (const auto& r : rows) {
    const std::string note = str(run().byId(r.uid).getMaterialNote());
    const std::string tail = str(UserLabels::DC_DF_single_value(r.at, r.dk, r.df));
    ASSERT_GT(note.size(), tail.size()) << r.uid;
    EXPECT_EQ(tail, note.substr(note.size() - tail.size())) << r.uid;
  }
  EXPECT_EQ("at 1 MHz: Dk = 4.0, Df = 0.01", str(UserLabels::DC_DF_single_value("1 MHz", "4.0", "0.01")));
  EXPECT_EQ("", str(run().byId(PREPREG).getMaterialNote()));
  EXPECT_EQ(nullptr, run().find(11581, P::ELASTIC_MODULUS, 0, -1));
  EXPECT_NE(std::string::npos, str(run().byId(11581).getMaterialNote()).find("SS(2.3 GPa)SS"));
}

TEST(EpoxiesP45_LordThermosetAndLaminateResins, ResistivityPairsAndBounds) {
  expectPairs(run(), LORD, LORD_VERSION, {11591, 11599, 11601});
  expectPairs(run(), {LAMINATE}, str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY));
  EXPECT_EQ(nullptr, run().find(PREPREG, P::ELECTRICAL_RESISTIVITY, 0, -1));
  // Every resistivity of the class is an insulator's, 1e11 to 9e13 ohm-m.
  for (long uid : LORD) {
    const double rho = valueOf(run(), uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15);
    EXPECT_GE(rho, 1e11) << uid;
    EXPECT_LE(rho, 9e13) << uid;
  }
  EXPECT_DOUBLE_EQ(1e-11, valueOf(run(), 11601, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
}

// The recipe holds for every grade with expansion curves: the one-segment
// curves end below the glass transition with their coefficient, the
// others break at it (Tg - 0.15 K) with no coefficient curve, their mean
// coefficient in three pieces joining 20 K above it.
TEST(EpoxiesP45_LordThermosetAndLaminateResins, ExpansionRecipe) {
  expectRecipeOfAll(run(), IDS, {PREPREG}, {}, 0.002, 1e-5);
  for (long uid : {11581L, 11583L, 11591L, 11599L, 11601L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& mte = run().at(uid, P::MTE, 0);
    const BlockOfData& dll = run().at(uid, P::DL_L, 0);
    ASSERT_EQ(3, mte.getNumOfEqu());
    EXPECT_EQ(dll.getTemperature(1) + 20, mte.getTemperature(2));
    EXPECT_EQ(dll.getTemperature(2), mte.getTemperature(3));
    for (int k = 1; k < 3; ++k) {
      const double t = mte.getTemperature(k);
      EXPECT_NEAR(valueAt(mte, P::MTE, t - 1e-7), valueAt(mte, P::MTE, t + 1e-7), 1e-4 * valueAt(mte, P::MTE, t));
    }
    for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::MTE}) {
      const std::string note = str(run().at(uid, p, 0).getNote());
      const std::string warning = str(ConstantsForPlasticsData::TG_WARNING);
      EXPECT_EQ(note.size() - warning.size(), note.rfind(warning)) << p;
    }
  }
  // EP-939 holds EP-937's seven sets; ME-456 ME-455's expansion, not its
  // density.
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY,
                (int)P::DENSITY, (int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
    for (int q : {0, 1}) {
      const BlockOfData* a = run().find(11567, p, q);
      if (!a) continue;
      const BlockOfData& b = run().at(11579, p, q);
      EXPECT_TRUE(sameCurve(*a, b)) << p << " " << q;
      EXPECT_EQ(str(a->getNote()), str(b.getNote())) << p << " " << q;
    }
  }
  for (int p : {(int)P::DL_L, (int)P::MTE}) {
    EXPECT_TRUE(sameCurve(run().at(11583, p, 0), run().at(11591, p, 0))) << p;
  }
  EXPECT_FALSE(sameCurve(run().at(11583, P::DENSITY, 0), run().at(11591, P::DENSITY, 0)));
  // Curves that end in whole Celsius degrees end at .16 K.
  EXPECT_EQ(373.16, run().at(11567, P::DL_L, 0).getTemperature(1));
  EXPECT_EQ(458.16, run().at(11591, P::DL_L, 0).getTemperature(2));
  EXPECT_EQ(471.0, run().at(11601, P::DL_L, 0).getTemperature(2));
}

TEST(EpoxiesP45_LordThermosetAndLaminateResins, UncuredAndCuredDensities) {
  for (long uid : LORD) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(singleNote("uncured material"), str(run().at(uid, P::DENSITY, 1).getNote()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, P::DENSITY, 1));
    EXPECT_EQ(0u, str(run().at(uid, P::DENSITY, 0).getNote()).find("estimated values, "));
  }
  EXPECT_EQ(nullptr, run().find(LAMINATE, P::DENSITY, 1));
  // The prepreg resin: its cured density a single value, its viscosity a
  // curve of the uncured liquid alone.
  const BlockOfData& rho = run().at(PREPREG, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(PREPREG, P::DENSITY, 0));
  EXPECT_EQ(nullptr, run().find(PREPREG, P::VISCOSITY, 0));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(PREPREG, P::VISCOSITY, 1));
  const Material& m = run().byId(PREPREG);
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
}

// The viscosity while heated at 2 C/min: about 4.6e4 Pa-s at 298 K, a
// minimum of about 3.9 Pa-s at 424 K, about 636 Pa-s at 455 K as the resin
// gels; its four segments join.
TEST(EpoxiesP45_LordThermosetAndLaminateResins, PrepregViscosityCurve) {
  const BlockOfData& v = run().at(PREPREG, P::VISCOSITY, 1);
  EXPECT_EQ(str("measured at 2" + UserLabels::getDegreeSymbolLeadingSpace() + "C/min"), str(v.getNote()));
  EXPECT_EQ(8, (int)v.getEquationType());
  ASSERT_EQ(4, v.getNumOfEqu());
  EXPECT_EQ(298.0, v.getTemperature(0));
  EXPECT_EQ(455.0, v.getTemperature(4));
  EXPECT_NEAR(4.6e4, valueAt(v, P::VISCOSITY, 298), 0.05 * 4.6e4);
  EXPECT_NEAR(3.9, valueAt(v, P::VISCOSITY, 424), 0.05 * 3.9);
  EXPECT_NEAR(636, valueAt(v, P::VISCOSITY, 455), 0.05 * 636);
  for (int k = 1; k < 4; ++k) {
    const double t = v.getTemperature(k);
    EXPECT_NEAR(valueAt(v, P::VISCOSITY, t - 1e-7), valueAt(v, P::VISCOSITY, t + 1e-7),
                0.01 * valueAt(v, P::VISCOSITY, t))
        << t;
  }
  for (double t = 298; t < 424; t += 2) {
    EXPECT_GT(valueAt(v, P::VISCOSITY, t), valueAt(v, P::VISCOSITY, 424)) << t;
  }
}

// The laminate resin's values given in ksi, stored in MPa and GPa; its
// phase labels by property.
TEST(EpoxiesP45_LordThermosetAndLaminateResins, LaminateResinValuesAndLabels) {
  const struct {
    int p, o;
    double stored, given, factor;
    const char* label;
  } rows[] = {
      {P::FLEXURAL_STRENGTH, 0, 20.685, 3, ConstantsForSinglePointData::KSI_TO_MPA, "ASTM D790"},
      {P::FLEXURAL_MODULUS, 0, 0.530915, 77, ConstantsForSinglePointData::KSI_TO_GPA, "ASTM D790"},
      {P::ULTIMATE_TENSILE_STRENGTH, -1, 5.516, 0.8, ConstantsForSinglePointData::KSI_TO_MPA, "IPC650 2.4.19"},
      {P::ELASTIC_MODULUS, -1, 0.81361, 118, ConstantsForSinglePointData::KSI_TO_GPA, "IPC650 2.4.19"},
      {P::PERCENT_ELONGATION, 0, 19.5, 19.5, 1, "IPC650 2.4.19"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.p);
    const double v = valueOf(run(), LAMINATE, r.p, 0, r.o, 293.15);
    EXPECT_DOUBLE_EQ(r.given * r.factor, v);
    EXPECT_NEAR(r.stored, v, 1e-9 * r.stored);
    EXPECT_EQ(r.label, run().phaseLabel(LAMINATE, r.p, 0));
  }
  EXPECT_EQ("x, y plane", run().orientationLabel(LAMINATE, P::FLEXURAL_MODULUS, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(LAMINATE, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("unclad", run().orientationLabel(LAMINATE, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ(nullptr, run().find(LAMINATE, P::THERMAL_CONDUCTIVITY, 0, -1));
  for (int p : {(int)P::SURFACE_ELECTRICAL_RESISTIVITY, (int)P::THERMAL_CONDUCTIVITY, (int)P::ELECTRICAL_RESISTIVITY,
                (int)P::DENSITY, (int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(LAMINATE, p, 0)) << p;
  }
  // The moduli noted with nothing but their room-temperature mark.
  EXPECT_EQ(singleNote(""), str(run().at(LAMINATE, P::THERMAL_CONDUCTIVITY, 0, 0).getNote()));
  for (long uid : {11567L, 11579L, 11590L, 11583L, 11591L}) {
    EXPECT_EQ(singleNote(""), str(run().at(uid, P::ELASTIC_MODULUS, 0).getNote())) << uid;
  }
  for (long uid : {11589L, 11599L, 11601L}) {
    EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().phaseLabel(11589, P::PERCENT_ELONGATION, 0));
}

}  // namespace
