// HFC-134a's vapour density (zDefineOrganicsHydrocarbonsP081, phase 4) at
// 50 isobars of 0.1 MPa to 3 MPa.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP081_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p081;

constexpr int VAPOUR_PHASE = 4, GAS_PHASE = 3;

// The pressures of orientations 0 to 49, MPa texts.
const char* const VAPOUR_PRESSURES[] = {
    "0.1",  "0.11", "0.12", "0.13", "0.14", "0.15", "0.16", "0.17", "0.18", "0.19", "0.2", "0.22", "0.24",
    "0.26", "0.28", "0.3",  "0.35", "0.4",  "0.45", "0.5",  "0.55", "0.6",  "0.65", "0.7", "0.75", "0.8",
    "0.85", "0.9",  "0.95", "1",    "1.1",  "1.2",  "1.3",  "1.4",  "1.5",  "1.6",  "1.7", "1.8",  "1.9",
    "2",    "2.1",  "2.2",  "2.3",  "2.4",  "2.5",  "2.6",  "2.7",  "2.8",  "2.9",  "3"};
constexpr int VAPOUR_ISOBARS = 50;

const BlockOfData& vapour(int o) { return run().at(UID, P::DENSITY, VAPOUR_PHASE, o); }

// The lower end of each isobar's range (all end at 370 K) and its degree.
double lowOf(int o) { return o <= 21 ? 300 : o <= 27 ? 310 : o <= 30 ? 320 : o <= 34 ? 330 : o <= 38 ? 340 : o <= 43 ? 350 : 360; }
int degreeOfIsobar(int o) { return o <= 17 || o >= 44 ? 1 : 2; }

// Each isobar's slot, label and note (the same plain pressure label, at
// 0.1 MPa too), the 2000 report alone (the gas isobars' second citation),
// version, breakpoints and degree.
TEST(OrganicsHydrocarbonsP081_VapourDensity, TheIsobarsAndTheirTexts) {
  static_assert(sizeof(VAPOUR_PRESSURES) / sizeof(VAPOUR_PRESSURES[0]) == VAPOUR_ISOBARS, "one pressure per isobar");
  const std::string gasRef = str(run().at(UID, P::DENSITY, GAS_PHASE, 0).getReference());
  for (int o = 0; o < VAPOUR_ISOBARS; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = vapour(o);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel((std::string(VAPOUR_PRESSURES[o]) + " MPa").c_str()));
    EXPECT_EQ("3008|24|4|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(label, run().orientationLabel(UID, P::DENSITY, VAPOUR_PHASE, o));
    EXPECT_EQ(label, str(d.getNote()));
    const std::string ref = str(d.getReference());
    ASSERT_LT(ref.size(), gasRef.size());
    EXPECT_EQ(ref, gasRef.substr(gasRef.size() - ref.size())) << "the gas isobars' second citation";
    EXPECT_EQ(std::string::npos, ref.find(str(NoteAndReference::getReferenceSeparator())));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    if (o <= 5) expectBreakpoints(d, {300, 350, 370});
    else expectBreakpoints(d, {lowOf(o), 370});
    EXPECT_EQ(degreeOfIsobar(o), degreeOf(d));
  }
  EXPECT_EQ(str(PhaseOrientationNames::VAPOR_PHASE), run().phaseLabel(UID, P::DENSITY, VAPOUR_PHASE));
  EXPECT_EQ("at SS(0.11 MPa)SS", str(vapour(1).getNote()));
  EXPECT_EQ(nullptr, run().find(UID, P::DENSITY, VAPOUR_PHASE, VAPOUR_ISOBARS));
  EXPECT_EQ(nullptr, run().find(UID, P::DENSITY, 5));
}

// The stated values: 0.004168 g/cm^3 at 300 K and 0.003482 at 350 K (from
// both segments) on the 0.1 MPa isobar, 0.1787 at 360 K and 0.1550 at
// 370 K on the 3 MPa one.  Every two-segment isobar meets at 350 K; every
// supplied isobar thins with temperature, is denser at the higher
// pressure, and at 370 K lies above the ideal gas, p M / (R T) with
// M = 102.03 g/mol, by less than 16 % per MPa (20 % from 2.5 MPa, near
// the critical point, 56 % at 3 MPa).  The source's own 0.1 MPa
// isobar stays at 0.003482 from 350 K to 370 K, 5 % above the ideal gas
// at 370 K.
TEST(OrganicsHydrocarbonsP081_VapourDensity, TheDensities) {
  EXPECT_NEAR(0.004168, valueAt(vapour(0), P::DENSITY, 300), 5e-7);
  EXPECT_NEAR(0.003482, valueAt(vapour(0), P::DENSITY, 350 - 1e-9), 5e-7);
  EXPECT_NEAR(0.003482, valueAt(vapour(0), P::DENSITY, 350 + 1e-9), 5e-7);
  EXPECT_NEAR(0.003483, valueAt(vapour(0), P::DENSITY, 370), 5e-7);
  EXPECT_NEAR(0.1787, valueAt(vapour(49), P::DENSITY, 360), 5e-5);
  EXPECT_NEAR(0.1550, valueAt(vapour(49), P::DENSITY, 370), 5e-5);
  for (int o = 0; o < VAPOUR_ISOBARS; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = vapour(o);
    if (o <= 5) {
      EXPECT_NEAR(valueAt(d, P::DENSITY, 350 - 1e-9), valueAt(d, P::DENSITY, 350 + 1e-9), 1e-5 * valueAt(d, P::DENSITY, 350));
    }
    const double p = std::stod(VAPOUR_PRESSURES[o]);
    const double ideal = p * 1e6 * 102.03 / (8.314462618 * 370) * 1e-6;
    EXPECT_GT(valueAt(d, P::DENSITY, 370), ideal) << "denser than the ideal gas";
    if (o == 0) {
      EXPECT_NEAR(1.05, valueAt(d, P::DENSITY, 370) / ideal, 0.01);
      continue;
    }
    EXPECT_LT(valueAt(d, P::DENSITY, 370), (1 + (p < 2.5 ? 0.16 : 0.2) * p) * ideal);
    const double lo = lowOf(o);
    double before = 1;
    for (int j = 0; j <= 30; ++j) {
      const double T = lo + (370 - lo) * j / 30, v = valueAt(d, P::DENSITY, T);
      EXPECT_GT(v, 0) << T;
      EXPECT_LT(v, before) << T;
      before = v;
      if (T >= lowOf(o - 1)) { EXPECT_GT(v, valueAt(vapour(o - 1), P::DENSITY, T)) << T; }
    }
  }
}

}  // namespace
