// The second bromide part (zDefineSaltsBromidesP01): caesium to indium
// bromide.  Records and their transition temperatures, the crystal forms
// stored as orientations, caesium bromide's solid expansion from 2 K with
// the density, coefficients and diffusivities that follow from it, its
// elastic constants and optical data, hydrogen bromide's gas, and mercury(I)
// bromide's axes with the density of its own crystal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SaltsBromidesP00_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SaltsBromidesP00;

constexpr long CSBR = 2439, CUBR = 7422, GABR2 = 7482, GABR3 = 3465, GDBR3 = 7519, HBR = 2155, HFBR4 = 15716,
               HGBR2 = 3484, HG2BR2 = 14654, INBR3 = 4531;

const Salts& p01() {
  static const Salts s = bromides(1, 10);
  return s;
}

double at(const BlockOfData& d, int p, double T) { return valueAt(d, p, T); }

}  // namespace

TEST(SaltsBromidesP01, RecordsInOrderWithTheirSets) {
  const Salts& r = p01();
  // Gadolinium bromide's are given in C, converted at load.
  expectRecordsInOrder(r, {{CSBR, 27, 0, 909.15, 1570},
                           {CUBR, 4, 4, 765, 1618},
                           {GABR2, 2, 2, 0, 0},
                           {GABR3, 8, 1, 395, 552},
                           {GDBR3, 2, 1, 1058.15, 1763.15},
                           {HBR, 6, 0, 186.2, 206.3},
                           {HFBR4, 2, 0, 0, 0},
                           {HGBR2, 13, 1, 510, 595},
                           {HG2BR2, 10, 0, 0, 0},
                           {INBR3, 6, 1, 693, 0}});
  for (long i = 0; i < r.count(); ++i) {
    const Material& m = r.record(i);
    EXPECT_EQ(m.getUniqueID() == HBR ? "critical point: $$363.1K$$ and SS(8.55 MPa)SS" : "",
              str(m.getMaterialNote()));
  }
}

// The crystal forms of copper(I), gallium(II) and gadolinium bromide are
// single densities at orientations 0, 1, ... of the solid, each labelled and
// noted with its form, each from its own database entry.
TEST(SaltsBromidesP01, CrystalFormsAreOrientations) {
  const Salts& r = p01();
  const struct {
    long uid;
    int forms;
  } rows[] = {{CUBR, 4}, {GABR2, 2}, {GDBR3, 1}};
  for (const auto& c : rows) {
    SCOPED_TRACE(c.uid);
    EXPECT_EQ(nullptr, r.find(c.uid, P::DENSITY, 0));
    std::set<std::string> entries;
    for (int o = 0; o < c.forms; ++o) {
      const BlockOfData& d = r.at(c.uid, P::DENSITY, 0, o);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_EQ(0u, str(d.getNote()).find(r.orientationLabel(c.uid, P::DENSITY, 0, o)));
      EXPECT_EQ(0u, str(d.getReference()).find("https://materialsproject.org/materials/mp-"));
      entries.insert(str(d.getReference()));
      const double rho = at(d, P::DENSITY, 293.15);
      EXPECT_GT(rho, 3.0);
      EXPECT_LT(rho, 6.0);
    }
    EXPECT_EQ((size_t)c.forms, entries.size());
    EXPECT_EQ(nullptr, r.find(c.uid, P::DENSITY, 0, c.forms));
  }
}

// Caesium bromide's solid: dL/L zero at 293 K and flat below 5 K; the
// density 4.44 g/cm3 at 293 K over (1 + dL/L)^3, the mean coefficient
// (dL/L) / (T - 293) within 0.5 % of its value, the coefficient the slope
// of dL/L above 26 K within 2 % (the slope steps 2 % at 185 K); the
// coefficient follows T^3 below 13 K, where the sources' dL/L is a flat
// piece and a line, and stays positive.
TEST(SaltsBromidesP01, CaesiumBromideSolidExpansionFromTwoKelvin) {
  const Salts& r = p01();
  const BlockOfData& dll = r.at(CSBR, P::DL_L, 0);
  const BlockOfData& mte = r.at(CSBR, P::MTE, 0);
  const BlockOfData& cte = r.at(CSBR, P::CTE, 0);
  const BlockOfData& rho = r.at(CSBR, P::DENSITY, 0);
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_NEAR(0.0, at(dll, P::DL_L, 293), 1e-9);
  EXPECT_EQ(at(dll, P::DL_L, 2), at(dll, P::DL_L, 5));
  for (double T = 2; T <= 873; T *= 1.15) {
    SCOPED_TRACE(T);
    const double e = at(dll, P::DL_L, T);
    EXPECT_NEAR(4.44 / std::pow(1 + e, 3), at(rho, P::DENSITY, T), 0.005 * 4.44);
    if (std::fabs(T - 293) > 1) { EXPECT_NEAR(e / (T - 293), at(mte, P::MTE, T), 0.005 * e / (T - 293)); }
    EXPECT_GT(at(cte, P::CTE, T), 0);
    if (T > 30) {
      const double slope = (at(dll, P::DL_L, T + 0.5) - at(dll, P::DL_L, T - 0.5));
      EXPECT_NEAR(slope, at(cte, P::CTE, T), 0.02 * slope);
    }
  }
  EXPECT_NEAR(2.594e-6 * std::pow(8.0 / 13, 3), at(cte, P::CTE, 8), 1e-8);
}

