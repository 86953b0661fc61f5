// Sunflower oil to peach puree (zDefineFoodsP04): the records and their two
// separators, the blends' designations, the vegetable oil's sets and the
// one calculated from them, and the juices' and purees' viscosities by
// Brix.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/FoodsP00_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace foods00;

constexpr long SUNFLOWER = 3415, VEGETABLE = 2142, SOY_OLIVE = 16975, SUNFLOWER_OLIVE = 16974, APPLE = 9249,
               APPLE_PUREE = 2144, CONCORD = 9246, ORANGE = 3234, PEAR = 9247, PEACH = 9248;

const Foods& foods() { return sunflowerToPeach(); }

// The text every juice viscosity note closes with.
std::string shearTail(const Foods& r) {
  const std::string note = str(r.at(APPLE, P::VISCOSITY, 0, 0).note);
  return note.substr(note.rfind(", "));
}

}  // namespace

// Separators at the third and sixth place; the blends' numbers are their
// oils' joined, main oil first.
TEST(FoodsP00, SunflowerOilToPeachPureeRecords) {
  const Foods& r = foods();
  expectRecords(r, {{SUNFLOWER, 7, 0},
                    {VEGETABLE, 9, 0},
                    {-1, 0, 0},
                    {SOY_OLIVE, 1, 0},
                    {SUNFLOWER_OLIVE, 1, 0},
                    {-1, 0, 0},
                    {APPLE, 9, 1},
                    {APPLE_PUREE, 2, 0},
                    {CONCORD, 4, 0},
                    {ORANGE, 5, 1},
                    {PEAR, 1, 0},
                    {PEACH, 1, 0}});
  EXPECT_EQ((std::map<std::string, int>{{"948", 33}, {"948 976", 5}, {"974", 1}, {"978", 3}}), versionCounts(r));
  const auto cas = [&](long uid) { return str(r.byId(uid).getMaterialStandard(MaterialStandardsEnums::CAS)); };
  const auto ec = [&](long uid) { return str(r.byId(uid).getMaterialStandard(MaterialStandardsEnums::EC)); };
  EXPECT_EQ(str(CASNumbers::SUN_FLOWER_OIL), cas(SUNFLOWER));
  EXPECT_EQ(str(ECNumbers::SUN_FLOWER_OIL), ec(SUNFLOWER));
  EXPECT_EQ(str(CASNumbers::SOYBEAN_OIL) + " / " + str(CASNumbers::OLIVE_OIL), cas(SOY_OLIVE));
  EXPECT_EQ(str(ECNumbers::SOYBEAN_OIL) + " / " + str(ECNumbers::OLIVE_OIL), ec(SOY_OLIVE));
  EXPECT_EQ(str(CASNumbers::SUN_FLOWER_OIL) + " / " + str(CASNumbers::OLIVE_OIL), cas(SUNFLOWER_OLIVE));
  EXPECT_EQ(str(ECNumbers::SUN_FLOWER_OIL) + " / " + str(ECNumbers::OLIVE_OIL), ec(SUNFLOWER_OLIVE));
  for (long uid : {APPLE, APPLE_PUREE, CONCORD, ORANGE, PEAR, PEACH}) EXPECT_EQ("", cas(uid)) << uid;
  for (long uid : {SOY_OLIVE, SUNFLOWER_OLIVE}) {
    const BlockOfData& cp = r.at(uid, P::SPECIFIC_HEAT, 1);
    EXPECT_EQ(dscSpecificHeatNote(), str(cp.note));
    EXPECT_EQ(3, cp.getNumOfEqu());
    EXPECT_NE("", str(cp.getComposition()));
  }
  // The two juice densities: single values without note or reference.
  for (long uid : {APPLE, ORANGE}) {
    const BlockOfData& d = r.at(uid, P::DENSITY, 1);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ("", str(d.note));
    EXPECT_EQ("", str(d.getReference()));
  }
}

