// HFC-134a's gas density (zDefineOrganicsHydrocarbonsP081, phase 3) at 55
// isobars of 0.1 MPa to 2 MPa.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP081_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p081;

constexpr int GAS_PHASE = 3;

// The pressures of orientations 1 to 54, MPa texts.
const char* const GAS_PRESSURES[] = {
    "0.11", "0.12", "0.13", "0.14", "0.15", "0.16", "0.17", "0.18", "0.19", "0.2",  "0.22", "0.24", "0.26", "0.28",
    "0.3",  "0.32", "0.34", "0.36", "0.38", "0.4",  "0.425", "0.45", "0.475", "0.5", "0.55", "0.6",  "0.65", "0.7",
    "0.75", "0.8",  "0.85", "0.9",  "0.95", "1",    "1.05", "1.1",  "1.15", "1.2",  "1.25", "1.3",  "1.35", "1.4",
    "1.45", "1.5",  "1.55", "1.6",  "1.65", "1.7",  "1.75", "1.8",  "1.85", "1.9",  "1.95", "2"};
constexpr int GAS_ISOBARS = 55;

const BlockOfData& gas(int o) { return run().at(UID, P::DENSITY, GAS_PHASE, o); }

std::string gasLabel(int o) {
  return o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                : str(UserLabels::getPressureMeasuredAtLabel((std::string(GAS_PRESSURES[o - 1]) + " MPa").c_str()));
}

// Each isobar's slot, gas label, orientation label, note (the label, from
// 0.425 MPa to 1.25 MPa followed by its extrapolation to 20 C), the two
// citations, version, range and degree.
TEST(OrganicsHydrocarbonsP081_GasDensity, TheIsobarsAndTheirTexts) {
  static_assert(sizeof(GAS_PRESSURES) / sizeof(GAS_PRESSURES[0]) == GAS_ISOBARS - 1, "one pressure per isobar");
  const std::string cite = str(ReferencesInternationalJournalOfThermophysics::IJTP_P79_1993) +
                           str(NoteAndReference::getReferenceSeparator());
  for (int o = 0; o < GAS_ISOBARS; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = gas(o);
    EXPECT_EQ("3008|24|3|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(gasLabel(o), run().orientationLabel(UID, P::DENSITY, GAS_PHASE, o));
    std::string note = gasLabel(o);
    if (o >= 21 && o <= 27) note += ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
    if (o >= 28 && o <= 38) note += ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
    if (o == 39) note += ", " + str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
    EXPECT_EQ(note, str(d.getNote()));
    const std::string ref = str(d.getReference());
    EXPECT_EQ(cite, ref.substr(0, cite.size()));
    EXPECT_NE(std::string::npos, ref.find("6605"));
    EXPECT_NE(std::string::npos, ref.find("2000"));
    EXPECT_EQ(str(gas(0).getReference()), ref);
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ("982 992", str(d.getAddEditHistoryVersionStr()));
    const double lo = o == 0 ? 273 : o <= 20 ? 283 : o <= 39 ? 293 : 343, hi = o <= 34 ? 450 : 363.16;
    expectBreakpoints(d, {lo, hi});
    EXPECT_EQ(o < 40 ? 4 : 1, degreeOf(d));
  }
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(UID, P::DENSITY, GAS_PHASE));
  EXPECT_EQ("at SS(0.1 MPa)SS, atmospheric pressure", gasLabel(0));
  EXPECT_EQ(nullptr, run().find(UID, P::DENSITY, GAS_PHASE, GAS_ISOBARS));
}

// The 0.1 MPa gas: 4.6307e-3 g/cm^3 at 273 K; the 2 MPa one 0.104515 at
// 343 K.  Every isobar thins with temperature; at each temperature the gas
// is denser at the higher pressure, and at 450 K (or 363.16 K) near the
// ideal gas, p M / (R T) with M = 102.03 g/mol: above it by less than
// 16 % per MPa (30 % at 2 MPa and 363.16 K, near the critical point).
TEST(OrganicsHydrocarbonsP081_GasDensity, TheDensities) {
  EXPECT_NEAR(4.6307e-3, valueAt(gas(0), P::DENSITY, 273), 5e-8);
  EXPECT_NEAR(0.104515, valueAt(gas(54), P::DENSITY, 343), 5e-7);
  for (int o = 0; o < GAS_ISOBARS; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = gas(o);
    const double lo = d.getTemperature(0), hi = d.getTemperature(1);
    double before = 1;
    for (int j = 0; j <= 30; ++j) {
      const double T = lo + (hi - lo) * j / 30, v = valueAt(d, P::DENSITY, T);
      EXPECT_GT(v, 0) << T;
      EXPECT_LT(v, before) << T;
      before = v;
      if (o > 0 && T >= gas(o - 1).getTemperature(0) && T <= gas(o - 1).getTemperature(1)) {
        EXPECT_GT(v, valueAt(gas(o - 1), P::DENSITY, T)) << T;
      }
    }
    const double p = o == 0 ? 0.1 : std::stod(GAS_PRESSURES[o - 1]);
    const double ideal = p * 1e6 * 102.03 / (8.314462618 * hi) * 1e-6;
    EXPECT_GT(valueAt(d, P::DENSITY, hi), ideal) << "denser than the ideal gas";
    EXPECT_LT(valueAt(d, P::DENSITY, hi), (1 + 0.16 * p) * ideal);
  }
}

}  // namespace
