// zDefineThermoelectricsP41: lead telluride with In, with Bi and In and
// with Bi; a Cd-substituted crystal; lead telluride with CdSe; and Cu2Se
// composites.  What could slip: no separator, the records' compositions
// (with weight, without, none), the undoped samples being lead telluride's
// own samples, the values the sources state, which sets carry a tested
// composition, which sources gave resistivities, the signs, the crystal's
// expansion, mean expansion and density fitting together, its single
// bulk modulus, and the versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p41() { return classRun(41, 4); }
const Material& biIn() { return p41().record(0); }
const Material& cd() { return p41().record(1); }
const Material& cdSe() { return p41().record(2); }
const Material& cu2Se() { return p41().record(3); }
const Material& pbte() { return classRun(39, 3).record(1); }

const int DLL = DefinePropNames::DL_L, MTE = DefinePropNames::MTE, RHO = DefinePropNames::DENSITY,
          TD = DefinePropNames::THERMAL_DIFFUSIVITY, BULK = DefinePropNames::BULK_MODULUS;
const int SE = 33, CD = 47, IN = 48, TE = 51, PB = 81, BI = 82;

TEST(ThermoelectricsP41, FourMaterialsWithoutSeparator) {
  EXPECT_EQ(p41().start() + 4, p41().end());
  const long ids[] = {9326, 15649, 15573, 15468};
  const int sets[] = {41, 4, 15, 25};
  for (int i = 0; i < 4; ++i) {
    const Material& m = p41().record(i);
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_EQ(sets[i], DataTest::countDataSets(m));
    EXPECT_EQ("Pb Te", str(m.getElementFamily()));
    EXPECT_EQ(i < 3, !str(m.getOtherNames()).empty()) << i;
    EXPECT_EQ("", str(m.getMaterialNote()));
    // The two first carry the weight of PbTe, the CdSe record its
    // composition without one, the composites none.
    EXPECT_EQ(i < 2, (m.getMolecularWeight() > 0)) << i;
  }
  EXPECT_EQ(compositionOf({{PB, 1}, {TE, 1}}), str(cdSe().getComposition()));
  EXPECT_EQ(0u, str(biIn().getComposition()).find(compositionOf({{PB, 1}, {TE, 1}})));
  EXPECT_EQ("", str(cu2Se().getComposition()));
}

// The undoped samples are lead telluride's cast sample with Bi and In, its
// sample melted under acoustic waves and its vacuum hot-pressed sample.
TEST(ThermoelectricsP41, UndopedSamplesAreLeadTelluridesOwn) {
  const struct {
    const Material* m;
    int property, phase, orientation, pbtePhase, pbteOrientation;
  } shared[] = {{&biIn(), SEEBECK, 0, 0, 0, 1}, {&biIn(), K, 0, 0, 0, 1},        {&biIn(), RES, 0, 0, 0, 1},
                {&biIn(), COND, 0, 0, 0, 1},    {&cdSe(), SEEBECK, 0, -1, 0, 2}, {&cdSe(), RES, 0, -1, 0, 2},
                {&cdSe(), COND, 0, -1, 0, 2},   {&cu2Se(), SEEBECK, 0, 0, 1, 1}, {&cu2Se(), K, 0, 0, 1, 0},
                {&cu2Se(), TD, 0, 0, 0, 0},     {&cu2Se(), RES, 0, 0, 1, 1},     {&cu2Se(), COND, 0, 0, 1, 1}};
  for (const auto& s : shared) {
    const BlockOfData &mine = set(*s.m, s.property, s.phase, s.orientation),
                      &its = set(pbte(), s.property, s.pbtePhase, s.pbteOrientation);
    EXPECT_EQ(curveTexts(its), curveTexts(mine)) << s.m->getUniqueID() << " " << s.property;
    EXPECT_EQ(str(its.getNote()), str(mine.getNote())) << s.m->getUniqueID() << " " << s.property;
    EXPECT_EQ(str(its.getReference()), str(mine.getReference())) << s.m->getUniqueID() << " " << s.property;
    EXPECT_EQ("", str(mine.getComposition()));
    EXPECT_EQ("undoped", str(DataTest::phaseLabel(*s.m, s.property, s.phase)));
  }
}

