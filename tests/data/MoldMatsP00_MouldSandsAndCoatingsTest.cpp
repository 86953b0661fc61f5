// The foundry mould materials (zDefineMoldMatsP00): the bonded and green
// moulding sands, the lost-foam coatings and the chromite, olivine, silica
// and zircon sands: records and set counts, the notes built from a method
// text and a sample text, the derived sets, the labels one phase carries in
// different properties, and the compositions of the tested batches.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/UserLabels.h"
#include "data/MoldMatsP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace mold00;

constexpr long CHROMITE = 1834, OLIVINE = 1832, SILICA = 1831, BENTONITE = 1835, ZIRCON = 1833;

std::string labelOf(long uid, int p, int phase) { return p00().phaseLabel(uid, p, phase); }

}  // namespace

TEST(MoldMatsP00, RecordsAndSets) {
  const MoldMats& r = p00();
  BoridesTest::expectRecords(r, 17, {{7, "Si"}, {12, "Si"}},
                             {{1, 1821, 6, 0},
                              {2, 1822, 4, 0},
                              {3, 1823, 6, 0},
                              {4, 1824, 6, 0},
                              {5, 1825, 6, 0},
                              {6, 1826, 6, 0},
                              {8, 1827, 3, 1},
                              {9, 1828, 3, 1},
                              {10, 1829, 3, 1},
                              {11, 1830, 3, 1},
                              {13, CHROMITE, 4, 2},
                              {14, OLIVINE, 12, 0},
                              {15, SILICA, 5, 2},
                              {16, BENTONITE, 3, 1},
                              {17, ZIRCON, 4, 2}},
                             74, 11);
  std::map<std::string, int> versions;
  for (long i = r.start(); i < r.end(); ++i) {
    const Material& m = r.materials()[(FXint)i];
    expectMouldRecord(m, m.getUniqueID() == -1);
    DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) {
      const std::string v = str(d.getAddEditHistoryVersionStr());
      ++versions[v];
      // "970" goes with the 1982 report, "988" with the olivine study.
      EXPECT_EQ(v == "970", str(d.getReference()) == str(ReferencesGovernment::PB83211003_1982)) << v;
    });
  }
  EXPECT_EQ((std::map<std::string, int>{{"948", 66}, {"970", 11}, {"988", 8}}), versions);
  EXPECT_DOUBLE_EQ(1743.15, r.byId(SILICA).getTmp());
  EXPECT_EQ(0.0, r.byId(ZIRCON).getTmp());
}

// Records 1-6: every note is a method text and the sample text; density
// and mean CTE add how they were derived from the dilatometer's dL/L.
TEST(MoldMatsP00, BondedSandNotes) {
  const MoldMats& r = p00();
  const std::string degree = str(UserLabels::getDegreeSymbolLeadingSpace());
  for (long uid = 1821; uid <= 1826; ++uid) {
    SCOPED_TRACE(uid);
    const std::string dll = str(r.at(uid, P::DL_L, 0).note);
    EXPECT_NE(std::string::npos, dll.find("10" + degree + "C/min")) << dll;
    EXPECT_EQ(dll + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
              str(r.at(uid, P::DENSITY, 0).note));
    EXPECT_EQ(dll + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(r.at(uid, P::MTE, 0).note));
    const std::string sample = dll.substr(dll.find("dilatometer, ") + 13);
    const std::string cp = str(r.at(uid, P::SPECIFIC_HEAT, 0).note);
    EXPECT_EQ(cp.size() - sample.size(), cp.rfind(", " + sample) + 2) << cp;
    if (uid == 1822) {
      EXPECT_EQ(nullptr, r.find(uid, P::THERMAL_CONDUCTIVITY, 0));
      EXPECT_EQ(nullptr, r.find(uid, P::THERMAL_DIFFUSIVITY, 0));
      continue;
    }
    const BlockOfData& k = r.at(uid, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_EQ(str(k.note), str(r.at(uid, P::THERMAL_DIFFUSIVITY, 0).note));
    EXPECT_EQ(uid == 1826 ? 773.0 : 293.0, k.getTemperature(0));
    EXPECT_EQ(1873.16, k.getTemperature(1));
    EXPECT_DOUBLE_EQ(293, r.at(uid, P::DL_L, 0).getRefTemperatureK());
    EXPECT_DOUBLE_EQ(293, r.at(uid, P::MTE, 0).getRefTemperatureK());
  }
}

// Records 8-11: the notes of each coating end with its use text, and its
// conductivity is 4.184 a cp density of its own sets.
TEST(MoldMatsP00, CoatingConductivityFromItsDiffusivity) {
  const MoldMats& r = p00();
  for (long uid = 1827; uid <= 1830; ++uid) {
    SCOPED_TRACE(uid);
    const std::string rho = str(r.at(uid, P::DENSITY, 0).note);
    const std::string use = rho.substr(rho.find(", used for") + 2);
    for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT}) {
      const std::string note = str(r.at(uid, p, 0).note);
      EXPECT_EQ(note.size() - use.size(), note.rfind(use)) << note;
    }
    expectConductivityTriple(r.at(uid, P::THERMAL_CONDUCTIVITY, 0), r.at(uid, P::THERMAL_DIFFUSIVITY, 0),
                             r.at(uid, P::SPECIFIC_HEAT, 0), nullptr, valueAt(r.at(uid, P::DENSITY, 0), P::DENSITY, 293.15),
                             293, 1223.16, 1e-3);
  }
}

