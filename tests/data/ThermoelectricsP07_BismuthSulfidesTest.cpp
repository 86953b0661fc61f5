// zDefineThermoelectricsP07: Bi2S3 solid and liquid, and the misfit-layer
// sulfide (BiS)1.2(TiS2)2 undoped and with eleven dopants.  What could slip:
// phase-level and orientation-level sets side by side, the molecular weight
// the specific heat carries, the pair notes, the diffusivity's reference,
// the sample compositions and carriers, and the densities over 0.97.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p07() {
  static const Thermoelectrics run(7, 7, 25, 3);
  return run;
}

const Material& bi2s3() { return p07().record(1); }
const Material& misfit() { return p07().record(2); }

constexpr int RHO = DefinePropNames::DENSITY;

TEST(ThermoelectricsP07, RecordsAndTheirSets) {
  EXPECT_EQ(-1, p07().record(0).getUniqueID());
  EXPECT_EQ(3548, bi2s3().getUniqueID());
  EXPECT_EQ(15528, misfit().getUniqueID());
  EXPECT_EQ(16, DataTest::countDataSets(bi2s3()));
  EXPECT_EQ(70, DataTest::countDataSets(misfit()));
  EXPECT_DOUBLE_EQ(1123.15, bi2s3().getTmp());
  EXPECT_EQ(0, misfit().getMolecularWeight());
}

// Bi2S3's solid phase holds phase-level and "hot-pressed" sets side by
// side, its liquid phase-level sets only; the misfit sulfide's undoped phase
// is phase-level, its dopants' phases orientation-level with three Cr levels.
TEST(ThermoelectricsP07, PhaseAndOrientationLevels) {
  EXPECT_NE(nullptr, DataTest::dataSet(bi2s3(), CPM, 0));
  EXPECT_NE(nullptr, DataTest::dataSet(bi2s3(), DefinePropNames::THERMAL_DIFFUSIVITY, 0));
  EXPECT_EQ("hot-pressed", str(DataTest::orientationLabel(bi2s3(), K, 0, 0)));
  EXPECT_EQ(nullptr, DataTest::dataSet(bi2s3(), K, 0));
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(bi2s3(), RES, 1)));
  EXPECT_EQ(9, set(bi2s3(), COND, 1).getEquationType());
  EXPECT_NE(nullptr, DataTest::dataSet(misfit(), SEEBECK, 0));
  for (int q = 1; q <= 11; ++q) EXPECT_EQ(nullptr, DataTest::dataSet(misfit(), SEEBECK, q)) << q;
  EXPECT_EQ("0.1 Cr, CC((BiS)1.2(Ti0.95Cr0.1S2)2)CC", str(DataTest::orientationLabel(misfit(), K, 3, 2)));
  EXPECT_EQ(2, set(misfit(), K, 3, 2).getNumOfEqu());
}

// The specific heat is the heat-capacity text with the record's molecular
// weight appended; the heat capacity has none.
TEST(ThermoelectricsP07, SpecificHeatCarriesTheMolecularWeight) {
  const std::string mw = str(bi2s3().getMolecularWeightStr());
  for (int q : {0, 1}) {
    EXPECT_EQ(str(set(bi2s3(), CPM, q).getEquation(0)) + mw, str(set(bi2s3(), CP, q).getEquation(0))) << q;
    EXPECT_NEAR(valueAt(set(bi2s3(), CPM, q), CPM, 900) / bi2s3().getMolecularWeight(),
                valueAt(set(bi2s3(), CP, q), CP, 900), 1e-9)
        << q;
  }
}

// Both records give conductivities; the diffusivity cites the other sets.
TEST(ThermoelectricsP07, NotesAndReferences) {
  for (int q : {0, 1}) {
    const BlockOfData& cond = q ? set(bi2s3(), COND, 1) : set(bi2s3(), COND, 0, 0);
    const BlockOfData& res = q ? set(bi2s3(), RES, 1) : set(bi2s3(), RES, 0, 0);
    EXPECT_EQ(str(cond.getNote()) + ", calculated as the reciprocal of the conductivity", str(res.getNote())) << q;
  }
  EXPECT_EQ("see the references for the thermal conductivity, specific heat, and density",
            str(set(bi2s3(), DefinePropNames::THERMAL_DIFFUSIVITY, 0).getReference()));
  EXPECT_NE(std::string::npos, str(set(misfit(), K, 2, 0).getReference()).find(")|||TT("));
  EXPECT_EQ(std::string::npos, str(set(misfit(), K, 1, 0).getReference()).find("|||"));
}

// The misfit samples: densities stored over 0.97, the density note alone,
// the curves with their carriers (a mobility alone for two Cr samples).
TEST(ThermoelectricsP07, MisfitSamples) {
  EXPECT_NEAR(4.38 / 0.97, valueAt(set(misfit(), RHO, 0), RHO, 293), 1e-6);
  EXPECT_NEAR(4.25 / 0.97, valueAt(set(misfit(), RHO, 1, 0), RHO, 293), 1e-6);
  // a single value's note ends as the data model ends it
  const std::string rt = ", room temperature value", density = str(set(misfit(), RHO, 5, 0).getNote());
  ASSERT_EQ(density.size() - rt.size(), density.rfind(rt));
  const std::string n2 = density.substr(0, density.size() - rt.size());
  EXPECT_EQ(n2, str(set(misfit(), RHO, 3, 0).getNote()).substr(0, n2.size()));
  EXPECT_EQ(n2 + ", carrier concentration = EE(3.9^21)EE/cm^3, mobility = 1.3 cm^2/(V-s)",
            str(set(misfit(), SEEBECK, 5, 0).getNote()));
  EXPECT_EQ(n2 + ", mobility = 2.2 cm^2/(V-s)", str(set(misfit(), K, 3, 0).getNote()));
  EXPECT_NE(std::string::npos, str(set(misfit(), RHO, 9, 0).getComposition()).find("Sr"));
  EXPECT_EQ(str(set(misfit(), RHO, 9, 0).getComposition()), str(set(misfit(), COND, 9, 0).getComposition()));
}

// Every sample is n-type; where both carriers are stated the resistivity
// is 1 / (n e mu) at 293 K.
TEST(ThermoelectricsP07, SignsAndResistivitiesFollowTheCarriers) {
  EXPECT_EQ(1, expectRecordCarrierSigns(bi2s3()));
  EXPECT_EQ(14, expectRecordCarrierSigns(misfit()));
  EXPECT_EQ(12, expectStatedCarrierResistivities(misfit(), 0.02));
}

}  // namespace
