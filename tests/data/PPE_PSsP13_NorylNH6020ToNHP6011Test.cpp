// NORYL NH6020, NH7010, NH7010HV and the glass fibre reinforced NHP5054 and
// NHP6011: the records (no separator, NHP5054 with its own other names),
// the data sheets' tensile and flexural values (NHP5054's naming the
// standard first, NHP6011's to ISO), the expansion by flow direction with
// the density along it (NHP5054's rising with temperature), the
// resistivities and NHP6011's conductivity and dielectric lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PPE_PSsP08_Support.h"
#include "notes/ConstantsForMeasuredAccording.h"

namespace {

using namespace PPE_PSsTest;

constexpr long NH6020 = 12197, NH7010 = 12198, NH7010HV = 12199, NHP5054 = 12636, NHP6011 = 12200;

const PPE_PSs& run() { return classRun(13, 5); }

// clang-format off
const Record RECORDS[] = {
    {NH6020, "NORYL NH6020", 0, 0, 0, 10, 9},
    {NH7010, "NORYL NH7010", 0, 0, 0, 10, 7},
    {NH7010HV, "NORYL NH7010HV", 0, 0, 0, 10, 5},
    {NHP5054, "NORYL NHP5054", 0, 0, 20, 10, 8},
    {NHP6011, "NORYL NHP6011", 0, 0, 8, 12, 9},
};
// clang-format on

// The unique IDs out of record order (NHP5054's 12636 between 12199 and
// 12200); every grade a PPE/PS blend tagged "C" with its Vicat temperature
// first in its note, NHP5054 alone with the other names "PPE polyphenylene
// ether PS" and a composition ending in "PPE/PS"; the glass fibre grades
// naming their filler content in the composition.  NH6020's note ends in
// its dielectric constant at 50/60 Hz and dissipation factor at 1 MHz;
// NHP6011's holds three breakdown strengths.
TEST(PPE_PSsP13, RecordsInAppendOrder) {
  PolymerGradesTest::expectRecordRows(run(), RECORDS);
  for (int i = 0; i < 5; ++i) {
    const Material& m = run().record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(PPE_PS_TYPE, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_EQ(m.getUniqueID() == NHP5054 ? "PPE polyphenylene ether PS" : otherNames(), str(m.getOtherNames()));
    EXPECT_EQ(0u, str(m.getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$"));
  }
  for (long uid : {NH6020, NH7010, NH7010HV})
    EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(uid).getComposition())) << uid;
  for (long uid : {NHP5054, NHP6011}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(std::to_string((int)m.getFillerContentWtPct()) + "% glass fiber reinforced PPE/PS" +
                  (uid == NHP6011 ? " blend" : ""),
              str(m.getComposition()))
        << uid;
  }
  const std::string nh6020 = str(run().byId(NH6020).getMaterialNote()),
                    tail = ", " + str(UserLabels::DC_single_value("50/60 Hz", "2.7")) + ", " +
                           str(UserLabels::DF_single_value("1 MHz", "0.0029"));
  ASSERT_GE(nh6020.size(), tail.size());
  EXPECT_EQ(tail, nh6020.substr(nh6020.size() - tail.size()));
  const struct {
    long uid;
    int strengths;
  } breakdown[] = {{NH6020, 1}, {NH7010, 0}, {NH7010HV, 0}, {NHP5054, 0}, {NHP6011, 3}};
  for (const auto& g : breakdown) EXPECT_EQ(g.strengths, breakdownStrengths(run(), g.uid)) << g.uid;
}

// Every set cites its sheet with the default version, but NHP6011's surface
// resistivity, version 992: NHP5054 the PPE/PS sheet, the others the NORYL
// sheet.
TEST(PPE_PSsP13, SetsCiteTheirDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{NH6020, 19}, {NH7010, 17}, {NH7010HV, 15}, {NHP6011, 21}};
  for (const auto& g : grades) EXPECT_EQ(g.sets, expectAllCiteWithSurface(run(), g.uid, norylSheet()));
  EXPECT_EQ(18, expectAllCite(run(), NHP5054, shortSheet()));
}

// NH6020, NH7010 and NH7010HV to ASTM (the modulus at 5 mm/min), the first
// two with their ISO moduli at phase 1; NHP5054 naming the standard first,
// ASTM at phase 0 and ISO at phase 1 (its ISO elongation's speed in the
// orientation label), without a modulus; NHP6011 to ISO with a tensile
// strength.
TEST(PPE_PSsP13, TensileAndFlexuralValues) {
  expectSheet(run(), {NH6020, 78, 6.1, 2.74, 121, 3.02}, astm(5), norylSheet());
  expectSheet(run(), {NH7010, 68, 41, 2.25, 102, 2.47}, astm(5), norylSheet());
  expectSheet(run(), {NH7010HV, 59, 12, 2.18, 100, 2.46}, astm(5), norylSheet());
  expectIsoModuli(run(), NH6020, 2.74, 2.68);
  expectIsoModuli(run(), NH7010, 2.5, 2.52);
  int atPhase1 = 0;
  DataTest::forEachDataSet(run().byId(NH7010HV), [&](int, int q, int, const BlockOfData&) { atPhase1 += q == 1; });
  EXPECT_EQ(0, atPhase1);
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK), tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  expectValues(run(), NHP5054,
               {{P::YIELD_STRENGTH, 0, 0, 120, "ASTM D638", speedLabel(5), "ASTM(D638)ASTM, " + speedNote(5)},
                {P::YIELD_STRENGTH, 1, 0, 110, "ISO 527", speedLabel(50), "ISO(527)ISO, " + speedNote(50)},
                {P::PERCENT_ELONGATION, 0, 0, 2.5, "ASTM D638, " + speedLabel(5), brk,
                 "ASTM(D638)ASTM, " + speedNote(5) + ", " + brk},
                {P::PERCENT_ELONGATION, 1, 0, 2.4, "ISO 527", speedLabel(5) + ", " + brk,
                 "ISO(527)ISO, " + speedNote(5) + ", " + brk},
                {P::FLEXURAL_STRENGTH, 0, 0, 150, "ASTM D790", speedLabel(2.6) + ", " + tty,
                 "ASTM(D790)ASTM, " + speedNote(2.6) + ", " + tty},
                {P::FLEXURAL_STRENGTH, 1, 0, 145, "ISO 178", speedLabel(2) + ", " + tty,
                 "ISO(178)ISO, " + speedNote(2) + ", " + tty},
                {P::FLEXURAL_MODULUS, 0, 0, 6, "ASTM D790", speedLabel(2.6), "ASTM(D790)ASTM, " + speedNote(2.6)},
                {P::FLEXURAL_MODULUS, 1, 0, 6, "ISO 178", speedLabel(2), "ISO(178)ISO, " + speedNote(2)}},
               shortSheet());
  EXPECT_FALSE(run().byId(NHP5054).getAvailableProperty(P::ELASTIC_MODULUS));
  expectIsoTensileStrengthSheet(run(), NHP6011, 75, 3, 3.3, 115, 3);
}

