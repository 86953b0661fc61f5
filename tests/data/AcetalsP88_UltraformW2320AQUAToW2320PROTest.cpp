// The last Ultraform grades of zDefineAcetalsP88, W2320 AQUA and behind a
// separator the PRO grades: records and counts, identities, the ten data
// sets of each grade from BASF's product-range brochures, and W2320 003
// PRO holding W2320 AQUA's data.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP86_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long WAQUA = 10104, N003 = 10105, S1320 = 10106, S003 = 10107, S003TR = 10108, W003 = 10109;

const Run& run() { return classRun(88, 7); }

// clang-format off
const Record RECORDS[] = {
    {WAQUA,  "Ultraform W2320 AQUA AT",       0, 439.15, 0, 2, 8},
    {-1,     "-----",                         0, 0,      0, 0, 0},
    {N003,   "Ultraform N2320 003 PRO AT",    0, 439.15, 0, 2, 8},
    {S1320,  "Ultraform S1320 003 PRO AT",    0, 443.15, 0, 2, 8},
    {S003,   "Ultraform S2320 003 PRO AT",    0, 440.15, 0, 2, 8},
    {S003TR, "Ultraform S2320 003 PRO TR AT", 0, 439.15, 0, 2, 8},
    {W003,   "Ultraform W2320 003 PRO AT",    0, 439.15, 0, 2, 8},
};

// The brochure's values: surface resistivity, modulus, yield strength,
// elongation at yield and at break, density, volume resistivity, then the
// permittivity and dissipation factor at 100 Hz and at 1 MHz.  W2320 003
// PRO holds the data of W2320 AQUA.
const UltraformSheet W2320 =
    {WAQUA,  1e14, 2.85, 65, 8,    24, 1.41, 1e12, 3.8, 3.8, 0.001,  0.005};
const UltraformSheet SHEETS[] = {
    W2320,
    {N003,   1e14, 2.7,  64, 10.7, 32, 1.41, 1e12, 3.8, 3.8, 0.001,  0.005},
    {S1320,  1e16, 3,    67, 10.5, 25, 1.41, 1e12, 3.7, 3.7, 0.002,  0.005},
    {S003,   1e14, 2.7,  64, 10,   29, 1.41, 1e12, 3.8, 3.8, 0.001,  0.005},
    {S003TR, 1e16, 2.6,  61, 10,   35, 1.41, 1e11, 3.6, 3.6, 0.0011, 0.0056},
};
// clang-format on

TEST(AcetalsP88_UltraformW2320AQUAToW2320PRO, AppendsSixGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  expectUltraformSeparator(run(), 1);
  const std::string vicat = ", Vicat softening temperature = $$150C$$";
  const std::string s = "melt flow rate of 13 g/10 min at $$190C$$", w = "melt flow rate of 29.4 g/10 min at $$190C$$";
  const struct {
    long uid;
    double celsius;
    std::string note;
  } identities[] = {
      {WAQUA, 166, w + vicat},
      {N003, 166, "melt flow rate of 8.8 g/10 min at $$190C$$" + vicat},
      {S1320, 170, "melt flow rate of 12.9 g/10 min at $$190C$$" + vicat},
      {S003, 167, s + vicat},
      {S003TR, 166, s},
      {W003, 166, w},
  };
  for (const auto& r : identities) expectUltraformIdentity(run(), r.uid, "", r.celsius, r.note);
}

TEST(AcetalsP88_UltraformW2320AQUAToW2320PRO, EveryGradeHoldsTheBrochuresTenDataSets) {
  for (const UltraformSheet& s : SHEETS) expectUltraformSheet(run(), s);
  UltraformSheet pro = W2320;
  pro.uid = W003;
  expectUltraformSheet(run(), pro);
}

// W2320 003 PRO holds W2320 AQUA's data sets text for text; the two differ
// in ID, name and material note (no Vicat part) alone.
TEST(AcetalsP88_UltraformW2320AQUAToW2320PRO, W2320ProHoldsTheAquaGradesData) {
  int sets = 0;
  DataTest::forEachDataSet(run().byId(WAQUA), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData& c = run().at(W003, p, q, r);
    EXPECT_EQ(str(d.getEquation(0)), str(c.getEquation(0)));
    EXPECT_EQ(str(d.note), str(c.note));
    EXPECT_EQ(d.getTemperature(0), c.getTemperature(0));
    ++sets;
  });
  EXPECT_EQ(10, sets);
  const std::string aqua = str(run().byId(WAQUA).getMaterialNote()), pro = str(run().byId(W003).getMaterialNote());
  EXPECT_EQ(0u, aqua.find(pro + ", "));
}

// The conductivity reads 1e-11 S/m for S2320 003 PRO TR (1e11 ohm-m) and
// 1e-12 S/m for every other grade.
TEST(AcetalsP88_UltraformW2320AQUAToW2320PRO, ConductivityIsTheReciprocalOfTheResistivity) {
  for (long uid : {WAQUA, N003, S1320, S003, S003TR, W003}) {
    const double conductivity = uid == S003TR ? 1e-11 : 1e-12;
    EXPECT_NEAR(conductivity, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-9 * conductivity) << uid;
  }
}

}  // namespace
