// The sulfuryl fluoride and sulfur dioxide gas over its whole composition
// range (zDefineOtherMatsP02): the record, the five orientations in rising
// sulfuryl fluoride, the tested compositions its labels and formula give,
// the pure gases' shared equations, and the mixtures lying between them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "data/FluoridesTestSupport.h"
#include "data/OtherMatsP00_Support.h"
#include "notes/CommonData.h"

namespace {

using namespace other00;

constexpr long MIX = 17826;

}  // namespace

TEST(OtherMatsP02, RecordAndDesignations) {
  const OtherMats& r = p02();
  BoridesTest::expectRecords(r, 2, {{1, ""}}, {{2, MIX, 10, 0}}, 10, 0);
  const Material& m = r.byId(MIX);
  expectOtherRecord(m, false);
  EXPECT_EQ("", str(m.getComposition()));
  const std::string name = str(m.getFullName());
  EXPECT_EQ(name.size() - str(PhaseOrientationNames::MIXTURES).size(), name.rfind(str(PhaseOrientationNames::MIXTURES)));
  // Sulfuryl fluoride's numbers first, as its own record carries them.
  static const FluoridesTest::Fluorides fluorides(0, 0, 25, 5);
  for (auto kind : {MaterialStandardsEnums::CAS, MaterialStandardsEnums::EC}) {
    const std::string both = str(m.getMaterialStandard(kind));
    EXPECT_EQ(str(fluorides.byId(17825).getMaterialStandard(kind)) + " / ", both.substr(0, both.find(" / ") + 3));
  }
  std::map<std::string, int> versions;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    ++versions[str(d.getAddEditHistoryVersionStr())];
    EXPECT_TRUE(p == P::THERMAL_CONDUCTIVITY || p == P::VISCOSITY);
    EXPECT_EQ(2, q);
    EXPECT_GE(o, 0);
    EXPECT_EQ(o == 0 ? "948" : "990", str(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ((std::map<std::string, int>{{"948", 2}, {"990", 8}}), versions);
}

// Orientation 0 is pure sulfur dioxide on the shared equations, without a
// tested composition; 1 to 3 the mixtures, whose compositions are what
// their labels name; 4 pure sulfuryl fluoride with its formula weight.
TEST(OtherMatsP02, CompositionsFromLabelsAndFormula) {
  const OtherMats& r = p02();
  for (int p : {P::THERMAL_CONDUCTIVITY, P::VISCOSITY}) {
    const BlockOfData& so2 = r.at(MIX, p, 2, 0);
    EXPECT_EQ("", str(so2.getComposition()));
    EXPECT_EQ(CommonData::SO2_GAS_TC_VISCO_GAS_T0, so2.getTemperature(0));
    EXPECT_EQ(CommonData::SO2_GAS_TC_VISCO_GAS_T1, so2.getTemperature(1));
    EXPECT_EQ(str((p == P::VISCOSITY ? CommonData::SO2_GAS_VISCO_EQN : CommonData::SO2_GAS_TC_EQN).str()), str(so2.getEquation(0)));
    double last = -1;
    for (int o = 1; o <= 3; ++o) {
      const std::string label = r.orientationLabel(MIX, p, 2, o);
      const BlockOfData& d = r.at(MIX, p, 2, o);
      EXPECT_EQ(str(CompoStr::getCompoStrForOrganicMixesAsCompounds(atomicWeights(), label.c_str())), str(d.getComposition()));
      const double so2f2 = std::atof(label.c_str());
      EXPECT_GT(so2f2, last);
      last = so2f2;
      EXPECT_EQ(CommonData::TFS_1970_TC_VISCO_T1, d.getTemperature(1));
    }
    const BlockOfData& so2f2 = r.at(MIX, p, 2, 4);
    EXPECT_EQ(str((p == P::VISCOSITY ? CommonData::SO2F2_VISCO_EQN : CommonData::SO2F2_TC_EQN).str()), str(so2f2.getEquation(0)));
    const std::string compo = str(so2f2.getComposition());
    const double* w = atomicWeights();
    const double mw = std::atof(compo.c_str() + compo.find("MW =") + 4);
    EXPECT_NEAR(w[15] + 2 * w[7] + 2 * w[8], mw, 0.01) << compo;
    EXPECT_EQ(r.orientationLabel(MIX, P::THERMAL_CONDUCTIVITY, 2, 2), r.orientationLabel(MIX, P::VISCOSITY, 2, 2));
  }
}

// At 400 K each mixture's conductivity and viscosity lie between, or near,
// those of the pure gases.
TEST(OtherMatsP02, MixturesBetweenThePureGases) {
  const OtherMats& r = p02();
  for (int p : {P::THERMAL_CONDUCTIVITY, P::VISCOSITY}) {
    const double a = valueAt(r.at(MIX, p, 2, 0), p, 400), b = valueAt(r.at(MIX, p, 2, 4), p, 400);
    for (int o = 1; o <= 3; ++o) {
      const double v = valueAt(r.at(MIX, p, 2, o), p, 400);
      EXPECT_GT(v, 0.95 * std::fmin(a, b)) << p << " " << o;
      EXPECT_LT(v, 1.05 * std::fmax(a, b)) << p << " " << o;
    }
  }
}
