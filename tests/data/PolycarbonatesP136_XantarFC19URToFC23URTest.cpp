// Mitsubishi's flame-retardant XANTAR FC 19 UR, FC 22 R, FC 22 UR, FC 23 R
// and FC 23 UR (zDefinePolycarbonatesP136): counts, identities, and the
// sheet of XANTAR FC 19 R that all five repeat, with its sources.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long FC19UR = 12727, FC22R = 10005, FC22UR = 12726, FC23R = 10006, FC23UR = 12728, FC19R = 10004;

const Polycarbonates& only() {
  static const Polycarbonates n(136, 136, 3, 5);
  return n;
}

// With the class of XANTAR FC 19 R, whose sheet the five repeat.
const Polycarbonates& run() {
  static const Polycarbonates n(135, 136, 1, 11);
  return n;
}

// Five grades and no separator, each named, noted and melting as FC 19 R.
TEST(PolycarbonatesP136_XantarFC19URToFC23UR, AppendsFiveGrades) {
  expectRecordCounts(only(), {{FC19UR, 7, 12}, {FC22R, 7, 12}, {FC22UR, 7, 12}, {FC23R, 7, 12}, {FC23UR, 7, 12}});
  const Material& model = run().byId(FC19R);
  const struct {
    long uid;
    const char *name, *mfr;
    bool breakdown;
  } grades[] = {{FC19UR, "XANTAR FC 19 UR", "17", false},
                {FC22R, "XANTAR FC 22 R", "10", true},
                {FC22UR, "XANTAR FC 22 UR", "10", false},
                {FC23R, "XANTAR FC 23 R", "7", true},
                {FC23UR, "XANTAR FC 23 UR", "7", false}};
  const std::string rated = str(model.getMaterialNote()), lead = rated.substr(0, rated.find(", melt flow"));
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = only().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    for (auto field : {&Material::getOtherNames, &Material::getComposition, &Material::getElementFamily}) {
      EXPECT_EQ(str((model.*field)()), str((m.*field)()));
    }
    EXPECT_EQ(model.getTmp(), m.getTmp());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    const std::string note = str(m.getMaterialNote());
    EXPECT_EQ(0u, note.find(lead + ", melt flow rate of " + g.mfr + " g/10 min at $$300C$$")) << note;
    EXPECT_EQ(g.breakdown, note.find("breakdown") != std::string::npos) << note;
  }
}

// The R grades repeat FC 19 R set for set; the UR grades its values, cited
// from the XANTAR data sheet but for the Poisson's ratio; FC 23 UR holds its flexural values at 2
// mm/min where the others hold them at phase level.
TEST(PolycarbonatesP136_XantarFC19URToFC23UR, SheetOfFC19R) {
  const Material& model = run().byId(FC19R);
  for (long uid : {FC22R, FC23R}) expectSetsOf(model, only().byId(uid));
  const std::string xantar = referenceOf(run(), FC19R, P::SURFACE_ELECTRICAL_RESISTIVITY),
                    polycarbonate = referenceOf(run(), FC19R, P::POISSONS_RATIO);
  for (long uid : {FC19UR, FC22UR, FC23UR}) {
    SCOPED_TRACE(uid);
    expectSameValues(model, only().byId(uid), {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH});
    expectMitsubishiSources(only().byId(uid), {xantar, polycarbonate, xantar, xantar, xantar, xantar, xantar});
  }
  for (long uid : {FC19UR, FC22UR, FC22R, FC23R}) {
    EXPECT_EQ(2.4, valueOf(only(), uid, P::FLEXURAL_MODULUS, 0, -1, 293.15)) << uid;
    EXPECT_EQ(90, valueOf(only(), uid, P::FLEXURAL_STRENGTH, 0, -1, 293.15)) << uid;
  }
  EXPECT_EQ("12728|32|0|0", str(only().at(FC23UR, P::FLEXURAL_MODULUS, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12728|33|0|0", str(only().at(FC23UR, P::FLEXURAL_STRENGTH, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(2.4, valueOf(only(), FC23UR, P::FLEXURAL_MODULUS, 0, 0, 293.15));
  EXPECT_EQ(90, valueOf(only(), FC23UR, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ("10005|32|0|-1", str(only().at(FC22R, P::FLEXURAL_MODULUS, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12727|24|1|-1", str(only().at(FC19UR, P::DENSITY, 1).getDatasetUniqueIdentifierStr()));
  for (long uid : {FC19UR, FC22R, FC22UR, FC23R, FC23UR}) {
    EXPECT_NEAR(1e-13, valueOf(only(), uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-20) << uid;
    EXPECT_NEAR(0.0045604, valueOf(only(), uid, P::DL_L, 0, 0, 363.16), 1e-10) << uid;
    EXPECT_NEAR(2.9, valueOf(only(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-8) << uid;
  }
}

}  // namespace
