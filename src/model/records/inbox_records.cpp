/*
 * Registers the inbox records under their data names and resolves two things that messages carry
 * as plain text: the wording to show and the kind of message. Both are worked out on each call, so
 * GetText() follows a change of language without the message being loaded again.
 */
#include "model/records/inbox_records.h"

#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"

namespace Velkaro::Core {

void TextType::Describe(Type<TextType>& type) {
    type.Field<&TextType::translate>("translate");
    type.Field<&TextType::key>("key");
    type.Field<&TextType::translations>("translations");
}

void BodyType::Describe(Type<BodyType>& type) {
    type.Field<&BodyType::text>("text");
    type.Field<&BodyType::loot>("loot");
    type.Field<&BodyType::extra>("extra");
}

void Message::Describe(Type<Message>& type) {
    type.Field<&Message::id>("id");
    type.Field<&Message::from>("from");
    type.Field<&Message::type>("type");
    type.Field<&Message::title>("title");
    type.Field<&Message::expiration>("expiration");
    type.Field<&Message::body>("body");
    type.Field<&Message::gacha>("gacha");
}

void InBoxModel::Describe(Type<InBoxModel>& type) {
    type.Field<&InBoxModel::last_refresh>("last_refresh");
    type.Field<&InBoxModel::messages>("messages");
    type.Field<&InBoxModel::message_count>("message_count");
}

std::string TextType::GetText() const {
    // The message brings its own wording here, and a language it lacks gives an empty string.
    if (!translate)
        return ValueOr(translations, Localization::Language());
    if (key.empty()) {
        Log::Message(
            "#InBox# The translation key of the title is empty or null, but the 'translate' field is set to true.");
        return {};
    }
    const std::vector<std::string> parts = Strings::Split(key, '/');
    // "SHOP/SALE" looks up the term "SALE" in the sheet "SHOP", while "WELCOME", having no slash,
    // is looked up in "MESSAGES". Parts after the second are ignored.
    return parts.size() < 2 ? Localization::Get(key, "MESSAGES") : Localization::Get(parts[1], parts[0]);
}

// The type stays text in the record, so a kind this build does not know still loads and reads as
// NONE. Spaces around the name do not matter.
Message::MessageType Message::GetType() const {
    return ParseEnum<MessageType>(Strings::Trim(type), true).value_or(MessageType::NONE);
}

} // namespace Velkaro::Core