// The oils' density groups; the vegetable oil's two citations each shared
// by their sets, its diffusivity calculated from its own conductivity,
// specific heat and density over their common range, and the equation
// forms giving the values the sources give.
TEST(FoodsP00, SunflowerAndVegetableOils) {
  const Foods& r = foods();
  expectDensityGroup(r.byId(SUNFLOWER), 1, -1, 293);
  expectDensityGroup(r.byId(VEGETABLE), 1, -1, 293);
  const std::string batch = str(r.at(SUNFLOWER, P::DENSITY, 1).getComposition());
  for (int p : {P::SURFACE_TENSION, P::VISCOSITY}) EXPECT_EQ(batch, str(r.at(SUNFLOWER, p, 1).getComposition())) << p;
  const std::string density = str(r.at(VEGETABLE, P::DENSITY, 1).getReference());
  const std::string cameo = str(r.at(VEGETABLE, P::SPECIFIC_HEAT, 1).getReference());
  EXPECT_EQ(0u, cameo.find(str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP)));
  EXPECT_EQ(cameo.size() - 15, cameo.rfind("/chemical/18022"));
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::VISCOSITY})
    EXPECT_EQ(cameo, str(r.at(VEGETABLE, p, 1).getReference())) << p;
  EXPECT_EQ(cameo, str(r.at(VEGETABLE, P::VAPOR_PRESSURE, 2).getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), r.phaseLabel(VEGETABLE, P::VAPOR_PRESSURE, 2));
  EXPECT_NE(density, cameo);
  const BlockOfData& k = r.at(VEGETABLE, P::THERMAL_CONDUCTIVITY, 1);
  const BlockOfData& cp = r.at(VEGETABLE, P::SPECIFIC_HEAT, 1);
  const BlockOfData& rho = r.at(VEGETABLE, P::DENSITY, 1);
  const BlockOfData& dif = r.at(VEGETABLE, P::THERMAL_DIFFUSIVITY, 1);
  EXPECT_EQ(std::fmax(rho.getTemperature(0), cp.getTemperature(0)), dif.getTemperature(0));
  EXPECT_EQ(std::fmin(rho.getTemperature(1), cp.getTemperature(1)), dif.getTemperature(1));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(dif.note));
  for (double T : {293.0, 302.0, 311.0}) {
    const double calc = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                        (4.184 * valueAt(cp, P::SPECIFIC_HEAT, T) * valueAt(rho, P::DENSITY, T));
    EXPECT_NEAR(calc, valueAt(dif, P::THERMAL_DIFFUSIVITY, T), 1e-3 * calc) << T;
  }
  EXPECT_EQ(valueAt(k, P::THERMAL_CONDUCTIVITY, 283), valueAt(k, P::THERMAL_CONDUCTIVITY, 372));
  EXPECT_EQ(valueAt(cp, P::SPECIFIC_HEAT, 275), valueAt(cp, P::SPECIFIC_HEAT, 311));
  // ln-viscosity in 1/T and ln-pressure in T.
  EXPECT_NEAR(1.59, valueAt(r.at(VEGETABLE, P::VISCOSITY, 1), P::VISCOSITY, 293), 0.01);
  EXPECT_NEAR(0.0923, valueAt(r.at(VEGETABLE, P::VISCOSITY, 1), P::VISCOSITY, 330), 0.0005);
  EXPECT_NEAR(2.01, valueAt(r.at(VEGETABLE, P::VAPOR_PRESSURE, 2), P::VAPOR_PRESSURE, 293), 0.01);
}

