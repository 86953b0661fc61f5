// Checks the tests of the high-heat-flux alloys share (GRCop-42, GRCop-84
// and NARloy-Z, zDefineCuAlloysP71 to P73): the isochronous creep curves'
// fixed time scale and the way each curve is labelled by its time.  Header
// only.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/CuAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "model/BlockOfData.h"

namespace CuAlloysTest {

/// The times of the isochronous curves (h), one orientation each.
const double ISOCHRONOUS_HOURS[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5, 1e6};

/// The creep strains the isochronous curves are read at.
const double ISOCHRONOUS_STRAINS[] = {0.005, 0.01, 0.015, 0.02, 0.03, 0.04, 0.05};

/// The time text of orientation `o`: the literal below 1,000 h, the
/// number with thousands separators from there on.
inline std::string isochronousTime(int o) {
  const char* shortTimes[] = {"0.1", "0.3", "1", "3", "10", "30", "100", "300"};
  return o < 8 ? shortTimes[o] : str(FunctionsForDataInput::getValueAsStringWithCommas(ISOCHRONOUS_HOURS[o]));
}

/// Expects the isochronous curve `d` at orientation `o` of phase `q` to be
/// labelled by its time, to carry the time as its extra and T as its test
/// temperature, and its note to be `lead` and the interpolation note from
/// 0.005 strain for that time.
inline void expectIsochronousTime(const Coppers& run, long uid, int q, int o, const BlockOfData& d, double T,
                                  const std::string& lead) {
  const std::string time = isochronousTime(o);
  EXPECT_EQ(time + " h", run.orientationLabel(uid, DefinePropNames::ISOCHRONOUS_CREEP, q, o));
  EXPECT_EQ(T, d.getRefTemperatureK());
  expectExtras(d, ISOCHRONOUS_HOURS[o], 1e10, 1.0);
  EXPECT_EQ(lead + str(FunctionsForDataInput::getCreepRateStrain_IC_Note(0.005, time.c_str())), str(d.note));
}

}  // namespace CuAlloysTest
