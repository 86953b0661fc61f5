// The chlorides' texts as their sources state them, where the data had once
// mended them: the aqueous KCl and NaCl solutions' pressure labels and notes
// read GPa, from "at SS(0.1 GPa)SS to SS(2 GPa)SS" (0.15, 0.2 and 0.25 GPa
// from the 15, 20 and 25 wt % phases) to "at SS(100 GPa)SS".
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/StatedRecordTextTable.h"

namespace {

using StatedTextTable::RecordField;
using P = DefinePropNames;

const char* const CLASSES[] = {"zDefineSaltsChloridesP03", "zDefineSaltsChloridesP04"};
const long SOLUTIONS[] = {17449, 17448};  // KCl, NaCl in water
const char* const FIRST[] = {"0.1", "0.1", "0.1", "0.15", "0.2", "0.25"};
const char* const HIGHER[] = {"20", "40", "60", "80", "100"};

}  // namespace

TEST(SaltsChloridesStatedTexts, SolutionLabelsAndNotesReadGPa) {
  for (int c = 0; c < 2; ++c) {
    for (int phase = 0; phase < 6; ++phase) {
      for (int o = 0; o < 6; ++o) {
        const std::string pressure = o == 0 ? std::string("SS(") + FIRST[phase] + " GPa)SS to SS(2 GPa)SS"
                                            : std::string("SS(") + HIGHER[o - 1] + " GPa)SS";
        const std::string label = "at " + pressure;
        const StatedTextTable::RecordRow rows[] = {
            {CLASSES[c], SOLUTIONS[c], RecordField::ORIENTATION_LABEL, P::THERMAL_CONDUCTIVITY, phase, o, label.c_str()}};
        StatedTextTable::expectStored(rows);
        const std::string note = StatedTextTable::text(
            StatedTextTable::classRecords(CLASSES[c]).at(SOLUTIONS[c], P::THERMAL_CONDUCTIVITY, phase, o).getNote());
        EXPECT_EQ("measured " + label + ", ", note.substr(0, label.size() + 11)) << note;
      }
    }
  }
}
