// The spruce fiberboards and sapele laminates (zDefineWoodsP02): their
// records, the boards' densities and storage moduli, the laminates' two
// outer-ply configurations.
#include <gtest/gtest.h>

#include <string>

#include "data/WoodsP00_Support.h"
#include "model/Material.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace woods00;

const Woods& woods() {
  static const Woods r(2, 2, 55, 10);
  return r;
}

// The ply configuration of a laminate of n plies, from its outer ply.
std::string plies(int n, int outer) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "/" : "") + std::to_string((i % 2 == 0) == (outer == 0) ? 0 : 90);
  return s;
}

}  // namespace

TEST(WoodsP02, RecordsInOrder) {
  const Row SEPARATOR = {-1, "", "", "", "", 0, 0};
  expectRows(woods(), {
                          SEPARATOR,
                          {2943, "Spruce fiberboard (580 kg/m^3)", "C", "", "", 1, 1},
                          {2944, "Spruce fiberboard (654 kg/m^3)", "C", "", "", 1, 1},
                          {2945, "Spruce fiberboard (691 kg/m^3)", "C", "", "", 1, 1},
                          {2946, "Spruce fiberboard (729 kg/m^3)", "C", "", "", 1, 1},
                          SEPARATOR,
                          {2947, "3 ply laminate", "C", "", "", 2, 0},
                          {2948, "5 ply laminate", "C", "", "", 2, 0},
                          {2949, "7 ply laminate", "C", "", "", 2, 0},
                          {2950, "9 ply laminate", "C", "", "", 2, 0},
                      });
  for (int i = 0; i < 10; ++i) expectVersion(woods().record(i), "948");
}

// A board's density is the one in its name over 1000; its curve cites the
// fibreboard source and names the density, its density the wood source.
TEST(WoodsP02, Fiberboards) {
  const Woods& r = woods();
  const std::string sm = str(ConstantsForPlasticsData::STORAGE_MODULUS);
  const int densities[] = {580, 654, 691, 729};
  for (int i = 0; i < 4; ++i) {
    const long uid = 2943 + i;
    SCOPED_TRACE(uid);
    EXPECT_DOUBLE_EQ(densities[i] / 1000.0, valueAt(r.at(uid, P::DENSITY, 0), P::DENSITY, 293.15));
    EXPECT_EQ("solid", r.phaseLabel(uid, P::DENSITY, 0));
    const BlockOfData& g = r.at(uid, P::SHEAR_MODULUS, 0);
    EXPECT_EQ(sm, r.phaseLabel(uid, P::SHEAR_MODULUS, 0));
    EXPECT_EQ(sm + ", spruce fibers, LL(2.67 mm x 0.19 mm)LL, 9% binder by dry weight, " + std::to_string(densities[i]) +
                  " kg/m^3 density, long direction was parallel to the grain, measured by DMA",
              str(g.note));
    EXPECT_NE(str(g.getReference()), str(r.at(uid, P::DENSITY, 0).getReference()));
    EXPECT_EQ(173.0, g.getTemperature(0));
    EXPECT_EQ(423.16, g.getTemperature(1));
  }
  EXPECT_NEAR(0.5053, valueAt(r.at(2943, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15), 5e-5);
  EXPECT_NEAR(0.8437, valueAt(r.at(2946, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15), 5e-5);
}

// Each laminate: orientation 1 with 0 degree outer plies (the stiffer),
// orientation 0 with 90 degree ones, the configuration in the note.
TEST(WoodsP02, LaminateConfigurations) {
  const Woods& r = woods();
  for (int i = 0; i < 4; ++i) {
    const long uid = 2947 + i;
    const int n = 3 + 2 * i;
    SCOPED_TRACE(uid);
    EXPECT_EQ(nullptr, r.find(uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ("0 degree outer ply", r.orientationLabel(uid, P::ELASTIC_MODULUS, 0, 1));
    EXPECT_EQ("90 degree outer ply", r.orientationLabel(uid, P::ELASTIC_MODULUS, 0, 0));
    for (int o : {0, 1}) {
      const BlockOfData& e = r.at(uid, P::ELASTIC_MODULUS, 0, o);
      EXPECT_NE(std::string::npos, str(e.note).find(", " + plies(n, o == 1 ? 0 : 90) + " ply configuration, measured by DMA"));
      EXPECT_EQ(373.16, e.getTemperature(1));
    }
    for (double T : across(173.0, 373.16))
      EXPECT_GT(valueAt(r.at(uid, P::ELASTIC_MODULUS, 0, 1), P::ELASTIC_MODULUS, T),
                valueAt(r.at(uid, P::ELASTIC_MODULUS, 0, 0), P::ELASTIC_MODULUS, T))
          << T;
  }
  EXPECT_NEAR(4.2602, valueAt(r.at(2947, P::ELASTIC_MODULUS, 0, 1), P::ELASTIC_MODULUS, 293.15), 5e-5);
  EXPECT_NEAR(0.7886, valueAt(r.at(2947, P::ELASTIC_MODULUS, 0, 0), P::ELASTIC_MODULUS, 293.15), 5e-5);
}