// From -40 to 40 C: NH6020 measured to both ASTM E831 and ISO 11359-2,
// NH7010HV one value for both directions, NHP6011's glass fibres halving
// its expansion along the flow.
TEST(PPE_PSsP13, ExpansionAndDensity) {
  expectExpansion(run(), {NH6020, 233, 313.16, 7.625e-5, 7.375e-5, 1.14, false},
                  str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_ASTM_E831_ISO_11359_2), norylSheet());
  const Expansion grades[] = {
      {NH7010, 233, 313.16, 8.16e-5, 8.15e-5, 1.09, false},
      {NH7010HV, 233, 313.16, 8e-5, 8e-5, 1.09, true},
      {NHP6011, 233, 313.16, 3.4e-5, 5.53e-5, 1.16, false},
  };
  for (const Expansion& e : grades) expectExpansion(run(), e, "ISO(11359-2)ISO", norylSheet());
}

// NHP5054's expansion, from -40 to 80 C, rises with temperature: each dL/L
// zero at 293 K, the mean coefficient dL/L / (T - 293 K), the coefficient
// d(dL/L)/dT; its weighted average two thirds of the parallel and one third
// of the transverse direction; the density 1.27 g/cm3 / (1 + weighted
// dL/L)^3 along it.
TEST(PPE_PSsP13, NHP5054ExpansionRisesWithTemperature) {
  const std::string labels[] = {str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION)};
  const std::string fromMte = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()),
                    wax = "limited data, " + str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION);
  const int props[] = {P::DL_L, P::MTE, P::CTE};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const std::string head = "limited data, " + labels[o];
    const std::string notes[] = {o == 2 ? wax : head + fromMte, o == 2 ? wax : head + ", ASTM(E831)ASTM",
                                 o == 2 ? wax : head + fromMte};
    for (int k = 0; k < 3; ++k) {
      const BlockOfData& d = run().at(NHP5054, props[k], 0, o);
      EXPECT_EQ(labels[o], run().orientationLabel(NHP5054, props[k], 0, o)) << props[k];
      EXPECT_EQ(1, d.getNumOfEqu()) << props[k];
      EXPECT_EQ(233.0, d.getTemperature(0)) << props[k];
      EXPECT_EQ(353.16, d.getTemperature(1)) << props[k];
      EXPECT_EQ(props[k] == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << props[k];
      EXPECT_EQ(notes[k], str(d.note)) << props[k];
    }
    EXPECT_NEAR(0, run().value(NHP5054, P::DL_L, 0, o, 293), 1e-9);
    EXPECT_GT(run().value(NHP5054, P::MTE, 0, o, 353.16), 1.3 * run().value(NHP5054, P::MTE, 0, o, 233));
    for (double t = 238; t <= 348; t += 10) {
      const double dll = run().value(NHP5054, P::DL_L, 0, o, t);
      EXPECT_NEAR(dll, run().value(NHP5054, P::MTE, 0, o, t) * (t - 293), 1e-9) << t;
      EXPECT_NEAR(run().value(NHP5054, P::DL_L, 0, o, t + 0.5) - run().value(NHP5054, P::DL_L, 0, o, t - 0.5),
                  run().value(NHP5054, P::CTE, 0, o, t), 1e-9)
          << t;
    }
  }
  // The texts' eight digits: to a millionth, or 1e-10 where dL/L passes zero.
  for (int p : props)
    for (double t = 233; t <= 353.16; t += 10) {
      const double weighted = run().value(NHP5054, p, 0, 2, t);
      EXPECT_NEAR((2 * run().value(NHP5054, p, 0, 0, t) + run().value(NHP5054, p, 0, 1, t)) / 3, weighted,
                  1e-6 * std::fabs(weighted) + 1e-10)
          << p << " at " << t;
    }
  const BlockOfData& rho = run().at(NHP5054, P::DENSITY, 0);
  EXPECT_EQ(233.0, rho.getTemperature(0));
  EXPECT_EQ(353.16, rho.getTemperature(1));
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(rho.note));
  EXPECT_NEAR(1.27, run().value(NHP5054, P::DENSITY, 0, -1, 293), 5e-6);
  for (double t = 233; t <= 353.16; t += 5) {
    EXPECT_NEAR(1.27 / std::pow(1 + run().value(NHP5054, P::DL_L, 0, 2, t), 3),
                run().value(NHP5054, P::DENSITY, 0, -1, t), 3e-5)
        << t;
  }
}

