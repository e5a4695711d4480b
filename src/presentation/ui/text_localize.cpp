/*
 * Looks up a text by key and sheet and writes it to the label on the same object; an empty key
 * clears the label, and without a label nothing happens.
 */
#include "presentation/ui/text_localize.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"

namespace Velkaro::Core {

void TextLocalize::Describe(Type<TextLocalize>& type) {
    type.Field<&TextLocalize::key>("key");
    type.Field<&TextLocalize::sheet>("sheet");
}

void TextLocalize::Localize() {
    if (auto* label = GetComponent<Label>())
        label->SetText(key.empty() ? "" : Localization::Get(key, sheet.empty() ? "UI" : sheet));
}

} // namespace Velkaro::Core
