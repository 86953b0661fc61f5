// The UV-stabilised, unfilled Hostaform grade C 13031 XAP
// (zDefineAcetalsP44): its record and counts, sources and versions, and
// the data sheet of its twin C 13031 LS repeated set for set, with the
// melt conductivity besides.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP42_Support.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace AcetalsTest;

constexpr long XAP = 13514, LS = 13513;

const Run& run() { return classRun(44, 1); }

// clang-format off
const Record RECORDS[] = {
    {XAP, "Hostaform C 13031 XAP", 0, 443.15, 0, 37, 6},
};
// clang-format on

TEST(AcetalsP44_HostaformC13031XAP, AppendsTheGrade) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("breakdown strength (AC) = DS(35 kV/mm)DS", str(run().byId(XAP).getMaterialNote()));
}

TEST(AcetalsP44_HostaformC13031XAP, SourcesAndVersions) {
  HostaformSheets::expectSources(run());
  expectSetIdentifiers(run());
}

// Every data set of C 13031 LS in every argument, and the melt
// conductivity besides: no other melt value but the viscosity.
TEST(AcetalsP44_HostaformC13031XAP, RepeatsTheSheetOfC13031LS) {
  expectTwinOf(classRun(43, 1), LS, run(), XAP, {{P::THERMAL_CONDUCTIVITY, 1, -1}});
  EXPECT_NE(str(classRun(43, 1).byId(LS).getFullName()), str(run().byId(XAP).getFullName()));
}

// The melt conductivity over the 10 K above 170 C, averaged for melts, at
// phase level in the liquid phase.
TEST(AcetalsP44_HostaformC13031XAP, MeltConductivity) {
  const auto& r = run();
  expectMeltConstant(r, XAP, P::THERMAL_CONDUCTIVITY, 1.55e-3);
  const BlockOfData& k = r.at(XAP, P::THERMAL_CONDUCTIVITY, 1);
  EXPECT_EQ(443.15, k.getTemperature(0));
  EXPECT_EQ(453.15, k.getTemperature(1));
  EXPECT_EQ(0.0, k.getRefTemperatureK());
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), r.phaseLabel(XAP, P::THERMAL_CONDUCTIVITY, 1));
  EXPECT_EQ(str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS), str(k.note));
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(nullptr, r.find(XAP, p, 1, -1)) << p;
  }
  EXPECT_EQ(nullptr, r.find(XAP, P::THERMAL_CONDUCTIVITY, 0, -1));
}

}  // namespace