// Its diffusivities are k / (4.184 cp rho) of its own conductivity,
// specific heat and density, the melt's density line carried on to 1573 K.
TEST(SaltsBromidesP01, CaesiumBromideDiffusivityFromItsSets) {
  const Salts& r = p01();
  for (int q : {0, 1}) {
    const BlockOfData& a = r.at(CSBR, P::THERMAL_DIFFUSIVITY, q);
    const BlockOfData& k = r.at(CSBR, P::THERMAL_CONDUCTIVITY, q);
    const BlockOfData& cp = r.at(CSBR, P::SPECIFIC_HEAT, q);
    const BlockOfData& rho = r.at(CSBR, P::DENSITY, q);
    for (int i = 0; i <= 10; ++i) {
      const double T = a.getTemperature(0) + (a.getTemperature(1) - a.getTemperature(0)) * i / 10;
      const double expected = at(k, P::THERMAL_CONDUCTIVITY, T) /
                              (4.184 * at(cp, P::SPECIFIC_HEAT, std::fmin(T, cp.getTemperature(1))) * at(rho, P::DENSITY, T));
      EXPECT_NEAR(expected, at(a, P::THERMAL_DIFFUSIVITY, T), 1e-3 * expected) << q << " " << T;
    }
  }
  EXPECT_EQ("988", str(r.at(CSBR, P::THERMAL_DIFFUSIVITY, 1).getAddEditHistoryVersionStr()));
}