// NH6020: 3.35E+14 ohm-m within +/- 30 % to IEC 60093; NHP6011: 1.59E+14
// ohm-m to IEC 60093 as a bound (the resistivity's note a minimum, the
// conductivity's a maximum), a surface resistivity of 2.92E+16 ohm, 0.0021
// W/(cm K) and its dielectric lines to IEC 60250 (the dielectric constant
// rising from 2.73 at 50 Hz to 3.19 at 1 MHz, the dissipation factor
// falling from 0.2 to 0.0037); the other grades no electrical data.
TEST(PPE_PSsP13, ResistivitiesConductivityAndDielectricLines) {
  expectResistivityPairNoted(run(), NH6020, "+/- 30% range of values, IEC(60093)IEC", 3.35e14);
  const BlockOfData &r = run().at(NHP6011, P::ELECTRICAL_RESISTIVITY, 0),
                    &c = run().at(NHP6011, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_NEAR(1.59e14, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 1e-6 * 1.59e14);
  EXPECT_NEAR(1 / 1.59e14, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293), 1e-6 / 1.59e14);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "IEC(60093)IEC"))),
              str(run().at(NHP6011, p, 0).note))
        << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(NHP6011, p, 0)) << p;
  }
  EXPECT_EQ(0u, str(r.note).find("minimum value"));
  EXPECT_EQ(0u, str(c.note).find("maximum value"));
  expectSurfaceResistivity(run(), NHP6011, "IEC(60093)IEC", 2.92e16);
  expectConductivity(run(), NHP6011, 0.0021);
  expectIec60250Lines(run(), NHP6011, {2.73, 3.19, 0.2, 0.0037});
  for (long uid : {NH7010, NH7010HV, NHP5054})
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::SURFACE_ELECTRICAL_RESISTIVITY,
                  P::THERMAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY}) {
      EXPECT_FALSE(run().byId(uid).getAvailableProperty(p)) << uid << ", " << p;
    }
}

}  // namespace
