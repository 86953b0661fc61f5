// The dysprosium complex oxides and the erbium garnet
// (zDefineComplexOxidesP05): the record table opening with a separator, the
// titanate's three crystal forms, the tantalate's densities and heat
// capacity pair, the zirconate's moduli and history, the cerate's
// diffusivity and the garnets' conductivities from 15 K.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long CERATE = 3251, SILICATE = 528, DYAG = 529, TANTALATE = 530, TITANATE = 9382, ZIRCONATE = 17329,
               ERAG = 533;
const Oxides& run() { return classRun(5, 200, 9); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

TEST(ComplexOxidesP05_DysprosiumErbium, RecordsInOrder) {
  const int separators[] = {0, 7};
  const MaterialRow materials[] = {
      {1, CERATE, "CC(Dy2Ce2O7)CC", "Dy Ce O", formula({{65, 2}, {57, 2}, {7, 7}}), 4, 1},
      {2, SILICATE, "CC(Dy2SiO5)CC", "Dy Si O", formula({{65, 2}, {13, 1}, {7, 5}}), 5, 0},
      {3, DYAG, "CC(Dy3Al5O12)CC", "Dy Al O", formula({{65, 3}, {12, 5}, {7, 12}}), 5, 0},
      {4, TANTALATE, "CC(Dy3TaO7)CC", "Dy Ta O", formula({{65, 3}, {72, 1}, {7, 7}}), 2, 3},
      {5, TITANATE, "CC(Dy2TiO5)CC", "Dy Ti O", formula({{65, 2}, {21, 1}, {7, 5}}), 27, 0},
      {6, ZIRCONATE, "CC(Dy2Zr2O7)CC", "Dy Zr O", formula({{65, 2}, {39, 2}, {7, 7}}), 4, 4},
      {8, ERAG, "CC(Er3Al5O12)CC", "Er Al O", formula({{67, 3}, {12, 5}, {7, 12}}), 5, 0},
  };
  expectRecords(run(), separators, materials);
  // The silicate alone has other names; no record a material note.
  for (const MaterialRow& m : materials) {
    EXPECT_EQ(m.uid == SILICATE, !str(run().byId(m.uid).getOtherNames()).empty()) << m.uid;
    EXPECT_EQ("", str(run().byId(m.uid).getMaterialNote())) << m.uid;
  }
}

// The titanate's expansion sits under a phase per crystal form, the axes
// numbered per form; its densities sit under the solid phase, one
// orientation per form; each axis note opens with its axis.
TEST(ComplexOxidesP05_DysprosiumErbium, TitanateCrystalForms) {
  const char* forms[] = {"cubic", "orthorhombic", "hexagonal"};
  for (int q = 0; q < 3; ++q)
    for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(forms[q], run().phaseLabel(TITANATE, p, q)) << q << " " << p;
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(TITANATE, P::DENSITY, 0));
  for (int o = 0; o < 3; ++o) EXPECT_EQ(forms[o], run().orientationLabel(TITANATE, P::DENSITY, 0, o)) << o;
  const std::string axes[][4] = {
      {str(PhaseOrientationNames::POLYCRYSTAL()), str(PhaseOrientationNames::A_AXIS()),
       str(PhaseOrientationNames::B_AXIS()), str(PhaseOrientationNames::C_AXIS())},
      {str(PhaseOrientationNames::POLYCRYSTAL()), str(PhaseOrientationNames::A_AXIS()),
       str(PhaseOrientationNames::C_AXIS()), ""},
  };
  for (int q : {1, 2})
    for (int o = 0; o < (q == 1 ? 4 : 3); ++o)
      for (int p : {P::DL_L, P::MTE, P::CTE}) {
        const std::string& axis = axes[q - 1][o];
        EXPECT_EQ(axis, run().orientationLabel(TITANATE, p, q, o)) << q << " " << o;
        const std::string note = str(run().at(TITANATE, p, q, o).note);
        if (q == 2 && o == 0)
          EXPECT_EQ(0u, note.find("polycrystalline, hexagonal structure")) << note;
        else
          EXPECT_EQ(0u, note.find(axis + ", ")) << note;
      }
  // The hexagonal form is referred to its first breakpoint.
  for (int o = 0; o < 3; ++o) {
    EXPECT_DOUBLE_EQ(1702, run().at(TITANATE, P::DL_L, 2, o).getRefTemperatureK()) << o;
    EXPECT_DOUBLE_EQ(1702, run().at(TITANATE, P::MTE, 2, o).getRefTemperatureK()) << o;
    EXPECT_DOUBLE_EQ(0, run().at(TITANATE, P::CTE, 2, o).getRefTemperatureK()) << o;
    EXPECT_NEAR(0, value(TITANATE, P::DL_L, 2, o, 1702), 1e-9) << o;
  }
}

