// The liquid refrigerant mixtures (zDefineOrganicHydrocarbonMixesP59, after
// the n-octane series): two groups of three, each after a separator, their
// unique IDs falling in the first group and rising in the second; each
// record's composition read from its name (the pair's tag aside) and its
// liquid conductivity at five pressures, one quadratic each from 223 K to
// 323.16 K, labelled and noted by its pressure.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/OrganicHydrocarbonMixesP56_Support.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

const WeightedClassRun& run() { return classRun(59, 40, 9); }

struct Refrigerant {
  int position;
  long uid;
  const char* name;
  double wtPct22;
  double molarMassOther;  // g/mol
};
const Refrigerant RECORDS[] = {
    {2, 17253, "28 CC(CHClF2)CC - 72 CC(C2H3ClF2)CC (wt %) (HCFC-22/HCFC-142b)", 28, 100.49},
    {3, 17252, "44 CC(CHClF2)CC - 56 CC(C2H3ClF2)CC (wt %) (HCFC-22/HCFC-142b)", 44, 100.49},
    {4, 17251, "73 CC(CHClF2)CC - 27 CC(C2H3ClF2)CC (wt %) (HCFC-22/HCFC-142b)", 73, 100.49},
    {6, 17254, "25 CC(CHClF2)CC - 75 CC(C2H4F2)CC (wt %) (HCFC-22/HFC-152a)", 25, 66.05},
    {7, 17255, "49 CC(CHClF2)CC - 51 CC(C2H4F2)CC (wt %) (HCFC-22/HFC-152a)", 49, 66.05},
    {8, 17256, "75 CC(CHClF2)CC - 25 CC(C2H4F2)CC (wt %) (HCFC-22/HFC-152a)", 75, 66.05},
};
const char* const PRESSURES[] = {"2 MPa", "5 MPa", "10 MPa", "15 MPa", "20 MPa"};
constexpr int LIQUID = 1;

std::string compositionOf(const std::string& name) {
  return str(CompoStr::getCompoStrForSaltMixesAsCompounds(ElementTest::atomicWeights(), name.c_str()));
}

// Nine records after the n-octane series: a separator, three HCFC-142b
// mixtures, a separator and three HFC-152a mixtures, all "C H".
TEST(OrganicHydrocarbonMixesP59_Refrigerants, RecordsInOrder) {
  EXPECT_EQ(run().start() + 9, run().end());
  for (int position : {1, 5}) {
    const Material& s = run().record(position);
    EXPECT_EQ(-1, s.getUniqueID());
    EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
    EXPECT_EQ("C H", str(s.getElementFamily()));
    EXPECT_EQ(0, FeAlloysTest::countSets(s).curves);
  }
  for (const Refrigerant& r : RECORDS) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().record(r.position);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    const bool b142 = r.molarMassOther > 100;
    EXPECT_EQ(b142 ? "75-45-6 / 75-68-3" : "75-45-6 / 75-37-6",
              str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(b142 ? "200-871-9 / 200-891-8" : "200-871-9 / 200-866-1 / 687-441-8",
              str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(5, FeAlloysTest::countSets(m).curves);
    EXPECT_EQ(5, FeAlloysTest::countSets(m, P::THERMAL_CONDUCTIVITY).curves);
  }
  // The IDs fall with more HCFC-22 in the first group and rise in the second.
  EXPECT_GT(RECORDS[0].uid, RECORDS[1].uid);
  EXPECT_GT(RECORDS[1].uid, RECORDS[2].uid);
  EXPECT_LT(RECORDS[3].uid, RECORDS[4].uid);
  EXPECT_LT(RECORDS[4].uid, RECORDS[5].uid);
}

// Each record's composition is the one its name gives, the pair's tag
// after "(wt %)" no part of it; its molecular weight is the mean molar mass
// of the weight fractions (HCFC-22 86.47 g/mol).
TEST(OrganicHydrocarbonMixesP59_Refrigerants, CompositionFromTheName) {
  for (const Refrigerant& r : RECORDS) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().record(r.position);
    const std::string name = r.name;
    EXPECT_EQ(compositionOf(name), str(m.getComposition()));
    EXPECT_EQ(compositionOf(name.substr(0, name.find("(wt %)") + 6)), str(m.getComposition()));
    const double w = r.wtPct22 / 100;
    EXPECT_NEAR(1 / (w / 86.47 + (1 - w) / r.molarMassOther), m.getMolecularWeight(), 0.05);
  }
}

// Five isobars per record: the pressure's label names the orientation and
// opens the note, then the hot-wire method; the 1993 article; 223 K to
// 323.16 K whatever the pressure; a quadratic; no composition of their own;
// version 982.
TEST(OrganicHydrocarbonMixesP59_Refrigerants, IsobarsAndTheirLayout) {
  const std::string method = str(ReferencesInternationalJournalOfThermophysics::IJTP_1993_BASE_NOTE);
  for (const Refrigerant& r : RECORDS) {
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << r.uid << " orientation " << o);
      const std::string label = str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[o]));
      const BlockOfData& d = run().at(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID, o);
      EXPECT_EQ(label, run().orientationLabel(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID, o));
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID));
      EXPECT_EQ(label + ", " + method, str(d.getNote()));
      EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1993), str(d.getReference()));
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(0, (int)d.getEquationType());
      EXPECT_DOUBLE_EQ(223, d.getTemperature(0));
      EXPECT_DOUBLE_EQ(323.16, d.getTemperature(1));
      EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
      EXPECT_EQ("", str(d.getComposition()));
      EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
      EXPECT_NE(std::string::npos, str(d.getEquation(0)).find("x2 ")) << str(d.getEquation(0));
    }
  }
  EXPECT_EQ("at SS(20 MPa)SS", str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[4])));
  // The 28 wt % mixture at 2 MPa: about 1.09e-3 W/(cm-K) at 223 K.
  EXPECT_NEAR(1.09e-3, valueAt(run().at(17253, P::THERMAL_CONDUCTIVITY, LIQUID, 0), P::THERMAL_CONDUCTIVITY, 223),
              1e-5);
}

}  // namespace
