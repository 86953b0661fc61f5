// zDefineThermoelectricsP06: BiCuSeO undoped, Zn-doped and non-stoichiometric,
// and Na-doped BiCuSeO co-doped with Pb.  What could slip: one sample's
// labels that differ from property to property, the note builder of each
// source's pairs, which sets carry their sample's composition, the built
// carrier labels, and the carriers' signs and resistivities.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p06() {
  static const Thermoelectrics run(6, 6, 25, 3);
  return run;
}

const Material& bicuseo() { return p06().record(1); }
const Material& sodium() { return p06().record(2); }

TEST(ThermoelectricsP06, RecordsAndTheirSets) {
  EXPECT_EQ(-1, p06().record(0).getUniqueID());
  EXPECT_EQ(14616, bicuseo().getUniqueID());
  EXPECT_EQ(16211, sodium().getUniqueID());
  EXPECT_EQ(69, DataTest::countDataSets(bicuseo()));
  EXPECT_EQ(17, DataTest::countDataSets(sodium()));
  // The doped compound's composition has no molecular weight.
  EXPECT_GT(bicuseo().getMolecularWeight(), 360);
  EXPECT_EQ(0, sodium().getMolecularWeight());
  EXPECT_EQ("Bi Cu Se O", str(sodium().getElementFamily()));
}

// The two hot-pressing studies' samples are labelled with the year in
// brackets under the thermal conductivity and without them elsewhere; the
// Zn-for-Cu study's sample alike under every property.
TEST(ThermoelectricsP06, LabelsOfOneSampleByProperty) {
  const Material& m = bicuseo();
  EXPECT_EQ("Zn-for-Bi study (2019)", str(DataTest::orientationLabel(m, K, 0, 0)));
  for (int p : {SEEBECK, RES, COND}) {
    EXPECT_EQ("Zn-for-Bi study 2019", str(DataTest::orientationLabel(m, p, 0, 0))) << p;
    EXPECT_EQ("Bi- and O-deficient study 2018", str(DataTest::orientationLabel(m, p, 0, 1))) << p;
  }
  EXPECT_EQ("Zn-for-Cu study", str(DataTest::orientationLabel(m, K, 0, 2)));
  EXPECT_EQ("Zn-for-Cu study", str(DataTest::orientationLabel(m, RES, 0, 2)));
  EXPECT_EQ("non-stoichiometric", str(DataTest::phaseLabel(m, SEEBECK, 2)));
  EXPECT_EQ("0.125 Zn, Zn-for-Cu study", str(DataTest::orientationLabel(m, K, 1, 9)));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, K, 0));
}

// The hot-pressing studies give resistivities, the Zn-for-Cu study
// conductivities; one sample's thermal-conductivity note has its own
// preparation text.
TEST(ThermoelectricsP06, PairNotesBySource) {
  const Material& m = bicuseo();
  EXPECT_EQ(str(set(m, RES, 1, 0).getNote()) + ", calculated as the reciprocal of the resistivity",
            str(set(m, COND, 1, 0).getNote()));
  EXPECT_EQ(str(set(m, COND, 1, 1).getNote()) + ", calculated as the reciprocal of the conductivity",
            str(set(m, RES, 1, 1).getNote()));
  EXPECT_EQ(0u, str(set(m, K, 1, 4).getNote()).find("94% dense hot-pressed pellets, p-type, calculated"));
  const std::string k00 = str(set(m, K, 0, 0).getNote());
  const std::string tail =
      "dense, p-type, calculated from the thermal diffusivity by the authors, extrapolated from $$50C$$ to $$20C$$";
  EXPECT_EQ(k00.size() - tail.size(), k00.rfind(tail));
}

// Which sets carry their sample's composition: the Zn-for-Bi pairs do, the
// Zn-for-Cu pairs and the Zn-doped Seebeck curves do not; every set of the
// deficient samples does; Na/Pb samples' Seebeck curves only without Pb.
TEST(ThermoelectricsP06, CompositionsOfTheSamples) {
  const Material &m = bicuseo(), &na = sodium();
  EXPECT_NE("", str(set(m, RES, 1, 0).getComposition()));
  EXPECT_EQ("", str(set(m, RES, 1, 1).getComposition()));
  EXPECT_NE("", str(set(m, K, 1, 1).getComposition()));
  for (int o = 0; o < 10; ++o) EXPECT_EQ("", str(set(m, SEEBECK, 1, o).getComposition())) << o;
  for (int o = 0; o < 4; ++o) EXPECT_NE("", str(set(m, SEEBECK, 2, o).getComposition())) << o;
  EXPECT_NE("", str(set(na, SEEBECK, 0, 0).getComposition()));
  EXPECT_EQ("", str(set(na, SEEBECK, 1, 0).getComposition()));
  EXPECT_EQ(str(set(na, K, 1, 2).getComposition()), str(set(na, COND, 1, 2).getComposition()));
}

// The carrier labels print the mobilities 10.28, 10.21 and 5.78 as 10.3,
// 10.2 and 5.78; the 0.08 Pb sample states no carriers.
TEST(ThermoelectricsP06, CarrierLabelsOfTheNaPbSamples) {
  const Material& na = sodium();
  EXPECT_NE(std::string::npos, str(set(na, K, 0, 0).getNote()).find("EE(3.2^19)EE/cm^3, mobility = 10.3 cm^2/(V-s)"));
  EXPECT_NE(std::string::npos, str(set(na, SEEBECK, 1, 0).getNote()).find("mobility = 10.2 cm^2/(V-s)"));
  EXPECT_NE(std::string::npos, str(set(na, RES, 1, 1).getNote()).find("mobility = 5.78 cm^2/(V-s)"));
  EXPECT_EQ(std::string::npos, str(set(na, RES, 1, 2).getNote()).find("carrier concentration"));
}

TEST(ThermoelectricsP06, VersionsOfTheDensitiesAndDeficientPairs) {
  EXPECT_EQ("948", str(set(bicuseo(), DefinePropNames::DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("974", str(set(sodium(), DefinePropNames::DENSITY, 0).getAddEditHistoryVersionStr()));
  for (int o = 0; o < 4; ++o) EXPECT_EQ("948 964", str(set(bicuseo(), COND, 2, o).getAddEditHistoryVersionStr())) << o;
}

// Every sample is p-type; the Na/Pb samples' resistivities are 1 / (n e mu)
// of their stated carriers at 293 K.
TEST(ThermoelectricsP06, SignsAndResistivitiesFollowTheCarriers) {
  EXPECT_EQ(17, expectRecordCarrierSigns(bicuseo()));
  EXPECT_EQ(4, expectRecordCarrierSigns(sodium()));
  EXPECT_EQ(3, expectStatedCarrierResistivities(sodium(), 0.02));
}

}  // namespace
