// The first seven Riteflex grades after their separator (zDefineTPCsP01):
// records and counts, references and version codes; the data sheets'
// values by standard, the resistivity and conductivity pairs, the
// flexural-modulus curves, the expansion blocks and 655A's density from
// them, and the stress-strain curves of 640A and 655A.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/TPCsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace TPCsTest;

constexpr long R425 = 13111, R435 = 13121, R440 = 13112, R440F = 13113, R447 = 13114, R640A = 13115, R655A = 13116;
constexpr long GRADES[] = {R425, R435, R440, R440F, R447, R640A, R655A};
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(1, 8); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",         0,            0,      0, 0,  0},
    {R425,  "Riteflex 425",  -47 + 273.15, 428.15, 0, 4,  8},
    {R435,  "Riteflex 435",  -45 + 273.15, 458.15, 0, 4,  8},
    {R440,  "Riteflex 440",  -41 + 273.15, 468.15, 0, 4,  9},
    {R440F, "Riteflex 440F", 0,            468.15, 0, 3,  9},
    {R447,  "Riteflex 447",  0,            485.15, 0, 3,  11},
    {R640A, "Riteflex 640A", -41 + 273.15, 443.15, 0, 5,  9},
    {R655A, "Riteflex 655A", -18 + 273.15, 473.15, 0, 12, 9},
};
// clang-format on

TEST(TPCsP01_RiteflexGrades, AppendsASeparatorThenSevenGrades) {
  expectRecords(run(), RECORDS);
  const Material& separator = run().record(0);
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ("", str(separator.getOtherNames()));
  const std::string hb = str(UserLabels::getULFlammability("HB", "1.5"));
  for (int i = 1; i < 8; ++i) {
    const Material& m = run().record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ("TPC-ET", str(m.getOtherNames()));
    EXPECT_EQ(str(run().record(1).getComposition()), str(m.getComposition()));
    const std::string note = str(m.getMaterialNote());
    EXPECT_EQ(m.getUniqueID() == R440F ? std::string::npos : 0u, note.find(hb));
    EXPECT_NE(std::string::npos, note.find("Shore D"));
  }
  // Tg from Celsius in double arithmetic: one unit below 226.15 K; 640A's
  // melting point from 170 C.
  EXPECT_EQ(TempConversion::convertCtoK(-47), run().byId(R425).getTg());
  EXPECT_LT(run().byId(R425).getTg(), 226.15);
  EXPECT_EQ(TempConversion::convertCtoK(170), run().byId(R640A).getTmp());
}

// Every set cites the data sheet, save Riteflex 435's, which cite the
// technical manual except its surface resistivity; only the seven surface
// resistivities carry their own version code.
TEST(TPCsP01_RiteflexGrades, ReferencesAndVersions) {
  expectRiteflexSourcesAndVersions(
      run(), [](long uid, int p) { return uid == R435 && p != P::SURFACE_ELECTRICAL_RESISTIVITY; }, 98, 35);
  int surface = 0;
  for (int i = 1; i < 8; ++i) {
    surface += run().find(run().record(i).getUniqueID(), P::SURFACE_ELECTRICAL_RESISTIVITY, 0) ? 1 : 0;
  }
  EXPECT_EQ(7, surface);
}

// The resistivity and the conductivity share phase, orientation, label
// and the stored value, read back as reciprocals; their notes differ by
// the property only.  435 and 440 hold their sheets' ohm-cm figure as
// ohm-m, as their notes say.
TEST(TPCsP01_RiteflexGrades, ResistivityAndConductivityPairs) {
  const int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  for (long uid : GRADES) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = run().at(uid, R, 0, 0), &c = run().at(uid, C, 0, 0);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uid, R, 0));
    EXPECT_EQ(run().phaseLabel(uid, R, 0), run().phaseLabel(uid, C, 0));
    EXPECT_EQ(run().orientationLabel(uid, R, 0, 0), run().orientationLabel(uid, C, 0, 0));
    EXPECT_EQ(0u, run().orientationLabel(uid, R, 0, 0).find("IEC "));
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_TRUE(r.isSinglePointData());
    EXPECT_TRUE(c.isSinglePointData());
    EXPECT_NEAR(1.0, run().value(uid, R, 0, 0, 293) * run().value(uid, C, 0, 0, 293), 1e-9);
    EXPECT_NE(str(r.note), str(c.note));
    EXPECT_EQ(str(r.getReference()), str(c.getReference()));
    EXPECT_EQ(nullptr, run().find(uid, R, 0, 1));
    // The surface resistivity (ohm) above the volume resistivity (ohm-m).
    EXPECT_GT(run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293), run().value(uid, R, 0, 0, 293));
  }
  for (long uid : {R435, R440}) {
    EXPECT_EQ(2e11, run().value(uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 293)) << uid;
    EXPECT_NE(std::string::npos, str(run().at(uid, R, 0, 0).note).find("ohm-m not ohm-cm")) << uid;
  }
}

