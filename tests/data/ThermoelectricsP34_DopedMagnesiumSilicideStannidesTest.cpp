// zDefineThermoelectricsP34: Al- and Sb-doped Mg2Si0.75Sn0.25, Mg2Si0.3Sn0.7
// from two studies with Li and Bi, and Na-doped Mg2Si0.25Sn0.75.  What
// could slip: the three materials without a separator, which studies gave
// conductivities and which resistivities, the single-value pairs, the
// samples' compositions against their labels, the phase and orientation
// trees each property has of its own, the elastic constants by their
// stated ratios, the averages' two references, and the versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p34() { return classRun(34, 3); }

const Material& record(int i) { return p34().record(i); }

const int RHO = DefinePropNames::DENSITY, E = DefinePropNames::ELASTIC_MODULUS, G = DefinePropNames::SHEAR_MODULUS,
          NU = DefinePropNames::POISSONS_RATIO, B = DefinePropNames::BULK_MODULUS;
const int MG = 11, SI = 13, SN = 49, NA = 10;

TEST(ThermoelectricsP34, ThreeMaterialsWithoutSeparators) {
  const long ids[] = {15629, 14615, 15576};
  const int sets[] = {24, 42, 16};
  EXPECT_EQ(p34().start() + 3, p34().end());
  for (int i = 0; i < 3; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    EXPECT_NE(Material::BREAK_STRING, m.getFullName()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    EXPECT_EQ("thermoelectric", str(m.getOtherNames())) << i;
    EXPECT_FALSE(str(m.getComposition()).empty()) << i;
    EXPECT_EQ(0, m.getMolecularWeight()) << i;
    EXPECT_EQ(i == 1, !str(m.getMaterialNote()).empty()) << i;
  }
  // The transport-only records hold curves alone, every single value is
  // Mg2Si0.3Sn0.7's.
  int singles[3] = {0, 0, 0}, composed = 0;
  for (int i = 0; i < 3; ++i)
    DataTest::forEachDataSet(record(i), [&](int, int, int, const BlockOfData& d) {
      singles[i] += d.isSinglePointData();
      composed += !str(d.getComposition()).empty();
    });
  EXPECT_EQ(0, singles[0]);
  EXPECT_EQ(28, singles[1]);
  EXPECT_EQ(0, singles[2]);
  EXPECT_EQ(70, composed);
}

// The Al/Sb and the Mg2Si0.3Sn0.7 studies gave conductivities, the Na study
// resistivities; every set of a sample has its carriers' sign.  The Na
// samples' resistivities are 1 / (n e mu) of their carriers at 300 K, and
// the single-value pairs the reciprocal of the stated conductivities.
TEST(ThermoelectricsP34, PairsCarriersAndSigns) {
  int pairs = 0, signs = 0, stated = 0;
  for (int i = 0; i < 3; ++i) {
    const Material& m = record(i);
    pairs += expectResistivityPairs(m, [i](int, const BlockOfData&) { return i == 2; });
    signs += expectRecordCarrierSigns(m);
    stated += expectStatedCarrierResistivities(m, 0.02);
  }
  EXPECT_EQ(16, pairs);
  EXPECT_EQ(16, signs);
  EXPECT_EQ(4, stated);
  const Material& m = record(1);
  const double conductivities[][3] = {{0, -1, 2900}, {1, 2, 64400}, {2, 0, 117800}, {2, 1, 213800}};
  for (const auto& c : conductivities) {
    const BlockOfData& s = set(m, COND, (int)c[0], (int)c[1]);
    EXPECT_TRUE(s.isSinglePointData());
    EXPECT_NEAR(c[2], valueAt(s, COND, 293), 1e-3 * c[2]) << c[0] << " " << c[1];
  }
  for (int i : {0, 2})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      if (p == RES) {
        EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType()) << i << " " << q << " " << o;
      }
    });
}

// The Al/Sb and Na samples: each composed as its label says, the Al/Sb
// samples by the formula in their labels, the Na samples by their Na
// content in place of Mg.
TEST(ThermoelectricsP34, SamplesComposedAsLabelled) {
  DataTest::forEachDataSet(record(0), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(compositionOfLabel(str(DataTest::orientationLabel(record(0), p, q, o))), str(d.getComposition()))
        << p << " " << q << " " << o;
  });
  const char* const phases[] = {"Al doped", "Al and Sb doped", "Sb doped"};
  for (int q = 0; q < 3; ++q) EXPECT_EQ(phases[q], str(DataTest::phaseLabel(record(0), SEEBECK, q)));
  const Material& na = record(2);
  DataTest::forEachDataSet(na, [&](int p, int q, int o, const BlockOfData& d) {
    const std::string label = str(DataTest::orientationLabel(na, p, q, o));
    const double content = std::atof(label.c_str());  // the label starts with the Na content
    EXPECT_EQ(compositionOf({{MG, 2 - content}, {SI, 0.25}, {SN, 0.75}, {NA, content}}), str(d.getComposition()))
        << label;
    EXPECT_GT(content, 0) << label;
    EXPECT_EQ("Na doped", str(DataTest::phaseLabel(na, p, q)));
  });
}

