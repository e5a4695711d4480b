#pragma once

#include <span>
#include <string>
#include <string_view>

/// The fields that overlay pages are made of. Each draws in the current group, and returns the edited value.
namespace Velkaro::Core::GameEditorUI {

void SeparatorWide();
void SeparatorMedium();
void SeparatorThin();

std::string TextField(std::string_view label, std::string_view value);
/// Other characters than digits and minus signs are dropped; what then is no number leaves the value as it was.
int IntField(std::string_view label, int value);
/// The same with digits and points: a minus sign cannot be typed.
float FloatField(std::string_view label, float value);
bool Toggle(std::string_view label, bool value);
float Slider(std::string_view label, float value, float min, float max);

/// Draw the contents only if it returns true, and call `EndCollapse` either way.
bool StartCollapse(std::string_view label, bool open);
void EndCollapse();

/// A pick that is not in the list counts as the first. The caller keeps `isOpen`.
int ListPicker(std::string_view label, int pick, std::span<const std::string> names, bool& isOpen);
std::string ListPicker(std::string_view label, std::string_view pick, std::span<const std::string> names, bool& isOpen);

/// Goes back a page, and says whether it did.
bool BackButton();

} // namespace Velkaro::Core::GameEditorUI