// What the sources state of those samples.
TEST(ThermoelectricsP41, StatedValues) {
  const BlockOfData &s = set(biIn(), SEEBECK, 0, 0), &r = set(biIn(), RES, 0, 0), &c = set(biIn(), COND, 0, 0);
  EXPECT_NEAR(-36.12, valueAt(s, SEEBECK, 293), 0.01);
  EXPECT_NEAR(-193.86, valueAt(s, SEEBECK, 783.16), 0.01);
  EXPECT_NEAR(4.794e-6, valueAt(r, RES, 293), 1e-9);
  EXPECT_NEAR(2.086e5, valueAt(c, COND, 293), 100);
  const BlockOfData& mixed = set(cu2Se(), SEEBECK, 0, 0);
  EXPECT_EQ(556, mixed.getTemperature(1));
  EXPECT_NEAR(468.0, valueAt(mixed, SEEBECK, 293), 0.1);
  EXPECT_NEAR(-50.2, valueAt(mixed, SEEBECK, 556), 0.1);
}

// The doped samples: every set composed from the label, loop passes
// included; the co-doped samples in the order of the calls.
TEST(ThermoelectricsP41, DopedSamplesCompositions) {
  for (int o = 0; o < 4; ++o) {
    const std::string label = str(DataTest::orientationLabel(biIn(), SEEBECK, 1, o));
    const double x = std::atof(label.c_str()) / 100;
    for (int p : {SEEBECK, K, RES, COND})
      EXPECT_EQ(compositionOf({{PB, 1 - x}, {TE, 1 - x}, {IN, x}}), str(set(biIn(), p, 1, o).getComposition()))
          << label << " " << p;
    EXPECT_EQ(423, set(biIn(), K, 1, o).getTemperature(0));
  }
  const double bi[] = {1, 1.5, 3, 1, 3};
  for (int o = 0; o < 5; ++o) {
    const std::string label = str(DataTest::orientationLabel(biIn(), SEEBECK, 2, o));
    const double b = std::atof(label.c_str()) / 100, i = amountIn(label, "+ ") / 100;
    EXPECT_EQ(bi[o] / 100, b) << label;
    for (int p : {SEEBECK, K, RES, COND})
      EXPECT_EQ(compositionOf({{PB, 1 - b - i}, {TE, 1 - b - i}, {BI, b}, {IN, i}}),
                str(set(biIn(), p, 2, o).getComposition()))
          << label << " " << p;
  }
  EXPECT_EQ(compositionOf({{PB, 1}, {TE, 0.85}, {BI, 0.15}}), str(set(biIn(), K, 3, 0).getComposition()));
  // The Bi-doped sample has its thermal conductivity only.
  int biDoped = 0;
  DataTest::forEachDataSet(biIn(), [&](int p, int q, int, const BlockOfData&) {
    if (q != 3) return;
    ++biDoped;
    EXPECT_EQ(K, p);
  });
  EXPECT_EQ(1, biDoped);
  for (int o = 0; o < 4; ++o) {
    const std::string label = str(DataTest::orientationLabel(cdSe(), SEEBECK, 1, o));
    const double x = std::atof(label.c_str()) / 100;
    for (int p : {SEEBECK, RES, COND})
      EXPECT_EQ(compositionOf({{PB, 1 - x}, {TE, 1 - x}, {CD, x}, {SE, x}}), str(set(cdSe(), p, 1, o).getComposition()))
          << label << " " << p;
  }
  DataTest::forEachDataSet(cu2Se(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("", str(d.getComposition())) << p << " " << q << " " << o;
  });
}