// Mg2Si0.3Sn0.7's trees: phase 0 solid for the density, the undoped
// sample's carriers for its transport values, undoped and fully dense for
// the elastic study; the 3 at% Li sample orientation 0 for its density and
// moduli, orientation 2 for its transport; the averages at phase level of
// phase 3 under both references.
TEST(ThermoelectricsP34, Mg2Si03Sn07SamplesByProperty) {
  const Material& m = record(1);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, RHO, 0)));
  EXPECT_EQ("room temperature value", str(set(m, RHO, 0).getNote()));
  const std::string undoped = str(DataTest::phaseLabel(m, SEEBECK, 0));
  EXPECT_EQ("undoped, carrier concentration", undoped.substr(0, 30));
  for (int p : {RES, COND}) EXPECT_EQ(undoped, str(DataTest::phaseLabel(m, p, 0)));
  for (int p : {E, G, NU, B}) {
    EXPECT_EQ("undoped", str(DataTest::phaseLabel(m, p, 0)));
    EXPECT_EQ("fully dense", str(DataTest::orientationLabel(m, p, 0, 0)));
    EXPECT_EQ("", str(set(m, p, 0, 0).getComposition()));
    EXPECT_EQ("3 at% Li", str(DataTest::orientationLabel(m, p, 1, 0)));
    // The 0.75 at% Bi sample's moduli carry no composition, the 3.5 at% one's do.
    EXPECT_EQ("", str(set(m, p, 2, 0).getComposition()));
    EXPECT_EQ(str(set(m, SEEBECK, 2, 1).getComposition()), str(set(m, p, 2, 1).getComposition()));
    const BlockOfData& average = set(m, p, 3);
    EXPECT_EQ("average of all", str(DataTest::phaseLabel(m, p, 3)));
    EXPECT_EQ(str(ReferencesThermoelectrics::MATS_2022_MG2SI03SN07_DOPANTS) + "|||" +
                  str(ReferencesThermoelectrics::JAC_2020_MG2SI_MG2SN_MECHANICAL),
              str(average.getReference()));
  }
  EXPECT_EQ("3 at% Li", str(DataTest::orientationLabel(m, RHO, 1, 0)));
  const std::string li = str(DataTest::orientationLabel(m, SEEBECK, 1, 2));
  EXPECT_EQ("3 at% Li, carrier concentration", li.substr(0, 31));
  EXPECT_EQ(str(set(m, RHO, 1, 0).getComposition()), str(set(m, SEEBECK, 1, 2).getComposition()));
  EXPECT_EQ(curveTexts(set(m, E, 0, 0)), curveTexts(set(m, E, 3)));
  // The Li-doped samples of the nanostructure study by their Li content.
  for (int o : {0, 1}) {
    const std::string label = str(DataTest::orientationLabel(m, SEEBECK, 1, o));
    const double li = std::atof(label.c_str()) / 100;
    EXPECT_EQ(compositionOf({{MG, 2}, {2, li}, {SI, 0.3}, {SN, 0.7}}), str(set(m, SEEBECK, 1, o).getComposition()))
        << label;
  }
}

// The elastic constants: the fully dense sample's shear and bulk moduli E
// / (2 (1 + v)) and E / (3 (1 - 2v)); each sample's moduli at 293 K fit
// its room-temperature E, G and v together.
TEST(ThermoelectricsP34, ElasticConstantsFitTogether) {
  const Material& m = record(1);
  for (double T = 293; T <= 618; T += 65) {
    const double e = valueAt(set(m, E, 0, 0), E, T), v = valueAt(set(m, NU, 0, 0), NU, T);
    EXPECT_NEAR(e / (2 * (1 + v)), valueAt(set(m, G, 0, 0), G, T), 1e-7 * e) << T;
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueAt(set(m, B, 0, 0), B, T), 1e-7 * e) << T;
  }
  const int samples[][2] = {{1, 0}, {2, 0}, {2, 1}};
  for (const auto& s : samples) {
    const double e = valueAt(set(m, E, s[0], s[1]), E, 293), g = valueAt(set(m, G, s[0], s[1]), G, 293);
    const double v = valueAt(set(m, NU, s[0], s[1]), NU, 293), b = valueAt(set(m, B, s[0], s[1]), B, 293);
    EXPECT_NEAR(2 * g * (1 + v), e, 0.005 * e) << s[0] << " " << s[1];
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), b, 0.01 * b) << s[0] << " " << s[1];
    EXPECT_FALSE(set(m, E, s[0], s[1]).isSinglePointData());
  }
}

// Versions: 968 for the Al/Sb and 966 for the Na study; in Mg2Si0.3Sn0.7
// 962 for the dopant study's Seebeck values, 958 for its other values but
// the undoped density (the default), the default for the elastic study
// and 964 for the nanostructure study and the averages.
TEST(ThermoelectricsP34, Versions) {
  for (int i = 0; i < 3; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      int expected = i == 0 ? 968 : 966;
      if (i == 1) {
        const bool elasticStudy = q == 0 && o == 0;
        const bool nanostructure = q == 1 && !d.isSinglePointData() && p != E;
        if (q == 3 || nanostructure)
          expected = 964;
        else if (elasticStudy || (p == RHO && q == 0))
          expected = 948;
        else
          expected = p == SEEBECK ? 962 : 958;
      }
      EXPECT_EQ(expected, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
    });
}

}  // namespace
