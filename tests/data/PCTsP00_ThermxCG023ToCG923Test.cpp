// Thermx CG023, CG033 and CG923 (zDefinePCTsP00): records and counts, the
// tensile and flexural values by standard, the melt constants on each
// grade's own melting range, the surface resistivities and the resistivity
// and conductivity pairs, the expansion groups, and CG923's strength and
// elongation over temperature and stress-strain curves from -20 to 150 C.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/UserLabels.h"
#include "data/PCTsTestSupport.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PCTsTest;

constexpr long CG023 = 13085, CG033 = 13086, CG923 = 13087;
constexpr long UNFLAMED[] = {CG023, CG033};

const Run& run() { return classRun(0, 3); }

// clang-format off
const Record RECORDS[] = {
    {CG023, "Thermx CG023", 378.15, 558.15, 20, 14, 8},
    {CG033, "Thermx CG033", 378.15, 556.15, 30, 14, 8},
    {CG923, "Thermx CG923", 0,      558.15, 20, 20, 3},
};
// clang-format on

TEST(PCTsP00_ThermxCG023ToCG923, AppendsThreeGradesWithoutASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(run().byId(CG023).getOtherNames()), str(run().byId(CG923).getOtherNames()));
  EXPECT_NE(str(run().byId(CG023).getOtherNames()), str(run().byId(CG033).getOtherNames()));
  EXPECT_NE(std::string::npos, str(run().byId(CG923).getComposition()).find("flame retardant"));
  for (long uid : UNFLAMED) {
    SCOPED_TRACE(uid);
    const std::string note = str(run().byId(uid).getMaterialNote());
    EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("HB", "1.5")) + ", breakdown strength (AC) = DS("));
    EXPECT_EQ(std::string::npos, str(run().byId(uid).getComposition()).find("flame retardant"));
  }
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "1.5")), str(run().byId(CG923).getMaterialNote()));
}

// Every set carries the default version but the two surface resistivities
// ("992"); CG023's is the minimum-value one, CG033's is noted by its
// standard.
TEST(PCTsP00_ThermxCG023ToCG923, SurfaceResistivitiesAndVersions) {
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY)),
            str(run().at(CG023, SR, 0).note));
  const std::string cg033 = str(run().at(CG033, SR, 0).note);
  EXPECT_FALSE(cg033.empty());
  EXPECT_EQ(std::string::npos, cg033.find(str(run().at(CG023, SR, 0).note)));
  int surfaces = 0;
  for (long uid : {CG023, CG033, CG923}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      if (p == SR) {
        ++surfaces;
        EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
        EXPECT_EQ(1e15, run().value(uid, SR, 0, -1, 293.15));
      } else {
        EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
      }
    });
  }
  EXPECT_EQ(2, surfaces);
}

// The resistivity pair at orientation 0 "IEC 62631-3-1" of the solid: one
// stored value, read back as its reciprocal for the conductivity, noted a
// maximum as resistivity and a minimum as conductivity.
TEST(PCTsP00_ThermxCG023ToCG923, ResistivityPairsShareTheirValue) {
  const int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  for (long uid : UNFLAMED) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = run().at(uid, R, 0, 0), &c = run().at(uid, C, 0, 0);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_EQ(1e13, run().value(uid, R, 0, 0, 293.15));
    EXPECT_NEAR(1e-13, run().value(uid, C, 0, 0, 293.15), 1e-19);
    for (int p : {R, C}) {
      EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(p) + "|0|0",
                str(run().at(uid, p, 0, 0).getDatasetUniqueIdentifierStr()));
    }
    const std::string maximum = str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(R)), note = str(r.note);
    EXPECT_EQ(0u, note.find(maximum + ", "));
    const std::string standard = note.substr(std::min(note.size(), maximum.size() + 2));
    EXPECT_FALSE(standard.empty());
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  C, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(C, standard.c_str()))),
              str(c.note));
    EXPECT_NE(str(r.note).substr(0, 7), str(c.note).substr(0, 7));
  }
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::SURFACE_ELECTRICAL_RESISTIVITY}) {
    EXPECT_EQ(nullptr, run().find(CG923, p, 0)) << p;
    EXPECT_EQ(nullptr, run().find(CG923, p, 0, 0)) << p;
  }
}

// The melt constants of CG023 and CG033 lie on each grade's own [Tm, Tm +
// 10 K]; the diffusivity is the conductivity over density and specific
// heat (cal to J).  CG923 has no melt data.
TEST(PCTsP00_ThermxCG023ToCG923, MeltConstantsOnEachGradesMeltingRange) {
  const int MELT[] = {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY};
  for (long uid : UNFLAMED) {
    SCOPED_TRACE(uid);
    const double tm = run().byId(uid).getTmp();
    for (int p : MELT) {
      const BlockOfData& d = run().at(uid, p, 1);
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, p, 1)) << p;
      EXPECT_EQ(tm, d.getTemperature(0)) << p;
      EXPECT_EQ(tm + ConstantsForData::CONST_VALUE_DT, d.getTemperature(1)) << p;
      EXPECT_EQ(0u, str(d.note).find(str(p == P::THERMAL_DIFFUSIVITY
                                             ? ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY
                                             : ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS)))
          << p;
    }
    const double T = tm + 5;
    EXPECT_NEAR(run().value(uid, P::THERMAL_CONDUCTIVITY, 1, -1, T) /
                    (run().value(uid, P::DENSITY, 1, -1, T) * run().value(uid, P::SPECIFIC_HEAT, 1, -1, T) * 4.184),
                run().value(uid, P::THERMAL_DIFFUSIVITY, 1, -1, T),
                1e-3 * run().value(uid, P::THERMAL_DIFFUSIVITY, 1, -1, T));
    EXPECT_EQ(run().value(CG023, P::SPECIFIC_HEAT, 1, -1, 560), run().value(uid, P::SPECIFIC_HEAT, 1, -1, T));
  }
  EXPECT_EQ(558.15, run().at(CG023, P::DENSITY, 1).getTemperature(0));
  EXPECT_EQ(556.15, run().at(CG033, P::DENSITY, 1).getTemperature(0));
  for (int p : MELT) EXPECT_EQ(nullptr, run().find(CG923, p, 1)) << p;
}