// Young's modulus and Poisson's ratio follow from the bulk and shear moduli
// of the same crystal: E = 9KG / (3K + G), v = (3K - 2G) / (2 (3K + G)).
TEST(SaltsBromidesP01, CaesiumBromideElasticConstantsAgree) {
  const Salts& r = p01();
  for (double T = 273; T <= 773; T += 50) {
    const double K = at(r.at(CSBR, P::BULK_MODULUS, 0), P::BULK_MODULUS, T);
    const double G = at(r.at(CSBR, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T);
    EXPECT_NEAR(9 * K * G / (3 * K + G), at(r.at(CSBR, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, T), 1e-4 * K) << T;
    EXPECT_NEAR((3 * K - 2 * G) / (2 * (3 * K + G)), at(r.at(CSBR, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T), 1e-4)
        << T;
  }
}

// The refractive index is the one set under a phase labelled with its test
// temperature; the transmission an orientation of a phase labelled with
// the sample's thickness, falling from the reflection-loss plateau as the
// lattice absorption sets in.
TEST(SaltsBromidesP01, CaesiumBromideOpticalData) {
  const Salts& r = p01();
  EXPECT_EQ("tested at $$293.15K$$", r.phaseLabel(CSBR, P::REFRACTIVE_INDEX_VS_WL, 0));
  const BlockOfData& n = r.at(CSBR, P::REFRACTIVE_INDEX_VS_WL, 0);
  EXPECT_EQ("974 992", str(n.getAddEditHistoryVersionStr()));
  EXPECT_EQ(293.15, n.getRefTemperatureK());
  EXPECT_EQ(10, n.getNumOfEqu());
  double before = 10;
  for (double L = 210; L <= 55000; L *= 1.1) {
    const double v = at(n, P::REFRACTIVE_INDEX_VS_WL, L);
    EXPECT_LT(v, before) << L;  // normal dispersion throughout
    before = v;
  }
  EXPECT_EQ("LL(5.1 mm)LL thick", r.phaseLabel(CSBR, P::TRANSMISSION_VS_WL, 0));
  EXPECT_EQ(std::string(ConstantsForRefractiveIndexData::TESTED_AT_20C_TRANSMISSION.text()) +
                ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION.text(),
            r.orientationLabel(CSBR, P::TRANSMISSION_VS_WL, 0, 0));
  const BlockOfData& t = r.at(CSBR, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_NEAR(1 - 0.116, at(t, P::TRANSMISSION_VS_WL, 16000), 0.005);
  EXPECT_LT(at(t, P::TRANSMISSION_VS_WL, 50000), 0.2);
  EXPECT_GT(at(t, P::TRANSMISSION_VS_WL, 50000), 0.0);
}

// Hydrogen bromide has no solid set; its vapour pressure under "entire
// range" starts below the melting point and gives an atmosphere at the
// boiling point; the gas's specific heat is its heat capacity per gram.
TEST(SaltsBromidesP01, HydrogenBromideGas) {
  const Salts& r = p01();
  const Material& m = r.byId(HBR);
  DataTest::forEachDataSet(m, [](int p, int q, int, const BlockOfData&) { EXPECT_TRUE(q != 0 || p == P::VAPOR_PRESSURE); });
  const BlockOfData& vp = r.at(HBR, P::VAPOR_PRESSURE, 0);
  EXPECT_EQ(PhaseOrientationNames::ENTIRE_RANGE_VP.text(), r.phaseLabel(HBR, P::VAPOR_PRESSURE, 0));
  EXPECT_LT(vp.getTemperature(0), m.getTmp());
  EXPECT_EQ(m.getTmp(), vp.getTemperature(1));
  EXPECT_NEAR(760, at(vp, P::VAPOR_PRESSURE, m.getTbp()), 0.03 * 760);
  SaltsTest::expectSpecificHeatsPerGram(m);
}

// The heat capacities of copper(I) and hafnium bromide are stored twice from
// one text, the specific heat's ending with the molecular weight.
TEST(SaltsBromidesP01, HeatCapacityTextsWithTheMolecularWeight) {
  const Salts& r = p01();
  for (long uid : {CUBR, HFBR4}) {
    expectMolecularWeightAppended(r.byId(uid), 0);
    EXPECT_EQ("970", str(r.at(uid, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ("estimated", str(r.at(HFBR4, P::HEAT_CAPACITY, 0).getNote()));
}

// Mercury(I) bromide: dL/L, its mean coefficient and coefficient along a,
// along c and of the polycrystal (orientations 1, 2, 0), zero at 293 K, the
// polycrystal the mean of two a and one c, the c axis contracting; the
// density its own crystal's 7.307 g/cm3 at 293 K over (1 + dL/L)^3.
TEST(SaltsBromidesP01, MercuryBromideAxesAndItsOwnDensity) {
  const Salts& r = p01();
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(PhaseOrientationNames::A_AXIS().text(), r.orientationLabel(HG2BR2, p, 0, 1));
    EXPECT_EQ(PhaseOrientationNames::C_AXIS().text(), r.orientationLabel(HG2BR2, p, 0, 2));
    EXPECT_EQ(PhaseOrientationNames::POLYCRYSTAL().text(), r.orientationLabel(HG2BR2, p, 0, 0));
    EXPECT_EQ(nullptr, r.find(HG2BR2, p, 0));
  }
  EXPECT_EQ("tetragonal", r.orientationLabel(HG2BR2, P::DENSITY, 0, 0));
  const BlockOfData& rho = r.at(HG2BR2, P::DENSITY, 0, 0);
  EXPECT_NEAR(7.307, at(rho, P::DENSITY, 293), 1e-4);
  EXPECT_EQ("https://en.wikipedia.org/wiki/Mercury(I)_bromide", str(rho.getReference()));
  for (double T = 300; T <= 462; T += 20) {
    SCOPED_TRACE(T);
    double e[3];
    for (int o = 0; o < 3; ++o) {
      const double dll = at(r.at(HG2BR2, P::DL_L, 0, o), P::DL_L, T);
      e[o] = dll;
      EXPECT_NEAR(dll / (T - 293), at(r.at(HG2BR2, P::MTE, 0, o), P::MTE, T), 1e-12);
      const double slope = at(r.at(HG2BR2, P::DL_L, 0, o), P::DL_L, T + 0.5) - at(r.at(HG2BR2, P::DL_L, 0, o), P::DL_L, T - 0.5);
      EXPECT_NEAR(slope, at(r.at(HG2BR2, P::CTE, 0, o), P::CTE, T), 1e-10);
    }
    EXPECT_NEAR((2 * e[1] + e[2]) / 3, e[0], 1e-10);
    EXPECT_LT(e[2], 0);
    EXPECT_NEAR(7.307 / std::pow(1 + e[0], 3), at(rho, P::DENSITY, T), 1e-5);
  }
  for (int o = 0; o < 3; ++o) EXPECT_NEAR(0.0, at(r.at(HG2BR2, P::DL_L, 0, o), P::DL_L, 293), 1e-11);
}

TEST(SaltsBromidesP01, FamilyRecordChecks) {
  const Salts& r = p01();
  for (int i = 0; i < 10; ++i) SaltsTest::expectSaltRecord(r.record(i));
}
