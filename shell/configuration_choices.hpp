// What the configuration screen has chosen, as one value: what the settings
// file keeps between runs. The state itself lives in the working tables and
// Settings; this is their summary, free of the screen and the tables.
#pragma once

#include <array>

namespace vorsa {

struct ConfigurationChoices {
  int letter_style = 2;               // 0, 1 or 2: the last digit of font_code
  std::array<bool, 8> alternative{};  // by option 1 to 7: its less frequent ending is in use; 0 unused
  bool operator==(const ConfigurationChoices&) const = default;
};

}  // namespace vorsa