// The sands' diffusivities are k / (4.184 cp density) at the stated dry
// density, with the true specific heat; silica's steps up at the inversion
// as its specific heat steps down.
TEST(MoldMatsP00, SandDiffusivitiesFromConductivityAndSpecificHeat) {
  const MoldMats& r = p00();
  const struct {
    long uid;
    double density;
  } sands[] = {{CHROMITE, 2.75}, {OLIVINE, 1.83}, {SILICA, 1.52}, {ZIRCON, 2.78}};
  for (const auto& s : sands) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& k = r.at(s.uid, P::THERMAL_CONDUCTIVITY, 0);
    const BlockOfData& a = r.at(s.uid, P::THERMAL_DIFFUSIVITY, 0);
    const BlockOfData& cp = r.at(s.uid, P::SPECIFIC_HEAT, 0, 1);
    EXPECT_EQ(labelOf(s.uid, P::THERMAL_CONDUCTIVITY, 0), labelOf(s.uid, P::THERMAL_DIFFUSIVITY, 0));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), labelOf(s.uid, P::SPECIFIC_HEAT, 0));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), labelOf(s.uid, P::DENSITY, 0));
    EXPECT_NE(std::string::npos, str(a.note).find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY)));
    expectConductivityTriple(k, a, cp, nullptr, s.density, 300, 835, 0.015);
    expectConductivityTriple(k, a, cp, nullptr, s.density, 860, 1273.16, 0.015);
    // the label names the density the diffusivity was derived at; the notes
    // start with that label, but the olivine's names 1.88 g/cm3 (the
    // source's own)
    char density[16];
    std::snprintf(density, sizeof density, "%.2f", s.density);
    const std::string label = labelOf(s.uid, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_NE(std::string::npos, label.find(density)) << label;
    EXPECT_EQ(s.uid != OLIVINE, str(k.note).rfind(label, 0) == 0) << str(k.note);
  }
  const BlockOfData& silica = r.at(SILICA, P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_GT(valueAt(silica, P::THERMAL_DIFFUSIVITY, 846.1), 1.05 * valueAt(silica, P::THERMAL_DIFFUSIVITY, 845.9));
}