// Each form's polycrystal is the mean of its axes, and each density follows
// its form's polycrystal (the hexagonal one from 1702 K).
TEST(ComplexOxidesP05_DysprosiumErbium, TitanateMeansAndDensities) {
  for (double x = 300; x <= 1620; x += 60) {
    double mean = 0;
    for (int o = 1; o <= 3; ++o) mean += value(TITANATE, P::DL_L, 1, o, x) / 3;
    EXPECT_NEAR(mean, value(TITANATE, P::DL_L, 1, 0, x), 1e-8) << x;
  }
  for (double x = 1702; x <= 1922; x += 20) {
    const double mean = (2 * value(TITANATE, P::DL_L, 2, 1, x) + value(TITANATE, P::DL_L, 2, 2, x)) / 3;
    EXPECT_NEAR(mean, value(TITANATE, P::DL_L, 2, 0, x), 1e-8) << x;
  }
  expectDensityFollowsExpansion(run().at(TITANATE, P::DENSITY, 0, 0), run().at(TITANATE, P::DL_L, 0), 2e-4);
  expectDensityFollowsExpansion(run().at(TITANATE, P::DENSITY, 0, 1), run().at(TITANATE, P::DL_L, 1, 0), 2e-4);
  const double rho0 = value(TITANATE, P::DENSITY, 0, 2, 1702);
  for (double x = 1702; x <= 1922; x += 20)
    EXPECT_NEAR(1.0, value(TITANATE, P::DENSITY, 0, 2, x) * std::pow(1 + value(TITANATE, P::DL_L, 2, 0, x), 3) / rho0,
                1e-4)
        << x;
}

// The tantalate's three densities, one per structure, each noted by its
// label (two cite one database page); its specific heat is the heat capacity
// per molar mass with a second history code.
TEST(ComplexOxidesP05_DysprosiumErbium, TantalateDensitiesAndHeat) {
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& rho = run().at(TANTALATE, P::DENSITY, 0, o);
    EXPECT_TRUE(rho.isSinglePointData()) << o;
    EXPECT_EQ(run().orientationLabel(TANTALATE, P::DENSITY, 0, o), str(rho.note)) << o;
  }
  EXPECT_EQ(str(run().at(TANTALATE, P::DENSITY, 0, 1).reference), str(run().at(TANTALATE, P::DENSITY, 0, 2).reference));
  EXPECT_NE(str(run().at(TANTALATE, P::DENSITY, 0, 0).reference), str(run().at(TANTALATE, P::DENSITY, 0, 1).reference));
  expectSpecificHeatPerMolarMass(run(), TANTALATE, 0, 1e-6);
  expectSpecificHeatPerMolarMass(run(), CERATE, 0, 1e-6);
  const std::string history = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  EXPECT_EQ(history, str(run().at(TANTALATE, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(history + " 974", str(run().at(TANTALATE, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
}

// The zirconate: every set of history 982, four moduli of one isotropic
// solid, a dL/L without note and a density that follows it.
TEST(ComplexOxidesP05_DysprosiumErbium, Zirconate) {
  int sets = 0;
  DataTest::forEachDataSet(run().byId(ZIRCONATE), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(p == P::ELASTIC_MODULUS || p == P::POISSONS_RATIO || p == P::SHEAR_MODULUS || p == P::BULK_MODULUS,
              d.isSinglePointData())
        << p;
    ++sets;
  });
  EXPECT_EQ(8, sets);
  expectIsotropicModuli(run(), ZIRCONATE, 293, 293, 0.005);
  EXPECT_EQ("", str(run().at(ZIRCONATE, P::DL_L, 0).note));
  expectDensityFollowsExpansion(run().at(ZIRCONATE, P::DENSITY, 0), run().at(ZIRCONATE, P::DL_L, 0), 2e-4);
}

// The cerate's density has a note and no reference; its diffusivity is
// k / (4.184 cp rho) with that density.
TEST(ComplexOxidesP05_DysprosiumErbium, CerateDiffusivity) {
  const BlockOfData& rho = run().at(CERATE, P::DENSITY, 0);
  EXPECT_NE("", str(rho.note));
  EXPECT_EQ("", str(rho.reference));
  const double density = value(CERATE, P::DENSITY, 0, -1, 293);
  for (double x = 300; x <= 1073; x += 50) {
    const double a =
        value(CERATE, P::THERMAL_CONDUCTIVITY, 0, 0, x) / (4.184 * value(CERATE, P::SPECIFIC_HEAT, 0, -1, x) * density);
    EXPECT_NEAR(1.0, value(CERATE, P::THERMAL_DIFFUSIVITY, 0, 0, x) / a, 0.005) << x;
  }
}

// The garnets' conductivities: three segments from 15 to 300 K with their
// own inner breakpoints, falling steeply to 100 K (above it the
// dysprosium garnet's quoted curve levels off and rises a few per cent).
TEST(ComplexOxidesP05_DysprosiumErbium, GarnetConductivities) {
  const double inner[][2] = {{30, 70}, {30, 100}};
  int g = 0;
  for (long uid : {DYAG, ERAG}) {
    const BlockOfData& k = run().at(uid, P::THERMAL_CONDUCTIVITY, 0);
    ASSERT_EQ(3, k.getNumOfEqu()) << uid;
    EXPECT_DOUBLE_EQ(15, k.getTemperature(0));
    EXPECT_DOUBLE_EQ(inner[g][0], k.getTemperature(1));
    EXPECT_DOUBLE_EQ(inner[g][1], k.getTemperature(2));
    EXPECT_DOUBLE_EQ(300, k.getTemperature(3));
    ++g;
    double last = value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 15);
    for (double x = 20; x <= 100; x += 5) {
      const double v = value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, x);
      EXPECT_LT(v, last) << uid << " at " << x;
      last = v;
    }
  }
}

}  // namespace
