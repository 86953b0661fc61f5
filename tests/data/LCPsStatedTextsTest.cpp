// The liquid crystal polymers' numbers as their sources state them, where a
// mend had once replaced them: Vectra S625's specific heat, 0.1271 J/(g-K)
// in cal/(g-K).
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using P = DefinePropNames;

// clang-format off
const StatedTextTable::Number NUMBERS[] = {
    {"zDefineLCPsP12", 12954, P::SPECIFIC_HEAT, 0, -1, -1, 0.0303776291},
};
// clang-format on

}  // namespace

TEST(LCPsStatedTexts, RecordsStoreTheNumbersTheirSourcesState) { StatedTextTable::expectStored(NUMBERS); }