// The true specific heat is written before the apparent one, each at its
// own orientation; the apparent value lies above the true one.
TEST(MoldMatsP00, TrueAndApparentSpecificHeats) {
  const MoldMats& r = p00();
  for (long uid : {CHROMITE, OLIVINE, SILICA, ZIRCON}) {
    SCOPED_TRACE(uid);
    for (int o : {0, 1})
      EXPECT_NE(std::string::npos, str(r.at(uid, P::SPECIFIC_HEAT, 0, o).note).find(r.orientationLabel(uid, P::SPECIFIC_HEAT, 0, o)));
    EXPECT_NE(r.orientationLabel(uid, P::SPECIFIC_HEAT, 0, 0), r.orientationLabel(uid, P::SPECIFIC_HEAT, 0, 1));
    for (double T : {300.0, 700.0, 1200.0, 1700.0})
      EXPECT_GT(valueAt(r.at(uid, P::SPECIFIC_HEAT, 0, 0), P::SPECIFIC_HEAT, T),
                valueAt(r.at(uid, P::SPECIFIC_HEAT, 0, 1), P::SPECIFIC_HEAT, T)) << T;
  }
}

// The olivine's CTE and mean CTE are the derivative and the quotient of
// its dL/L polynomial, in both orientations; its densities follow dL/L.
TEST(MoldMatsP00, OlivineExpansion) {
  const MoldMats& r = p00();
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    const BlockOfData& dll = r.at(OLIVINE, P::DL_L, 0, o);
    expectExpansionCoefficientsOf(dll, r.at(OLIVINE, P::CTE, 0, o), r.at(OLIVINE, P::MTE, 0, o));
    const BlockOfData& rho = r.at(OLIVINE, P::DENSITY, 0, o);
    for (double T : {500.0, 900.0, 1243.0})
      EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + valueAt(dll, P::DL_L, T), 3), valueAt(rho, P::DENSITY, T),
                  3e-3 * valueAt(rho, P::DENSITY, T));
  }
  for (int o : {0, 1}) EXPECT_EQ(r.orientationLabel(OLIVINE, P::DL_L, 0, o), str(r.at(OLIVINE, P::DL_L, 0, o).note));
}

// Compositions of the tested batches: record 13's conductivity names
// another batch than its diffusivity and dry density; which density
// carries the batch differs from sand to sand; the densities and the
// vapour pressure carry no note.
TEST(MoldMatsP00, TestedBatchesAndEmptyNotes) {
  const MoldMats& r = p00();
  const std::string k13 = str(r.at(CHROMITE, P::THERMAL_CONDUCTIVITY, 0).getComposition());
  const std::string a13 = str(r.at(CHROMITE, P::THERMAL_DIFFUSIVITY, 0).getComposition());
  EXPECT_NE(k13, a13);
  EXPECT_EQ(a13, str(r.at(CHROMITE, P::DENSITY, 0, 1).getComposition()));
  EXPECT_EQ(a13, str(r.at(ZIRCON, P::DENSITY, 0, 1).getComposition()));
  EXPECT_EQ("", str(r.at(CHROMITE, P::DENSITY, 0, 0).getComposition()));
  EXPECT_EQ("", str(r.at(ZIRCON, P::DENSITY, 0, 0).getComposition()));
  EXPECT_EQ(str(r.at(SILICA, P::THERMAL_CONDUCTIVITY, 0).getComposition()),
            str(r.at(SILICA, P::DENSITY, 0, 0).getComposition()));
  EXPECT_EQ("", str(r.at(SILICA, P::DENSITY, 0, 1).getComposition()));
  for (long uid : {CHROMITE, SILICA, ZIRCON})
    for (int o : {0, 1}) {
      EXPECT_EQ("", str(r.at(uid, P::DENSITY, 0, o).note)) << uid << " " << o;
      EXPECT_TRUE(r.at(uid, P::DENSITY, 0, o).isSinglePointData());
    }
  // the wet and dry densities: the dry one is the density the conductivity's
  // phase label names
  EXPECT_NE(std::string::npos, labelOf(ZIRCON, P::THERMAL_CONDUCTIVITY, 0).find(
                                   std::to_string(valueAt(r.at(ZIRCON, P::DENSITY, 0, 1), P::DENSITY, 293.15)).substr(0, 4)));
  const BlockOfData& vp = r.at(SILICA, P::VAPOR_PRESSURE, 1);
  EXPECT_EQ("", str(vp.note));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), labelOf(SILICA, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  EXPECT_EQ(nullptr, r.find(SILICA, P::VAPOR_PRESSURE, 0));
}
