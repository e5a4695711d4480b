#pragma once

#include "engine/core/observable.h"
#include "model/record_map.h"
#include "model/records/prize_records.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

/// A text of a message: a localisation key, or the text itself in several languages.
struct TextType {
    static void Describe(Type<TextType>& type);

    bool translate = false;
    /// "sheet/term", or a term of the sheet "MESSAGES".
    std::string key;
    /// By language code.
    OrderedMap<std::string, std::string> translations;

    /// In the current language; empty when there is none.
    std::string GetText() const;
};

/// What a message says and carries.
struct BodyType {
    static void Describe(Type<BodyType>& type);

    TextType text;
    std::vector<GachaPrizesModel> loot;
    OrderedMap<std::string, std::string> extra;
};

/// One message in the inbox.
struct Message {
    static void Describe(Type<Message>& type);

    VELKARO_ENUM(MessageType, NONE, MESSAGE, REWARDS, GACHA, FRIEND_REQUEST, MESSAGE_FROM);

    std::string id;
    std::string from;
    std::string type;
    TextType title;
    /// Unix seconds.
    int expiration = 0;
    BodyType body;
    std::string gacha;

    /// `NONE` when `type` names no member.
    MessageType GetType() const;
};

/// The player's messages, by id.
struct InBoxModel {
    static void Describe(Type<InBoxModel>& type);

    int last_refresh = 0;
    RecordMap<Message> messages;
    Observable<int> message_count;

    /// Hears the number of messages, at once and at each change.
    void SubscribeToClaimed(Action<const int&> onClaimed) { message_count.Subscribe(std::move(onClaimed)); }
};

} // namespace Velkaro::Core
