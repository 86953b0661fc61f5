// zDefineThermoelectricsP49: titanium disulfide pure and with tin, the
// pseudogap titanium-ruthenium borides and the NiSn half-Heusler compounds,
// each group after a separator.  What could slip: the separators and
// identities (which records take a molecular weight, the borides' notes),
// the specific heat made of the heat capacity, the diffusivities made of
// other sets, phase labels per property, which sources gave resistivities,
// the tested compositions, the signs and versions.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p49() { return classRun(49, 20); }
const Material& record(int i) { return p49().record(i); }

constexpr int RHO = DefinePropNames::DENSITY, DIF = DefinePropNames::THERMAL_DIFFUSIVITY;
const int TIS2 = 1, BORIDES = 6, HFNISN = 14, ZRNISN = 15, DOPED = 19;

TEST(ThermoelectricsP49, SeventeenMaterialsAfterThreeSeparators) {
  EXPECT_EQ(p49().start() + 20, p49().end());
  const long ids[] = {-1,    14590, 14591, 14592, 14593, -1,   15434, 15438, 15435, 15440,
                      15437, 15436, 15439, -1,    1363,  1364, 14633, 14634, 14635, 15624};
  const int sets[] = {0, 8, 4, 4, 4, 0, 7, 7, 7, 7, 7, 7, 7, 0, 6, 7, 6, 6, 6, 20};
  for (int i = 0; i < 20; ++i) {
    const Material& m = record(i);
    const bool separator = ids[i] < 0, boride = i >= BORIDES && i < BORIDES + 7;
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    EXPECT_EQ(separator, str(m.getFullName()) == str(Material::BREAK_STRING)) << i;
    EXPECT_EQ(separator, str(m.getElementFamily()).empty()) << i;
    EXPECT_EQ(separator, str(m.getComposition()).empty()) << i;
    const std::string other = separator ? "" : i < BORIDES + 7 ? "thermoelectric" : "thermoelectric half-heusler";
    EXPECT_EQ(other, str(m.getOtherNames())) << i;
    EXPECT_EQ(boride, str(m.getMaterialNote()).find("Debye temperature near $$") == 0) << i;
    const bool withWeight = i == TIS2 || boride || i == HFNISN || i == ZRNISN;
    EXPECT_EQ(withWeight, m.getMolecularWeight() > 0) << i;
  }
}

// The specific heat is the heat capacity's text with the record's molecular
// weight appended; the diffusivities are the conductivities over 4.184 cp
// and the density of their record.
TEST(ThermoelectricsP49, SpecificHeatAndDiffusivitiesComeFromTheirSets) {
  const Material& m = record(TIS2);
  const BlockOfData &cpm = set(m, CPM, 0), &cp = set(m, CP, 0);
  EXPECT_EQ(str(cpm.getEquation(0)) + str(m.getMolecularWeightStr()), str(cp.getEquation(0)));
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, cp.getEquationType());
  for (double T : {293.0, 600.0, 900.16})
    EXPECT_NEAR(valueAt(cpm, CPM, T), valueAt(cp, CP, T) * m.getMolecularWeight(), 1e-9) << T;
  for (int i : {TIS2, 6, 7, 8, 9, 10, 11, 12}) {
    const Material& r = record(i);
    const BlockOfData &k = set(r, K, 0), &c = set(r, CP, 0), &d = set(r, DIF, 0);
    const double rho = valueAt(set(r, RHO, 0), RHO, 293.15);
    for (int j = 0; j <= 4; ++j) {
      const double T = d.getTemperature(0) + (d.getTemperature(d.getNumOfEqu()) - d.getTemperature(0)) * j / 4;
      const double expected = valueAt(k, K, T) / (4.184 * valueAt(c, CP, T) * rho);
      EXPECT_NEAR(expected, valueAt(d, DIF, T), 2e-3 * expected) << i << " " << T;
    }
    // TiS2's diffusivity points to the other sets' sources, the borides' to
    // their study; only the first boride's note lacks the extrapolation.
    EXPECT_EQ(i == TIS2 ? str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY) : str(k.getReference()),
              str(d.getReference()))
        << i;
    EXPECT_EQ(i > BORIDES, str(d.getNote()).find("extrapolated from") != std::string::npos) << i;
  }
  // The TiS2 density has neither note nor source.
  EXPECT_EQ("", str(set(m, RHO, 0).getReference()));
}

