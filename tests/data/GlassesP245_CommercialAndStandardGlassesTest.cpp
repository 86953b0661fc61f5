// The commercial silicate glasses of zDefineGlassesP245 behind separators tagged "Si": the two optical crowns with
// their four moduli of one study, v and K from E and G; the Pittsburgh plate glasses, 3235 with the reports'
// expansion, density, diffusivity, single moduli and three emissivities by thickness, 7265 chemically strengthened
// and annealed, 9330 with its conductivity and specific heat.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/GlassesP245_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGlasses.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LIGHT_CROWN = 1482, BORO_CROWN = 1483, PLATE3235 = 1484, PLATE7265 = 16301, PLATE9330 = 1485;

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {LIGHT_CROWN, "Light crown 512", 4, 0}, {BORO_CROWN, "Borosilicate crown 517", 4, 0},
    {PLATE3235, "Pittsburgh plate 3235", 11, 3}, {PLATE7265, "Pittsburgh plate 7265", 8, 0},
    {PLATE9330, "Pittsburgh plate 9330", 2, 0}};

// An optical crown: the degrees of E, G, v and K.
struct Crown {
  long uid;
  int e, g, nu, k;
};
const Crown CROWNS[] = {{LIGHT_CROWN, 2, 2, 3, 2}, {BORO_CROWN, 2, 2, 3, 1}};
// clang-format on

std::string versionOf(const BlockOfData& d) { return str(d.getAddEditHistoryVersionStr()); }
const std::string DEFAULT_VERSION = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);

TEST(GlassesP245_CommercialAndStandardGlasses, AppendsTheCrownsAndPlatesAfterASeparator) {
  const Glasses& g = classP245();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(29, total.curves);
  EXPECT_EQ(3, total.singles);
  expectTaggedSeparator(g.record(0), "Si");
}

// The crowns and 3235 from their oxide lists; 3235's strain point in degrees Fahrenheit, the other two plates
// without a composition, 7265 with its other names.
TEST(GlassesP245_CommercialAndStandardGlasses, IdentityOfTheCrownsAndPlates) {
  const Glasses& g = classP245();
  for (long uid : {LIGHT_CROWN, BORO_CROWN, PLATE3235, PLATE7265, PLATE9330}) {
    SCOPED_TRACE(uid);
    const Material& m = g.byId(uid);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    EXPECT_EQ(0, m.getTg());
    EXPECT_EQ(0, m.getTmp());
    EXPECT_EQ(uid == PLATE7265, !str(m.getOtherNames()).empty());
    const bool built = uid == LIGHT_CROWN || uid == BORO_CROWN || uid == PLATE3235;
    if (built) {
      expectOxideComposition(m, 55, 70);
    } else {
      EXPECT_EQ("", str(m.getComposition()));
      EXPECT_EQ(0, m.getMolecularWeight());
    }
    EXPECT_EQ(uid == PLATE3235, !str(m.getMaterialNote()).empty());
  }
  const std::string note = str(g.byId(PLATE3235).getMaterialNote());
  EXPECT_EQ(std::vector<int>({920, 0, 0, 0}), criticalPointsOf(note));
  EXPECT_EQ("F$$", note.substr(note.size() - 3));
}

