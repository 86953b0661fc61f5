// R-134a with R-227ea (zDefineOrganicHydrocarbonMixesP65): the fifteen
// vapour density isobars of the 2019 study under their labels, notes,
// ranges and degrees, its vapour pressure at phase level, one citation for
// all sixteen sets, and the vapour's densities ordered by pressure and
// below the liquid, near the ideal gas of the mixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP65_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::Refrigerants;

constexpr int VAPOR = 2;

std::vector<Isobar> isobars() {
  std::vector<Isobar> v;
  for (const char* p : {"0.6", "0.65", "0.7", "0.8", "0.9", "1", "1.1", "1.2"})
    v.push_back({std::string(p) + " MPa", {333, 373.15}, {2}});
  v.push_back({"1.3 MPa", {333, 373.15}, {1}});
  for (const char* p : {"1.4", "1.5", "1.6", "1.7", "1.8", "1.9"})
    v.push_back({std::string(p) + " MPa", {353, 373.15}, {1}});
  return v;
}

std::string citation() { return str(run().at(R134A_R227EA, P::VAPOR_PRESSURE, VAPOR).getReference()); }

TEST(OrganicHydrocarbonMixesP65_R134aR227ea, TheDensityIsobars) {
  const std::vector<Isobar> v = isobars();
  expectIsobars(run(), {R134A_R227EA, P::DENSITY, VAPOR, "saturated vapor", citation(), "992",
                 EquationTypeEnums::POLYNOMINAL, [&](int o) { return pressureLabel(v[o].pressure); }},
                v);
  // The density is the only property besides the vapour pressure, at phase 2
  // alone.
  const Material& m = run().byId(R134A_R227EA);
  EXPECT_EQ(nullptr, DataTest::phase(m, P::DENSITY, 1));
  EXPECT_EQ(nullptr, DataTest::phase(m, P::DENSITY, 3));
}

TEST(OrganicHydrocarbonMixesP65_R134aR227ea, TheVapourPressureAndTheOneCitation) {
  const BlockOfData& vp = run().at(R134A_R227EA, P::VAPOR_PRESSURE, VAPOR);
  EXPECT_EQ("18578|18|2|-1", str(vp.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("saturated vapor", run().phaseLabel(R134A_R227EA, P::VAPOR_PRESSURE, VAPOR));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  EXPECT_EQ(293, vp.getTemperature(0));
  EXPECT_EQ(363.15, vp.getTemperature(1));
  EXPECT_EQ("992", str(vp.getAddEditHistoryVersionStr()));
  // mm Hg: 0.55 MPa at 20 C, between the two refrigerants' (0.57 and
  // 0.39 MPa), rising to 3.1 MPa at 90 C.
  EXPECT_NEAR(0.549e6 / 133.322, valueAt(vp, P::VAPOR_PRESSURE, 293), 5);
  EXPECT_NEAR(3.088e6 / 133.322, valueAt(vp, P::VAPOR_PRESSURE, 363.15), 20);
  const std::string cite = citation();
  EXPECT_NE(std::string::npos, cite.find("Journal of Physics: Conference Series, v1382, 012189 (2019)")) << cite;
  EXPECT_EQ(0u, cite.find("TT(")) << cite;
  int citing = 0;
  DataTest::forEachDataSet(run().byId(R134A_R227EA), [&](int p, int, int o, const BlockOfData& d) {
    EXPECT_EQ(cite, str(d.getReference())) << p << " " << o;
    ++citing;
  });
  EXPECT_EQ(16, citing);
}

// The vapour grows denser with pressure and thinner as it warms, its
// compressibility factor PM/(rho R T) (116.36 g/mol) between 0.75 and 1,
// falling with pressure.
TEST(OrganicHydrocarbonMixesP65_R134aR227ea, DensitiesOfARealVapour) {
  expectOrderedByPressure(run(), R134A_R227EA, P::DENSITY, VAPOR, 15, +1, {333, 343, 353, 363, 373.15});
  const std::vector<Isobar> v = isobars();
  double lastZ = 1;
  for (int o = 0; o < 15; ++o) {
    const BlockOfData& d = run().at(R134A_R227EA, P::DENSITY, VAPOR, o);
    EXPECT_GT(valueAt(d, P::DENSITY, 360), valueAt(d, P::DENSITY, 373.15)) << o;
    const double mpa = std::stod(v[o].pressure);
    const double Z = mpa * 116.36 / (valueAt(d, P::DENSITY, 373.15) * 8.314462618 * 373.15);
    EXPECT_GT(Z, 0.75) << o;
    EXPECT_LT(Z, lastZ) << o;
    lastZ = Z;
  }
}

}  // namespace
