// Finds a web address written without its scheme ("example.org/page" where
// "https://example.org/page" is meant): a reader cannot open it as a link.
#pragma once

#include <string>

class WebAddressCheck {
public:
  /// The first host name (with its path) in `text` that ends in a common
  /// top-level domain and is not preceded by a scheme; empty when none.
  static std::string firstAddressWithoutScheme(const std::string& text);
};
