#pragma once

#include "options/option_object.h"
#include "program/recent_colors.h"

namespace Program::UI {

// The recent colours as a setting: a float array, four channels a colour, newest first.
class RecentColorsOption : public Option::OptionObject {
 public:
  using OptionObject::OptionObject;

  Option::Boxed GetOption() const override;
  // Throws for a value that is not a float array. Entries that are not colours (a length that is
  // no multiple of four, channels outside 0..1) are left out and named in the log.
  void SetOption(const Option::Boxed& option) override;
};

}  // namespace Program::UI
