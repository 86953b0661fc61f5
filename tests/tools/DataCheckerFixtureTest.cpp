// The data checker finds the faults it is there for, on small fixtures.
#include <gtest/gtest.h>

#include "DataBlobEncoder.h"
#include "DataFileParser.h"
#include "DataNameTable.h"
#include "data/DataBlobFormat.h"
#include "data/DataChecker.h"
#include "data/DataSetWriter.h"
#include "model/Material.h"

namespace {

// The observer and the lookup are plain functions that can carry no state, so the hints pass
// between them here. They are joined over all sets written, and lookup() gives the same answer
// whichever set is asked about.
std::uint32_t lastHints = 0;
void remember(long, int, int, int, std::uint32_t h) { lastHints |= h; }
std::uint32_t lookup(long, int, int, int) { return lastHints; }

// Takes the text the whole way a data file goes: parsed, encoded to a table, written into one
// record, then checked. What comes back are the checker's messages.
std::vector<std::string> problemsOf(const std::string& sets) {
  DataNameTable names;
  std::string error;
  EXPECT_TRUE(names.readNamesFile(VORU_BINARY_DIR "/gen/notes/catalogue_names.txt", error)) << error;
  DataFileParser parser(names);
  DataClassDef def;
  EXPECT_TRUE(parser.parseClassText("class zDefineTestP00\nrecord\nsetUniqueID 1\n" + sets, "t.vdat", def, error))
      << error;
  std::vector<std::uint8_t> blob = DataBlobEncoder().encode(def);
  FXArray<Material> materials;
  materials.no(1);
  long index = 0;
  // Hints of an earlier call would otherwise count for this record.
  lastHints = 0;
  DataSetWriter::setObserver(remember);
  DataSetWriter::write(blob.data(), blob.data() + blob.size(), materials, &index, nullptr, "test");
  DataSetWriter::setObserver(nullptr);
  std::vector<std::string> problems;
  DataChecker::check(materials[0], 0, lookup, problems);
  return problems;
}

// dL/L = 1e-5 (T - 293) on 100..900 K; CTE 1e-5; MTE 1e-5.
const char* const EXPANSION = R"(
curve DL_L 0 "solid"
  refT 293
  fit POLYNOMINAL
  x 100 500 900
  eq handbook "1.0E-05x - 2.93E-03"
  eq handbook "1.0E-05x - 2.93E-03"
)";

}  // namespace

TEST(DataCheckerFixture, SoundDataPass) {
  EXPECT_TRUE(problemsOf(std::string(EXPANSION) + R"(
curve CTE 0 "solid"
  fit POLYNOMINAL
  x 100 900
  eq derived "1.0E-05"
curve MTE 0 "solid"
  refT 293
  fit POLYNOMINAL
  x 100 900
  eq derived "1.0E-05"
)").empty());
}

TEST(DataCheckerFixture, FindsEachKindOfFault) {
  struct Case {
    const char* sets;
    const char* finds;
  };
  // Each case is added to EXPANSION, so the expansion ones clash with its slope of 1e-5 and its
  // reference of 293: a CTE of 2e-5, an MTE of 1.5e-5, a liquid referred to 400. The resistivity
  // gives -1e-8 at x = 0, and the density jumps from 1.0 to 1.1 at 200.
  const Case cases[] = {
      {"curve DENSITY 0 \"solid\"\n fit 0\n x 300 200\n eq handbook \"1.0E+00\"\n", "do not rise"},
      {"curve DENSITY 0 \"solid\"\n fit 0\n x 100 200 300\n eq handbook \"1.0E+00\"\n eq handbook \"1.1E+00\"\n",
       "do not meet at 200"},
      {"curve ELECTRICAL_RESISTIVITY 0 \"solid\"\n fit 0\n x 0 300\n eq handbook \"1.0E-10x - 1.0E-08\"\n",
       "is not positive"},
      {"curve CTE 0 \"solid\"\n fit 0\n x 100 900\n eq handbook \"2.0E-05\"\n", "CTE = d(dL/L)/dT"},
      {"curve MTE 0 \"solid\"\n refT 293\n fit 0\n x 100 900\n eq handbook \"1.5E-05\"\n", "MTE = (dL/L)/(T - Tref)"},
      {"curve DL_L 1 \"liquid\"\n refT 400\n fit 0\n x 300 900\n eq handbook \"1.0E-05x\"\n",
       "reference temperature 400"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> p = problemsOf(std::string(EXPANSION) + c.sets);
    std::string all;
    // The messages are joined because a case may raise others besides the one it looks for.
    for (const std::string& s : p) all += s + "\n";
    EXPECT_NE(all.find(c.finds), std::string::npos) << c.sets << "\nfound:\n" << all;
  }
}

// The same jump at 200 as in the faulty density case above; only the line "check step" is new.
TEST(DataCheckerFixture, AStepTheSourceGivesIsAllowed) {
  EXPECT_TRUE(problemsOf("curve DENSITY 0 \"solid\"\n fit 0\n x 100 200 300\n eq handbook \"1.0E+00\"\n"
                         " eq handbook \"1.1E+00\"\n check step\n").empty());
}