// The tensile values: CG023 and CG033 give strength (orientation 0, the
// speed) and elongation at break as single values to ISO 527; CG923 gives
// both as curves over -20 to 150 C under the speed alone.  Modulus and
// flexural values are phase-level single values by standard.
TEST(PCTsP00_ThermxCG023ToCG923, TensileAndFlexuralValuesByStandard) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  const std::string c5 = str(UserLabels::getCrossHeadSpeedLabel(5)), ab = str(ConstantsForPlasticsData::AT_BREAK);
  for (long uid : UNFLAMED) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, UTS, 0));
    EXPECT_EQ(c5, run().orientationLabel(uid, UTS, 0, 0));
    EXPECT_EQ("ISO 527, " + c5, run().phaseLabel(uid, EL, 0));
    EXPECT_TRUE(run().at(uid, UTS, 0, 0).isSinglePointData());
    EXPECT_EQ(nullptr, run().find(uid, UTS, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0));
  }
  EXPECT_EQ(c5, run().phaseLabel(CG923, UTS, 0));
  EXPECT_EQ(c5, run().phaseLabel(CG923, EL, 0));
  EXPECT_EQ(nullptr, run().find(CG923, UTS, 0, 0));
  for (int p : {UTS, EL}) {
    const BlockOfData& d = run().at(CG923, p, 0, p == UTS ? -1 : 0);
    EXPECT_FALSE(d.isSinglePointData()) << p;
    ASSERT_EQ(2, d.getNumOfEqu()) << p;
    EXPECT_EQ(253.0, d.getTemperature(0)) << p;
    EXPECT_EQ(423.16, d.getTemperature(2)) << p;
    EXPECT_NEAR(run().value(CG923, p, 0, p == UTS ? -1 : 0, d.getTemperature(1) - 1e-9),
                run().value(CG923, p, 0, p == UTS ? -1 : 0, d.getTemperature(1) + 1e-9), 0.01)
        << p;
  }
  EXPECT_EQ(363.0, run().at(CG923, UTS, 0).getTemperature(1));
  EXPECT_EQ(333.0, run().at(CG923, EL, 0, 0).getTemperature(1));
  for (long uid : {CG023, CG033, CG923}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(ab, run().orientationLabel(uid, EL, 0, 0));
    EXPECT_EQ(ab, str(run().at(uid, EL, 0, 0).note).substr(str(run().at(uid, EL, 0, 0).note).size() - ab.size()));
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0));
    for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) EXPECT_EQ("ISO 178", run().phaseLabel(uid, p, 0)) << p;
    // Glass fibre: the flexural modulus near the tensile one.
    EXPECT_NEAR(run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15),
                run().value(uid, P::FLEXURAL_MODULUS, 0, -1, 293.15),
                0.15 * run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
  }
  // The more glass, the stiffer and stronger.
  EXPECT_GT(run().value(CG033, P::ELASTIC_MODULUS, 0, -1, 293.15),
            run().value(CG023, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_GT(run().value(CG033, UTS, 0, 0, 293.15), run().value(CG023, UTS, 0, 0, 293.15));
}

TEST(PCTsP00_ThermxCG023ToCG923, ExpansionGroupsHoldTheirRelations) {
  expectThermxExpansion(run(), CG023, 3e-5, 8e-5, 1.38);
  expectThermxExpansion(run(), CG033, 3.2e-5, 8.5e-5, 1.45);
  expectThermxExpansion(run(), CG923, 1.5e-5, 1.1e-4, 1.57);
}

TEST(PCTsP00_ThermxCG023ToCG923, StressStrainCurvesEndAtTheStrength) {
  expectStressStrainToStrength(run(), CG923, {-20, 0, 23, 40, 60, 90, 120, 150}, 0.05);
  EXPECT_EQ(0.0175, run().at(CG923, P::ENG_STRESS_ENG_STRAIN, 0, 6).getTemperature(1));
  EXPECT_EQ(0.021, run().at(CG923, P::ENG_STRESS_ENG_STRAIN, 0, 7).getTemperature(1));
  for (int o = 0; o < 6; ++o) EXPECT_EQ(1, run().at(CG923, P::ENG_STRESS_ENG_STRAIN, 0, o).getNumOfEqu()) << o;
}

}  // namespace