// The borides' study gave conductivities, the others resistivities; the
// signs follow the carriers each note names.
TEST(ThermoelectricsP49, PairsAndSigns) {
  int pairs = 0, signs = 0;
  for (int i = 0; i < 20; ++i) {
    const bool boride = i >= BORIDES && i < BORIDES + 7;
    pairs += expectResistivityPairs(record(i), [&](int, const BlockOfData&) { return !boride; });
    signs += expectRecordCarrierSigns(record(i));
  }
  EXPECT_EQ(21, pairs);
  EXPECT_EQ(4 + 7 + 2 + 3 + 5, signs);
  EXPECT_EQ(3, set(record(9), RES, 0).getNumOfEqu());
  // The 0.075 Sn sample states no carriers: its note ends with their type.
  const std::string note = str(set(record(3), K, 0).getNote());
  EXPECT_EQ(str(ReferencesThermoelectrics::N_TYPE_CARRIERS),
            note.substr(note.size() - str(ReferencesThermoelectrics::N_TYPE_CARRIERS).size()));
  // 1 / (n e mu) of the stated carriers at room temperature: the tin-doped
  // TiS2 and every sample of the doping study.
  for (int i : {2, 4}) EXPECT_EQ(1, expectStatedCarrierResistivities(record(i), 0.05)) << i;
  EXPECT_EQ(5, expectStatedCarrierResistivities(record(DOPED), 0.02));
}

// Phases belong to each property: ZrNiSn's density is a solid phase, its
// curves the phase labelled by the carrier concentration.
TEST(ThermoelectricsP49, PhaseLabelsAndTestedCompositions) {
  for (int i : {HFNISN, ZRNISN}) {
    const Material& m = record(i);
    const std::string label = str(DataTest::phaseLabel(m, SEEBECK, 0));
    EXPECT_EQ(0u, label.find("carrier concentration = EE(")) << label;
    for (int p : {K, DIF, CP, RES, COND}) EXPECT_EQ(label, str(DataTest::phaseLabel(m, p, 0))) << p;
    EXPECT_NE(std::string::npos, str(set(m, SEEBECK, 0).getNote()).find(label));
  }
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(record(ZRNISN), RHO, 0)));
  for (int i = 16; i <= 18; ++i) EXPECT_EQ("directionally solidified", str(DataTest::phaseLabel(record(i), K, 0)));
  const Material& m = record(DOPED);
  int tested = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    const std::string label = str(DataTest::orientationLabel(m, p, q, o));
    EXPECT_EQ(q == 0 ? "" : compositionOfLabel(label), str(d.getComposition())) << label;
    EXPECT_EQ(293, d.getTemperature(0));
    EXPECT_EQ(728.16, d.getTemperature(1));
    tested += q > 0;
  });
  EXPECT_EQ(16, tested);
}

TEST(ThermoelectricsP49, VersionsAndSegments) {
  int segments[4] = {};
  for (int i = 1; i < 20; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      int version = i < BORIDES ? 948 : i < HFNISN ? 962 : 968;
      if (i < BORIDES && p == SEEBECK) version = 962;
      if ((i == TIS2 && (p == CP || p == CPM)) || (i == ZRNISN && p == RHO)) version = 970;
      EXPECT_EQ(version, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
      EXPECT_EQ(0, d.getRefTemperatureK());
      ASSERT_LE(d.getNumOfEqu(), 3);
      ++segments[d.getNumOfEqu()];
    });
  EXPECT_EQ(2, segments[3]);
}

}  // namespace
