// White petroleum jelly (zDefineOrganicsHydrocarbonsP094) after its
// separator: the record with its CAS and EC numbers and no composition or
// molecular weight, its grease conductivity and its density, two sets at
// phase 0 under labels of their own.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP093_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p093;

const Fluids& r() { return nextRun(); }

// A separator before each of the first three materials; the index moves
// on by the records landed.
TEST(OrganicsHydrocarbonsP094_PetroleumJelly, TheRecords) {
  EXPECT_EQ(r().start() + NEXT_RECORDS, r().end());
  EXPECT_EQ(NEXT_SEPARATORS, r().separators());
  for (int i = 0; i < 2 * NEXT_SEPARATORS; i += 2) {
    const Material& s = r().record(i);
    EXPECT_EQ(-1, s.getUniqueID());
    EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
    EXPECT_EQ("C H", str(s.getElementFamily()));
    EXPECT_EQ(0, countSets(s).all());
  }
  const Material& m = r().record(1);
  EXPECT_EQ(PETROLEUM_JELLY, m.getUniqueID());
  EXPECT_EQ("Vaseline (white petroleum jelly)", str(m.getFullName()));
  // The shared constants CASNumbers::WHITE_PETROLEUM_JELLY and
  // ECNumbers::WHITE_PETROLEUM_JELLY.
  EXPECT_EQ("8009-03-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("232-373-2", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0, m.getMolecularWeight());
  EXPECT_EQ(1, countSets(m).curves);
  EXPECT_EQ(1, countSets(m).singles);
}

// The conductivity of the grease from 79 K to 275 K and the solid's density
// 0.85 g/cm^3, both at phase 0, each under its own label; the default
// version code.
TEST(OrganicsHydrocarbonsP094_PetroleumJelly, GreaseConductivityAndDensity) {
  const BlockOfData& k = r().at(PETROLEUM_JELLY, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ("grease", r().phaseLabel(PETROLEUM_JELLY, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("grease, white petroleum jelly", str(k.getNote()));
  EXPECT_NE(std::string::npos, str(k.getReference()).find("1959"));
  EXPECT_EQ(0, (int)k.getEquationType());
  EXPECT_DOUBLE_EQ(0, k.getRefTemperatureK());
  expectBreakpoints(k, {79, 275});
  const BlockOfData& rho = r().at(PETROLEUM_JELLY, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), r().phaseLabel(PETROLEUM_JELLY, P::DENSITY, 0));
  EXPECT_NEAR(0.85, valueAt(rho, P::DENSITY, 293.15), 1e-9);
  EXPECT_EQ("", str(rho.getReference()));
  for (const BlockOfData* d : {&k, &rho})
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d->getAddEditHistoryVersionStr()));
}

}  // namespace