// The juices' viscosities: notes built from their labels, rising with
// Brix within each kind of juice and falling with temperature; the cloudy
// apple juice above the depectinized one at the same Brix.
TEST(FoodsP00, JuiceViscositiesByBrix) {
  const Foods& r = foods();
  const std::string tail = shearTail(r);
  const struct {
    long uid;
    int phase, orientations;
  } kinds[] = {{APPLE, 0, 4}, {APPLE, 1, 5}, {CONCORD, 0, 4}, {ORANGE, 0, 2}, {ORANGE, 1, 2}};
  for (const auto& k : kinds) {
    double last = 0;
    for (int o = 0; o < k.orientations; ++o) {
      SCOPED_TRACE(std::to_string(k.uid) + " phase " + std::to_string(k.phase) + " orientation " + std::to_string(o));
      const BlockOfData& d = r.at(k.uid, P::VISCOSITY, k.phase, o);
      const std::string note = str(d.note), label = r.orientationLabel(k.uid, P::VISCOSITY, k.phase, o);
      EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
      if (k.uid == APPLE) { EXPECT_EQ(r.phaseLabel(APPLE, P::VISCOSITY, k.phase) + ", " + label + tail, note); }
      if (k.uid == CONCORD) { EXPECT_EQ(label + tail, note.substr(note.size() - label.size() - tail.size())); }
      const double at343 = valueAt(d, P::VISCOSITY, 343.16);
      EXPECT_GT(at343, last);
      EXPECT_LT(at343, valueAt(d, P::VISCOSITY, d.getTemperature(0)));
      EXPECT_EQ(343.16, d.getTemperature(1));
      last = at343;
    }
    EXPECT_EQ(nullptr, r.find(k.uid, P::VISCOSITY, k.phase, k.orientations));
  }
  // The Concord notes differ only in the Brix.
  const std::string n0 = str(r.at(CONCORD, P::VISCOSITY, 0, 0).note), n3 = str(r.at(CONCORD, P::VISCOSITY, 0, 3).note);
  const std::string l0 = r.orientationLabel(CONCORD, P::VISCOSITY, 0, 0), l3 = r.orientationLabel(CONCORD, P::VISCOSITY, 0, 3);
  EXPECT_EQ(n0.substr(0, n0.size() - l0.size() - tail.size()), n3.substr(0, n3.size() - l3.size() - tail.size()));
  EXPECT_EQ(303.0, r.at(CONCORD, P::VISCOSITY, 0, 3).getTemperature(0));
  // Cloudy above depectinized apple juice at Brix 30 and 50.
  for (const auto& pair : {std::make_pair(1, 1), std::make_pair(2, 3)})
    for (double T : {293.0, 343.16})
      EXPECT_GT(valueAt(r.at(APPLE, P::VISCOSITY, 1, pair.second), P::VISCOSITY, T),
                valueAt(r.at(APPLE, P::VISCOSITY, 0, pair.first), P::VISCOSITY, T));
  // The quoted forms: ln y in T for the orange juice, seven terms for the
  // depectinized Brix 75 apple juice.
  EXPECT_NEAR(0.00182, valueAt(r.at(ORANGE, P::VISCOSITY, 0, 0), P::VISCOSITY, 293), 1e-5);
  EXPECT_NEAR(0.000466, valueAt(r.at(ORANGE, P::VISCOSITY, 0, 0), P::VISCOSITY, 343.16), 3e-6);
  EXPECT_NEAR(1.34, valueAt(r.at(APPLE, P::VISCOSITY, 0, 3), P::VISCOSITY, 293), 0.01);
  EXPECT_NEAR(0.053, valueAt(r.at(APPLE, P::VISCOSITY, 0, 3), P::VISCOSITY, 343.16), 0.001);
}

// The purees' viscosities in phase 0 under one note; the orange juice's
// elastic modulus the class's one set below 273 K, its phase 0 labelled
// solid while the viscosity's phase 0 is the filtered juice.
TEST(FoodsP00, PureesAndOrangeJuiceIce) {
  const Foods& r = foods();
  const std::string note = str(r.at(APPLE_PUREE, P::VISCOSITY, 0).note);
  for (long uid : {APPLE_PUREE, PEAR, PEACH}) {
    EXPECT_EQ(note, str(r.at(uid, P::VISCOSITY, 0).note)) << uid;
    EXPECT_EQ(r.phaseLabel(APPLE_PUREE, P::VISCOSITY, 0), r.phaseLabel(uid, P::VISCOSITY, 0)) << uid;
  }
  EXPECT_EQ(nullptr, r.find(APPLE_PUREE, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_NE(nullptr, r.find(APPLE_PUREE, P::THERMAL_CONDUCTIVITY, 1));
  const BlockOfData& e = r.at(ORANGE, P::ELASTIC_MODULUS, 0);
  ASSERT_EQ(2, e.getNumOfEqu());
  EXPECT_EQ(77.0, e.getTemperature(0));
  EXPECT_EQ(180.0, e.getTemperature(1));
  EXPECT_EQ(263.16, e.getTemperature(2));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), r.phaseLabel(ORANGE, P::ELASTIC_MODULUS, 0));
  EXPECT_NE(r.phaseLabel(ORANGE, P::ELASTIC_MODULUS, 0), r.phaseLabel(ORANGE, P::VISCOSITY, 0));
  EXPECT_NEAR(DataTest::polynomialValue(e.getEquation(0), 180), DataTest::polynomialValue(e.getEquation(1), 180), 1e-6);
  for (long i = 0; i < r.end() - r.start(); ++i)
    DataTest::forEachDataSet(r.record((int)i), [&](int p, int q, int, const BlockOfData& d) {
      if (p == P::ELASTIC_MODULUS) return;
      EXPECT_GE(d.getTemperature(d.getNumOfEqu()), 273.0) << r.record((int)i).getUniqueID() << " " << p << " " << q;
    });
}