// The In and Bi/In study gave resistivities, the CdSe and Cu2Se studies
// conductivities; every Seebeck coefficient of one carrier type has its
// sign, and the two samples of both types change sign once.
TEST(ThermoelectricsP41, PairsAndSigns) {
  EXPECT_EQ(10, expectResistivityPairs(biIn(), [](int, const BlockOfData&) { return true; }));
  EXPECT_EQ(5, expectResistivityPairs(cdSe(), [](int, const BlockOfData&) { return false; }));
  EXPECT_EQ(5, expectResistivityPairs(cu2Se(), [](int, const BlockOfData&) { return false; }));
  EXPECT_EQ(10, expectRecordCarrierSigns(biIn()));
  EXPECT_EQ(5, expectRecordCarrierSigns(cdSe()));
  EXPECT_EQ(3, expectRecordCarrierSigns(cu2Se()));
  const std::string mixed = str(ReferencesThermoelectrics::MIXED_TYPE_CARRIERS);
  for (int o : {0, 1}) {
    const BlockOfData& d = set(cu2Se(), SEEBECK, o, 0);
    EXPECT_NE(std::string::npos, str(d.getNote()).find(mixed)) << o;
    int changes = 0;
    for (double T = 294; T <= d.getTemperature(d.getNumOfEqu()); T += 1)
      changes += (valueAt(d, SEEBECK, T) < 0) != (valueAt(d, SEEBECK, T - 1) < 0);
    EXPECT_EQ(1, changes) << o;
  }
}

// The Cd-substituted crystal: every set composed alike; dL/L zero at
// 293 K, the mean expansion its ratio to T - 293 K, the density the stated
// room temperature value over (1 + dL/L)^3, all from 0 K; the bulk
// modulus a single room temperature value.
TEST(ThermoelectricsP41, CdSubstitutedCrystal) {
  const std::string composition = compositionOf({{CD, 0.116}, {PB, 0.884}, {TE, 1}});
  DataTest::forEachDataSet(cd(), [&](int p, int, int o, const BlockOfData& d) {
    EXPECT_EQ(composition, str(d.getComposition())) << p;
    EXPECT_EQ(-1, o);
  });
  const BlockOfData &dll = set(cd(), DLL, 0), &mte = set(cd(), MTE, 0), &rho = set(cd(), RHO, 0);
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_EQ(0, rho.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-9);
  EXPECT_NEAR(8.02, valueAt(rho, RHO, 293), 1e-4);
  for (double T = 0; T <= 300; T += 12.5) {
    const double e = valueAt(dll, DLL, T);
    if (std::fabs(T - 293) > 5) {
      EXPECT_NEAR(e / (T - 293), valueAt(mte, MTE, T), 2e-8) << T;
    }
    EXPECT_NEAR(valueAt(rho, RHO, 293) / std::pow(1 + e, 3), valueAt(rho, RHO, T), 1e-5) << T;
  }
  const BlockOfData& b = set(cd(), BULK, 0);
  EXPECT_TRUE(b.isSinglePointData());
  EXPECT_NEAR(33.5, valueAt(b, BULK, 293.15), 1e-9);
  EXPECT_EQ(0u, str(b.getNote()).find(str(ReferencesThermoelectrics::PBTE_CRYSTALS_2021_BASE_NOTE)));
}

TEST(ThermoelectricsP41, Versions) {
  DataTest::forEachDataSet(biIn(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(q == 3 ? 988 : 966, d.getLastAddEditHistoryVersion()) << p << " " << q << " " << o;
  });
  DataTest::forEachDataSet(cd(), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(p == BULK ? 964 : 968, d.getLastAddEditHistoryVersion()) << p;
  });
  DataTest::forEachDataSet(cdSe(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(966, d.getLastAddEditHistoryVersion()) << p << " " << q << " " << o;
  });
  DataTest::forEachDataSet(cu2Se(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(964, d.getLastAddEditHistoryVersion()) << p << " " << q << " " << o;
  });
}

}  // namespace