// Flexural modulus: one value for 440F and 447, a curve falling from
// -40 C for the others (640A's to 23 C only, its note saying so); at 23 C
// stiffer with hardness.  Elongations: at break for all (750 % for 425,
// a minimum of 500 % for the rest), at yield for 440, 447, 640A and 655A.
TEST(TPCsP01_RiteflexGrades, FlexuralModulusAndElongations) {
  const int FM = P::FLEXURAL_MODULUS;
  for (long uid : {R440F, R447}) {
    EXPECT_TRUE(run().at(uid, FM, 0, -1).isSinglePointData()) << uid;
  }
  for (long uid : {R425, R435, R440, R640A, R655A}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, FM, 0, -1);
    ASSERT_FALSE(d.isSinglePointData());
    EXPECT_EQ(233.0, d.getTemperature(0));
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_EQ(uid == R640A ? 296.16 : 373.16, end);
    for (double t = 233; t + 5 <= end; t += 5) {
      EXPECT_GT(run().value(uid, FM, 0, -1, t), run().value(uid, FM, 0, -1, t + 5)) << t;
    }
    EXPECT_EQ(uid == R640A, str(d.note).find("limited data") == 0);
  }
  const long BY_HARDNESS[] = {R425, R435, R440, R655A};
  for (int i = 1; i < 4; ++i) {
    EXPECT_GT(run().value(BY_HARDNESS[i], FM, 0, -1, 296), run().value(BY_HARDNESS[i - 1], FM, 0, -1, 296)) << i;
  }
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  for (long uid : GRADES) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(uid == R425 ? 750.0 : 500.0, run().value(uid, EL, 0, 0, 293));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, EL, 0, 0));
    EXPECT_EQ(uid != R425, str(run().at(uid, EL, 0, 0).note).find(minimum) != std::string::npos);
    const bool yield = uid == R440 || uid == R447 || uid == R640A || uid == R655A;
    EXPECT_EQ(yield, run().find(uid, EL, 0, 1) != nullptr);
    EXPECT_EQ(yield, run().find(uid, P::YIELD_STRENGTH, 0, 0) != nullptr);
    if (yield) {
      EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(uid, EL, 0, 1));
      EXPECT_LT(run().value(uid, EL, 0, 1, 293), 50.0);
    }
  }
  EXPECT_EQ(nullptr, run().find(R440, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run().find(R640A, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
}

// Expansion, 293 to 328.16 K: dL/L zero at 293 K rising with the
// coefficient, which is constant and equals the mean; one block per grade
// along the flow, 655A's also across it and their weighted average, with
// the density falling from 20 C as that average expands the volume.
TEST(TPCsP01_RiteflexGrades, ExpansionAndDensity) {
  for (long uid : GRADES) {
    SCOPED_TRACE(uid);
    const int blocks = uid == R655A ? 3 : 1;
    for (int o = 0; o < blocks; ++o) {
      const double a = expectExpansionBlock(run(), uid, o);
      EXPECT_GT(a, 1.5e-4) << o;
      EXPECT_LT(a, 2.6e-4) << o;
    }
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, blocks));
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION), run().orientationLabel(R655A, P::CTE, 0, 1));
  EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION), run().orientationLabel(R655A, P::CTE, 0, 2));
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION), str(run().at(R655A, p, 0, 2).note));
  }
  const double along = run().value(R655A, P::CTE, 0, 0, 300), across = run().value(R655A, P::CTE, 0, 1, 300),
               mean = run().value(R655A, P::CTE, 0, 2, 300);
  EXPECT_GT(mean, across);
  EXPECT_LT(mean, along);
  // 655A: a density curve and no single value; the others a single value.
  // The stored line fits the cube of the expansion within 3e-4 g/cm3.
  const BlockOfData& rho = run().at(R655A, P::DENSITY, 0, -1);
  EXPECT_FALSE(rho.isSinglePointData());
  for (double t = 298; t <= 328; t += 10) {
    const double l = 1 + run().value(R655A, P::DL_L, 0, 2, t);
    EXPECT_NEAR(run().value(R655A, P::DENSITY, 0, -1, 293) / (l * l * l), run().value(R655A, P::DENSITY, 0, -1, t),
                3e-4)
        << t;
  }
  for (long uid : {R425, R435, R440, R440F, R447, R640A}) {
    EXPECT_TRUE(run().at(uid, P::DENSITY, 0, -1).isSinglePointData()) << uid;
  }
}

// 640A and 655A at 23 C to ISO 527 at the sheet's unstated speed, tested
// to fracture: from zero, rising at first, positive, the pieces meeting;
// the other grades have none.
TEST(TPCsP01_RiteflexGrades, StressStrainCurves) {
  expectStressStrainAt23CToIso527(run(), R640A, 3);
  expectStressStrainAt23CToIso527(run(), R655A, 4);
  // The harder grade carries more stress at 100 % strain.
  EXPECT_GT(run().value(R655A, SS, 0, 0, 1.0), run().value(R640A, SS, 0, 0, 1.0));
  for (long uid : {R425, R435, R440, R440F, R447}) {
    EXPECT_EQ(nullptr, run().find(uid, SS, 0)) << uid;
  }
}

}  // namespace
