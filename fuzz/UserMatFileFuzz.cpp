// The user-material file user_mats.txt: read from any bytes; what reads is
// written, and the written file must read back and write to the same bytes
// at every save after it.
#include "catalog/OutputOptions.h"
#include "fuzz/FuzzInput.h"
#include "usermats/ReadWriteUserMats.h"

namespace {

/// How many saves of one file the round trip makes.
constexpr int SAVES = 4;

bool readText(const FXString& text, FXArray<Material>& materials) {
  const FXArray<FXString> lines = FuzzInput::lines(text);
  double version = 0;
  FXString problems;
  bool unitsMissing = false;
  return ReadWriteUserMats::readUserMats(ReadWriteUserMats::OLDEST_VERSION_WITH_COUNTS, 0,
                                         lines.no(), lines, "version", &version, &problems,
                                         &unitsMissing, materials);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  FXArray<Material> materials;
  if (!readText(in.rest(), materials)) return 0;
  OutputOptions::Formatting formatting;
  FXString first, error;
  if (!ReadWriteUserMats::composeUserMats(materials, formatting, "version", "9", "95", &first, &error))
    return 0;
  // Every later save of the file read back unchanged writes the same bytes,
  // the fourth as the second: nothing drifts a little more at each save.
  FXString written = first;
  for (int save = 2; save <= SAVES; ++save) {
    FXArray<Material> again;
    FuzzInput::fault(!readText(written, again));
    FuzzInput::fault(!ReadWriteUserMats::composeUserMats(again, formatting, "version", "9", "95",
                                                         &written, &error));
    FuzzInput::fault(written != first);
  }
  return 0;
}