// Four moduli of one study on 293 to 823.16 K in their degrees, v within 2E-04 and K within 2 % of E and G.
TEST(GlassesP245_CommercialAndStandardGlasses, CrownModuliOfOneStudy) {
  const Glasses& g = classP245();
  const std::string fromEG = str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G);
  for (const Crown& c : CROWNS) {
    SCOPED_TRACE(c.uid);
    const int props[] = {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS};
    const int degrees[] = {c.e, c.g, c.nu, c.k};
    for (int i = 0; i < 4; ++i) {
      const BlockOfData& d = g.at(c.uid, props[i], 0);
      EXPECT_EQ(std::vector<double>({293, 823.16}), breaksOf(d)) << props[i];
      EXPECT_EQ(std::vector<int>{degrees[i]}, degreesOf(d)) << props[i];
      EXPECT_EQ(str(ReferencesGlasses::JACS_1956_1962), str(d.getReference()));
      EXPECT_EQ(DEFAULT_VERSION, versionOf(d));
      EXPECT_EQ(i < 2 ? "" : fromEG, str(d.getNote())) << props[i];
    }
    expectNuAndBulkOfEAndG(g, c.uid, -1, 293, 823.16, 2e-4, 0.02);
  }
  // The borosilicate crown is the stiffer of the two.
  EXPECT_GT(valueAt(g.at(BORO_CROWN, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293),
            valueAt(g.at(LIGHT_CROWN, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293));
}

// 3235: dL/L 6.2E-06 (T - 293 K), its mean and instantaneous CTE that constant, the density 2.640 g/cm^3 carried
// along it within 1E-08; the diffusivity k / (rho cp) within 0.05 % with cp in joules; G and K of E at 293 K and the
// single v; the versions of the air force's reports.
TEST(GlassesP245_CommercialAndStandardGlasses, Plate3235ExpansionDiffusivityAndModuli) {
  const Glasses& g = classP245();
  expectExpansionGroup(g, PLATE3235, 1e-9, 2.640, 1e-8);
  for (double T = 293; T <= 663.16; T += 10)
    EXPECT_DOUBLE_EQ(valueAt(g.at(PLATE3235, P::MTE, 0), P::MTE, T), valueAt(g.at(PLATE3235, P::CTE, 0), P::CTE, T));
  EXPECT_EQ(0, g.at(PLATE3235, P::CTE, 0).getRefTemperatureK());
  const BlockOfData &k = g.at(PLATE3235, P::THERMAL_CONDUCTIVITY, 0), &rho = g.at(PLATE3235, P::DENSITY, 0),
                    &cp = g.at(PLATE3235, P::SPECIFIC_HEAT, 0), &a = g.at(PLATE3235, P::THERMAL_DIFFUSIVITY, 0);
  for (double T = 293; T <= 700; T += 1) {
    const double quotient = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                            (valueAt(rho, P::DENSITY, T) * valueAt(cp, P::SPECIFIC_HEAT, T) * 4.184);
    EXPECT_NEAR(1, valueAt(a, P::THERMAL_DIFFUSIVITY, T) / quotient, 5e-4) << T;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(a.getReference()));
  const BlockOfData& e = g.at(PLATE3235, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ(std::vector<double>({293, 690, 818.16}), breaksOf(e));
  EXPECT_EQ(std::vector<int>({3, 4}), degreesOf(e));
  expectSingleGAndKOfEAndNu(g, PLATE3235, valueAt(e, P::ELASTIC_MODULUS, 293), 1e-4);
  DataTest::forEachDataSet(g.byId(PLATE3235), [&](int property, int, int, const BlockOfData& d) {
    const bool thermal =
        property == P::THERMAL_CONDUCTIVITY || property == P::SPECIFIC_HEAT || property == P::NORMAL_TOTAL_EMISSIVITY;
    EXPECT_EQ(thermal ? DEFAULT_VERSION : "976", versionOf(d)) << property;
  });
}

// The emissivities of 3235 by thickness, 0.1875, 0.25 and 0.5 inch in orientations 0 to 2, the thicker the higher;
// only the 0.25 inch label lacks "thick"; the 0.25 inch zones meet within 3E-05.
TEST(GlassesP245_CommercialAndStandardGlasses, Plate3235EmissivityRisesWithThickness) {
  const Glasses& g = classP245();
  const int EM = P::NORMAL_TOTAL_EMISSIVITY;
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = g.at(PLATE3235, EM, 0, o);
    EXPECT_EQ(88, d.getTemperature(0)) << o;
    EXPECT_EQ(755.41, d.getTemperature(d.getNumOfEqu())) << o;
    EXPECT_EQ(o != 1, g.orientationLabel(PLATE3235, EM, 0, o).find("thick") != std::string::npos) << o;
    EXPECT_EQ(o == 1 ? 2 : 1, d.getNumOfEqu()) << o;
  }
  for (double T = 88; T <= 755.41; T += 5) {
    EXPECT_LT(valueAt(g.at(PLATE3235, EM, 0, 0), EM, T), valueAt(g.at(PLATE3235, EM, 0, 1), EM, T)) << T;
    EXPECT_LT(valueAt(g.at(PLATE3235, EM, 0, 1), EM, T), valueAt(g.at(PLATE3235, EM, 0, 2), EM, T)) << T;
  }
  expectZonesMeet(g.at(PLATE3235, EM, 0, 1), EM, 3e-5);
}

// 7265 strengthened to 838.16 K and annealed to 873.16 K: E and G quartics, v quintics within 2E-04 and K quartics
// within 2 % of E and G; the strengthened glass the stiffer; v's and K's notes the state's note and how they are
// calculated; version 976 throughout.
TEST(GlassesP245_CommercialAndStandardGlasses, Plate7265StrengthenedAndAnnealed) {
  const Glasses& g = classP245();
  const std::string fromEG = str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G);
  const double tops[] = {838.16, 873.16};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const std::string state = str(g.at(PLATE7265, P::ELASTIC_MODULUS, 0, o).getNote());
    for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
      const BlockOfData& d = g.at(PLATE7265, p, 0, o);
      EXPECT_EQ(std::vector<double>({293, tops[o]}), breaksOf(d)) << p;
      EXPECT_EQ(std::vector<int>{p == P::POISSONS_RATIO ? 5 : 4}, degreesOf(d)) << p;
      EXPECT_EQ("976", versionOf(d));
      EXPECT_EQ(str(ReferencesGlasses::WADC_TR_56_645_Part_11), str(d.getReference()));
      const bool fromModuli = p == P::POISSONS_RATIO || p == P::BULK_MODULUS;
      EXPECT_EQ(fromModuli ? state + ", " + fromEG : state, str(d.getNote())) << p;
    }
    EXPECT_EQ(g.orientationLabel(PLATE7265, P::ELASTIC_MODULUS, 0, o),
              g.orientationLabel(PLATE7265, P::BULK_MODULUS, 0, o));
    expectNuAndBulkOfEAndG(g, PLATE7265, o, 293, tops[o], 2e-4, 0.02);
  }
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS})
    EXPECT_GT(valueAt(g.at(PLATE7265, p, 0, 0), p, 293), valueAt(g.at(PLATE7265, p, 0, 1), p, 293)) << p;
}

// 9330: a quartic conductivity to 680 K rising throughout, a constant specific heat from 200 K.
TEST(GlassesP245_CommercialAndStandardGlasses, Plate9330ConductivityAndSpecificHeat) {
  const Glasses& g = classP245();
  const BlockOfData &k = g.at(PLATE9330, P::THERMAL_CONDUCTIVITY, 0), &cp = g.at(PLATE9330, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(std::vector<double>({293, 680}), breaksOf(k));
  EXPECT_EQ(std::vector<int>{4}, degreesOf(k));
  EXPECT_EQ(std::vector<double>({200, 755.41}), breaksOf(cp));
  EXPECT_EQ(std::vector<int>{0}, degreesOf(cp));
  for (double T = 294; T <= 680; T += 1)
    EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, T), valueAt(k, P::THERMAL_CONDUCTIVITY, T - 1)) << T;
  EXPECT_EQ(str(g.at(PLATE3235, P::THERMAL_CONDUCTIVITY, 0).getReference()), str(k.getReference()));
}

}  // namespace
