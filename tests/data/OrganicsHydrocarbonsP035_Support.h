// The dimethylcyclohexanes and C8 alkylcyclopentanes of
// zDefineOrganicsHydrocarbonsP035, for their tests: the class loaded alone,
// the identity its thirteen C8H16 records share, the room-temperature
// density and the index at the sodium line of the 1946 measurements.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP030_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"

namespace OrganicsHydrocarbonsTest {
namespace p035 {

/// The class's records: six dimethylcyclohexanes, seven cyclopentanes.
constexpr int RECORDS = 13;

/// zDefineOrganicsHydrocarbonsP035 loaded alone at index 40.
inline const Fluids& run() { return classRun(35, 40, RECORDS); }

/// What a record of the class says of itself; the points in Celsius as
/// written, "" where a designation is not given.
struct Identity {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
  double TmpC, TbpC;
};

/// Expects the record's identity: name, designations, other names, the C H
/// family, the composition of C8H16 with the 112.21 g/mol it prints, the
/// two points converted to kelvin at load.
inline void expectIdentity(const Material& m, const Identity& r) {
  SCOPED_TRACE(r.name);
  EXPECT_EQ(r.uid, m.getUniqueID());
  EXPECT_EQ(r.name, str(m.getFullName()));
  EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 8}, {0, 16}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(112.21, m.getMolecularWeight());
  EXPECT_NEAR(r.TmpC + 273.15, m.getTmp(), 1e-9);
  EXPECT_NEAR(r.TbpC + 273.15, m.getTbp(), 1e-9);
}

/// Expects the record's first set to be the liquid's single density at
/// phase 1, noted by nothing, with this value, reference and version.
template <class Run>
void expectRoomDensity(const Run& run, long uid, double value, const std::string& reference, const char* version) {
  const BlockOfData& d = run.at(uid, P::DENSITY, 1);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_NEAR(value, valueAt(d, P::DENSITY, 293.15), 1e-12);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, P::DENSITY, 1));
  EXPECT_EQ("", std::string(d.note.text()));
  EXPECT_EQ(reference, str(d.getReference()));
  EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
}

/// Expects the record's index at the sodium line of the 1946 measurements:
/// orientation 0 of phase 0, measured in air, 293 K to 298.16 K, one
/// straight line, the line's 589.26 nm as its wavelength, version 992;
/// nD20 its value at 293.15 K (within 5e-6).
template <class Run>
void expectSodiumLine(const Run& run, long uid, double nD20) {
  const int RT = P::REFRACTIVE_INDEX_VS_T;
  const BlockOfData& d = run.at(uid, RT, 0, 0);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run.phaseLabel(uid, RT, 0));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(589.26)),
            run.orientationLabel(uid, RT, 0, 0));
  EXPECT_EQ("measured at 589.3 nm", run.orientationLabel(uid, RT, 0, 0));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(d.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_V36_1946), str(d.getReference()));
  EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
  EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(589.26, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  expectBreakpoints(d, {293, 298.16});
  EXPECT_EQ(nullptr, run.find(uid, RT, 0, 1));
  EXPECT_EQ(nullptr, run.find(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
  EXPECT_NEAR(nD20, valueAt(d, RT, 293.15), 5e-6);
  EXPECT_LT(valueAt(d, RT, 298.16), valueAt(d, RT, 293));
}

/// Expects a two-segment vapour pressure to give one value at its middle
/// breakpoint from either segment, relative to it within `relative`.
inline void expectJoined(const BlockOfData& d, double relative) {
  ASSERT_EQ(2, d.getNumOfEqu());
  const double x = d.getTemperature(1);
  const double below = valueAt(d, P::VAPOR_PRESSURE, x - 1e-12), above = valueAt(d, P::VAPOR_PRESSURE, x + 1e-12);
  EXPECT_NEAR(below, above, relative * below) << x;
}

}  // namespace p035
}  // namespace OrganicsHydrocarbonsTest
