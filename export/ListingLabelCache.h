// The texts of the property listings worked out once per distinct text in
// a run: the listings show a quarter of a million data sets whose phase
// names, orientation names and ranges are a few thousand texts.  A text is
// kept as the listing shows it: its label markup rendered (plain text), the
// degree entities removed and "-0 C" shown as "0 C" (the clean-up made
// twice, as the entries made it).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalog/OutputOptions.h"
#include "base/FoxCompat.h"

class ListingLabelCache {
public:
  /// Renders with this formatting, in plain text.
  explicit ListingLabelCache(const OutputOptions::Formatting& formatting) : formatting(formatting) {}

  // The texts handed back are as "%s" writes them (up to a first NUL) and
  // stay valid until forgetRanges.

  /// The text as listed: UserLabels::getLabel (formatting, the text),
  /// cleaned (clean) twice, worked out the first time the text is asked for.
  std::string_view label(const char* chars, FXint length);
  std::string_view label(const FXString& text) { return label(text.text(), text.length()); }
  /// A name of the compiled record index as the data compiler rendered it
  /// for the listings (RecordIndex::Set::listedPhaseName), cleaned; the
  /// text stays where it is for the whole run, and most names are listed
  /// as they are stored.
  std::string_view listedInPlace(const char* chars, FXint length);

  /// The listing's clean-up of a text: every "&#176;" removed, then every
  /// "-0 C" made "0 C".
  static void clean(FXString& text);
  static void clean(std::string& text);
  /// Whether clean changes the text.
  static bool cleanChanges(const char* chars, std::size_t length);

  /// What a data set's range is made of: its kind and numbers.  Two sets
  /// with the same ones, bit for bit, have the same range.
  struct RangeKey {
    int property;  ///< -1 for the kinds whose text is the same for every property
    int kind;      ///< the range's form: single value, Larson-Miller, "tested at", ...
    double first, last, refT;
    int lmpMin, lmpMax;
  };
  /// The range of a set as listed: make() gives its text (a std::string)
  /// before the label markup is rendered, asked for the first time its key
  /// is seen.
  template <class Make>
  std::string_view range(const RangeKey& key, Make make) {
    auto found = ranges.find(key);
    if (found == ranges.end()) found = ranges.emplace(key, keep(listed(make()))).first;
    return found->second;
  }

  /// Called between two properties: the ranges of one are often those of
  /// the next and are kept, with the rendered texts, within a few MB; past
  /// that all are forgotten.  The listed names stay.
  void forgetRanges() {
    if (rendered.size() + ranges.size() <= MAX_TEXTS_KEPT) return;
    ranges.clear();
    rendered.clear();
    blocks.clear();
  }

  /// The distinct texts rendered so far.
  std::size_t size() const { return rendered.size() + ranges.size(); }

private:
  struct SameBits {
    bool operator()(const RangeKey& a, const RangeKey& b) const;
  };
  struct HashBits {
    std::size_t operator()(const RangeKey& k) const;
  };

  static constexpr std::size_t MAX_TEXTS_KEPT = 32000;

  /// listedInPlace worked out.
  std::string_view cleanedInPlace(const char* chars, FXint length);
  /// getLabel of the text, cleaned twice, up to a first NUL.  Most texts
  /// hold no markup: getLabel would hand them back, and they are only
  /// cleaned.
  std::string listed(std::string text) const;
  /// A copy of the text among those kept, till forgetRanges.
  std::string_view keep(const std::string& text);

  OutputOptions::Formatting formatting;
  // The entries of an unordered_map stay where they are as it grows.
  std::unordered_map<std::string, std::string_view> rendered;
  std::unordered_map<const char*, FXString> inPlace;
  // The names of the index met last, by their place: most sets' names are
  // among a few thousand texts, looked up here without a scan.
  struct Seen {
    const char* chars = nullptr;
    FXint length = 0;
    std::string_view shown;
  };
  static constexpr int SEEN_BITS = 13;
  static constexpr std::size_t SEEN_SLOTS = std::size_t(1) << SEEN_BITS;
  std::vector<Seen> seen;
  std::unordered_map<RangeKey, std::string_view, HashBits, SameBits> ranges;
  // The texts of rendered and ranges one after another, a few blocks
  // where each would be an allocation of its own.
  static constexpr std::size_t BLOCK_CHARS = 64 * 1024;
  std::vector<std::unique_ptr<char[]>> blocks;
  std::size_t blockSize = 0, blockUsed = 0;  ///< of the last block
};
