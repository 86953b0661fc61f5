// The RO4450T bondply of zDefineCircuitBoardsSubstratesP59, its values by
// bondply thickness: the record going on with the RO4450F's group, its
// sources and versions (the surface resistivities citing the Rogers
// sheet), the seven thickness phases shared by every property, the
// resistivity pairs and the expansion by thickness and direction with the
// average of all thicknesses in phase 7.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP54_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace cb54;

constexpr long RO4450T = 10559;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              CON = P::ELECTRICAL_CONDUCTIVITY, K = P::THERMAL_CONDUCTIVITY, DLL = P::DL_L, MTE = P::MTE,
              CTE = P::CTE;

const Run& run() { return classRun(59, 1); }

const Record RECORDS[] = {{RO4450T, "RO4450T Bondply", 0, 0, 0, 72, 28}};

const char* const THICKNESSES[] = {"0.0025", "0.003", "0.0035", "0.004", "0.0045", "0.005", "0.006"};

std::string thickness(int q) { return std::string("LL(") + THICKNESSES[q] + " inch)LL thick"; }

TEST(CircuitBoardsSubstratesP54_RO4450T, AppendsTheBondplyAlone) {
  expectRecords(run(), RECORDS);
  const std::string note = str(run().byId(RO4450T).getMaterialNote());
  EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("V-0")) + ", " + str(UserLabels::Tg_str) + " = ")) << note;
}

// The RO4450T is a Rogers bondply: its surface resistivities cite the
// Rogers sheet like its other sets, under "992".
TEST(CircuitBoardsSubstratesP54_RO4450T, SourcesAndVersions) {
  int sets = 0;
  DataTest::forEachDataSet(run().byId(RO4450T), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(str(ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET), str(d.getReference()));
    EXPECT_EQ(p == SR ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()));
    EXPECT_NE(-1, o);
    ++sets;
  });
  EXPECT_EQ(RECORDS[0].curves + RECORDS[0].singles, sets);
}

// Every property's phase p is the same thickness, which opens the note of
// each single value; only the expansion has phase 7.
TEST(CircuitBoardsSubstratesP54_RO4450T, ThicknessPhasesAndSingleValues) {
  const double surface[] = {7.8e12, 2.5e14, 8.3e12, 1.0e13, 7.7e13, 1.7e14, 6.5e12},
               volume[] = {1.1e13, 2.8e13, 1.0e13, 1.4e13, 7.1e12, 2.3e13, 8.9e12},
               k[] = {0.0053, 0.005, 0.0051, 0.0055, 0.0055, 0.0053, 0.0055};
  const Material& m = run().byId(RO4450T);
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(q);
    for (int p : {SR, RES, CON, K, DLL, MTE, CTE}) EXPECT_EQ(thickness(q), run().phaseLabel(RO4450T, p, q)) << p;
    for (int p : {SR, RES, CON, K}) {
      EXPECT_EQ(0u, str(run().at(RO4450T, p, q, 0).note).find(thickness(q) + ", ")) << p;
      EXPECT_EQ(p == K ? "Z-direction" : "C-96/35/90", run().orientationLabel(RO4450T, p, q, 0)) << p;
      EXPECT_EQ(nullptr, DataTest::orientation(m, p, q, 1)) << p;
      EXPECT_EQ(nullptr, DataTest::phase(m, p, 7)) << p;
    }
    expectSingleValue(run(), RO4450T, SR, 0, surface[q], q);
    expectSingleValue(run(), RO4450T, K, 0, k[q], q);
    EXPECT_EQ(thickness(q) + ", Z-direction, ASTM(D5470)ASTM", str(run().at(RO4450T, K, q, 0).note));
    // The pair's resistivity note is the surface resistivity's.
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(RES, run().at(RO4450T, SR, q, 0).note)),
              str(run().at(RO4450T, RES, q, 0).note));
    const BlockOfData &r = run().at(RO4450T, RES, q, 0), &c = run().at(RO4450T, CON, q, 0);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_NEAR(volume[q], FeAlloysTest::valueAt(r, RES, 293), 1e-6 * volume[q]);
    EXPECT_NEAR(1 / volume[q], FeAlloysTest::valueAt(c, CON, 293), 1e-6 / volume[q]);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(CON, r.note)), str(c.note));
  }
}

// Each thickness's expansion by direction, noted after the direction and
// the thickness with its glass, resin, permittivity and loss; phase 7
// the average of the seven to four digits, its spread in its notes.
TEST(CircuitBoardsSubstratesP54_RO4450T, ExpansionByThickness) {
  const double a[8][3] = {{1.8e-5, 1.8e-5, 5.8e-5}, {2.0e-5, 2.1e-5, 5.7e-5}, {2.0e-5, 1.9e-5, 6.3e-5},
                          {1.5e-5, 1.6e-5, 5.8e-5}, {1.7e-5, 1.7e-5, 5.2e-5}, {1.9e-5, 2.0e-5, 6.2e-5},
                          {1.8e-5, 1.8e-5, 6.4e-5}, {1.814e-5, 1.843e-5, 5.914e-5}};
  const char* glass[] = {"106", "106", "106", "1078", "1078", "1078", "1078"};
  const std::string fromMte = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (int o = 0; o < 3; ++o) {
    double sum = 0;
    for (int q = 0; q < 8; ++q) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      if (q < 7) sum += a[q][o];
      const std::string mte = str(run().at(RO4450T, P::MTE, q, o).note);
      const std::string head = "limited data, " + boardDirection(o) + ", " +
                               (q < 7 ? thickness(q) + ", glass type " + glass[q] + ", "
                                      : std::string("average of all thicknesses, +/- ") + (o == 2 ? "10" : "15") +
                                            "% spread in the data, ");
      EXPECT_EQ(0u, mte.find(head)) << mte;
      EXPECT_EQ(mte.size() - 22, mte.rfind(", IPC650(2.4.41)IPC650")) << mte;
      for (int p : {DLL, CTE}) EXPECT_EQ(mte + fromMte, str(run().at(RO4450T, p, q, o).note)) << p;
      for (int p : {DLL, MTE, CTE}) {
        const BlockOfData& d = run().at(RO4450T, p, q, o);
        EXPECT_EQ(boardDirection(o), run().orientationLabel(RO4450T, p, q, o));
        EXPECT_EQ(223, d.getTemperature(0));
        EXPECT_EQ(448.16, d.getTemperature(1));
        EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK());
      }
      EXPECT_EQ(str(run().at(RO4450T, P::MTE, q, o).getEquation(0)), str(run().at(RO4450T, P::CTE, q, o).getEquation(0)));
      EXPECT_NEAR(a[q][o], run().value(RO4450T, P::MTE, q, o, 400), 1e-12);
      EXPECT_NEAR(0, run().value(RO4450T, P::DL_L, q, o, 293), 1e-12);
      EXPECT_NEAR(a[q][o] * 155.16, run().value(RO4450T, P::DL_L, q, o, 448.16), 1e-10);
    }
    EXPECT_NEAR(sum / 7, a[7][o], 1e-3 * a[7][o]) << o;
  }
  EXPECT_EQ("average of all thicknesses", run().phaseLabel(RO4450T, P::MTE, 7));
  EXPECT_EQ(nullptr, DataTest::phase(run().byId(RO4450T), P::DENSITY, 0));
}

}  // namespace
